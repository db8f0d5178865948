/*
 * Composes the whole --help text in three parts: the option list laid out from OptionTable, a
 * fixed passage on how runs and sweeps behave, and the exit statuses as ExitStatus computes them.
 * The first and last parts follow the code by themselves, while the middle one is prose that has
 * to be edited whenever the behaviour it describes changes.
 */
#include "experiment/RunOptions.h"

#include "run/ExitStatus.h"

#include <csignal>
#include <string>

namespace junction::experiment {

std::string UsageText()
{
    // Option column, then the description from column 27 (or after two
    // spaces when the option is longer).
    constexpr std::size_t Column = 26;
    std::string text = "Usage: junction-sim [options]\n"
                       "Runs the junction traffic without a window and reports it as data.\n\n";
    for (const TOptionRow& row : OptionTable()) {
        // Appended, not "  --" + a temporary: GCC 12's false -Wrestrict at -O3.
        std::string head = "  --";
        head.append(row.Name);
        if (!row.Value.empty())
            head.append(" ").append(row.Value);
        // Testing the length first keeps the unsigned subtraction from wrapping. "  --seed N" is
        // 10 characters long and gets 16 spaces; "  --intervene TICK:CAR=KMH[:TICKS]" has 34 and
        // gets just two.
        head.append(head.size() + 2 <= Column ? Column - head.size() : 2, ' ');
        std::string_view help = row.Help;
        // Testing first as well lets an option with an empty help still get its line.
        for (bool first = true; !help.empty() || first; first = false) {
            const auto end = help.find('\n');
            text += first ? head : std::string(Column, ' ');
            text += help.substr(0, end);
            text += '\n';
            // Without a further line break, help becomes empty and the loop ends; otherwise it
            // goes on just after the break.
            help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
        }
    }
    // The raw string starts with a line break, which leaves a blank line after the option list.
    // Its list of repeatable options must agree with the marks in OptionTable, and its "status 2"
    // is typed in, unlike the statuses below.
    text += R"usage(
Show time comes first, then ticks 1..N; at tick t the clock reads
clock-start + t x tick-ms, modulo 2^32. The initial texts must convert (exit
status 2 otherwise); a --set text is taken as typed, and a settings read that
fails ends its tick with "tick N: MESSAGE" on stderr while the run goes on.
Several --set for one tick apply in command-line order. An --intervene acts
after the --set texts of its tick and before the model's step; of two that
hold one car at a tick, the one that began later wins. Every option but
--set, --intervene, --sweep, --from-runs and --detector may be given once; a
repeated one is refused.

The summary counts the first car, placed at show time, as entered, and ends
with the run's provenance. When a CSV goes to stdout, the summary goes to
stderr. Files are written under a temporary name and all renamed together once
the run is complete (frames each when complete); pictures and videos go to
files only, and the pictures carry the provenance as PNG text chunks.

A sweep (any of --sweep, --seeds, --seed-list, --shard, --runs, --aggregate,
--aggregate-long, --plot, --resume) runs every settings point of the grid with
every seed, each run as `junction-sim --seed START` alone would run it (START
the runs file's start of the seed), its detectors measured, and writes the
aggregate to stdout unless an output is named. A merge (--from-runs,
--from-runs-list) takes only the outputs and --metric and --allow-partial,
and refuses runs of two sweeps, a run twice, a missing run and a row that
disagrees with its run. Long work shows its progress on stderr while that is
a terminal. Every finished run of a sweep goes at once to FILE.journal beside
its runs file, so that --resume runs only the rest however the sweep ended (a
signal, SIGKILL, a lost machine); a first signal lets the running runs end
and keeps them in FILE.incomplete, a second ends at once. An aggregate for
stdout, a device or a pipe goes there only once complete.

)usage";
    // The statuses as run/ExitStatus.h gives them.
    const auto status = [](TEnding ending, int signal = 0) { return std::to_string(ExitStatus(ending, signal)); };
    // The signal number matters only for TEnding::Interrupted, where each signal is passed to get
    // a status of its own; the other endings use the default 0.
    text += "Exit status: " + status(TEnding::Done) + " done, " + status(TEnding::OutputFailed)
            + " a file could not be written, a video not encoded or\nthe pictures' memory cannot be had, "
            + status(TEnding::Refused) + " a refused command line, scenario file, runs file or initial\ntext, "
            + status(TEnding::Interrupted, SIGINT) + ", " + status(TEnding::Interrupted, SIGTERM) + " or "
            + status(TEnding::Interrupted, SIGHUP) + " ended by SIGINT, SIGTERM or SIGHUP, "
            + status(TEnding::BrokenPipe)
            + " the reader of\nstdout went away (quietly); then no file is written but the frames complete by\nthen.\n";
    return text;
}

}  // namespace junction::experiment
