/*
 * Prints a run's notes and failed ticks as they come, and its summary in Finish. The summary's
 * counts gather tick by tick in Counter, so Finish only adds the detectors, if measured, and picks
 * JSON or text.
 */
#include "sim/outputs/StreamWriters.h"

#include "sim/options/MessageText.h"
#include "sim/outputs/MeasureWriters.h"
#include "sim/outputs/OutputBuffer.h"

namespace junction::sim {

void TErrorLog::AfterTick(const TTickView& view)
{
    if (view.Notes != nullptr)
        for (const std::string& note : *view.Notes)
            std::fprintf(Stream, "%s\n", note.c_str());
    // Notes are printed before this check, so a tick that succeeded still reports its own.
    if (!view.Failed)
        return;
    const std::string message = Printable(view.Error);
    std::fprintf(Stream, "tick %llu: %.*s\n", static_cast<unsigned long long>(view.Tick),
                 static_cast<int>(message.size()), message.data());
}

void TSummaryWriter::Finish(const TTickView& last)
{
    experiment::TSummary summary = Counter.Summary(last.Boxes);
    if (Measured != nullptr)
        summary.Detectors = experiment::DetectorSummaries(*Measured, last.Tick);
    WriteAll(Stream, StreamName,
             Json ? experiment::SummaryJson(summary, ProvenanceJson(Provenance))
                  : experiment::SummaryText(summary, ProvenanceText(Provenance)));
}

}  // namespace junction::sim
