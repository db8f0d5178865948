/*
 * Passes frames through a ring of images from one producer to one worker. AddFrame fills the slot
 * behind the queued frames and Work encodes the one at First; while the worker runs, Mutex guards
 * the queue's counters, the stop flags and Failure, and Changed wakes whoever waits on them.
 * Complete must come before Commit, and Abandon may replace either.
 */
#include "video/VideoRecorder.h"

#include "files/QuietThread.h"
#include "video/VideoError.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace junction::video {

TVideoRecorder::TVideoRecorder(const std::string& path, const TVideoSettings& settings, int queueFrames)
    : VideoSettings(settings), File(path)
{
    Encoder = OpenVideoEncoder(File.WrittenPath(), path, settings, File.Regular());
    Queue.reserve(static_cast<std::size_t>(std::max(1, queueFrames)));
    for (int i = 0; i < std::max(1, queueFrames); ++i) {
        Queue.emplace_back(settings.FrameSize, QImage::Format_RGB32);
        // A throw here destroys the members already built: the encoder first, then File, which
        // discards the temporary.
        if (Queue.back().isNull())
            throw EVideoError("record", path, "not enough memory for the frames");
    }
    Worker = files::StartQuietThread(&TVideoRecorder::Work, this);
}

TVideoRecorder::~TVideoRecorder() { Abandon(); }

void TVideoRecorder::Work()
{
    for (;;) {
        std::size_t index = 0;
        {
            std::unique_lock<std::mutex> lock(Mutex);
            Changed.wait(lock, [this] { return Queued > 0 || Closing || SkipQueued; });
            // Closing alone does not end the loop while frames remain, so Complete loses none of
            // them.
            if (SkipQueued || Queued == 0)
                return;
            index = First;
        }
        // The producer leaves a queued image alone until it is dequeued.
        try {
            Encoder->Encode(Queue[index]);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(Mutex);
            // The failed frame stays counted in Queued, so those who wait for room or for an empty
            // queue must test Failure too.
            Failure = std::current_exception();
            Changed.notify_all();
            return;
        }
        const std::lock_guard<std::mutex> lock(Mutex);
        First = (First + 1) % Queue.size();
        --Queued;
        Changed.notify_all();
    }
}

void TVideoRecorder::AddFrame(const QImage& frame)
{
    if (Done || Completed)
        throw EVideoError("record", Path(), "the recording has ended");
    if (frame.size() != VideoSettings.FrameSize
        || (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32))
        throw EVideoError("record", Path(), "a frame of another size or format");
    std::size_t index = 0;
    {
        std::unique_lock<std::mutex> lock(Mutex);
        Changed.wait(lock, [this] { return Queued < Queue.size() || Failure; });
        if (Failure)
            std::rethrow_exception(Failure);
        // With 8 images, First 6 and Queued 3, the slot is (6 + 3) % 8 = 1. A frame dequeued
        // during the copy moves First up and Queued down by one, so the slot stays the right one.
        index = (First + Queued) % Queue.size();
    }
    // The free image is the producer's until it is queued: copied without the lock.
    QImage& slot = Queue[index];
    const auto rowBytes = static_cast<std::size_t>(frame.width()) * 4;
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(slot.scanLine(y), frame.constScanLine(y), rowBytes);
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        ++Queued;
    }
    Changed.notify_all();
    ++FramesAdded;
}

void TVideoRecorder::WaitUntilEncoded() const
{
    std::unique_lock<std::mutex> lock(Mutex);
    // Frames skipped by Abandon stay counted in Queued, so the joined worker has to end this wait
    // as well.
    Changed.wait(lock, [this] { return Queued == 0 || Failure || !Worker.joinable(); });
}

void TVideoRecorder::StopWorker(bool skipQueued) noexcept
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Closing = true;
        SkipQueued = SkipQueued || skipQueued;
    }
    Changed.notify_all();
    if (Worker.joinable())
        Worker.join();
}

void TVideoRecorder::Finish()
{
    Complete();
    Commit();
}

void TVideoRecorder::Complete()
{
    if (Done || Completed)
        throw EVideoError("record", Path(), "the recording has ended");
    // Once the worker is joined, Failure can be read without the lock and the encoder is used by
    // this thread alone.
    StopWorker(false);
    try {
        if (Failure)
            std::rethrow_exception(Failure);
        Encoder->Finish();
        Encoder.reset();
    } catch (...) {
        Abandon();
        throw;
    }
    Completed = true;
}

void TVideoRecorder::Commit()
{
    if (Done || !Completed)
        throw EVideoError("record", Path(), Done ? "the recording has ended" : "the recording is not complete");
    try {
        File.Commit();
    } catch (...) {
        Abandon();
        throw;
    }
    Done = true;
}

void TVideoRecorder::Abandon() noexcept
{
    StopWorker(true);
    Encoder.reset();
    // After a successful Commit Done is already set, so the destructor's call keeps the file.
    if (!Done)
        File.Discard();
    Done = true;
}

}  // namespace junction::video
