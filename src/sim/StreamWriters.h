#pragma once

#include "Summary.h"
#include "TickObserver.h"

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

// Counts the run and writes its summary, as text or as JSON, when the run is
// finished.
class TSummaryWriter final : public TTickObserver {
public:
    // stream is named streamName in a failure ("standard output").
    TSummaryWriter(std::uint32_t tickMs, bool json, std::FILE* stream, std::string streamName)
        : Counter(tickMs), Json(json), Stream(stream), StreamName(std::move(streamName))
    {
    }
    void ShowTime(const TTickView& view) override { Counter.ShowTime(view); }
    void AfterTick(const TTickView& view) override { Counter.AfterTick(view); }
    // Writes the summary; raises EOutputError.
    void Finish(const TTickView& last) override;

private:
    TSummaryCounter Counter;
    bool Json;
    std::FILE* Stream;
    std::string StreamName;
};

}  // namespace junction::sim
