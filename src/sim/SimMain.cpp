#include "SimMain.h"

#include "DisplaysWriter.h"
#include "ErrorLog.h"
#include "FrameWriters.h"
#include "Options.h"
#include "OutputBuffer.h"
#include "OutputFile.h"
#include "PictureApplication.h"
#include "Runner.h"
#include "SpaceTimeWriter.h"
#include "Summary.h"
#include "TraceWriter.h"

#include <memory>
#include <optional>
#include <string>

namespace junction::sim {

namespace {

// One CSV output: its file, its buffer and the observer that fills it.
struct TCsvOutput {
    explicit TCsvOutput(const std::string& path, std::FILE* out) : File(path, out), Buffer(File.Sink()) {}
    TOutputFile File;
    TOutputBuffer Buffer;
    std::unique_ptr<TTickObserver> Writer;

    void Finish()
    {
        Buffer.Flush();
        File.Commit();
    }
};

void Message(std::FILE* err, std::string_view text)
{
    std::fprintf(err, "junction-sim: %.*s\n", static_cast<int>(text.size()), text.data());
}

// Writes text to stream, named name in a failure; raises EOutputError.
void WriteAll(std::FILE* stream, const char* name, const std::string& text)
{
    TStreamSink sink(stream, name);
    sink.Write(text.data(), text.size());
    sink.Flush();
}

}  // namespace

int RunMain(const std::vector<std::string_view>& args, std::string_view version, std::FILE* out, std::FILE* err)
{
    TRunOptions options;
    try {
        options = ParseOptions(args);
    }
    catch (const EUsageError& error) {
        Message(err, error.what());
        std::fputs(UsageText().c_str(), err);
        return ExitRefused;
    }
    if (options.Help || options.Version) {
        const std::string text = options.Help ? UsageText() : "junction-sim " + std::string(version) + "\n";
        try {
            WriteAll(out, "standard output", text);
        }
        catch (const EOutputError& error) {
            Message(err, error.what());
            return ExitOutputFailed;
        }
        return ExitDone;
    }
    if (const auto error = InitialTextError(options)) {
        Message(err, *error);
        return ExitRefused;
    }

    // Pictures need an application object for their fonts; plain runs make none.
    std::optional<TPictureApplication> pictureApplication;
    if (MakesPictures(options))
        pictureApplication.emplace();

    try {
        std::optional<TCsvOutput> trace;
        std::optional<TCsvOutput> displays;
        if (!options.TracePath.empty()) {
            trace.emplace(options.TracePath, out);
            trace->Writer = std::make_unique<TTraceWriter>(trace->Buffer);
        }
        if (!options.DisplaysPath.empty()) {
            displays.emplace(options.DisplaysPath, out);
            displays->Writer = std::make_unique<TDisplaysWriter>(displays->Buffer);
        }

        std::optional<TLastFrameWriter> lastFrame;
        std::optional<TFramesWriter> frames;
        std::optional<TSpaceTimeWriter> spaceTime;
        if (!options.FramePath.empty())
            lastFrame.emplace(options.FramePath);
        if (!options.FramesDir.empty())
            frames.emplace(options.FramesDir, options.Every, options.Ticks);
        if (!options.SpaceTimePath.empty())
            spaceTime.emplace(options.SpaceTimePath, QSize(options.SpaceTimeWidth, options.SpaceTimeHeight),
                              options.Ticks);

        TRunner runner(options);
        TSummaryCounter counter(options.TickMs);
        TErrorLog errorLog(err);
        runner.AddObserver(counter);
        if (trace)
            runner.AddObserver(*trace->Writer);
        if (displays)
            runner.AddObserver(*displays->Writer);
        if (lastFrame)
            runner.AddObserver(*lastFrame);
        if (frames)
            runner.AddObserver(*frames);
        if (spaceTime)
            runner.AddObserver(*spaceTime);
        runner.AddObserver(errorLog);
        runner.Run(options.Ticks);

        if (trace)
            trace->Finish();
        if (displays)
            displays->Finish();
        if (lastFrame)
            lastFrame->Finish(runner.State());
        if (spaceTime)
            spaceTime->Finish(runner.Boxes());

        // Standard output carries a CSV: the summary goes to standard error.
        const bool csvOnOut = options.TracePath == "-" || options.DisplaysPath == "-";
        const TSummary summary = counter.Summary(runner.Boxes());
        WriteAll(csvOnOut ? err : out, csvOnOut ? "standard error" : "standard output",
                 options.Json ? SummaryJson(summary) : SummaryText(summary));
    }
    catch (const EOutputError& error) {
        Message(err, error.what());
        return ExitOutputFailed;
    }
    return ExitDone;
}

}  // namespace junction::sim
