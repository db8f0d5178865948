// A sweep's journal through the built junction-sim: whatever ends a sweep
// (SIGKILL, two signals in a row, a power loss that tears the journal's last
// line), the finished runs are in FILE.journal and --resume ends with the
// bytes of the sweep run whole.

#include "experiment/RunsTable.h"
#include "SimProcess.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace junction::sim {
namespace {

namespace fs = std::filesystem;
using test::OpenForOutput;
using test::ReadFile;
using test::RunProgram;
using test::TProcess;
using test::TScratchDir;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// 3000 runs, long enough on one job to be stopped on its way.
const std::vector<std::string> Sweep = {"--sweep", "turn=0:99:1", "--seeds", "30", "--ticks", "2000"};

std::size_t Lines(const fs::path& path)
{
    const std::string text = fs::exists(path) ? ReadFile(path) : std::string();
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Starts the sweep on one job with --runs or --resume, waits until its
// journal holds rows more lines than it held, and ends it as end says.
// Returns the wait status, standard error in *err.
int StopOnItsWay(const fs::path& dir, const std::string& mode, const std::string& end, std::size_t rows,
                 std::string* errText)
{
    const fs::path runs = dir / "runs.csv";
    const fs::path journal = dir / "runs.csv.journal";
    const fs::path errors = dir / "errors.txt";
    const std::size_t before = std::max<std::size_t>(Lines(journal), 1);  // the header, at least
    const int err = OpenForOutput(errors);
    const int out = OpenForOutput(dir / "out.txt");
    TProcess sweep(With(Sweep, {"--jobs", "1", mode, runs.string()}), out, err);
    close(err);
    close(out);
    EXPECT_GT(sweep.Pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Lines(journal) < before + rows && std::chrono::steady_clock::now() < deadline && !sweep.Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE(Lines(journal), before + rows) << "the sweep wrote no rows into its journal";
    if (end == "SIGKILL")
        kill(sweep.Pid, SIGKILL);
    else {
        // Two signals of one kind sent at once may arrive as one.
        kill(sweep.Pid, SIGTERM);
        kill(sweep.Pid, SIGINT);
    }
    const auto status = sweep.Wait(std::chrono::seconds(300));
    EXPECT_TRUE(status);
    *errText = ReadFile(errors);
    return status.value_or(0);
}

struct TEnd {
    const char* Name;
    const char* How;     // "SIGKILL", or "twice" for SIGTERM and SIGINT at once
    std::size_t Torn;    // bytes cut off the journal's end, as a power loss might
    bool TwiceResumed;   // the first --resume is ended the same way
};

void PrintTo(const TEnd& c, std::ostream* os) { *os << c.Name; }

class JournalTest : public ::testing::TestWithParam<TEnd> {};

TEST_P(JournalTest, KeepsEveryFinishedRunForResume)
{
    const TEnd& end = GetParam();
    TScratchDir dir;
    const fs::path runs = dir.Path() / "runs.csv";
    const fs::path journal = dir.Path() / "runs.csv.journal";
    std::string err;
    const int status = StopOnItsWay(dir.Path(), "--runs", end.How, 20, &err);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the sweep ended by itself: " << err;
    // The second signal to arrive ends it: SIGINT or SIGTERM, as they
    // happen to come.
    const int second = WTERMSIG(status);
    if (end.How == std::string("SIGKILL")) {
        EXPECT_EQ(second, SIGKILL);
    } else {
        EXPECT_TRUE(second == SIGINT || second == SIGTERM) << second;
    }
    ASSERT_FALSE(fs::exists(runs));
    const std::size_t kept = Lines(journal) - 1;
    ASSERT_GE(kept, 20u);
    if (end.How != std::string("SIGKILL")) {
        // The second signal names the runs kept, all of them in the journal.
        const std::string start =
            std::string("junction-sim: interrupted again by ") + (second == SIGINT ? "SIGINT" : "SIGTERM") + "; ";
        ASSERT_EQ(err.rfind(start, 0), 0u) << err;
        const std::size_t said = std::stoul(err.substr(start.size()));
        EXPECT_LE(said, kept);
        EXPECT_GE(said + 1, kept) << "a run at most finished after the note";
        EXPECT_EQ(err.substr(err.find(" of ")), " of 3000 runs kept in " + journal.string() + " (--resume "
                                                      + runs.string() + " runs the rest)\n");
    }
    // The rows are those of the sweep, in the order they finished.
    const experiment::TRunsTable rows = experiment::ParseRunsCsv(ReadFile(journal), journal.string());
    EXPECT_EQ(rows.Rows.size(), kept);
    if (end.Torn > 0)
        fs::resize_file(journal, fs::file_size(journal) - end.Torn);
    // Started anew, the sweep would write over the journal: it is refused.
    const auto anew = RunProgram(With(Sweep, {"--runs", runs.string()}));
    EXPECT_EQ(anew.Status, 2);
    EXPECT_NE(anew.Err.find(journal.string() + " holds the finished runs of an earlier sweep; --resume"),
              std::string::npos)
        << anew.Err;
    if (end.TwiceResumed) {
        ASSERT_TRUE(WIFSIGNALED(StopOnItsWay(dir.Path(), "--resume", end.How, 10, &err))) << err;
        EXPECT_GE(Lines(journal) - 1, kept + 10 - 1);
    }

    const fs::path aggregate = dir.Path() / "aggregate.csv";
    const auto resumed =
        RunProgram(With(Sweep, {"--jobs", "3", "--resume", runs.string(), "--aggregate", aggregate.string()}));
    ASSERT_EQ(resumed.Status, 0) << resumed.Err;
    EXPECT_FALSE(fs::exists(journal)) << "the runs file holds the journal's rows";
    const fs::path whole = dir.Path() / "whole.csv";
    const fs::path wholeAggregate = dir.Path() / "whole-aggregate.csv";
    ASSERT_EQ(
        RunProgram(With(Sweep, {"--jobs", "3", "--runs", whole.string(), "--aggregate", wholeAggregate.string()}))
            .Status,
        0);
    EXPECT_EQ(ReadFile(runs), ReadFile(whole));
    EXPECT_EQ(ReadFile(aggregate), ReadFile(wholeAggregate));
}

INSTANTIATE_TEST_SUITE_P(SweepJournalTest, JournalTest,
                         ::testing::Values(TEnd{"Kill", "SIGKILL", 0, false}, TEnd{"TwoSignals", "twice", 0, false},
                                           TEnd{"KillTornLine", "SIGKILL", 17, false},
                                           TEnd{"KilledResumedAndKilledAgain", "SIGKILL", 0, true},
                                           TEnd{"TwoSignalsResumedAndAgain", "twice", 5, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace junction::sim
