#include "Aggregate.h"
#include "ExperimentError.h"
#include "RunsTable.h"
#include "Shard.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>

namespace junction::experiment {
namespace {

TRunValue Number(const std::string& text) { return {TRunValue::TKind::Number, text}; }
TRunValue Text(const std::string& text) { return {TRunValue::TKind::Text, text}; }
TRunValue Null() { return {}; }

TRunRow Row(const std::string& turn, std::uint32_t seed, std::vector<TRunValue> values)
{
    TRunRow row{DefaultSettingTexts(), seed, std::move(values)};
    row.Settings[2] = turn;
    return row;
}

TEST(AggregateTest, StudentQuantilesMatchTheTables)
{
    const std::pair<std::size_t, double> table[] = {
        {1, 12.706204736174707}, {2, 4.302652729749464},  {3, 3.182446305284263},
        {10, 2.228138851986274}, {30, 2.042272456301238}, {1000, 1.962339080826414},
    };
    for (const auto& [degrees, t] : table)
        EXPECT_NEAR(StudentT975(degrees), t, 1e-12) << degrees;
}

TEST(AggregateTest, MeanSdAndBoundsOfKnownNumbers)
{
    TRunsTable runs{{"flow", "label", "maybe"}, {}};
    for (std::uint32_t seed = 0; seed < 4; ++seed)
        runs.Rows.push_back(
            Row("10", seed, {Number(std::to_string(seed + 1)), Text("x"), seed == 2 ? Null() : Number("7")}));
    runs.Rows.push_back(Row("20", 0, {Number("-3.5"), Text("y"), Null()}));

    const TAggregate aggregate = Aggregate(runs);
    // "label" holds texts and is left out; "maybe" is taken over the runs that have it.
    ASSERT_EQ(aggregate.Keys, (std::vector<std::string>{"flow", "maybe"}));
    ASSERT_EQ(aggregate.Points.size(), 2u);
    const TPointStatistics& first = aggregate.Points[0];
    EXPECT_EQ(first.Settings[2], "10");
    EXPECT_EQ(first.Runs, 4u);
    const TStatistic& flow = first.Figures[0];
    EXPECT_EQ(flow.Count, 4u);
    EXPECT_DOUBLE_EQ(flow.Mean, 2.5);
    EXPECT_DOUBLE_EQ(flow.Sd, std::sqrt(5.0 / 3.0));
    const double half = 3.182446305284263 * std::sqrt(5.0 / 3.0) / 2.0;
    EXPECT_NEAR(flow.Low, 2.5 - half, 1e-12);
    EXPECT_NEAR(flow.High, 2.5 + half, 1e-12);
    EXPECT_EQ(first.Figures[1].Count, 3u);
    EXPECT_EQ(first.Figures[1].Sd, 0.0);
    EXPECT_EQ(first.Figures[1].Low, 7.0);

    // One run: a mean, no spread; no run with the figure: nothing.
    const TPointStatistics& second = aggregate.Points[1];
    EXPECT_EQ(second.Figures[0].Mean, -3.5);
    EXPECT_TRUE(std::isnan(second.Figures[0].Sd));
    EXPECT_EQ(second.Figures[1].Count, 0u);

    const std::string csv = AggregateCsv(aggregate);
    const std::string header = "min_speed,max_speed,turn,min_interval,min_group,runs,flow_mean,flow_sd,flow_ci95_low,"
                               "flow_ci95_high,maybe_mean,maybe_sd,maybe_ci95_low,maybe_ci95_high\n";
    ASSERT_EQ(csv.substr(0, header.size()), header);
    EXPECT_NE(csv.find("\n10,100,20,14,3,1,-3.5,,,,,,,\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n10,100,10,14,3,4,2.5,1.2909944487358056,"), std::string::npos) << csv;
}

TEST(AggregateTest, EqualValuesHaveTheirOwnMeanAndNoSpread)
{
    TRunsTable runs{{"speed"}, {}};
    for (std::uint32_t seed = 0; seed < 3; ++seed)
        runs.Rows.push_back(Row("0", seed, {Number("99.97255245750496")}));
    const TStatistic s = Aggregate(runs).Points.at(0).Figures.at(0);
    EXPECT_EQ(s.Mean, 99.97255245750496);
    EXPECT_EQ(s.Sd, 0.0);
    EXPECT_EQ(s.Low, s.Mean);
    EXPECT_EQ(s.High, s.Mean);
}

TEST(AggregateTest, ASeedTwiceInOnePointIsRefused)
{
    TRunsTable runs{{"flow"}, {Row("10", 3, {Number("1")}), Row("20", 3, {Number("1")}), Row("10", 3, {Number("2")})}};
    EXPECT_THROW(Aggregate(runs), EExperimentError);
}

// Figures whose sum depends on the order they are added in.
TRunsTable Sweep()
{
    TRunsTable runs{{"flow", "text"}, {}};
    const char* values[] = {"0.1", "1e16", "0.2", "-1e16", "0.3", "3.3333333333333335", "7", "1e-300"};
    for (const char* turn : {"0", "12.5", "25"})
        for (std::uint32_t seed = 0; seed < 8; ++seed)
            runs.Rows.push_back(Row(turn, seed, {Number(values[(seed * 3 + turn[0]) % 8]), Text("a,\"b\"\nc")}));
    return runs;
}

std::string Csv(const TRunsTable& runs, std::uint64_t begin, std::uint64_t end)
{
    std::string csv = RunsCsvHeader(runs.Keys);
    for (std::uint64_t i = begin; i < end; ++i)
        csv += RunsCsvLine(runs.Rows[i]);
    return csv;
}

TEST(AggregateTest, ShardsJoinedAggregateExactlyAsTheWhole)
{
    const TRunsTable whole = Sweep();
    const std::string expected = AggregateCsv(Aggregate(ParseRunsCsv(Csv(whole, 0, whole.Rows.size()), "whole.csv")));
    QTemporaryDir dir;
    for (std::uint64_t n : {2u, 3u, 5u}) {
        std::string joined;
        std::vector<std::string> paths;
        for (std::uint64_t k = 1; k <= n; ++k) {
            const TRunRange range = ShardRange(whole.Rows.size(), {k, n});
            const std::string shard = Csv(whole, range.Begin, range.End);
            joined += shard;
            paths.push_back(dir.filePath(QString("shard-%1-%2.csv").arg(k).arg(n)).toStdString());
            std::ofstream(paths.back(), std::ios::binary) << shard;
        }
        EXPECT_EQ(AggregateCsv(Aggregate(ParseRunsCsv(joined, "joined.csv"))), expected) << n << " shards, cat";
        EXPECT_EQ(AggregateCsv(Aggregate(ReadRunsFiles(paths))), expected) << n << " shard files";
    }
    // The rows of a point in another order still give the same figures.
    TRunsTable shuffled = whole;
    std::reverse(shuffled.Rows.begin(), shuffled.Rows.begin() + 8);
    EXPECT_EQ(AggregateCsv(Aggregate(shuffled)), expected);
}

TEST(RunsTableTest, RowsReadBackAsWritten)
{
    const TRunsTable whole = Sweep();
    const TRunsTable read = ParseRunsCsv(Csv(whole, 0, whole.Rows.size()), "runs.csv");
    EXPECT_EQ(read.Keys, whole.Keys);
    EXPECT_EQ(read.Rows, whole.Rows);
    // A text that looks like a number stays a text, a null stays a null.
    TRunRow row = Row("1", 4, {Text("123"), Null()});
    const TRunsTable back = ParseRunsCsv(RunsCsvHeader({"a", "b"}) + RunsCsvLine(row), "x");
    EXPECT_EQ(back.Rows.at(0), row);
    EXPECT_EQ(RunsCsvLine(row), "10,100,1,14,3,4,\"123\",\n");
}

TEST(RunsTableTest, ErrorsNameTheFileAndLine)
{
    const std::string header = "min_speed,max_speed,turn,min_interval,min_group,seed,flow\n";
    const std::pair<std::string, const char*> cases[] = {
        {"", "f.csv: empty, not a runs file"},
        {"tick,slot\n1,2\n", "f.csv: line 1: not the header of a runs file"},
        {header + "10,100,15,14,3,0,5\n10,100,15,14,3,1\n", "f.csv: line 3: 6 fields where the header has 7"},
        {header + "10,100,15,14,3,x,5\n", "f.csv: line 2: seed: 'x' is not a seed"},
        {header + "10,100,15,14,3,0,5x\n", "f.csv: line 2: flow: '5x' is not a number (texts are quoted)"},
        {header + "10,100,15,14,3,0,\"5\n", "f.csv: line 2: not a well-formed CSV record"},
        {header + "10,100,15,14,3,0,5\"\n", "f.csv: line 2: not a well-formed CSV record"},
        {header + "10,100,15,14,3,0,5\nmin_speed,max_speed,turn,min_interval,min_group,seed,flow,more\n",
         "f.csv: line 3: a header whose columns differ from those of line 1"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseRunsCsv(text, "f.csv");
            ADD_FAILURE() << text << " was read";
        } catch (const EExperimentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
    QTemporaryDir dir;
    const std::string a = dir.filePath("a.csv").toStdString();
    const std::string b = dir.filePath("b.csv").toStdString();
    std::ofstream(a) << header;
    // A file of other columns is named with the first column that differs.
    const std::pair<const char*, std::string> others[] = {
        {"other", "column 7 is 'other' where " + a + " has 'flow'"},
        {"flow,more", "column 8 'more' is not in " + a},
        {"", "it ends after column 6 where " + a + " has 'flow'"},
    };
    for (const auto& [keys, difference] : others) {
        std::ofstream(b) << "min_speed,max_speed,turn,min_interval,min_group,seed" << (*keys ? "," : "") << keys
                         << "\n";
        try {
            ReadRunsFiles({a, b});
            ADD_FAILURE() << keys << " was read";
        } catch (const EExperimentError& error) {
            EXPECT_EQ(error.what(), b + ": its columns differ from those of " + a + ": " + difference);
        }
    }
    EXPECT_THROW(ReadRunsFiles({dir.filePath("missing.csv").toStdString()}), EExperimentError);
    EXPECT_NO_THROW(ReadRunsFiles({a, a}));
}

}  // namespace
}  // namespace junction::experiment
