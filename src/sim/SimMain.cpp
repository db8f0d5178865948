#include "SimMain.h"

#include "CsvWriters.h"
#include "Options.h"
#include "OutputBuffer.h"
#include "PictureApplication.h"
#include "PictureWriters.h"
#include "Runner.h"
#include "StreamWriters.h"
#include "VideoWriters.h"

#include <memory>
#include <optional>
#include <string>

namespace junction::sim {

namespace {

using TObserverList = std::vector<std::unique_ptr<TTickObserver>>;

// The outputs the options ask for, in the order they are opened, see each
// tick and finish: the files, then the error log, then the summary, which is
// written once every file has its name. Opening a file that cannot be written
// raises EOutputError. A new output is an observer and one entry here.
TObserverList MakeObservers(const TRunOptions& options, std::FILE* out, std::FILE* err)
{
    TObserverList observers;
    if (!options.TracePath.empty())
        observers.push_back(std::make_unique<TCsvFile<TTraceWriter>>(options.TracePath, out));
    if (!options.DisplaysPath.empty())
        observers.push_back(std::make_unique<TCsvFile<TDisplaysWriter>>(options.DisplaysPath, out));
    if (!options.FramePath.empty())
        observers.push_back(std::make_unique<TLastFrameWriter>(options.FramePath));
    if (!options.FramesDir.empty())
        observers.push_back(std::make_unique<TFramesWriter>(options.FramesDir, options.Every, options.Ticks));
    if (!options.SpaceTimePath.empty())
        observers.push_back(std::make_unique<TSpaceTimeWriter>(
            options.SpaceTimePath, QSize(options.SpaceTimeWidth, options.SpaceTimeHeight), options.Ticks));
    const TVideoOptions video{options.VideoEvery, options.VideoFps, options.VideoScale};
    if (!options.VideoPath.empty())
        observers.push_back(
            std::make_unique<TVideoWriter>(options.VideoPath, video, QSize(options.Width, options.Height)));
    if (!options.SpaceTimeVideoPath.empty())
        observers.push_back(std::make_unique<TSpaceTimeVideoWriter>(
            options.SpaceTimeVideoPath, video, QSize(options.SpaceTimeWidth, options.SpaceTimeHeight), options.Ticks));
    observers.push_back(std::make_unique<TErrorLog>(err));
    // Standard output carries a CSV: the summary goes to standard error.
    const bool csvOnOut = options.TracePath == "-" || options.DisplaysPath == "-";
    observers.push_back(std::make_unique<TSummaryWriter>(options.TickMs, options.Json, csvOnOut ? err : out,
                                                         csvOnOut ? "standard error" : "standard output"));
    return observers;
}

void Message(std::FILE* err, std::string_view text)
{
    std::fprintf(err, "junction-sim: %.*s\n", static_cast<int>(text.size()), text.data());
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
        const TObserverList observers = MakeObservers(options, out, err);
        TRunner runner(options);
        for (const auto& observer : observers)
            runner.AddObserver(*observer);
        runner.Run(options.Ticks);
        runner.Finish();
    }
    catch (const EOutputError& error) {
        Message(err, error.what());
        return ExitOutputFailed;
    }
    return ExitDone;
}

}  // namespace junction::sim
