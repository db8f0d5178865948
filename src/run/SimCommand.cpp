/*
 * Turns a recorded run into the arguments that replay it, and a list of arguments into one shell
 * line. SimCommandArguments writes the run's own options first, then the start texts, then the
 * --set and --intervene entries; junction-sim applies several --set of one tick in the order
 * given, so the order of appending is part of the result. run.Timeline is dereferenced and must be
 * set, while run.Interventions may be null.
 */
#include "run/SimCommand.h"

#include "run/SettingNames.h"
#include "traffic/Settings.h"

#include <string>
#include <string_view>

namespace junction {

namespace {

// Whether junction-sim takes text as the box's initial option: it converts
// as the first settings read would convert it, with the run's separator.
bool Converts(TBox box, const std::string& text, const std::string& separator)
{
    return CheckSetting(box, text, separator).Value.has_value();
}

std::string Set(std::uint64_t tick, TBox box, const std::string& text)
{
    return std::to_string(tick) + ":" + std::string(SettingName(box).Option) + "=" + text;
}

bool Plain(const std::string& word)
{
    // A bare empty word would vanish when the shell splits the line, so it has to be quoted as ''.
    if (word.empty())
        return false;
    for (const char c : word) {
        // Spelled-out ASCII ranges keep the answer independent of the locale.
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum && std::string_view("_./:=@%+,-").find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> SimCommandArguments(const TSimCommandRun& run)
{
    std::vector<std::string> args;
    const auto add = [&args](std::initializer_list<std::string> words) { args.insert(args.end(), words); };
    add({"--ticks", std::to_string(run.Ticks)});
    add({"--seed", std::to_string(run.Seed)});
    if (run.ClockStart != 0)
        add({"--clock-start", std::to_string(run.ClockStart)});
    // An option is left out when its value is junction-sim's default, so the literals here must
    // stay equal to those defaults.
    if (run.TickMs != 50)
        add({"--tick-ms", std::to_string(run.TickMs)});
    if (run.FieldW != 500 || run.FieldH != 408)
        add({"--width", std::to_string(run.FieldW), "--height", std::to_string(run.FieldH)});
    if (run.DecimalSeparator != ".")
        add({"--decimal-separator", run.DecimalSeparator});
    const TSettingsTimeline& timeline = *run.Timeline;
    // Held back until the box options are written, and put before the timeline's changes, so that
    // a recorded change at the same tick still has the last word.
    std::vector<std::string> sets;
    for (TBox box : SettingBoxes) {
        const std::string& text = timeline.StartText(box);
        if (Converts(box, text, run.DecimalSeparator)) {
            add({"--" + std::string(SettingName(box).Option), text});
            continue;
        }
        // The option keeps its default, which no tick reads before the first
        // settings read; that read then sees the text, as the run's did.
        const std::uint64_t first = timeline.FirstReadTick();
        // With no settings read up to run.Ticks the text had no effect on the run, so it is
        // dropped.
        if (first != 0 && first <= run.Ticks) {
            sets.push_back("--set");
            sets.push_back(Set(first, box, text));
        }
    }
    args.insert(args.end(), sets.begin(), sets.end());
    for (const TSettingChange& change : timeline.Changes())
        if (change.Tick <= run.Ticks)
            add({"--set", Set(change.Tick, change.Box, change.Text)});
    if (run.Interventions != nullptr)
        for (const TIntervention& intervention : run.Interventions->List())
            if (intervention.Tick <= run.Ticks) {
                args.push_back("--intervene");
                args.push_back(InterventionText(intervention));
            }
    return args;
}

std::string ShellCommand(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string command = program;
    for (const std::string& argument : arguments) {
        command += ' ';
        if (Plain(argument)) {
            command += argument;
            continue;
        }
        command += '\'';
        for (const char c : argument) {
            // A single quote cannot stand inside single quotes: it's becomes 'it'\''s', which
            // closes, escapes and reopens.
            if (c == '\'')
                command += "'\\''";
            else
                command += c;
        }
        command += '\'';
    }
    return command;
}

}  // namespace junction
