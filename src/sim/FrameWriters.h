#pragma once

#include "PngFile.h"
#include "TickObserver.h"
#include "TrafficState.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>

namespace junction::sim {

// The window's picture after a tick, drawn by the window's own code: the
// roads and the cars, or, after a tick whose Simulate failed, the roads alone
// (the window draws the roads before the step and the cars after it).
QImage WindowFrame(const TTrafficState& state, bool failed);

// --frame: the frame after the last tick (with no tick, the traffic as show
// time set it up). The file is opened before the run.
class TLastFrameWriter final : public TTickObserver {
public:
    // Raises EOutputError naming the file.
    explicit TLastFrameWriter(const std::string& path) : File(path) {}
    void AfterTick(const TTickView& view) override { LastFailed = view.Failed; }
    // Writes the frame of state, the runner's state after the run.
    void Finish(const TTrafficState& state) { File.Write(WindowFrame(state, LastFailed)); }

private:
    TPngFile File;
    bool LastFailed = false;
};

// --frames: the frame after every tick that is a multiple of every, as
// dir/frame-NNNNNN.png with the tick's number, zero-padded to at least six
// digits and to as many as the run's last tick has, so that the names sort
// in the order of the ticks.
class TFramesWriter final : public TTickObserver {
public:
    // Creates dir (and its parents) when missing; raises EOutputError when
    // it cannot.
    TFramesWriter(const std::string& dir, std::uint64_t every, std::uint64_t lastTick);
    void AfterTick(const TTickView& view) override;

    // The file of a tick's frame.
    std::string FramePath(std::uint64_t tick) const;

private:
    std::filesystem::path Dir;
    std::string DirText;
    std::uint64_t Every;
    int Digits;
};

}  // namespace junction::sim
