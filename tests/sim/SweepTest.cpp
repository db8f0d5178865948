// Sweeps, scenario files and provenance, through the built junction-sim.

#include "RunsTable.h"
#include "SimTestSupport.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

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

QJsonObject JsonOf(const std::string& text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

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

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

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
    ASSERT_EQ(table.Rows.size(), 12u);
    // Grid order: turn slowest, then min group, then the seeds.
    EXPECT_EQ(table.Rows[0].Settings[2], "0");
    EXPECT_EQ(table.Rows[3].Settings[4], "2");
    EXPECT_EQ(table.Rows[5].Seed, 7u);
    EXPECT_EQ(table.Rows[11].Settings[2], "60");
    for (const experiment::TRunRow& row : table.Rows) {
        const auto single = RunProgram({"--ticks", "400", "--turn", row.Settings[2], "--min-group", row.Settings[4],
                                        "--seed", std::to_string(row.Seed), "--json"});
        ASSERT_EQ(single.Status, 0);
        const QJsonObject json = JsonOf(single.Out);
        for (std::size_t k = 0; k < table.Keys.size(); ++k) {
            const QJsonValue expected = json.value(QString::fromStdString(table.Keys[k]));
            const experiment::TRunValue& value = row.Values[k];
            const std::string where = table.Keys[k] + " of turn " + row.Settings[2] + ", min group " + row.Settings[4]
                                      + ", seed " + std::to_string(row.Seed);
            switch (value.Kind) {
            case experiment::TRunValue::TKind::Text:
                EXPECT_EQ(value.Text, expected.toString().toStdString()) << where;
                break;
            case experiment::TRunValue::TKind::Null: EXPECT_TRUE(expected.isNull()) << where; break;
            case experiment::TRunValue::TKind::Number:
                EXPECT_EQ(NumberOf(value.Text), expected.toDouble()) << where;
                break;
            }
        }
    }
    // The seeds tell: the same settings with seeds 0 and 7 differ somewhere.
    EXPECT_NE(table.Rows[10].Values, table.Rows[11].Values);
}

TEST(SweepTest, ShardsJoinedAggregateExactlyAsTheWholeSweep)
{
    TScratchDir dir;
    const auto whole = RunProgram(With(Sweep, {"--aggregate", "-"}));
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    const std::string wholeRuns = (dir.Path() / "whole.csv").string();
    ASSERT_EQ(RunProgram(With(Sweep, {"--runs", wholeRuns})).Status, 0);

    std::vector<std::string> shards;
    std::string joined;
    for (int k = 1; k <= 5; ++k) {
        shards.push_back((dir.Path() / ("shard-" + std::to_string(k) + ".csv")).string());
        const auto result = RunProgram(With(Sweep, {"--shard", std::to_string(k) + "/5", "--runs", shards.back()}));
        ASSERT_EQ(result.Status, 0) << result.Err;
        const std::string text = ReadFile(shards.back());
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
    std::ofstream(cat, std::ios::binary) << catText;
    EXPECT_EQ(RunProgram({"--from-runs", cat}).Out, whole.Out);
}

struct TRefusedSweep {
    const char* Name;
    std::vector<std::string> Args;
    std::string Named;
};

void PrintTo(const TRefusedSweep& c, std::ostream* os) { *os << c.Name; }

class RefusedSweepTest : public ::testing::TestWithParam<TRefusedSweep> {};

TEST_P(RefusedSweepTest, ExitsTwoNamingItBeforeAnyRun)
{
    TScratchDir dir;
    const std::string runs = (dir.Path() / "runs.csv").string();
    const auto result = RunProgram(With(GetParam().Args, {"--runs", runs}));
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err.rfind("junction-sim: ", 0), 0u) << result.Err;
    EXPECT_NE(result.Err.find(GetParam().Named), std::string::npos) << result.Err;
    EXPECT_TRUE(dir.Names().empty()) << "a file was left";
}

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
        TRefusedSweep{"SeedsTwoWays", {"--seeds", "2", "--seed-list", "1"}, "--seeds and --seed-list"},
        TRefusedSweep{"SeedAndSeeds", {"--seed", "3", "--seeds", "2"}, "--seed and --seeds"},
        TRefusedSweep{"BadShard", {"--seeds", "2", "--shard", "3/2"}, "--shard"},
        TRefusedSweep{"JobsZero", {"--seeds", "2", "--jobs", "0"}, "--jobs"},
        TRefusedSweep{"MissingRunsFile", {"--from-runs", "/nonexistent/runs.csv"}, "/nonexistent/runs.csv"},
        TRefusedSweep{"FromRunsWithASweep", {"--from-runs", "a.csv", "--sweep", "turn=0:1:1"}, "--from-runs"}),
    [](const auto& info) { return std::string(info.param.Name); });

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
    const auto overByHand =
        RunProgram({"--turn", "10", "--seed", "3", "--ticks", "300", "--set", "50:max-speed=60", "--json"});
    a = JsonOf(over.Out);
    b = JsonOf(overByHand.Out);
    EXPECT_EQ(a.value("provenance").toObject().value("turn").toString(), "10");
    a.remove("provenance");
    b.remove("provenance");
    EXPECT_EQ(a, b);

    std::ofstream(path) << R"({"turn": "40", "seed": -3})";
    const auto bad = RunProgram({"--scenario", path, "--json"});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Err, "junction-sim: " + path + ": seed: -3 is not a seed (0 to 4294967295)\n");
    const auto missing = RunProgram({"--scenario", path + ".missing"});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find(path + ".missing"), std::string::npos);
}

TEST(SweepTest, TheDecimalSeparatorTypesASweepsValuesAndReadsAScenariosTexts)
{
    TScratchDir dir;
    const std::string commaRuns = (dir.Path() / "comma.csv").string();
    const std::string pointRuns = (dir.Path() / "point.csv").string();
    const std::string plot = (dir.Path() / "p.png").string();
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
    for (experiment::TRunRow& row : typed.Rows)
        for (std::string& text : row.Settings)
            if (const auto at = text.find(','); at != std::string::npos)
                text[at] = '.';
    EXPECT_EQ(typed.Rows, plain.Rows);
    EXPECT_EQ(QImage(QString::fromStdString(plot)).text("decimal_separator"), ",");
    // The runs file's texts are numbers on the plot's axis with their separator only.
    EXPECT_EQ(RunProgram({"--decimal-separator", ",", "--from-runs", commaRuns, "--plot", plot}).Status, 0);
    const auto unread = RunProgram({"--from-runs", commaRuns, "--plot", plot});
    EXPECT_EQ(unread.Status, 2);
    EXPECT_NE(unread.Err.find("'7,5' is not a number"), std::string::npos) << unread.Err;

    // A scenario's texts, strings and numbers alike, are read with its separator.
    const std::string path = (dir.Path() / "s.json").string();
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
    EXPECT_FALSE(c.value("provenance").toObject().contains("decimal_separator"));
    a.remove("provenance");
    b.remove("provenance");
    c.remove("provenance");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    // The command line's separator wins over the file's.
    const auto over = RunProgram({"--scenario", path, "--decimal-separator", "."});
    EXPECT_EQ(over.Status, 2);
    EXPECT_EQ(over.Err, "junction-sim: --min-speed: '7,5' is not a valid floating point value.\n");
}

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

TEST(SweepTest, ProvenanceInTheSummariesAndThePictures)
{
    TScratchDir dir;
    const std::string frame = (dir.Path() / "f.png").string();
    const auto result = RunProgram({"--ticks", "50", "--seed", "9", "--turn", "it's", "--set", "1:turn=15", "--width",
                                    "600", "--frame", frame, "--json"});
    ASSERT_EQ(result.Status, 2);  // "it's" does not convert
    const auto run =
        RunProgram({"--ticks", "50", "--seed", "9", "--min-group", " 2", "--width", "600", "--frame", frame, "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const QJsonObject provenance = JsonOf(run.Out).value("provenance").toObject();
    EXPECT_EQ(provenance.value("seed").toInteger(), 9);
    EXPECT_EQ(provenance.value("min_group").toString(), " 2");
    EXPECT_EQ(provenance.value("width").toInteger(), 600);
    EXPECT_EQ(provenance.value("ticks").toInteger(), 50);
    EXPECT_EQ(provenance.value("command_line").toString(),
              "junction-sim --ticks 50 --seed 9 --min-group ' 2' --width 600 --frame " + QString::fromStdString(frame)
                  + " --json");
    const QImage image(QString::fromStdString(frame));
    EXPECT_EQ(image.text("seed"), "9");
    EXPECT_EQ(image.text("min_group"), " 2");
    EXPECT_TRUE(image.text("Software").startsWith("junction-sim "));

    const auto text = RunProgram({"--ticks", "50", "--seed", "9"});
    EXPECT_NE(text.Out.find("\nseed:                       9\n"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("\ncommand line:               junction-sim --ticks 50 --seed 9\n"), std::string::npos);
}

}  // namespace
}  // namespace junction::sim
