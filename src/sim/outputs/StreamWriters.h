#pragma once

#include "experiment/Progress.h"
#include "measure/Measurements.h"
#include "run/TickObserver.h"
#include "sim/outputs/Provenance.h"
#include "experiment/RunSummary.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace junction::sim {

// The observers that report on the standard streams.

// Reports every failed tick as "tick N: MESSAGE" on a stream (stderr), the
// message being the error box's text with its control characters escaped
// (Printable); the displays file keeps the text as it is.
class TErrorLog final : public TTickObserver {
public:
    explicit TErrorLog(std::FILE* stream) : Stream(stream) {}
    void AfterTick(const TTickView& view) override;

private:
    std::FILE* Stream;
};

// Counts the run and writes its summary, as text or as JSON, with its
// provenance and the detectors of measurements when there are any, when the
// run is finished.
class TSummaryWriter final : public TTickObserver {
public:
    // stream is named streamName in a failure ("standard output").
    // measurements may be null, and must otherwise be told each tick first.
    TSummaryWriter(std::uint32_t tickMs, bool json, std::FILE* stream, std::string streamName,
                   TProvenance provenance = {}, const measure::TMeasurements* measurements = nullptr)
        : Counter(tickMs), Json(json), Stream(stream), StreamName(std::move(streamName)),
          Provenance(std::move(provenance)), Measured(measurements)
    {
    }
    void ShowTime(const TTickView& view) override { Counter.ShowTime(view); }
    void AfterTick(const TTickView& view) override { Counter.AfterTick(view); }
    // Writes the summary; raises EOutputError.
    void Finish(const TTickView& last) override;

private:
    experiment::TSummaryCounter Counter;
    bool Json;
    std::FILE* Stream;
    std::string StreamName;
    TProvenance Provenance;
    const measure::TMeasurements* Measured;
};

// The ticks done of a long run, on a terminal: nothing during the first two
// seconds, nor when stream is not a terminal; the line is erased before a
// failed tick's message and when the run is finished. Looks at the clock on
// every 4096th tick only, and allocates nothing while it shows nothing.
class TTickProgress final : public TTickObserver {
public:
    TTickProgress(std::FILE* stream, std::uint64_t ticks)
        : Line(stream, experiment::IsTerminal(stream), ticks, "ticks", std::chrono::seconds(2))
    {
    }
    void AfterTick(const TTickView& view) override
    {
        if (view.Failed)
            Line.Clear();
        else if (view.Tick % 4096 == 0)
            Line.Show(view.Tick);
    }
    void Finish(const TTickView&) override { Line.Clear(); }

private:
    experiment::TProgressLine Line;
};

}  // namespace junction::sim
