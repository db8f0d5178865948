#include "Options.h"

#include "Conversions.h"
#include "TrafficError.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

namespace junction::sim {

namespace {

// Decimal digits only, no sign, no blanks, within 0..max.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value > max)
        return std::nullopt;
    return value;
}

std::optional<TBox> BoxByName(std::string_view name)
{
    for (TBox box : SettingBoxes)
        if (BoxOptionName(box) == name)
            return box;
    return std::nullopt;
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

TSetCommand ParseSet(std::string_view value)
{
    const auto colon = value.find(':');
    const auto equals = colon == std::string_view::npos ? std::string_view::npos : value.find('=', colon + 1);
    if (colon == std::string_view::npos || equals == std::string_view::npos)
        throw EUsageError("--set: " + Quoted(value) + " is not of the form TICK:BOX=TEXT");
    const std::string_view tickText = value.substr(0, colon);
    const std::string_view boxName = value.substr(colon + 1, equals - colon - 1);
    const auto tick = ParseUnsigned(tickText, std::numeric_limits<std::int64_t>::max());
    if (!tick || *tick == 0)
        throw EUsageError("--set: tick " + Quoted(tickText) + " is not a tick number (1 or more)");
    const auto box = BoxByName(boxName);
    if (!box)
        throw EUsageError("--set: " + Quoted(boxName) +
                          " is not a box (min-speed, max-speed, turn, min-interval or min-group)");
    return TSetCommand{*tick, *box, std::string(value.substr(equals + 1))};
}

// "WxH" within the bounds of --spacetime-size.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseSize(std::string_view text)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseUnsigned(text.substr(0, x), MaxSpaceTimeSize);
    const auto height = ParseUnsigned(text.substr(x + 1), MaxSpaceTimeSize);
    if (!width || !height || *width < MinSpaceTimeWidth || *height < MinSpaceTimeHeight)
        return std::nullopt;
    return std::pair{static_cast<std::int32_t>(*width), static_cast<std::int32_t>(*height)};
}

// Two outputs that would write one file, or both standard output.
void CheckOutputsApart(const TRunOptions& options, bool spaceTimeSizeGiven, bool everyGiven)
{
    if (everyGiven && options.FramesDir.empty())
        throw EUsageError("--every needs --frames");
    if (spaceTimeSizeGiven && options.SpaceTimePath.empty())
        throw EUsageError("--spacetime-size needs --spacetime");
    const std::pair<const char*, const std::string*> files[] = {
        {"--trace", &options.TracePath},
        {"--displays", &options.DisplaysPath},
        {"--frame", &options.FramePath},
        {"--spacetime", &options.SpaceTimePath},
    };
    for (std::size_t i = 0; i < std::size(files); ++i)
        for (std::size_t j = i + 1; j < std::size(files); ++j) {
            const std::string& a = *files[i].second;
            if (a.empty() || a != *files[j].second)
                continue;
            const std::string names = std::string(files[i].first) + " and " + files[j].first;
            throw EUsageError(a == "-" ? names + " cannot both go to standard output" : names + " name the same file");
        }
}

}  // namespace

std::string_view BoxOptionName(TBox box)
{
    switch (box) {
    case TBox::Edit3: return "min-speed";
    case TBox::Edit4: return "max-speed";
    case TBox::Edit5: return "turn";
    case TBox::Edit7: return "min-interval";
    case TBox::Edit8: return "min-group";
    default: return {};
    }
}

const std::string& InitialText(const TRunOptions& options, TBox box)
{
    switch (box) {
    case TBox::Edit3: return options.MinSpeed;
    case TBox::Edit4: return options.MaxSpeed;
    case TBox::Edit5: return options.Turn;
    case TBox::Edit7: return options.MinInterval;
    case TBox::Edit8: return options.MinGroup;
    default: break;
    }
    throw std::invalid_argument("InitialText: not a settings box");
}

TRunOptions ParseOptions(const std::vector<std::string_view>& args)
{
    TRunOptions options;
    bool spaceTimeSizeGiven = false;
    bool everyGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        if (name.starts_with("--")) {
            if (const auto equals = name.find('='); equals != std::string_view::npos) {
                inlineValue = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        }
        else if (name.size() > 1 && name.front() == '-') {
            throw EUsageError("unknown option " + Quoted(name));
        }
        else {
            throw EUsageError("unexpected argument " + Quoted(name));
        }

        if (name == "--help" || name == "--version" || name == "--json") {
            if (inlineValue)
                throw EUsageError(std::string(name) + " takes no value");
            if (name == "--json") {
                options.Json = true;
                continue;
            }
            (name == "--help" ? options.Help : options.Version) = true;
            return options;
        }

        auto value = [&]() -> std::string_view {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= args.size())
                throw EUsageError(std::string(name) + " needs a value");
            return args[++i];
        };
        auto unsignedValue = [&](std::uint64_t max, const char* what) {
            const std::string_view text = value();
            const auto number = ParseUnsigned(text, max);
            if (!number)
                throw EUsageError(std::string(name) + ": " + Quoted(text) + " is not " + what);
            return *number;
        };

        if (name == "--ticks")
            options.Ticks = unsignedValue(std::numeric_limits<std::int64_t>::max(), "a number of ticks (0 or more)");
        else if (name == "--min-speed")
            options.MinSpeed = value();
        else if (name == "--max-speed")
            options.MaxSpeed = value();
        else if (name == "--turn")
            options.Turn = value();
        else if (name == "--min-interval")
            options.MinInterval = value();
        else if (name == "--min-group")
            options.MinGroup = value();
        else if (name == "--set")
            options.Sets.push_back(ParseSet(value()));
        else if (name == "--width" || name == "--height") {
            const std::string_view text = value();
            const auto size = ParseUnsigned(text, MaxFieldSize);
            if (!size || *size < MinFieldSize)
                throw EUsageError(std::string(name) + ": " + Quoted(text) + " is not a size from " +
                                  std::to_string(MinFieldSize) + " to " + std::to_string(MaxFieldSize));
            (name == "--width" ? options.Width : options.Height) = static_cast<std::int32_t>(*size);
        }
        else if (name == "--tick-ms")
            options.TickMs = static_cast<std::uint32_t>(
                unsignedValue(std::numeric_limits<std::uint32_t>::max(), "a 32-bit unsigned number of milliseconds"));
        else if (name == "--clock-start")
            options.ClockStart = static_cast<std::uint32_t>(
                unsignedValue(std::numeric_limits<std::uint32_t>::max(), "a 32-bit unsigned clock reading"));
        else if (name == "--trace" || name == "--displays") {
            const std::string_view path = value();
            if (path.empty())
                throw EUsageError(std::string(name) + " needs a file name or '-'");
            (name == "--trace" ? options.TracePath : options.DisplaysPath) = path;
        }
        else if (name == "--frame" || name == "--spacetime") {
            const std::string_view path = value();
            if (path.empty() || path == "-")
                throw EUsageError(std::string(name) + " needs a file name (pictures do not go to standard output)");
            (name == "--frame" ? options.FramePath : options.SpaceTimePath) = path;
        }
        else if (name == "--frames") {
            const std::string_view dir = value();
            if (dir.empty())
                throw EUsageError("--frames needs a directory");
            options.FramesDir = dir;
        }
        else if (name == "--every") {
            options.Every = unsignedValue(std::numeric_limits<std::int64_t>::max(), "a number of ticks (1 or more)");
            if (options.Every == 0)
                throw EUsageError("--every: '0' is not a number of ticks (1 or more)");
            everyGiven = true;
        }
        else if (name == "--spacetime-size") {
            const std::string_view text = value();
            const auto size = ParseSize(text);
            if (!size)
                throw EUsageError("--spacetime-size: " + Quoted(text) + " is not WIDTHxHEIGHT from " +
                                  std::to_string(MinSpaceTimeWidth) + "x" + std::to_string(MinSpaceTimeHeight) +
                                  " to " + std::to_string(MaxSpaceTimeSize) + "x" + std::to_string(MaxSpaceTimeSize));
            std::tie(options.SpaceTimeWidth, options.SpaceTimeHeight) = *size;
            spaceTimeSizeGiven = true;
        }
        else
            throw EUsageError("unknown option " + Quoted(name));
    }
    CheckOutputsApart(options, spaceTimeSizeGiven, everyGiven);
    return options;
}

std::optional<std::string> InitialTextError(const TRunOptions& options)
{
    for (TBox box : SettingBoxes) {
        const std::string& text = InitialText(options, box);
        try {
            switch (box) {
            case TBox::Edit3:
            case TBox::Edit4: TextToSetting(text, ".", 20.0); break;
            case TBox::Edit5: TextToSetting(text, ".", 1.0); break;
            default: TextToInt32(text); break;
            }
        }
        catch (const ETrafficError& error) {
            return "--" + std::string(BoxOptionName(box)) + ": " + ErrorBoxText(error.Message());
        }
    }
    return std::nullopt;
}

std::string UsageText()
{
    return R"usage(Usage: junction-sim [options]
Runs the junction traffic without a window and reports it as data.

  --ticks N               ticks to run (default 1200: one minute of animation)
  --min-speed TEXT        initial text of the "Min Speed" box (default 10)
  --max-speed TEXT        initial text of the "Max Speed" box (default 100)
  --turn TEXT             initial text of the "turn > (0-100%)" box (default 15)
  --min-interval TEXT     initial text of the "min interval" box (default 14)
  --min-group TEXT        initial text of the "min group" box (default 3)
  --set TICK:BOX=TEXT     just before tick TICK the box's text becomes TEXT, as if typed
                          (repeatable; BOX is min-speed, max-speed, turn, min-interval or min-group)
  --width W, --height H   size of the drawing area (default 500 and 408; each 2..16384)
  --tick-ms MS            virtual milliseconds per tick, as read by the flow estimate (default 50)
  --clock-start MS        the clock's reading at show time, any 32-bit unsigned value (default 0)
  --trace FILE            CSV of every occupied slot after each tick ("-" for stdout)
  --displays FILE         CSV of the three display boxes after each tick ("-" for stdout)
  --frame FILE            PNG of the frame after the last tick, as the window shows it
  --frames DIR            PNG of every K-th frame, named by tick: DIR/frame-000001.png, ...
                          (DIR is created when missing)
  --every K               with --frames: the frame of every tick that is a multiple of K (default 1)
  --spacetime FILE        PNG of the space-time diagram: every car's position against time
  --spacetime-size WxH    its size in pixels (default 1600x600; 320x200 to 16384x16384)
  --json                  the summary as one JSON object on stdout
  --help, --version

Show time comes first, then ticks 1..N; at tick t the clock reads
clock-start + t x tick-ms, modulo 2^32. The initial texts must convert (exit
status 2 otherwise); a --set text is taken as typed, and a settings read that
fails ends its tick with "tick N: MESSAGE" on stderr while the run goes on.
Several --set for one tick apply in command-line order.

The summary counts the first car, placed at show time, as entered. When a CSV
goes to stdout, the summary goes to stderr. Files are written under a temporary
name and renamed when complete; pictures go to files only. Exit status: 0 done,
1 a file could not be written, 2 a refused command line or initial text.
)usage";
}

}  // namespace junction::sim
