// The built junction-sim as a process among others: outputs that name one
// file in different ways, signals in the middle of a run, closed standard
// descriptors, a reader that goes away, a run that fails late, a memory
// limit, links and permission bits of the files it replaces, and control
// characters in its messages.

#include "HeapInUse.h"
#include "sim/options/MessageText.h"
#include "SimProcess.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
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

// Every file under dir, relative, sorted.
std::vector<std::string> Tree(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(entry.path().lexically_relative(dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

bool AnyTemporary(const fs::path& dir)
{
    for (const std::string& name : Tree(dir))
        if (name.find(".tmp-") != std::string::npos)
            return true;
    return false;
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// --- outputs that name one file ------------------------------------------

struct TCollision {
    const char* Name;
    std::vector<std::string> Args;  // "{d}" stands for the scratch directory
    bool Refused;
    std::string Named;  // in the refusing line
};

void PrintTo(const TCollision& c, std::ostream* os) { *os << c.Name; }

class OutputCollisionTest : public ::testing::TestWithParam<TCollision> {};

TEST_P(OutputCollisionTest, RefusedBeforeTheRunOrRunApart)
{
    TScratchDir dir;
    const std::string d = dir.Path().string();
    Write(dir.Path() / "real.csv", "earlier\n");
    fs::create_symlink("real.csv", dir.Path() / "link.csv");
    fs::create_symlink("nowhere.csv", dir.Path() / "dangling.csv");
    Write(dir.Path() / "data.csv", "earlier\n");
    fs::create_hard_link(dir.Path() / "data.csv", dir.Path() / "hard.csv");
    fs::create_directory(dir.Path() / "frc");
    Write(dir.Path() / "sc.json", "{}\n");
    fs::create_symlink("sc.json", dir.Path() / "sc-link.json");
    fs::create_hard_link(dir.Path() / "sc.json", dir.Path() / "sc-hard.json");
    const std::vector<std::string> before = Tree(dir.Path());

    std::vector<std::string> args{"--ticks", "6"};
    for (std::string arg : GetParam().Args) {
        if (const auto at = arg.find("{d}"); at != std::string::npos)
            arg.replace(at, 3, d);
        args.push_back(arg);
    }
    const auto result = RunProgram(args);
    if (GetParam().Refused) {
        EXPECT_EQ(result.Status, 2) << result.Err;
        const std::string line = result.Err.substr(0, result.Err.find('\n'));
        EXPECT_NE(line.find(GetParam().Named), std::string::npos) << line;
        EXPECT_EQ(Tree(dir.Path()), before) << "nothing written";
        EXPECT_EQ(ReadFile(dir.Path() / "real.csv"), "earlier\n");
        EXPECT_EQ(ReadFile(dir.Path() / "sc.json"), "{}\n");
    } else {
        EXPECT_EQ(result.Status, 0) << result.Err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProcessTest, OutputCollisionTest,
    ::testing::Values(
        TCollision{"DotSlash", {"--trace", "{d}/./same.csv", "--displays", "{d}/same.csv"}, true, "same file"},
        TCollision{"DotDot", {"--frame", "{d}/missing/../x.png", "--spacetime", "{d}/x.png"}, true, "same file"},
        TCollision{"DoubleSlash", {"--trace", "{d}//t.csv", "--spacetime", "{d}/t.csv"}, true, "same file"},
        TCollision{"Videos", {"--video", "{d}/missing/../v.gif", "--spacetime-video", "{d}/v.gif"}, true, "same file"},
        TCollision{"SymbolicLink", {"--trace", "{d}/link.csv", "--displays", "{d}/real.csv"}, true, "same file"},
        TCollision{"DanglingLink", {"--trace", "{d}/dangling.csv", "--displays", "{d}/nowhere.csv"}, true, "same file"},
        TCollision{"HardLink", {"--trace", "{d}/hard.csv", "--displays", "{d}/data.csv"}, true, "same file"},
        TCollision{
            "FrameOfFrames", {"--frames", "{d}/frc", "--trace", "{d}/frc/frame-000002.png"}, true, "frame of tick 2"},
        TCollision{"FrameOfFramesThroughDot",
                   {"--frames", "{d}/frc/.", "--frame", "{d}/frc/frame-000006.png"},
                   true,
                   "frame of tick 6"},
        TCollision{"FramesFolderItself", {"--frames", "{d}/out", "--trace", "{d}/out"}, true, "same file"},
        TCollision{"StandardOutputWithTheSummary", {"--trace", "/dev/stdout", "--json"}, true, "standard output"},
        TCollision{"StandardOutputWithACsv", {"--trace", "-", "--displays", "/dev/stdout"}, true, "standard output"},
        TCollision{"BothToStandardOutput", {"--trace", "-", "--displays", "-"}, true, "standard output"},
        TCollision{"NullTwice", {"--trace", "/dev/null", "--displays", "/dev/null"}, false, ""},
        TCollision{"FrameNotWritten",
                   {"--frames", "{d}/frc", "--every", "2", "--trace", "{d}/frc/frame-000003.png"},
                   false,
                   ""},
        TCollision{"FrameAfterTheLastTick", {"--frames", "{d}/frc", "--trace", "{d}/frc/frame-000007.png"}, false, ""},
        TCollision{"OtherDigits", {"--frames", "{d}/frc", "--trace", "{d}/frc/frame-2.png"}, false, ""},
        TCollision{"Apart", {"--trace", "{d}/t.csv", "--displays", "{d}/d.csv", "--frame", "{d}/f.png"}, false, ""},
        // The files a run reads are not among its outputs.
        TCollision{"ScenarioAsPicture",
                   {"--scenario", "{d}/sc.json", "--spacetime", "{d}/sc.json"},
                   true,
                   "--spacetime and --scenario name the same file"},
        TCollision{"ScenarioAsTraceThroughDot",
                   {"--scenario", "{d}/sc.json", "--trace", "{d}/./sc.json"},
                   true,
                   "--trace and --scenario name the same file"},
        TCollision{"ScenarioThroughLink",
                   {"--scenario", "{d}/sc-link.json", "--displays", "{d}/sc.json"},
                   true,
                   "--displays and --scenario"},
        TCollision{"ScenarioHardLink",
                   {"--scenario", "{d}/sc.json", "--video", "{d}/sc-hard.json.gif", "--frame", "{d}/sc-hard.json"},
                   true,
                   "--frame and --scenario"},
        TCollision{"ScenarioAsAggregate",
                   {"--scenario", "{d}/sc.json", "--aggregate", "{d}/sc.json"},
                   true,
                   "--aggregate and --scenario"},
        TCollision{"ScenarioApart", {"--scenario", "{d}/sc.json", "--trace", "{d}/t.csv"}, false, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- signals ----------------------------------------------------------------

struct TSignalCase {
    const char* Name;
    int Signal;
    int Status;
};

void PrintTo(const TSignalCase& c, std::ostream* os) { *os << c.Name; }

class InterruptedRunTest : public ::testing::TestWithParam<TSignalCase> {};

// A long run, stopped once it has begun writing: the exit status a shell
// gives a program the signal ended, one line, no temporary file, the earlier
// file of the same name as it was (permission bits included), no video, and
// the frames written until then.
TEST_P(InterruptedRunTest, RemovesItsTemporariesAndKeepsTheEarlierFiles)
{
    TScratchDir dir;
    const fs::path trace = dir.Path() / "trace.csv";
    Write(trace, "earlier\n");
    fs::permissions(trace, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path errors = dir.Path() / "errors.txt";
    const fs::path output = dir.Path() / "out.txt";
    const int err = OpenForOutput(errors);
    const int out = OpenForOutput(output);
    TProcess run({"--ticks", "4000000000", "--trace", trace.string(), "--displays", (dir.Path() / "d.csv").string(),
                  "--frames", (dir.Path() / "frames").string(), "--every", "20", "--video",
                  (dir.Path() / "run.gif").string()},
                 out, err);
    close(err);
    close(out);
    ASSERT_GT(run.Pid, 0);

    // Under way: a frame is complete and the CSVs are being written.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto started = [&] {
        std::error_code ec;
        return AnyTemporary(dir.Path()) && fs::exists(dir.Path() / "frames" / "frame-0000000020.png", ec);
    };
    while (!started() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(started());
    kill(run.Pid, GetParam().Signal);
    const auto status = run.Wait();
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), GetParam().Status);

    EXPECT_EQ(ReadFile(errors), "junction-sim: interrupted by " + std::string(GetParam().Name)
                                    + "; nothing was written but the frames already complete in "
                                    + (dir.Path() / "frames").string() + "\n");
    EXPECT_EQ(ReadFile(output), "");
    EXPECT_FALSE(AnyTemporary(dir.Path()));
    EXPECT_EQ(ReadFile(trace), "earlier\n");
    EXPECT_EQ(fs::status(trace).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(dir.Path() / "d.csv"));
    EXPECT_FALSE(fs::exists(dir.Path() / "run.gif"));
    EXPECT_TRUE(fs::exists(dir.Path() / "frames" / "frame-0000000020.png"));
}

INSTANTIATE_TEST_SUITE_P(ProcessTest, InterruptedRunTest,
                         ::testing::Values(TSignalCase{"SIGINT", SIGINT, 130}, TSignalCase{"SIGTERM", SIGTERM, 143},
                                           TSignalCase{"SIGHUP", SIGHUP, 129}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two stopping signals in quick succession: the second ends the program at
// once, and its handler removes the temporary files itself (the CSVs, the
// frame and the videos being written), so that nothing is left whichever
// signal ends the run. timeout signals the program and then its own process
// group, the program included; the other case sends two signals 1 ms apart.
struct TDoubleSignal {
    const char* Name;
    bool ThroughTimeout;
};

void PrintTo(const TDoubleSignal& c, std::ostream* os) { *os << c.Name; }

class DoubleSignalTest : public ::testing::TestWithParam<TDoubleSignal> {};

TEST_P(DoubleSignalTest, LeavesNoTemporaryFile)
{
    constexpr int Runs = 10;
    int underWay = 0;
    for (int attempt = 0; underWay < Runs && attempt < 3 * Runs; ++attempt) {
        TScratchDir dir;
        const fs::path trace = dir.Path() / "trace.csv";
        Write(trace, "earlier\n");
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // A GIF and an MP4 by turns.
        const fs::path video = dir.Path() / (attempt % 2 == 0 ? "run.gif" : "run.mp4");
        const std::vector<std::string> args{"--ticks",    "4000000000",
                                            "--trace",    trace.string(),
                                            "--displays", (dir.Path() / "d.csv").string(),
                                            "--frames",   (dir.Path() / "frames").string(),
                                            "--every",    "7",
                                            "--video",    video.string()};
        std::vector<std::string> wrapper;
        if (GetParam().ThroughTimeout)
            wrapper = {"timeout", "--preserve-status", "-s", "INT", "1"};
        TProcess run(args, quiet, quiet, wrapper);
        close(quiet);
        ASSERT_GT(run.Pid, 0);

        // Polls until the run writes its files (or, through timeout, until
        // it has ended).
        bool started = false;
        std::optional<int> status;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!started && std::chrono::steady_clock::now() < deadline) {
            started = AnyTemporary(dir.Path());
            if (GetParam().ThroughTimeout && (status = run.Poll()))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!GetParam().ThroughTimeout) {
            ASSERT_TRUE(started);
            kill(run.Pid, SIGINT);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            kill(run.Pid, SIGINT);
        }
        if (!status)
            status = run.Wait();
        ASSERT_TRUE(status);
        // Ended by the signal, or by the run on the first one: a shell's 130.
        const int shellStatus = WIFSIGNALED(*status) ? 128 + WTERMSIG(*status) : WEXITSTATUS(*status);
        EXPECT_EQ(shellStatus, 130);
        EXPECT_FALSE(AnyTemporary(dir.Path())) << ::testing::PrintToString(Tree(dir.Path()));
        EXPECT_EQ(ReadFile(trace), "earlier\n");
        EXPECT_FALSE(fs::exists(dir.Path() / "d.csv"));
        EXPECT_FALSE(fs::exists(video));
        underWay += started ? 1 : 0;
    }
    // A loaded machine may start a run later than timeout signals it; those
    // runs prove nothing and are run again.
    EXPECT_EQ(underWay, Runs);
}

INSTANTIATE_TEST_SUITE_P(ProcessTest, DoubleSignalTest,
                         ::testing::Values(TDoubleSignal{"Timeout", true}, TDoubleSignal{"OneMillisecondApart", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- standard descriptors and a reader that goes away -----------------------

TEST(ProcessTest, ClosedStandardErrorTakesNoFileDescriptor)
{
    TScratchDir dir;
    const fs::path trace = dir.Path() / "trace.csv";
    const int out = OpenForOutput(dir.Path() / "out.txt");
    TProcess run({"--ticks", "12", "--set", "3:min-interval=abc", "--trace", trace.string()}, out, -1);
    close(out);
    const auto status = run.Wait();
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    // The messages "tick 5: ..." had nowhere to go, and did not go into the trace.
    const std::string text = ReadFile(trace);
    EXPECT_EQ(text.find("abc"), std::string::npos) << text;
    EXPECT_EQ(test::ParseCsv(text).front().front(), "tick");
    EXPECT_NE(ReadFile(dir.Path() / "out.txt").find("failed settings reads:      2"), std::string::npos);
}

TEST(ProcessTest, ClosedStandardOutputIsReportedAsUnwritable)
{
    TScratchDir dir;
    const fs::path trace = dir.Path() / "trace.csv";
    const int err = OpenForOutput(dir.Path() / "err.txt");
    TProcess run({"--ticks", "12", "--trace", trace.string(), "--json"}, -1, err);
    close(err);
    const auto status = run.Wait();
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_EQ(ReadFile(dir.Path() / "err.txt"), "junction-sim: cannot write standard output: Bad file descriptor\n");
    // The trace was complete and named before the summary failed.
    EXPECT_EQ(test::ParseCsv(ReadFile(trace)).front().front(), "tick");
}

TEST(ProcessTest, AReaderThatGoesAwayEndsTheRunQuietly)
{
    TScratchDir dir;
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const int err = OpenForOutput(dir.Path() / "err.txt");
    TProcess run({"--ticks", "4000000000", "--trace", "-", "--displays", (dir.Path() / "d.csv").string()}, pipeEnds[1],
                 err);
    close(pipeEnds[1]);
    close(err);
    char first[16];
    ASSERT_EQ(read(pipeEnds[0], first, sizeof first), static_cast<ssize_t>(sizeof first));
    close(pipeEnds[0]);  // as head does once it has its line
    const auto status = run.Wait();
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 141);
    EXPECT_EQ(ReadFile(dir.Path() / "err.txt"), "");
    EXPECT_EQ(Tree(dir.Path()), std::vector<std::string>{"err.txt"});
}

// --- all or none, memory ------------------------------------------------------

// A picture written last meets a full device: one line, also for a picture
// larger than the stream's buffer, which fails while the encoder still
// writes (and whose encoder would add a line of its own); the CSVs, complete
// by then, must not get their names either.
struct TLateFailure {
    const char* Name;
    std::vector<std::string> Picture;
};

void PrintTo(const TLateFailure& c, std::ostream* os) { *os << c.Name; }

class LateFailureTest : public ::testing::TestWithParam<TLateFailure> {};

TEST_P(LateFailureTest, ARunThatFailsLateNamesNoneOfItsFiles)
{
    TScratchDir dir;
    std::vector<std::string> args{
        "--ticks", "50", "--trace", (dir.Path() / "t.csv").string(), "--displays", (dir.Path() / "d.csv").string()};
    args.insert(args.end(), GetParam().Picture.begin(), GetParam().Picture.end());
    const auto result = RunProgram(args);
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "junction-sim: cannot write /dev/full: No space left on device\n");
    EXPECT_EQ(result.Out, "");
    EXPECT_TRUE(Tree(dir.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    ProcessTest, LateFailureTest,
    ::testing::Values(TLateFailure{"Frame", {"--frame", "/dev/full"}},
                      TLateFailure{"LargeFrame", {"--width", "2000", "--height", "2000", "--frame", "/dev/full"}},
                      TLateFailure{"SpaceTime", {"--spacetime", "/dev/full"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProcessTest, PicturesBeyondAMemoryLimitAreRefusedBeforeTheRun)
{
#ifdef JUNCTION_ASAN
    GTEST_SKIP() << "AddressSanitizer needs an address space without a limit";
#else
    TScratchDir dir;
    const fs::path err = dir.Path() / "err.txt";
    const std::string command = "ulimit -v 1000000 && exec '" + std::string(JUNCTION_SIM_PATH)
                                + "' --ticks 20000 --trace '" + (dir.Path() / "t.csv").string() + "' --spacetime '"
                                + (dir.Path() / "st.png").string() + "' --spacetime-size 16384x16384 >/dev/null 2>'"
                                + err.string() + "'";
    const auto started = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = ReadFile(err);
    EXPECT_EQ(text.rfind("junction-sim: not enough memory for the pictures: they need about 4.3 GB, and the limit on "
                         "virtual memory (ulimit -v) leaves ",
                         0),
              0u)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_EQ(Tree(dir.Path()), std::vector<std::string>{"err.txt"});
    // Refused up front: no tick ran (20,000 ticks of a diagram take seconds).
    EXPECT_LT(took, std::chrono::seconds(20));
#endif
}

// --- replacing files -----------------------------------------------------------

TEST(ProcessTest, ReplacesThroughLinksAndKeepsPermissionBits)
{
    TScratchDir dir;
    fs::create_directory(dir.Path() / "data");
    const fs::path target = dir.Path() / "data" / "trace.csv";
    Write(target, "earlier\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("data/trace.csv", dir.Path() / "link.csv");
    fs::create_symlink("link.csv", dir.Path() / "chain.csv");

    const auto result = RunProgram({"--ticks", "3", "--trace", (dir.Path() / "chain.csv").string()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "chain.csv"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.csv"));
    EXPECT_EQ(ReadFile(target).rfind("tick,slot,", 0), 0u);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Tree(dir.Path()), (std::vector<std::string>{"chain.csv", "data", "data/trace.csv", "link.csv"}));
}

// --- messages --------------------------------------------------------------------

TEST(ProcessTest, ControlCharactersInMessagesAreEscaped)
{
    const struct {
        std::string Text;
        std::string Shown;
    } cases[] = {
        {"\x1b[2J", "\\e[2J"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {std::string("\x01\x7f", 2), "\\x01\\x7F"},
        {"\xc2\x9b"
         "2J",
         "\\u009B2J"},
        {"caf\xc3\xa9 \\n", "caf\xc3\xa9 \\n"},  // other UTF-8 and backslashes stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printable(c.Text), c.Shown);

    const auto refused = RunProgram({"--min-group", "\x1b[2J\nx"});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Err, "junction-sim: --min-group: '\\e[2J\\nx' is not a valid integer value.\n");

    TScratchDir dir;
    const fs::path displays = dir.Path() / "d.csv";
    const auto run = RunProgram({"--ticks", "5", "--set", "2:turn=\x1b[31m", "--displays", displays.string()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Err.find("tick 5: '\\e[31m' is not a valid floating point value.\n"), std::string::npos) << run.Err;
    // The displays file keeps the text as it is.
    EXPECT_EQ(test::ParseCsv(ReadFile(displays)).back().back(), "'\x1b[31m' is not a valid floating point value.");
}

}  // namespace
}  // namespace junction::sim
