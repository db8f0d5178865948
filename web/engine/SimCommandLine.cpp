/*
 * Turns a page's run into an argument list, and an argument list into one line of shell text. The
 * list is built from the shown tick, the seed, the separator and the settings timeline, in that
 * order, and holds raw texts. Quoting is left to the second step, so the list must not be quoted
 * beforehand.
 */
#include "SimCommandLine.h"

#include "PageRun.h"
#include "Settings.h"

#include <string_view>

namespace junction::web {

namespace {

std::string_view OptionName(TBox box)
{
    switch (box) {
    case TBox::Edit3: return "min-speed";
    case TBox::Edit4: return "max-speed";
    case TBox::Edit5: return "turn";
    case TBox::Edit7: return "min-interval";
    case TBox::Edit8: return "min-group";
    default: break;
    }
    return "";
}

}  // namespace

std::vector<std::string> SimCommandArguments(const TPageRun& run)
{
    const std::uint64_t ticks = run.ShownTick();
    std::vector<std::string> arguments = {"--ticks", std::to_string(ticks)};
    if (run.Seed() != 0) {
        arguments.push_back("--seed");
        arguments.push_back(std::to_string(run.Seed()));
    }
    if (run.DecimalSeparator() != ".") {
        arguments.push_back("--decimal-separator");
        arguments.push_back(run.DecimalSeparator());
    }
    const TSettingsTimeline& timeline = run.Timeline();
    std::vector<std::string> firstRead;
    for (const TBox box : SettingBoxes) {
        const std::string& text = timeline.StartText(box);
        if (text == DefaultText(box))
            continue;
        // A text that fails the check is held back for a --set at the first read: with that read
        // at tick 40, "abc" in Edit5 becomes 40:turn=abc. If no read came by the shown tick, the
        // text is left out.
        if (CheckSetting(box, text, run.DecimalSeparator()).Value) {
            arguments.push_back("--" + std::string(OptionName(box)));
            arguments.push_back(text);
        } else if (timeline.FirstReadTick() != 0 && timeline.FirstReadTick() <= ticks) {
            firstRead.push_back(std::to_string(timeline.FirstReadTick()) + ":" + std::string(OptionName(box)) + "=" +
                                text);
        }
    }
    for (const std::string& set : firstRead) {
        arguments.push_back("--set");
        arguments.push_back(set);
    }
    for (const TSettingChange& change : timeline.Changes()) {
        // Stopping here relies on the changes being in rising tick order.
        if (change.Tick > ticks)
            break;
        arguments.push_back("--set");
        arguments.push_back(std::to_string(change.Tick) + ":" + std::string(OptionName(change.Box)) + "=" +
                            change.Text);
    }
    return arguments;
}

std::string ShellCommand(const std::string& program, const std::vector<std::string>& arguments)
{
    static constexpr std::string_view Plain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./:=@%+,-";
    std::string command = program;
    for (const std::string& argument : arguments) {
        command.push_back(' ');
        // An empty argument is quoted too, since the shell would otherwise drop it. Bytes outside
        // Plain, such as those of a UTF-8 separator, also lead to quotes.
        if (!argument.empty() && argument.find_first_not_of(Plain) == std::string::npos) {
            command += argument;
            continue;
        }
        command.push_back('\'');
        for (const char c : argument) {
            // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
            // added and a new one opened: a'b becomes 'a'\''b'.
            if (c == '\'')
                command += "'\\''";
            else
                command.push_back(c);
        }
        command.push_back('\'');
    }
    return command;
}

}  // namespace junction::web
