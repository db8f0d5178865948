#pragma once

#include "video/VideoEncoder.h"
#include "video/VideoFile.h"
#include "video/VideoFormat.h"

#include <QImage>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace junction::video {

// A recording: frames handed in on one thread are encoded on a worker thread
// of the recorder's own, into a file written under a temporary name and
// renamed once finished (see TVideoFile).
//
// The frames wait in a queue of QueueFrames images allocated once, at the
// start: handing in a frame is one copy of its pixels into a free image of
// the queue, and nothing is allocated per frame. When the encoder falls
// behind by a whole queue, AddFrame waits for it, so no frame is ever dropped
// and memory stays the same however long the recording.
class TVideoRecorder {
public:
    static constexpr int DefaultQueueFrames = 8;

    // Creates the temporary file, opens the encoder (so a missing encoder is
    // reported here, before any frame) and starts the worker. Raises
    // EVideoError; nothing is left behind then.
    TVideoRecorder(const std::string& path, const TVideoSettings& settings, int queueFrames = DefaultQueueFrames);
    TVideoRecorder(const TVideoRecorder&) = delete;
    TVideoRecorder& operator=(const TVideoRecorder&) = delete;
    // Abandons the recording unless Finish succeeded.
    ~TVideoRecorder();

    // Queues a copy of frame: FrameSize pixels in QImage::Format_RGB32 (or
    // ARGB32, whose alpha is not recorded). Waits while the queue is full.
    // Raises EVideoError once the encoder has failed; the recording is then
    // lost, and Abandon or the destructor removes its file.
    void AddFrame(const QImage& frame);

    // Encodes the frames still queued, ends the file and gives it its name:
    // Complete, then Commit. Raises EVideoError, and the file is removed.
    void Finish();
    // Encodes the frames still queued and ends the file, which keeps its
    // temporary name until Commit; for a file that gets its name together
    // with others. Raises EVideoError, and the file is removed.
    void Complete();
    // Gives the completed file its name. Raises EVideoError, and the file is
    // removed.
    void Commit();

    // Stops the worker, skipping the frames still queued, and removes the
    // file. Safe to call at any time, and more than once.
    void Abandon() noexcept;

    const TVideoSettings& Settings() const { return VideoSettings; }
    // The file as the user named it.
    const std::string& Path() const { return File.Path(); }
    // The file being written: the temporary until Finish.
    const std::string& WrittenPath() const { return File.WrittenPath(); }
    // Frames handed in so far.
    std::uint64_t Frames() const { return FramesAdded; }
    // Waits until every frame handed in has been encoded, or the encoder has
    // failed.
    void WaitUntilEncoded() const;

private:
    void Work();
    void StopWorker(bool skipQueued) noexcept;

    TVideoSettings VideoSettings;
    TVideoFile File;
    // Declared after File: the encoder closes the file before it is removed.
    std::unique_ptr<TVideoEncoder> Encoder;

    std::vector<QImage> Queue;
    mutable std::mutex Mutex;
    mutable std::condition_variable Changed;
    std::size_t First = 0;       // the queued frame to encode next
    std::size_t Queued = 0;      // frames in the queue, from First on
    bool Closing = false;        // no more frames: the worker ends once the queue is empty
    bool SkipQueued = false;     // the worker ends at once
    std::exception_ptr Failure;  // the worker's error; null while it works
    std::uint64_t FramesAdded = 0;
    bool Completed = false;  // Complete succeeded: the file is whole
    bool Done = false;       // Commit succeeded or the recording was abandoned
    std::thread Worker;
};

}  // namespace junction::video
