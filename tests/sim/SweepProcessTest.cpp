// Sweeps and merges through the built junction-sim as a process: shards in
// the shell's order, a sweep ended by a signal or a closed pipe and resumed,
// merges that refuse what they would ignore, and plots of empty metrics.

#include "experiment/RunsTable.h"
#include "HeapInUse.h"
#include "SimProcess.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace junction::sim {
namespace {

namespace fs = std::filesystem;
using test::OpenForOutput;
using test::ReadFile;
using test::RunProgram;
using test::TProcess;
using test::TScratchDir;

// Runs the built junction-sim as a child process and checks what it leaves behind: exit status,
// text on both streams, and files. Where a command may simply finish, RunProgram hands back all
// three results at once; where a test must step in halfway, it starts a TProcess on its own
// descriptors, watches the output grow, then signals it or closes the pipe. Files written by one
// command are fed to the next, and the result is compared byte for byte with a sweep run whole.
// Each test that writes files has a scratch folder to itself, so the tests share only constants.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The names in dir, sorted as a shell's glob sorts them.
std::vector<std::string> Names(const fs::path& dir)
{
    std::vector<std::string> names;
    // The iterator gives entries in no particular order, so the sort below is what makes the
    // result repeatable. It compares bytes: '.' comes before '0', which puts shard-1.csv ahead of
    // shard-10.csv, and that ahead of shard-2.csv.
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SweepProcessTest, ShardsInTheShellsOrderMergeToTheSingleProcessesBytes)
{
    TScratchDir dir;
    // Four turns, three group sizes and three seeds make 36 runs. 36 does not divide by 16, so the
    // shards below cannot all be of one size.
    const std::vector<std::string> sweep = {"--sweep", "turn=0:30:10", "--sweep", "min-group=1:3:1", "--seeds",
                                            "3",       "--ticks",      "300"};
    const auto whole = RunProgram(With(sweep, {"--aggregate", "-"}));
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    const auto wholeLong = RunProgram(With(sweep, {"--aggregate-long", "-"}));
    ASSERT_EQ(wholeLong.Status, 0) << wholeLong.Err;
    fs::create_directory(dir.Path() / "shards");
    // More than nine shards are needed here: only with two-digit numbers does the order of the
    // names differ from the order of the runs, which is what the merge has to undo.
    for (int k = 1; k <= 16; ++k) {
        const auto shard =
            RunProgram(With(sweep, {"--jobs", "1", "--shard", std::to_string(k) + "/16", "--runs",
                                    (dir.Path() / "shards" / ("shard-" + std::to_string(k) + ".csv")).string()}));
        ASSERT_EQ(shard.Status, 0) << shard.Err;
    }
    // shard-*.csv as a shell expands it: shard-1, shard-10, ..., shard-2.
    std::vector<std::string> merge = {"--aggregate", "-", "--from-runs"};
    for (const std::string& name : Names(dir.Path() / "shards"))
        merge.push_back((dir.Path() / "shards" / name).string());
    // The files start at index 3, after the three option words. These two checks make sure the
    // list really is out of run order; otherwise the comparison below would prove less than it
    // seems to.
    ASSERT_TRUE(merge[3].ends_with("/shard-1.csv"));
    ASSERT_TRUE(merge[4].ends_with("/shard-10.csv"));
    const auto merged = RunProgram(merge);
    ASSERT_EQ(merged.Status, 0) << merged.Err;
    EXPECT_EQ(merged.Out, whole.Out);
    // The folder, and a list of the files in reverse, the long table too.
    const auto folder = RunProgram({"--from-runs", (dir.Path() / "shards").string(), "--aggregate-long", "-"});
    ASSERT_EQ(folder.Status, 0) << folder.Err;
    EXPECT_EQ(folder.Out, wholeLong.Out);
    std::ofstream list(dir.Path() / "list.txt");
    // The test compares before it decrements, so with 19 entries i runs from 18 down to 3 and
    // stops before the option words, without the unsigned index wrapping.
    for (std::size_t i = merge.size(); i-- > 3;)
        list << merge[i] << "\n";
    // Closing flushes the list to disk; the program started next reads the file and would
    // otherwise find it empty or cut short.
    list.close();
    // No output option is given, so this also expects a merge to write its aggregate to standard
    // output by default.
    EXPECT_EQ(RunProgram({"--from-runs-list", (dir.Path() / "list.txt").string()}).Out, whole.Out);
    // Devices take several outputs.
    EXPECT_EQ(RunProgram(With(sweep, {"--runs", "/dev/null", "--aggregate", "/dev/null"})).Status, 0);
}

// Lines of the runs file being written under dir (its temporary), 0 while none.
std::size_t RowsUnderWay(const fs::path& dir)
{
    for (const std::string& name : Names(dir))
        if (name.find(".tmp-") != std::string::npos) {
            const std::string text = ReadFile(dir / name);
            // Counts line ends, so the header counts as a line and a row still half written does
            // not. Callers take one off to get rows.
            return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        }
    return 0;
}

// Looks at names directly in dir, not in folders below it. It tells something only once the sweep
// has ended, since a running sweep has such a file by design.
bool AnyTemporary(const fs::path& dir)
{
    const auto names = Names(dir);
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.find(".tmp-") != std::string::npos; });
}

// A sweep of 3000 runs, long enough on one job to be stopped on its way.
const std::vector<std::string> LongSweep = {"--sweep", "turn=0:99:1", "--seeds", "30", "--ticks", "2000"};

struct TEnd {
    // Used twice: as the suffix of the test's name and as the signal's name expected in the
    // program's message, so it must be spelled exactly as the program prints it.
    const char* Name;
    int Signal;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures in place of the
// struct's raw bytes.
void PrintTo(const TEnd& c, std::ostream* os) { *os << c.Name; }

class SweepEndTest : public ::testing::TestWithParam<TEnd> {};

// A signal ends a sweep as it ends a run: its exit status, one line, no
// temporary; the rows done are kept, marked incomplete, and --resume ends
// with the runs file and aggregate that the sweep run whole writes.
TEST_P(SweepEndTest, KeepsTheRowsDoneForResume)
{
    TScratchDir dir;
    const fs::path runs = dir.Path() / "runs.csv";
    const fs::path errors = dir.Path() / "errors.txt";
    const int err = OpenForOutput(errors);
    const int out = OpenForOutput(dir.Path() / "out.txt");
    std::size_t before = 0;
    {
        TProcess sweep(With(LongSweep, {"--jobs", "1", "--runs", runs.string(), "--aggregate", "-"}), out, err);
        // The child has its own copies of both descriptors by now, so the parent can let go of its
        // own.
        close(err);
        close(out);
        ASSERT_GT(sweep.Pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // Polls until 20 lines are on disk, so the signal is sure to land in the middle of the
        // work. The deadline turns a sweep that never writes into a failure at the check below,
        // not a hang. The last count stays in before and serves later as a lower bound.
        while ((before = RowsUnderWay(dir.Path())) < 20 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GE(before, 20u) << "the sweep wrote no rows";
        kill(sweep.Pid, GetParam().Signal);
        const auto status = sweep.Wait(std::chrono::seconds(300));
        ASSERT_TRUE(status);
        // The program has to catch the signal, tidy up and exit by itself; dying of the signal
        // would leave WIFEXITED false. The status follows the shell's convention: 130 for SIGINT
        // (2), 143 for SIGTERM (15), 129 for SIGHUP (1).
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 128 + GetParam().Signal);
    }
    EXPECT_FALSE(AnyTemporary(dir.Path()));
    EXPECT_EQ(ReadFile(dir.Path() / "out.txt"), "") << "an aggregate cut short went to standard output";
    EXPECT_FALSE(fs::exists(runs));
    EXPECT_FALSE(fs::exists(runs.string() + ".journal")) << "the journal's rows are all in the incomplete file";
    const fs::path incomplete = dir.Path() / "runs.csv.incomplete";
    ASSERT_TRUE(fs::exists(incomplete));
    const experiment::TRunsTable kept = experiment::ParseRunsCsv(ReadFile(incomplete), incomplete.string());
    // One less than before, because that count included the header: 20 lines seen mean at least 19
    // rows kept. More may have finished between the last look and the signal. The upper bound
    // shows that the sweep really was cut short.
    ASSERT_GE(kept.Rows.size(), before - 1);
    ASSERT_LT(kept.Rows.size(), 3000u);
    // The rows must be an unbroken start of the grid, 0 to n-1. The merge below relies on it: with
    // n rows kept, the missing runs are the single range n..2999.
    for (std::size_t i = 0; i < kept.Rows.size(); ++i)
        ASSERT_EQ(kept.Rows[i].Run, i) << "the rows done, in grid order";
    // Compares the whole of standard error, so a second line or a stray warning fails the test as
    // well.
    EXPECT_EQ(ReadFile(errors), "junction-sim: interrupted by " + std::string(GetParam().Name) + "; "
                                    + std::to_string(kept.Rows.size()) + " of 3000 runs kept in " + incomplete.string()
                                    + " (--resume " + runs.string() + " runs the rest)\n");
    // A merge of the rows kept says what is missing.
    const auto merged = RunProgram({"--from-runs", incomplete.string()});
    EXPECT_EQ(merged.Status, 2);
    EXPECT_NE(merged.Err.find("of 3000 runs missing (runs " + std::to_string(kept.Rows.size()) + "..2999)"),
              std::string::npos)
        << merged.Err;

    // The remaining part finishes the sweep and then runs all 3000 runs once more for comparison,
    // so just the SIGTERM case goes through it.
    if (GetParam().Signal != SIGTERM)
        return;
    // Resumed, the file is the whole sweep's, byte for byte.
    const fs::path aggregate = dir.Path() / "aggregate.csv";
    // --resume is given the name of the final file, which does not exist yet; the program finds
    // the rows in runs.csv.incomplete by itself and removes that file once runs.csv is complete.
    const auto resumed = RunProgram(With(LongSweep, {"--resume", runs.string(), "--aggregate", aggregate.string()}));
    ASSERT_EQ(resumed.Status, 0) << resumed.Err;
    EXPECT_FALSE(fs::exists(incomplete));
    const fs::path whole = dir.Path() / "whole.csv";
    const fs::path wholeAggregate = dir.Path() / "whole-aggregate.csv";
    ASSERT_EQ(
        RunProgram(With(LongSweep, {"--jobs", "3", "--runs", whole.string(), "--aggregate", wholeAggregate.string()}))
            .Status,
        0);
    // The whole sweep ran on three jobs and the other was stopped on one job and then resumed, so
    // equal bytes also mean that neither the number of jobs nor the break shows in the output.
    EXPECT_EQ(ReadFile(runs), ReadFile(whole));
    EXPECT_EQ(ReadFile(aggregate), ReadFile(wholeAggregate));
    // A runs file of another sweep is not resumed.
    const auto other =
        RunProgram({"--sweep", "turn=0:99:1", "--seeds", "30", "--ticks", "2001", "--resume", runs.string()});
    // The two sweeps differ in nothing but the ticks, 2001 against 2000, and that alone must be
    // enough for a refusal.
    EXPECT_EQ(other.Status, 2);
    EXPECT_NE(other.Err.find("a run of another sweep"), std::string::npos) << other.Err;
}

INSTANTIATE_TEST_SUITE_P(SweepProcessTest, SweepEndTest,
                         ::testing::Values(TEnd{"SIGINT", SIGINT}, TEnd{"SIGTERM", SIGTERM}, TEnd{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SweepProcessTest, AReaderThatGoesAwayEndsTheSweepQuietly)
{
    TScratchDir dir;
    int pipeEnds[2];
    // Close-on-exec keeps the read end out of the child. If the child inherited it, the pipe would
    // still have a reader after the test closes its own end, and the sweep would never notice that
    // the reader had gone.
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const fs::path errors = dir.Path() / "errors.txt";
    const int err = OpenForOutput(errors);
    TProcess sweep(With(LongSweep, {"--jobs", "1", "--runs", "-"}), pipeEnds[1], err);
    // With the parent's write end closed, the child holds the only one, so the read below returns
    // 0 if the sweep dies without output and does not block for good.
    close(pipeEnds[1]);
    close(err);
    char buffer[4096];
    // Blocks until the first bytes arrive, so the reader goes away after output has begun, not
    // before. Closing the read end then makes the sweep's next write fail as a broken pipe.
    ASSERT_GT(read(pipeEnds[0], buffer, sizeof buffer), 0);
    close(pipeEnds[0]);
    const auto status = sweep.Wait(std::chrono::seconds(300));
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    // 141 is 128 + 13, SIGPIPE's number: the status a shell reports for a program ended by a
    // closed pipe, though here the program exits by itself and says nothing.
    EXPECT_EQ(WEXITSTATUS(*status), 141);
    EXPECT_EQ(ReadFile(errors), "");
    EXPECT_FALSE(AnyTemporary(dir.Path()));
}

// Args and Line may also hold "{d}", which stands for the scratch folder. The real paths are known
// only once the test has made its folder, so the table carries marks and the test fills them in.
struct TMergeRefusal {
    const char* Name;
    std::vector<std::string> Args;  // "{runs}" stands for a runs file
    std::string Line;               // the whole of standard error's first line
};

void PrintTo(const TMergeRefusal& c, std::ostream* os) { *os << c.Name; }

class MergeRefusalTest : public ::testing::TestWithParam<TMergeRefusal> {};

TEST_P(MergeRefusalTest, SaysWhatIsWrongInOneLine)
{
    TScratchDir dir;
    const std::string runs = (dir.Path() / "runs.csv").string();
    // Two turns with two seeds, 100 ticks each. No run gives the branch detector a mean speed, and
    // the case MetricEmptyEverywhere needs exactly that: a column that exists but is empty in
    // every row.
    ASSERT_EQ(RunProgram({"--sweep", "turn=0:10:10", "--seeds", "2", "--ticks", "100", "--detector", "branch:400",
                          "--runs", runs})
                  .Status,
              0);
    // The same sweep but for one tick more, for the case that merges two files which do not belong
    // together.
    ASSERT_EQ(RunProgram({"--sweep", "turn=0:10:10", "--seeds", "2", "--ticks", "101", "--detector", "branch:400",
                          "--runs", (dir.Path() / "r101.csv").string()})
                  .Status,
              0);
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before any program reads it.
    std::ofstream(dir.Path() / "list.txt") << runs << "\n";
    std::ofstream(dir.Path() / "s.json") << R"({"ticks": 5})";
    fs::create_directory(dir.Path() / "none");
    std::vector<std::string> args;
    // Taken by value, since the parameters are shared and constant. One replacement per mark is
    // enough here, as no argument names a mark twice; 6 and 3 are the lengths of the marks.
    for (std::string arg : GetParam().Args) {
        if (const auto at = arg.find("{runs}"); at != std::string::npos)
            arg.replace(at, 6, runs);
        if (const auto at = arg.find("{d}"); at != std::string::npos)
            arg.replace(at, 3, dir.Path().string());
        args.push_back(arg);
    }
    const auto result = RunProgram(args);
    EXPECT_EQ(result.Status, 2);
    // Unlike the arguments, a message may name a mark more than once, so every occurrence is
    // replaced. The search goes on behind the inserted path, so text just put in is not searched
    // again.
    std::string expected = GetParam().Line;
    for (const auto& [mark, value] :
         {std::pair<std::string, std::string>{"{runs}", runs}, {"{d}", dir.Path().string()}})
        for (auto at = expected.find(mark); at != std::string::npos; at = expected.find(mark, at + value.size()))
            expected.replace(at, mark.size(), value);
    // Compares only the first line, so further lines may follow it. If there is no line end, find
    // gives npos and substr takes the whole text.
    EXPECT_EQ(result.Err.substr(0, result.Err.find('\n')), "junction-sim: " + expected);
    EXPECT_EQ(result.Out, "");
    EXPECT_FALSE(fs::exists(dir.Path() / "p.png"));
}

// In the case ControlCharacters the argument holds a real escape byte, and the message must show
// it as the two characters \e, so that a file name cannot drive the terminal.
// ResumeInputWrittenOver and JournalWrittenOver aim an output at a file the command line never
// names as such: the program derives it from the runs file's name and must still see the clash.
INSTANTIATE_TEST_SUITE_P(
    SweepProcessTest, MergeRefusalTest,
    ::testing::Values(
        TMergeRefusal{"Turn",
                      {"--from-runs", "{runs}", "--turn", "40"},
                      "--turn is an option of a run, and --from-runs runs nothing: the runs files say how their runs "
                      "were made"},
        TMergeRefusal{
            "Seed",
            {"--seed", "3", "--from-runs", "{runs}"},
            "--seed is an option of a run, and --from-runs runs nothing: the runs files say how their runs were made"},
        TMergeRefusal{
            "Jobs",
            {"--from-runs", "{runs}", "--jobs", "2"},
            "--jobs is an option of a run, and --from-runs runs nothing: the runs files say how their runs were made"},
        TMergeRefusal{
            "Ticks",
            {"--from-runs", "{runs}", "--ticks", "9"},
            "--ticks is an option of a run, and --from-runs runs nothing: the runs files say how their runs were made"},
        TMergeRefusal{"Scenario",
                      {"--from-runs", "{runs}", "--scenario", "{d}/s.json"},
                      "--scenario is an option of a run, and --from-runs runs nothing: the runs files say how their "
                      "runs were made"},
        TMergeRefusal{"EmptyFolder",
                      {"--from-runs", "{d}/none"},
                      "{d}/none is a folder without runs files (names ending in .csv)"},
        TMergeRefusal{
            "MetricEmptyEverywhere",
            {"--from-runs", "{runs}", "--plot", "{d}/p.png", "--metric", "detector_branch_400_mean_speed_kmh"},
            "--plot: detector_branch_400_mean_speed_kmh has no value in any run (every run's field is "
            "empty), nothing to draw"},
        TMergeRefusal{"ControlCharacters",
                      {"--from-runs", "{d}/a\x1b[2Jb.csv"},
                      "cannot read {d}/a\\e[2Jb.csv: No such file or directory"},
        TMergeRefusal{"TicksDifferAndNothingGoesOut",
                      {"--from-runs", "{runs}", "{d}/r101.csv", "--aggregate-long", "-"},
                      "runs of two sweeps: {d}/r101.csv: line 2: ticks is 100 in {runs} and 101 in {d}/r101.csv"},
        TMergeRefusal{"ListWrittenOver",
                      {"--from-runs-list", "{d}/list.txt", "--aggregate", "{d}/list.txt"},
                      "--aggregate and --from-runs-list name the same file, {d}/list.txt: the run would overwrite a "
                      "file it reads"},
        TMergeRefusal{"AggregateInTheFolderRead",
                      {"--from-runs", "{d}", "--aggregate", "{d}/aggregate.csv"},
                      "--aggregate {d}/aggregate.csv is a .csv file in the folder {d} that --from-runs reads: a merge "
                      "of the folder would read it as a runs file"},
        TMergeRefusal{"ResumeInputWrittenOver",
                      {"--sweep", "turn=0:10:10", "--seeds", "2", "--resume", "{runs}", "--aggregate",
                       "{runs}.incomplete"},
                      "--aggregate and the incomplete file of --resume name the same file"},
        TMergeRefusal{"JournalWrittenOver",
                      {"--sweep", "turn=0:10:10", "--runs", "{d}/x.csv", "--aggregate", "{d}/x.csv.journal"},
                      "--aggregate and the journal of --runs name the same file"},
        TMergeRefusal{"StandardInputTwice",
                      {"--from-runs", "-", "-"},
                      "standard input ('-') can be read once, and is named 2 times"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Seeds whose starts lie closer than a run's draws are warned about before
// the runs, once, and the sweep runs as asked; a tick fewer, no word.
TEST(SweepProcessTest, SeedsThatMayShareTheirStreamsAreWarnedAbout)
{
    // One point with 100000 seeds cut into 100000 shards leaves a single run to do, while the
    // warning still considers all the seeds. The list ends in --ticks so that each call below adds
    // just the number.
    const std::vector<std::string> sweep = {"--seeds", "100000", "--shard", "1/100000", "--aggregate", "/dev/null",
                                            "--ticks"};
    const auto crowded = RunProgram(With(sweep, {"11703"}));
    EXPECT_EQ(crowded.Status, 0) << crowded.Err;
    EXPECT_EQ(crowded.Err,
              "junction-sim: warning: 24975 of the 100000 seeds start fewer than 11704 draws (what a run of 11703 "
              "ticks may draw) after another seed on the turning generator's cycle, so their runs may share part of "
              "their random stream (closest: seeds 75025 and 0, 11703 draws apart); these seeds stay apart in runs "
              "of up to 11702 ticks\n");
    // The closest seeds start 11703 draws apart. A run of n ticks may draw n + 1 times, so 11702
    // ticks use up to 11703 draws and just fit, while 11703 ticks may need 11704 and reach into
    // the next seed's stream.
    const auto apart = RunProgram(With(sweep, {"11702"}));
    EXPECT_EQ(apart.Status, 0);
    EXPECT_EQ(apart.Err, "");
}

TEST(SweepProcessTest, APlotsAxisSpansTheSweepAndItsProvenanceIsTheSweeps)
{
    TScratchDir dir;
    const std::string runs = (dir.Path() / "runs.csv").string();
    const std::string plot = (dir.Path() / "p.png").string();
    ASSERT_EQ(
        RunProgram({"--sweep", "turn=0:10:5", "--seeds", "2", "--ticks", "200", "--tick-ms", "40", "--runs", runs})
            .Status,
        0);
    const auto merged = RunProgram({"--from-runs", runs, "--plot", plot});
    ASSERT_EQ(merged.Status, 0) << merged.Err;
    const QImage image(QString::fromStdString(plot));
    EXPECT_EQ(image.text("ticks"), "200");
    EXPECT_EQ(image.text("tick_ms"), "40");
    EXPECT_EQ(image.text("sweep_runs"), "6");
    // The plot must carry the first 16 characters of the line after the header, so that it can be
    // matched to the runs file it was drawn from.
    EXPECT_EQ(image.text("sweep"), QString::fromStdString(ReadFile(runs).substr(ReadFile(runs).find('\n') + 1, 16)));
    // QImage gives an empty string for a key the image does not have, so this holds when the plot
    // of a complete sweep carries no such note.
    EXPECT_EQ(image.text("partial"), "");

    // Without its first shard, the merge refuses; with --allow-partial it
    // draws what is there and says what is not, on stderr and in the plot.
    const std::string second = (dir.Path() / "second.csv").string();
    // The second of two shards holds runs 3 to 5 of the six, which is why the messages below name
    // 0..2 as missing.
    ASSERT_EQ(RunProgram({"--sweep", "turn=0:10:5", "--seeds", "2", "--ticks", "200", "--tick-ms", "40", "--shard",
                          "2/2", "--runs", second})
                  .Status,
              0);
    EXPECT_EQ(RunProgram({"--from-runs", second, "--plot", plot}).Status, 2);
    const auto partial = RunProgram({"--from-runs", second, "--plot", plot, "--allow-partial"});
    ASSERT_EQ(partial.Status, 0) << partial.Err;
    EXPECT_EQ(partial.Err, "junction-sim: a partial aggregate (--allow-partial): 3 of 6 runs missing (runs 0..2)\n");
    // The path already held the plot of the whole sweep, so reading the note and the count of 3
    // here also shows that the partial merge replaced it.
    EXPECT_EQ(QImage(QString::fromStdString(plot)).text("partial"), "3 of 6 runs missing (runs 0..2)");
    EXPECT_EQ(QImage(QString::fromStdString(plot)).text("runs"), "3");
}

}  // namespace
}  // namespace junction::sim

namespace junction::sim {
namespace {

TEST(SweepProcessTest, EveryRunsSeriesAndPassagesAreTheSingleRunsOwn)
{
    TScratchDir dir;
    const fs::path runs = dir.Path() / "runs.csv";
    const fs::path series = dir.Path() / "out" / "series";
    const fs::path passages = dir.Path() / "out" / "passages";
    const std::vector<std::string> common = {"--ticks", "300", "--detector", "main:300"};
    // Neither "out" nor the two folders in it exist yet; the program has to make them. Three turns
    // with four seeds give the 12 runs checked below.
    ASSERT_EQ(
        RunProgram(With(common, {"--sweep", "turn=0:20:10", "--seeds", "4", "--every", "50", "--runs", runs.string(),
                                 "--runs-series", series.string(), "--runs-passages", passages.string()}))
            .Status,
        0);
    const experiment::TRunsTable table = experiment::ParseRunsCsv(ReadFile(runs), runs.string());
    ASSERT_EQ(table.Rows.size(), 12u);
    ASSERT_EQ(Names(series).size(), 12u);
    // Numbers are padded to the width of the highest run, here 11, so the names sort in run order.
    ASSERT_EQ(Names(passages).front(), "run-00.csv");
    for (const experiment::TRunRow& row : table.Rows) {
        std::string index = std::to_string(row.Run);
        // Pads to two digits: 7 becomes "07" and 11 stays as it is. The subtraction is unsigned
        // and holds only for runs below 100, so a larger grid needs another width here.
        index.insert(0, 2 - index.size(), '0');
        // Rebuilds the single run from its row alone: the third setting goes in as the turn and
        // Start as the seed. A change in the order of the settings' columns would break this line.
        const std::vector<std::string> single =
            With(common, {"--turn", row.Settings[2], "--seed", std::to_string(row.Start)});
        // --every must be the same as in the sweep above, as it decides which ticks the series
        // holds. The passages below take no such option.
        EXPECT_EQ(ReadFile(series / ("run-" + index + ".csv")),
                  RunProgram(With(single, {"--timeseries", "-", "--every", "50"})).Out)
            << row.Run;
        EXPECT_EQ(ReadFile(passages / ("run-" + index + ".csv")), RunProgram(With(single, {"--detectors", "-"})).Out)
            << row.Run;
    }
}

}  // namespace
}  // namespace junction::sim

namespace junction::sim {
namespace {

// Runs of 4,500 detectors each, 13,515 figures a row, of which the runs under
// way and those waiting for their turn in grid order need more than the
// limit leaves: the sweep ends as a run does out of memory, exit 1 and one
// line, keeping the rows it wrote for --resume and no temporary. (A point's
// seeds no longer take memory past ExactSeeds of them.)
TEST(SweepProcessTest, OutOfMemoryKeepsTheRowsDone)
{
#ifdef JUNCTION_ASAN
    GTEST_SKIP() << "AddressSanitizer needs an address space without a limit";
#else
    TScratchDir dir;
    const fs::path err = dir.Path() / "err.txt";
    const fs::path runs = dir.Path() / "runs.csv";
    std::string detectors;
    // Gives each detector a place of its own, 0.1 apart: d = 0 is at 10.0 and d = 4499 at 459.9.
    // The options come to about 98,100 characters, and the whole command goes to the shell as one
    // argument, which Linux commonly limits to 128 KiB, so there is little room for many more.
    for (int d = 0; d < 4500; ++d)
        detectors += " --detector main:" + std::to_string(10 + d / 10) + "." + std::to_string(d % 10);
    // The limit, in KiB and so about 1 GB, is set in the shell and binds the sweep but not the
    // test itself. With && nothing runs unless the limit took hold, and exec puts the program in
    // the shell's place, so the status read below is its own.
    const std::string command = "ulimit -v 1000000 && exec '" + std::string(JUNCTION_SIM_PATH)
                                + "' --seeds 10000 --ticks 1 --jobs 2" + detectors + " --runs '"
                                + runs.string() + "' >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = ReadFile(err);
    // A search from the end limited to position 0 can match only at the start, so this asks
    // whether the text begins with these words.
    EXPECT_EQ(text.rfind("junction-sim: out of memory; ", 0), 0u) << text;
    // The runs file holds the rows taken in order; the journal those
    // finished after them too.
    EXPECT_NE(text.find("of 10000 runs kept in " + runs.string() + ".incomplete"), std::string::npos) << text;
    EXPECT_NE(text.find(" (--resume " + runs.string() + " runs the rest)"), std::string::npos) << text;
    // One line end in all: running out of memory on several threads must still give a single
    // message.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_FALSE(AnyTemporary(dir.Path()));
    EXPECT_TRUE(fs::exists(runs.string() + ".incomplete"));
#endif
}

}  // namespace
}  // namespace junction::sim
