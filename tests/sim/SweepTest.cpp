// Sweeps, scenario files and provenance, through the built junction-sim.

#include "experiment/RunsTable.h"
#include "experiment/Seeds.h"
#include "experiment/RunSummary.h"
#include "SimTestSupport.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::ReadFile;
using test::RunProgram;
using test::TScratchDir;

// Checks the program mostly by comparing two of its own outputs that must agree: a sweep's row
// against a single run with that row's settings and start, one job against several, joined shards
// against the whole, a scenario file against the same options typed by hand. Each test writes its
// files into its own scratch directory and judges exit status, standard output, standard error and
// the files left. Runs files are read back through the experiment library's parser, JSON summaries
// through the helper here, which gives an empty object for text that does not parse. The argument
// lists at namespace scope are shared and stay constant, so each test appends its options to a
// copy.
QJsonObject JsonOf(const std::string& text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// Reads with the point as decimal separator, whatever the locale. The conversion's result is not
// looked at: a text that is no number leaves 0.0, which would equal a true zero, so callers check
// the value's kind first.
double NumberOf(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Two boxes over three and two values, two seeds: twelve short runs with
// turning groups, so that seeds and settings both tell.
const std::vector<std::string> Sweep = {"--sweep",     "turn=0:60:30", "--sweep", "min-group=1:2:1",
                                        "--seed-list", "0,7",          "--ticks", "400"};

// Takes the first list by value, so appending changes a copy and the shared constants stay as they
// are. The order is kept: the added options come last on the command line.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Proves the runs file in two steps. The one-job file must equal the five-job file byte for byte,
// so scheduling cannot show; then each row of that file is replayed as a single run and compared
// key by key with its JSON summary.
TEST(SweepTest, EveryRowIsTheSingleRunAndNoJobCountChangesTheFile)
{
    TScratchDir dir;
    const std::string one = (dir.Path() / "one.csv").string();
    const std::string five = (dir.Path() / "five.csv").string();
    ASSERT_EQ(RunProgram(With(Sweep, {"--jobs", "1", "--runs", one})).Status, 0);
    ASSERT_EQ(RunProgram(With(Sweep, {"--jobs", "5", "--runs", five})).Status, 0);
    const std::string runs = ReadFile(one);
    EXPECT_EQ(ReadFile(five), runs);

    const experiment::TRunsTable table = experiment::ParseRunsCsv(runs, one);
    // Three turns times two group sizes times two seeds make 12 rows. The seed changes fastest, so
    // row 3 is turn 0, min group 2, seed 7, and row 5 is turn 30, min group 1, seed 7. The
    // asserted size also guards the fixed indexes below.
    ASSERT_EQ(table.Rows.size(), 12u);
    // Grid order: turn slowest, then min group, then the seeds.
    EXPECT_EQ(table.Rows[0].Settings[2], "0");
    EXPECT_EQ(table.Rows[3].Settings[4], "2");
    EXPECT_EQ(table.Rows[5].Seed, 7u);
    EXPECT_EQ(table.Rows[11].Settings[2], "60");
    for (const experiment::TRunRow& row : table.Rows) {
        // The row's start replays it as a single run.
        EXPECT_EQ(row.Start, experiment::SeedStart(row.Seed));
        // The replay is given the row's Start, not its Seed: the sweep maps each listed seed
        // through SeedStart, while a single run's --seed takes the start itself. Passing row.Seed
        // here would replay another run.
        const auto single = RunProgram({"--ticks", "400", "--turn", row.Settings[2], "--min-group", row.Settings[4],
                                        "--seed", std::to_string(row.Start), "--json"});
        ASSERT_EQ(single.Status, 0);
        const QJsonObject json = JsonOf(single.Out);
        for (std::size_t k = 0; k < table.Layout.Keys.size(); ++k) {
            QJsonValue expected = json.value(QString::fromStdString(table.Layout.Keys[k]));
            // The table holds a percentage where the JSON holds a share, so the expected value is
            // computed here. The comparison below is exact, without tolerance, so the product must
            // come out as the same double as the one in the file.
            if (table.Layout.Keys[k] == "turning_percent")
                expected = json.value("turning_share").toDouble() * 100.0;
            const experiment::TRunValue& value = row.Values[k];
            const std::string where = table.Layout.Keys[k] + " of turn " + row.Settings[2] + ", min group "
                                      + row.Settings[4] + ", seed " + std::to_string(row.Seed);
            switch (value.Kind) {
            case experiment::TRunValue::TKind::Text:
                EXPECT_EQ(value.Text, expected.toString().toStdString()) << where;
                break;
            // A key missing from the JSON is undefined, not null, in Qt, so this also fails when
            // the summary lacks the key altogether.
            case experiment::TRunValue::TKind::Null: EXPECT_TRUE(expected.isNull()) << where; break;
            case experiment::TRunValue::TKind::Number:
                // Both texts are parsed back to doubles and compared for equality, so the file
                // must carry enough digits to restore the very value the summary has. The spelling
                // of the number may differ.
                EXPECT_EQ(NumberOf(value.Text), expected.toDouble()) << where;
                break;
            }
        }
    }
    // The seeds tell: the same settings with seeds 0 and 7 differ somewhere.
    EXPECT_NE(table.Rows[10].Values, table.Rows[11].Values);
    // The runs file says what it is: the run's index, and neither the
    // display's text nor a share beside the percentages.
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        EXPECT_EQ(table.Rows[i].Run, i);
    EXPECT_EQ(std::count(table.Layout.Keys.begin(), table.Layout.Keys.end(), "cars_per_hour_text"), 0);
    EXPECT_EQ(std::count(table.Layout.Keys.begin(), table.Layout.Keys.end(), "turning_share"), 0);
}

// Runs the sweep once whole and once as five shards, then feeds the shards back in two ways: as
// separate files and as one concatenated file. Each way must print the aggregate of the whole
// sweep byte for byte.
TEST(SweepTest, ShardsJoinedAggregateExactlyAsTheWholeSweep)
{
    TScratchDir dir;
    const auto whole = RunProgram(With(Sweep, {"--aggregate", "-"}));
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    const std::string wholeRuns = (dir.Path() / "whole.csv").string();
    ASSERT_EQ(RunProgram(With(Sweep, {"--runs", wholeRuns})).Status, 0);

    std::vector<std::string> shards;
    std::string joined;
    // Shards are numbered from 1, so k runs from 1/5 to 5/5. Twelve runs do not divide evenly by
    // five, so the split has to cope with shards of unequal size.
    for (int k = 1; k <= 5; ++k) {
        shards.push_back((dir.Path() / ("shard-" + std::to_string(k) + ".csv")).string());
        const auto result = RunProgram(With(Sweep, {"--shard", std::to_string(k) + "/5", "--runs", shards.back()}));
        ASSERT_EQ(result.Status, 0) << result.Err;
        const std::string text = ReadFile(shards.back());
        // The first shard keeps its header and each later one loses everything up to and including
        // its first newline. The plain concatenation in shard order matches the whole file only if
        // each shard is a consecutive stretch of the grid order.
        joined += joined.empty() ? text : text.substr(text.find('\n') + 1);
    }
    // Joined with one header, the shards are the whole runs file.
    EXPECT_EQ(joined, ReadFile(wholeRuns));
    std::vector<std::string> fromShards = {"--aggregate", "-", "--from-runs"};
    fromShards.insert(fromShards.end(), shards.begin(), shards.end());
    const auto aggregated = RunProgram(fromShards);
    ASSERT_EQ(aggregated.Status, 0) << aggregated.Err;
    EXPECT_EQ(aggregated.Out, whole.Out);
    // A concatenation with every shard's header reads the same.
    const std::string cat = (dir.Path() / "cat.csv").string();
    std::string catText;
    for (const std::string& shard : shards)
        catText += ReadFile(shard);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the program reads it on the next line. A named stream would still be open then, with text
    // possibly left in its buffer.
    std::ofstream(cat, std::ios::binary) << catText;
    // No --aggregate is given here: with --from-runs alone the aggregate goes to standard output,
    // as it does with "-".
    EXPECT_EQ(RunProgram({"--from-runs", cat}).Out, whole.Out);
}

// The sweep above with three detectors: a branch-road one at a decimal
// place, which no car passes at turn 0.
const std::vector<std::string> DetectorArgs = {"--detector",   "main:150",   "--detector",
                                               "branch:400.5", "--detector", "main:4e2"};
// The column stems in the order of DetectorArgs; the tests index both by detector. A stem is built
// from the place's value, not its spelling: 4e2 becomes 400, and the point of 400.5 becomes a p.
const std::vector<std::string> DetectorStems = {"detector_main_150", "detector_branch_400p5", "detector_main_400"};

// Runs the sweep with detectors from the command line on one job and from a scenario file on four,
// and requires identical files. Each row is then replayed as a single run, whose detectors array
// must give the row's detector columns.
TEST(SweepTest, EveryRowCarriesItsDetectorsAsTheSingleRunsSummaryHasThem)
{
    TScratchDir dir;
    const std::string one = (dir.Path() / "one.csv").string();
    const std::string four = (dir.Path() / "four.csv").string();
    ASSERT_EQ(RunProgram(With(With(Sweep, DetectorArgs), {"--jobs", "1", "--runs", one})).Status, 0);
    // The same sweep from a scenario file, on four jobs.
    const std::string scenario = (dir.Path() / "s.json").string();
    std::ofstream(scenario) << R"({"ticks": 400, "detectors": ["main:150", "branch:400.5", "main:4e2"],
        "sweep": [{"box": "turn", "from": 0, "to": 60, "step": 30}, {"box": "min-group", "from": 1, "to": 2, "step": 1}],
        "seeds": [0, 7]})";
    ASSERT_EQ(RunProgram({"--scenario", scenario, "--jobs", "4", "--runs", four}).Status, 0);
    const std::string runs = ReadFile(one);
    EXPECT_EQ(ReadFile(four), runs);

    const experiment::TRunsTable table = experiment::ParseRunsCsv(runs, one);
    ASSERT_EQ(table.Rows.size(), 12u);
    // The summary's keys, then three per detector in command-line order.
    // (less cars_per_hour_text)
    const std::size_t plain = experiment::SummaryFields(experiment::TSummary()).size() - 1;
    ASSERT_EQ(table.Layout.Keys.size(), plain + 9);
    // Each detector takes three neighbouring columns after the summary's own: detector 0 at plain
    // to plain + 2, detector 1 at plain + 3 to plain + 5, detector 2 at plain + 6 to plain + 8.
    // The same offsets pick the values out of the rows below.
    for (std::size_t d = 0; d < DetectorStems.size(); ++d) {
        EXPECT_EQ(table.Layout.Keys[plain + 3 * d], DetectorStems[d] + "_passages");
        EXPECT_EQ(table.Layout.Keys[plain + 1 + 3 * d], DetectorStems[d] + "_flow_per_hour");
        EXPECT_EQ(table.Layout.Keys[plain + 2 + 3 * d], DetectorStems[d] + "_mean_speed_kmh");
    }
    // These two flags keep the test from passing on nothing: over all rows, at least one detector
    // must have measured a speed and at least one run must have left the branch detector without
    // any. Otherwise one arm of the null check below would go untested.
    bool passed = false;
    bool noneOnTheBranch = false;
    for (const experiment::TRunRow& row : table.Rows) {
        const auto single = RunProgram(With({"--ticks", "400", "--turn", row.Settings[2], "--min-group",
                                             row.Settings[4], "--seed", std::to_string(row.Start), "--json"},
                                            DetectorArgs));
        ASSERT_EQ(single.Status, 0);
        const QJsonObject json = JsonOf(single.Out);
        const QJsonArray detectors = json.value("detectors").toArray();
        ASSERT_EQ(detectors.size(), 3);
        // The summary's own keys are those of a run without detectors.
        for (std::size_t k = 0; k < plain; ++k) {
            const QJsonValue expected = json.value(QString::fromStdString(table.Layout.Keys[k]));
            // Texts and nulls are compared in the first test, and so is turning_percent, which has
            // to be worked out from turning_share.
            if (row.Values[k].Kind == experiment::TRunValue::TKind::Number
                && table.Layout.Keys[k] != "turning_percent") {
                EXPECT_EQ(NumberOf(row.Values[k].Text), expected.toDouble()) << table.Layout.Keys[k];
            }
        }
        for (std::size_t d = 0; d < 3; ++d) {
            const QJsonObject detector = detectors[static_cast<qsizetype>(d)].toObject();
            const std::string where = DetectorStems[d] + " of turn " + row.Settings[2] + ", min group "
                                      + row.Settings[4] + ", seed " + std::to_string(row.Seed);
            const experiment::TRunValue& passages = row.Values[plain + 3 * d];
            const experiment::TRunValue& flow = row.Values[plain + 1 + 3 * d];
            const experiment::TRunValue& speed = row.Values[plain + 2 + 3 * d];
            // The kind is asserted before the value because a text that is no number would be read
            // as 0.0 and could pass for a flow of zero.
            ASSERT_EQ(passages.Kind, experiment::TRunValue::TKind::Number) << where;
            // A count is compared as text, so it must be written as a plain integer: 3 matches,
            // 3.0 would not.
            EXPECT_EQ(passages.Text, std::to_string(detector.value("passages").toInteger())) << where;
            ASSERT_EQ(flow.Kind, experiment::TRunValue::TKind::Number) << where;
            EXPECT_EQ(NumberOf(flow.Text), detector.value("flow_per_hour").toDouble()) << where;
            // Without a passage there is no mean speed: the JSON has null and the row must have a
            // null too, not a zero. The passages and the flow stay numbers in that case.
            if (detector.value("mean_speed_kmh").isNull()) {
                EXPECT_EQ(speed.Kind, experiment::TRunValue::TKind::Null) << where;
                // Index 1 is the branch detector in DetectorArgs, the one that no car passes at
                // turn 0.
                noneOnTheBranch = noneOnTheBranch || d == 1;
            } else {
                ASSERT_EQ(speed.Kind, experiment::TRunValue::TKind::Number) << where;
                EXPECT_EQ(NumberOf(speed.Text), detector.value("mean_speed_kmh").toDouble()) << where;
                passed = true;
            }
        }
    }
    EXPECT_TRUE(passed) << "no car passed a detector";
    EXPECT_TRUE(noneOnTheBranch) << "every run had cars on the branch road";
}

// Follows the detector columns through aggregation, sharding and plotting, and then checks that
// runs files with different detectors are refused, whether they come as two files or as one
// concatenation.
TEST(SweepTest, DetectorKeysAggregatePlotAndJoinOnlyWithTheSameDetectors)
{
    TScratchDir dir;
    const std::vector<std::string> sweep = With(Sweep, DetectorArgs);
    const auto whole = RunProgram(With(sweep, {"--aggregate", "-"}));
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    const std::string header = whole.Out.substr(0, whole.Out.find('\n'));
    // The commas on both sides make each search match a whole column name, not the beginning of a
    // longer one.
    for (const char* column : {",detector_main_150_flow_per_hour_mean,", ",detector_branch_400p5_passages_ci95_high,",
                               ",detector_main_400_mean_speed_kmh_sd,"})
        EXPECT_NE(header.find(column), std::string::npos) << column << " in " << header;

    // Shards of the sweep with its detectors aggregate to the whole.
    std::vector<std::string> shards;
    for (int k = 1; k <= 2; ++k) {
        shards.push_back((dir.Path() / ("shard-" + std::to_string(k) + ".csv")).string());
        ASSERT_EQ(RunProgram(With(sweep, {"--shard", std::to_string(k) + "/2", "--runs", shards.back()})).Status, 0);
    }
    const auto joined = RunProgram({"--aggregate", "-", "--from-runs", shards[0], shards[1]});
    ASSERT_EQ(joined.Status, 0) << joined.Err;
    EXPECT_EQ(joined.Out, whole.Out);

    // A detector's key is a metric, drawn against the swept setting.
    const std::string plot = (dir.Path() / "flow.png").string();
    const auto plotted = RunProgram(
        {"--from-runs", shards[0], shards[1], "--plot", plot, "--metric", "detector_main_150_flow_per_hour"});
    ASSERT_EQ(plotted.Status, 0) << plotted.Err;
    EXPECT_EQ(QImage(QString::fromStdString(plot)).size(), QSize(1000, 640));

    // A shard of the sweep with another detector does not join, in files or in one.
    const std::string other = (dir.Path() / "other.csv").string();
    // The same half of the same sweep, but with the first detector only. Its columns agree with
    // those of the first shard up to the end of main:150, so the difference to be reported lies
    // just behind them.
    ASSERT_EQ(RunProgram(With(Sweep, {"--shard", "2/2", "--detector", "main:150", "--runs", other})).Status, 0);
    const auto refused = RunProgram({"--from-runs", shards[0], other});
    EXPECT_EQ(refused.Status, 2);
    // Columns are counted from 1. The three of main:150 are columns 25 to 27 in both files; at 28
    // one file goes on with the branch detector while the other has already reached tick_ms.
    EXPECT_EQ(refused.Err, "junction-sim: the runs files differ in their columns: column 28 is "
                           "'detector_branch_400p5_passages' in "
                               + shards[0] + " and 'tick_ms' in " + other + "\n");
    const std::string cat = (dir.Path() / "cat.csv").string();
    std::ofstream(cat, std::ios::binary) << ReadFile(shards[0]) + ReadFile(other);
    const auto refusedCat = RunProgram({"--from-runs", cat});
    EXPECT_EQ(refusedCat.Status, 2);
    EXPECT_EQ(refusedCat.Err,
              "junction-sim: " + cat + ": line 8: a header whose columns differ from those of line 1\n");
}

// One refused command line. Name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores; Named is a piece of text that the error message must
// contain.
struct TRefusedSweep {
    const char* Name;
    std::vector<std::string> Args;
    std::string Named;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const TRefusedSweep& c, std::ostream* os) { *os << c.Name; }

class RefusedSweepTest : public ::testing::TestWithParam<TRefusedSweep> {};

// An aggregate file is requested in each case so that there would be something to leave behind.
// Status 2, empty standard output and an empty directory together show that the refusal came
// before any output.
TEST_P(RefusedSweepTest, ExitsTwoNamingItBeforeAnyRun)
{
    TScratchDir dir;
    const std::string runs = (dir.Path() / "runs.csv").string();
    const auto result = RunProgram(With(GetParam().Args, {"--aggregate", runs}));
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(result.Err.rfind("junction-sim: ", 0), 0u) << result.Err;
    EXPECT_NE(result.Err.find(GetParam().Named), std::string::npos) << result.Err;
    EXPECT_TRUE(dir.Names().empty()) << "a file was left";
}

// Each case breaks one rule, and the text it expects names the offending option or value. For
// example 1:2:0.5 gives 1, 1.5 and 2, and the integer box refuses 1.5; main:4e2 is refused after
// main:400 because places are compared as numbers.
INSTANTIATE_TEST_SUITE_P(
    SweepTest, RefusedSweepTest,
    ::testing::Values(
        TRefusedSweep{
            "ValueThatDoesNotConvert", {"--sweep", "min-group=1:2:0.5"}, "'1.5' is not a valid integer value."},
        TRefusedSweep{"NotASweep", {"--sweep", "turn=0:10"}, "BOX=FROM:TO:STEP"},
        TRefusedSweep{"StepZero", {"--sweep", "turn=0:10:0"}, "STEP '0'"},
        TRefusedSweep{"BoxTwice", {"--sweep", "turn=0:1:1", "--sweep", "turn=0:1:1"}, "--sweep turn is given twice"},
        TRefusedSweep{"FixedTextThatDoesNotConvert", {"--sweep", "turn=0:1:1", "--max-speed", "x"}, "--max-speed"},
        TRefusedSweep{
            "ThreeSweptPlotted",
            {"--sweep", "turn=0:1:1", "--sweep", "min-group=1:2:1", "--sweep", "max-speed=50:60:10", "--plot", "p.png"},
            "--plot draws one swept setting or two"},
        TRefusedSweep{"UnknownMetric", {"--sweep", "turn=0:1:1", "--plot", "p.png", "--metric", "speed"}, "'speed'"},
        TRefusedSweep{"TextMetric",
                      {"--sweep", "turn=0:1:1", "--plot", "p.png", "--metric", "cars_per_hour_text"},
                      "cars_per_hour_text"},
        TRefusedSweep{"OutputOfOneRun", {"--seeds", "2", "--trace", "t.csv"}, "--trace is an output of one run"},
        TRefusedSweep{"PassagesOfOneRun",
                      {"--seeds", "2", "--detector", "main:100", "--detectors", "d.csv"},
                      "--detectors is an output of one run"},
        TRefusedSweep{
            "SeriesOfOneRun", {"--seeds", "2", "--timeseries", "t.csv"}, "--timeseries is an output of one run"},
        TRefusedSweep{"SeedsTwoWays", {"--seeds", "2", "--seed-list", "1"}, "--seeds and --seed-list"},
        TRefusedSweep{"SeedAndSeeds", {"--seed", "3", "--seeds", "2"}, "--seed and --seeds"},
        TRefusedSweep{"BadShard", {"--seeds", "2", "--shard", "3/2"}, "--shard"},
        TRefusedSweep{"JobsZero", {"--seeds", "2", "--jobs", "0"}, "--jobs"},
        TRefusedSweep{"MissingRunsFile", {"--from-runs", "/nonexistent/runs.csv"}, "/nonexistent/runs.csv"},
        TRefusedSweep{"FromRunsWithASweep", {"--from-runs", "a.csv", "--sweep", "turn=0:1:1"}, "--from-runs"},
        TRefusedSweep{"FromRunsWithADetector", {"--from-runs", "a.csv", "--detector", "main:400"}, "--from-runs"},
        TRefusedSweep{"DetectorTwiceAtOnePlace",
                      {"--seeds", "2", "--detector", "main:400", "--detector", "main:4e2"},
                      "'main:4e2' is 'main:400' again"},
        TRefusedSweep{"MetricOfAnAbsentDetector",
                      {"--sweep", "turn=0:1:1", "--detector", "main:300", "--plot", "p.png", "--metric",
                       "detector_main_400_flow_per_hour"},
                      "'detector_main_400_flow_per_hour' is not a numeric key of the runs"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A scenario file must give the same run as its options typed by hand. The provenance is checked
// and then removed before comparing, since it records the scenario's path and the command line,
// which differ by design.
TEST(SweepTest, ScenarioFileUnderTheCommandLine)
{
    TScratchDir dir;
    const std::string path = (dir.Path() / "s.json").string();
    std::ofstream(path)
        << R"({"turn": "40", "seed": 3, "ticks": 300, "set": [{"tick": 100, "box": "min-group", "text": "5"}]})";
    const auto fromFile = RunProgram({"--scenario", path, "--json"});
    ASSERT_EQ(fromFile.Status, 0) << fromFile.Err;
    const auto byHand =
        RunProgram({"--turn", "40", "--seed", "3", "--ticks", "300", "--set", "100:min-group=5", "--json"});
    QJsonObject a = JsonOf(fromFile.Out);
    QJsonObject b = JsonOf(byHand.Out);
    EXPECT_EQ(a.value("provenance").toObject().value("scenario").toString().toStdString(), path);
    a.remove("provenance");
    b.remove("provenance");
    EXPECT_EQ(a, b);

    // The command line wins, and its --set replaces the file's timeline.
    const auto over = RunProgram({"--scenario", path, "--turn", "10", "--set", "50:max-speed=60", "--json"});
    // Seed 3 and 300 ticks still come from the file, while turn is overridden. The file's change
    // of min-group at tick 100 is absent from this equivalent, because one --set on the command
    // line displaces the whole list.
    const auto overByHand =
        RunProgram({"--turn", "10", "--seed", "3", "--ticks", "300", "--set", "50:max-speed=60", "--json"});
    a = JsonOf(over.Out);
    b = JsonOf(overByHand.Out);
    EXPECT_EQ(a.value("provenance").toObject().value("turn").toString(), "10");
    a.remove("provenance");
    b.remove("provenance");
    EXPECT_EQ(a, b);

    // Opening the path again truncates it, so the earlier scenario is gone and only the bad seed
    // is left to be refused.
    std::ofstream(path) << R"({"turn": "40", "seed": -3})";
    const auto bad = RunProgram({"--scenario", path, "--json"});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Err, "junction-sim: " + path + ": seed: -3 is not a seed (0 to 4294967295)\n");
    const auto missing = RunProgram({"--scenario", path + ".missing"});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find(path + ".missing"), std::string::npos);
}

// Compares runs typed with a decimal comma to the same runs typed with a point, first for a sweep
// and its runs file, then for a scenario file. The settings' texts may differ; the results may
// not.
TEST(SweepTest, TheDecimalSeparatorTypesASweepsValuesAndReadsAScenariosTexts)
{
    TScratchDir dir;
    const std::string commaRuns = (dir.Path() / "comma.csv").string();
    const std::string pointRuns = (dir.Path() / "point.csv").string();
    const std::string plot = (dir.Path() / "p.png").string();
    // The bounds and the step are written with a point even when the separator is a comma. They
    // give the turns 0, 7.5 and 15, so with two seeds there are 6 rows, and row 2 is turn 7.5 with
    // the first seed.
    const std::vector<std::string> sweep = {"--sweep", "turn=0:15:7.5", "--seed-list", "0,7", "--ticks", "300"};
    const auto comma = RunProgram(
        With(sweep, {"--decimal-separator", ",", "--max-speed", "90,5", "--runs", commaRuns, "--plot", plot}));
    ASSERT_EQ(comma.Status, 0) << comma.Err;
    ASSERT_EQ(RunProgram(With(sweep, {"--max-speed", "90.5", "--runs", pointRuns})).Status, 0);
    // The values go into the box as typed with the separator, and each run is
    // the run of the same numbers typed with ".".
    experiment::TRunsTable typed = experiment::ParseRunsCsv(ReadFile(commaRuns), commaRuns);
    const experiment::TRunsTable plain = experiment::ParseRunsCsv(ReadFile(pointRuns), pointRuns);
    ASSERT_EQ(typed.Rows.size(), 6u);
    EXPECT_EQ(typed.Rows[2].Settings[2], "7,5");
    EXPECT_EQ(typed.Rows[2].Settings[1], "90,5");
    // The typed texts are the one permitted difference. With their comma turned into a point, the
    // rows must be equal in all that the row comparison covers.
    for (experiment::TRunRow& row : typed.Rows)
        for (std::string& text : row.Settings)
            if (const auto at = text.find(','); at != std::string::npos)
                text[at] = '.';
    EXPECT_EQ(typed.Rows, plain.Rows);
    EXPECT_EQ(QImage(QString::fromStdString(plot)).text("decimal_separator"), ",");
    // The settings are plain numbers beside the texts typed, so the runs
    // file plots without the separator; a merge takes none.
    EXPECT_NE(ReadFile(commaRuns).find(",7.5,14,3,\"90,5\",\"7,5\","), std::string::npos) << ReadFile(commaRuns);
    const auto replotted = RunProgram({"--from-runs", commaRuns, "--plot", plot});
    EXPECT_EQ(replotted.Status, 0) << replotted.Err;
    const auto refused = RunProgram({"--decimal-separator", ",", "--from-runs", commaRuns, "--plot", plot});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_NE(refused.Err.find("--decimal-separator is an option of a run"), std::string::npos) << refused.Err;

    // A scenario's texts, strings and numbers alike, are read with its separator.
    const std::string path = (dir.Path() / "s.json").string();
    // The number 22.5 is written with a point, as JSON demands, and still reaches the box as
    // "22,5"; the strings must already use the file's separator.
    std::ofstream(path) << R"({"decimal_separator": ",", "min_speed": "7,5", "turn": 22.5, "ticks": 300,
                               "set": [{"tick": 100, "box": "max-speed", "text": "80,5"}]})";
    const auto fromFile = RunProgram({"--scenario", path, "--json"});
    ASSERT_EQ(fromFile.Status, 0) << fromFile.Err;
    const auto byHand = RunProgram({"--decimal-separator", ",", "--min-speed", "7,5", "--turn", "22,5", "--ticks",
                                    "300", "--set", "100:max-speed=80,5", "--json"});
    const auto withPoints =
        RunProgram({"--min-speed", "7.5", "--turn", "22.5", "--ticks", "300", "--set", "100:max-speed=80.5", "--json"});
    QJsonObject a = JsonOf(fromFile.Out);
    QJsonObject b = JsonOf(byHand.Out);
    QJsonObject c = JsonOf(withPoints.Out);
    EXPECT_EQ(a.value("provenance").toObject().value("decimal_separator").toString(), ",");
    EXPECT_EQ(a.value("provenance").toObject().value("turn").toString(), "22,5");
    // The separator is recorded only when one was given, so a run with the default has no such
    // key.
    EXPECT_FALSE(c.value("provenance").toObject().contains("decimal_separator"));
    a.remove("provenance");
    b.remove("provenance");
    c.remove("provenance");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    // The command line's separator wins over the file's.
    const auto over = RunProgram({"--scenario", path, "--decimal-separator", "."});
    EXPECT_EQ(over.Status, 2);
    // The file's "7,5" is now read with a point and no longer converts. The message names the
    // option, although the text came from the scenario.
    EXPECT_EQ(over.Err, "junction-sim: --min-speed: '7,5' is not a valid floating point value.\n");
}

// Keeps the scenario file in the source tree runnable. The command line cuts it to 200 ticks and
// two seeds, which keeps the test short, and the picture must carry its provenance as text.
TEST(SweepTest, ShippedSweepScenarioRunsAndPlots)
{
    TScratchDir dir;
    const std::string plot = (dir.Path() / "flow.png").string();
    // The shipped sweep, shortened and with two seeds, as a heatmap.
    const auto result = RunProgram({"--scenario", JUNCTION_SOURCE_DIR "/data/scenarios/turn-and-group-sweep.json",
                                    "--ticks", "200", "--seeds", "2", "--plot", plot});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const QImage image(QString::fromStdString(plot));
    EXPECT_EQ(image.size(), QSize(1000, 640));
    EXPECT_EQ(image.text("program"), "junction-sim");
    EXPECT_NE(image.text("command_line").indexOf("--seeds 2"), -1);
}

// Follows the settings of a run into the three places that record them: the JSON summary, the text
// entries of the picture and the plain text summary.
TEST(SweepTest, ProvenanceInTheSummariesAndThePictures)
{
    TScratchDir dir;
    const std::string frame = (dir.Path() / "f.png").string();
    // The bad start text is refused even though --set would give turn a valid value at tick 1.
    const auto result = RunProgram({"--ticks", "50", "--seed", "9", "--turn", "it's", "--set", "1:turn=15", "--width",
                                    "600", "--frame", frame, "--json"});
    ASSERT_EQ(result.Status, 2);  // "it's" does not convert
    const auto run =
        RunProgram({"--ticks", "50", "--seed", "9", "--min-group", " 2", "--width", "600", "--frame", frame, "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const QJsonObject provenance = JsonOf(run.Out).value("provenance").toObject();
    EXPECT_EQ(provenance.value("seed").toInteger(), 9);
    // The leading space is accepted by the box and kept in the record: provenance holds the text
    // as typed, not the number read from it.
    EXPECT_EQ(provenance.value("min_group").toString(), " 2");
    EXPECT_EQ(provenance.value("width").toInteger(), 600);
    EXPECT_EQ(provenance.value("ticks").toInteger(), 50);
    // The argument with a space is quoted so that the line can be pasted into a shell, and the
    // others stay bare. The frame's path is expected unquoted, so this relies on a scratch path
    // that needs no quoting.
    EXPECT_EQ(provenance.value("command_line").toString(),
              "junction-sim --ticks 50 --seed 9 --min-group ' 2' --width 600 --frame " + QString::fromStdString(frame)
                  + " --json");
    const QImage image(QString::fromStdString(frame));
    EXPECT_EQ(image.text("seed"), "9");
    EXPECT_EQ(image.text("min_group"), " 2");
    EXPECT_TRUE(image.text("Software").startsWith("junction-sim "));

    const auto text = RunProgram({"--ticks", "50", "--seed", "9"});
    // The newlines at both ends tie the match to a complete line, so a seed of 90 or a longer
    // command line would not pass.
    EXPECT_NE(text.Out.find("\nseed:                       9\n"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("\ncommand line:               junction-sim --ticks 50 --seed 9\n"), std::string::npos);
}

}  // namespace
}  // namespace junction::sim
