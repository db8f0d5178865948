/*
 * Checks the path from single runs of a sweep to statistics for each settings point: runs become
 * CSV lines, files of such lines are read and merged, and the merged runs are aggregated. Small
 * helpers build the sweeps in memory and write them to a temporary folder, so that a merge of
 * files can be compared with a direct aggregation of the same rows. Many expectations are exact,
 * down to the last digit of a mean and the wording of an error, so a reworded message or a changed
 * order of summation shows up here. The tests share no state, and the random generators have fixed
 * seeds, so a failure repeats.
 */
#include "experiment/Aggregate.h"
#include "experiment/ExperimentError.h"
#include "experiment/RunsMerge.h"
#include "experiment/RunsTable.h"
#include "experiment/Seeds.h"
#include "experiment/Shard.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

namespace junction::experiment {
namespace {

// The value is given as text, the way it stands in a CSV field.
TRunValue Number(const std::string& text) { return {TRunValue::TKind::Number, text}; }
// A run without the figure: an empty field in the CSV, and not counted in the figure's statistics.
TRunValue Null() { return {}; }

// A run at the default settings except for turn, which is index 2 of the five settings. Start is
// derived from the seed, because the reader refuses a row whose start does not belong to its seed.
TRunRow Row(std::uint64_t run, const std::string& turn, std::uint32_t seed, std::vector<TRunValue> values)
{
    TRunRow row{run, DefaultSettingTexts(), DefaultSettingTexts(), seed, SeedStart(seed), std::move(values)};
    // Numbers and Settings are set alike here; Sweep later gives Settings a typed text of its own.
    row.Numbers[2] = row.Settings[2] = turn;
    return row;
}

// The numbers of runs and seeds describe the whole sweep, not the rows of one file: 24 runs of 8
// seeds are three points. That is how a merge knows what is missing.
TSweepIdentity Identity(std::uint64_t runs, std::uint64_t seeds)
{
    return {"00112233aabbccdd", runs, seeds, 50, 500, 408, 0, "1.0"};
}

TEST(AggregateTest, StudentQuantilesMatchTheTables)
{
    // Degrees of freedom and the 97.5 % quantile, which bounds a two-sided 95 % interval. The
    // value for 3 degrees is used again below for a point of four runs.
    const std::pair<std::size_t, double> table[] = {
        {1, 12.706204736174707}, {2, 4.302652729749464},  {3, 3.182446305284263},
        {10, 2.228138851986274}, {30, 2.042272456301238}, {1000, 1.962339080826414},
    };
    for (const auto& [degrees, t] : table)
        EXPECT_NEAR(StudentT975(degrees), t, 1e-12) << degrees;
}

TEST(AggregateTest, MeanSdBoundsAndCountsOfKnownNumbers)
{
    // Point 0 gets the flows 1, 2, 3 and 4, and a "maybe" of 7 that seed 2 lacks.
    TRunsTable runs{{{}, {"flow", "maybe"}}, {}, {}};
    for (std::uint32_t seed = 0; seed < 4; ++seed)
        runs.Rows.push_back(
            Row(seed, "10", seed, {Number(std::to_string(seed + 1)), seed == 2 ? Null() : Number("7")}));
    // Point 1 has one run of its four.
    runs.Rows.push_back(Row(4, "20", 0, {Number("-3.5"), Null()}));

    // With four seeds to a point, runs 0 to 3 are point 0 and run 4 opens point 1, which stays
    // incomplete. The third argument lets such points through.
    EXPECT_TRUE(Aggregate(runs, 4).Points.size() == 1) << "a point that lacks runs is left out";
    const TAggregate aggregate = Aggregate(runs, 4, true);
    ASSERT_EQ(aggregate.Points.size(), 2u);
    const TPointStatistics& first = aggregate.Points[0];
    EXPECT_EQ(first.Numbers[2], "10");
    EXPECT_EQ(first.Runs, 4u);
    const TStatistic& flow = first.Figures[0];
    EXPECT_EQ(flow.Count, 4u);
    EXPECT_DOUBLE_EQ(flow.Mean, 2.5);
    // The squared deviations from 2.5 are 2.25, 0.25, 0.25 and 2.25, which make 5, divided by n -
    // 1 = 3.
    EXPECT_DOUBLE_EQ(flow.Sd, std::sqrt(5.0 / 3.0));
    // Quantile times spread over the root of the count: four runs leave 3 degrees of freedom, and
    // the root of 4 is the 2.0.
    const double half = 3.182446305284263 * std::sqrt(5.0 / 3.0) / 2.0;
    EXPECT_NEAR(flow.Low, 2.5 - half, 1e-12);
    EXPECT_NEAR(flow.High, 2.5 + half, 1e-12);
    // Count goes by figure and Runs by point: the run without "maybe" is still one of the four
    // runs.
    EXPECT_EQ(first.Figures[1].Count, 3u);
    EXPECT_EQ(first.Figures[1].Sd, 0.0);
    EXPECT_EQ(first.Figures[1].Low, 7.0);

    // One run: a mean, no spread; no run with the figure: nothing.
    const TPointStatistics& second = aggregate.Points[1];
    EXPECT_EQ(second.Figures[0].Mean, -3.5);
    // One value leaves no degree of freedom, so the spread is NaN and not 0, which would claim
    // certainty.
    EXPECT_TRUE(std::isnan(second.Figures[0].Sd));
    EXPECT_EQ(second.Figures[1].Count, 0u);

    const std::string csv = AggregateCsv(aggregate);
    const std::string header = "point,min_speed,max_speed,turn,min_interval,min_group,runs,flow_n,flow_mean,flow_sd,"
                               "flow_ci95_low,flow_ci95_high,maybe_n,maybe_mean,maybe_sd,maybe_ci95_low,"
                               "maybe_ci95_high\n";
    ASSERT_EQ(csv.substr(0, header.size()), header);
    // Spread and bounds that do not exist are empty fields, never "nan"; the count is written even
    // when it is 0.
    EXPECT_NE(csv.find("\n1,10,100,20,14,3,1,1,-3.5,,,,0,,,,\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n0,10,100,10,14,3,4,4,2.5,1.2909944487358056,"), std::string::npos) << csv;
    const std::string tidy = AggregateLongCsv(aggregate);
    EXPECT_EQ(tidy.substr(0, tidy.find('\n')),
              "point,min_speed,max_speed,turn,min_interval,min_group,metric,n,mean,sd,ci95_low,ci95_high");
    EXPECT_NE(tidy.find("\n1,10,100,20,14,3,maybe,0,,,,\n"), std::string::npos) << tidy;
    // The header, then one line for each figure of each point: 1 + 2 * 2.
    EXPECT_EQ(std::count(tidy.begin(), tidy.end(), '\n'), 5);
}

TEST(AggregateTest, EqualValuesHaveTheirOwnMeanAndNoSpread)
{
    TRunsTable runs{{{}, {"speed"}}, {}, {}};
    for (std::uint32_t seed = 0; seed < 3; ++seed)
        runs.Rows.push_back(Row(seed, "0", seed, {Number("99.97255245750496")}));
    // Adding a value three times and dividing by three can miss it in the last digit. The
    // comparisons are therefore exact, and the bounds must fall on the mean.
    const TStatistic s = Aggregate(runs, 3).Points.at(0).Figures.at(0);
    EXPECT_EQ(s.Mean, 99.97255245750496);
    EXPECT_EQ(s.Sd, 0.0);
    EXPECT_EQ(s.Low, s.Mean);
    EXPECT_EQ(s.High, s.Mean);
}

// Figures whose sum depends on the order they are added in: three points
// of eight seeds.
TRunsTable Sweep()
{
    // The flag of the third setting, turn, adds a turn_text column to the layout.
    TRunsTable runs{{{false, false, true, false, false}, {"flow", "other"}}, {}, {}};
    // Doubles near 1e16 lie 2 apart, so 0.1 + 1e16 - 1e16 gives 0 while 1e16 - 1e16 + 0.1 gives
    // 0.1. A plain sum in the order of arrival would differ from one shuffle to the next.
    const char* values[] = {"0.1", "1e16", "0.2", "-1e16", "0.3", "3.3333333333333335", "7", "1e-300"};
    std::uint64_t run = 0;
    for (const char* turn : {"0", "12.5", "25"})
        for (std::uint32_t seed = 0; seed < 8; ++seed) {
            // 3 and 8 share no factor, so the eight seeds of a point take each value once. The
            // first character of turn shifts the start: '0', '1' and '2' are 48, 49 and 50, which
            // leave 0, 1 and 2, so the points hold the same values in different orders.
            TRunRow row = Row(run++, turn, seed, {Number(values[(seed * 3 + turn[0]) % 8]), Number("1")});
            row.Settings[2] = std::string(turn) + " %";
            runs.Rows.push_back(row);
        }
    return runs;
}

// Takes rows by their position in the table, end excluded, not by their run number; the two differ
// once a table is shuffled. The identity stays that of the whole sweep even when a shard is
// written.
std::string Csv(const TRunsTable& runs, std::uint64_t begin, std::uint64_t end,
                const TSweepIdentity& identity = Identity(24, 8))
{
    std::string csv = RunsCsvHeader(runs.Layout);
    for (std::uint64_t i = begin; i < end; ++i)
        csv += RunsCsvLine(runs.Layout, identity, runs.Rows[i]);
    return csv;
}

// The folder is deleted together with this object, so the paths it hands out are good only while
// it lives.
struct TFiles {
    QTemporaryDir Dir;
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = Dir.filePath(QString::fromStdString(name)).toStdString();
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the path is returned. Binary mode keeps line ends as given, and a name used again
        // replaces the earlier file.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST(AggregateTest, ShardsInAnyOrderOfFilesAndRowsAggregateExactlyAsTheWhole)
{
    const TRunsTable whole = Sweep();
    TFiles files;
    const std::string wholePath = files.Write("whole.csv", Csv(whole, 0, whole.Rows.size()));
    const std::string expected = AggregateCsv(MergeRunsFiles({wholePath}, false).Aggregate);
    // The one link between the files and the table in memory; the comparisons below are then made
    // with expected alone.
    EXPECT_EQ(expected, AggregateCsv(Aggregate(whole, 8)));
    std::mt19937 shuffle(7);
    // 5 does not divide 24 and cuts through points, while 24 makes every run a file of its own.
    for (std::uint64_t n : {2u, 3u, 5u, 24u}) {
        std::vector<std::string> paths;
        std::string joined;
        for (std::uint64_t k = 1; k <= n; ++k) {
            const TRunRange range = ShardRange(whole.Rows.size(), {k, n});
            const std::string shard = Csv(whole, range.Begin, range.End);
            joined += shard;
            paths.push_back(files.Write("shard-" + std::to_string(k) + "-" + std::to_string(n) + ".csv", shard));
        }
        EXPECT_EQ(AggregateCsv(MergeRunsFiles(paths, false).Aggregate), expected) << n << " shard files";
        std::reverse(paths.begin(), paths.end());
        EXPECT_EQ(AggregateCsv(MergeRunsFiles(paths, false).Aggregate), expected) << n << " shards reversed";
        std::shuffle(paths.begin(), paths.end(), shuffle);
        EXPECT_EQ(AggregateCsv(MergeRunsFiles(paths, false).Aggregate), expected) << n << " shards shuffled";
        // Shards joined this way carry a header in front of each part, so equal headers in the
        // middle of a file have to be accepted.
        const std::string cat = files.Write("cat.csv", joined);
        EXPECT_EQ(AggregateCsv(MergeRunsFiles({cat}, false).Aggregate), expected) << n << " shards, cat";
    }
    // The rows in any order, and a header-only shard among them.
    TRunsTable shuffled = whole;
    std::shuffle(shuffled.Rows.begin(), shuffled.Rows.end(), shuffle);
    const std::string empty = files.Write("empty.csv", RunsCsvHeader(whole.Layout));
    EXPECT_EQ(AggregateCsv(MergeRunsFiles({files.Write("shuffled.csv", Csv(shuffled, 0, 24)), empty}, false).Aggregate),
              expected);
    // The typed text of turn goes beside its number.
    EXPECT_EQ(expected.substr(0, expected.find(",runs")),
              "point,min_speed,max_speed,turn,min_interval,min_group,turn_text");
    EXPECT_NE(expected.find("\n1,10,100,12.5,14,3,12.5 %,8,"), std::string::npos) << expected;
}

TEST(RunsTableTest, RowsReadBackAsWrittenQuotedOrNot)
{
    const TRunsTable whole = Sweep();
    const TRunsTable read = ParseRunsCsv(Csv(whole, 0, whole.Rows.size()), "runs.csv");
    EXPECT_EQ(read.Layout, whole.Layout);
    EXPECT_EQ(read.Rows, whole.Rows);
    // Sweep leaves the identities of its table empty, so they are checked apart. They run parallel
    // to the rows: 23 is the last of the 24.
    EXPECT_EQ(read.Identities.at(23), Identity(24, 8));
    TRunRow row = Row(4, "1", 4, {Number("123"), Null()});
    const TRunsLayout layout{{}, {"a", "b"}};
    const std::string line = RunsCsvLine(layout, Identity(8, 2), row);
    // The two commas after 123 enclose the missing figure "b".
    EXPECT_EQ(line, "00112233aabbccdd,4,10,100,1,14,3,4,3594740668,123,,50,500,408,0,8,2,1.0\n");
    EXPECT_EQ(ParseRunsCsv(RunsCsvHeader(layout) + line, "x").Rows.at(0), row);
    // Every field quoted (Python's csv.QUOTE_ALL), a byte-order mark and
    // "\r\n" line ends read the same.
    std::string quoted = "\xEF\xBB\xBF";
    for (const std::string& text : {RunsCsvHeader(layout), line}) {
        std::string out = "\"";
        // The closing "\n" is cut off and put back as "\r\n" behind the last quote. Turning every
        // comma into "," works because no field here contains one: a,b becomes "a","b".
        for (char c : text.substr(0, text.size() - 1))
            out += c == ',' ? std::string("\",\"") : std::string(1, c);
        quoted += out + "\"\r\n";
    }
    EXPECT_EQ(ParseRunsCsv(quoted, "quoted.csv").Rows.at(0), row);
}

TEST(RunsTableTest, ErrorsNameTheFileLineAndColumn)
{
    const TRunsLayout layout{{}, {"flow"}};
    const std::string header = RunsCsvHeader(layout);
    // A valid row up to its first figure, and tail is what follows the figure: 9 fields, 1 figure
    // and 7 more make the 17 of the header.
    const std::string row = "00112233aabbccdd,1,10,100,15,14,3,1,2710642921,";
    // The same columns, but with a figure that must be a whole number.
    const std::string counts = RunsCsvHeader({{}, {"cars_entered"}});
    const std::string tail = ",50,500,408,0,8,2,1.0\n";
    // A text, and how its error must begin. The rows with 'x' as max_speed and '-1' as seed have a
    // wrong start as well, yet the column further left is the one expected to be named.
    const std::pair<std::string, std::string> cases[] = {
        {"", "f.csv: empty, not a runs file"},
        {"tick,slot\n1,2\n", "f.csv: line 1: not the header of a runs file"},
        {header + row + "5" + tail + row + "5\n", "f.csv: line 3: 10 fields where the header has 17"},
        {header + row + "5x" + tail, "f.csv: line 2, column 10 (flow): '5x' is not a finite number"},
        {header + row + "nan" + tail, "f.csv: line 2, column 10 (flow): 'nan' is not a finite number"},
        {header + row + "inf" + tail, "f.csv: line 2, column 10 (flow): 'inf' is not a finite number"},
        {header + row + "1e308" + tail, "f.csv: line 2, column 10 (flow): '1e308' is not a finite number"},
        {header + "00112233aabbccdd,1,10,100,15,14,3,1,3,5" + tail,
         "f.csv: line 2, column 9 (start): '3' is not the generator start of seed 1 (2710642921)"},
        {counts + row + "180.5" + tail,
         "f.csv: line 2, column 10 (cars_entered): '180.5' is not a count (a whole number, 0 or more)"},
        {counts + row + "-1" + tail,
         "f.csv: line 2, column 10 (cars_entered): '-1' is not a count (a whole number, 0 or more)"},
        {counts + row + "1e3" + tail,
         "f.csv: line 2, column 10 (cars_entered): '1e3' is not a count (a whole number, 0 or more)"},
        {header + "00112233aabbccdd,1,10,x,15,14,3,1,3,5" + tail,
         "f.csv: line 2, column 4 (max_speed): 'x' is not a finite number"},
        {header + "00112233aabbccdd,1,10,100,15,14,3,-1,3,5" + tail,
         "f.csv: line 2, column 8 (seed): '-1' is not a seed"},
        {header + "00112233aabbccdd,9,10,100,15,14,3,1,2710642921,5" + tail,
         "f.csv: line 2, column 2 (run): '9' is not a run of a sweep of 8 runs"},
        {header + row + "\"5\n", "f.csv: line 2: not a well-formed CSV record"},
        {header + row + "5\"" + tail, "f.csv: line 2: not a well-formed CSV record"},
        {header + row + "5" + tail + "sweep,run,more\n",
         "f.csv: line 3: a header whose columns differ from those of line 1"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseRunsCsv(text, "f.csv");
            ADD_FAILURE() << text << " was read";
        } catch (const EExperimentError& error) {
            // rfind from position 0 can match at the start only, so the message may go on after
            // the expected part.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what() << "\nexpected " << message;
        }
    }
}

// Turns the outcome into a string, so that a merge which should have failed shows up as "(merged)"
// in the comparison. Other kinds of exception pass through and fail the test.
std::string MergeError(const std::vector<std::string>& paths, bool partial = false)
{
    try {
        MergeRunsFiles(paths, partial);
    } catch (const EExperimentError& error) {
        return error.what();
    }
    return "(merged)";
}

TEST(RunsMergeTest, MissingDuplicatedAndForeignRunsAreNamed)
{
    const TRunsTable whole = Sweep();
    TFiles files;
    // The files are cut along the points: a holds runs 0 to 7, b 8 to 15 and c 16 to 23.
    const std::string a = files.Write("a.csv", Csv(whole, 0, 8));
    const std::string b = files.Write("b.csv", Csv(whole, 8, 16));
    const std::string c = files.Write("c.csv", Csv(whole, 16, 24));
    EXPECT_EQ(MergeError({a, c}), "the sweep is incomplete: 8 of 24 runs missing (runs 8..15); run the shards that "
                                  "hold them, or aggregate what is there with --allow-partial");
    EXPECT_EQ(MergeError({a}), "the sweep is incomplete: 16 of 24 runs missing (runs 8..23); run the shards that "
                               "hold them, or aggregate what is there with --allow-partial");
    const TMergedRuns partial = MergeRunsFiles({a, c}, true);
    EXPECT_EQ(partial.Missing, "8 of 24 runs missing (runs 8..15)");
    EXPECT_EQ(partial.Present, 16u);
    EXPECT_EQ(partial.Aggregate.Points.size(), 2u);
    // A point keeps its place in the grid when one before it is missing: the second point found is
    // number 2, not 1.
    EXPECT_EQ(partial.Aggregate.Points[1].Point, 2u);
    // All 8 runs of b are counted, but the first three are spelled out and the rest shortened to
    // dots.
    EXPECT_EQ(MergeError({a, b, c, b}), "8 runs are there twice (run 8 in " + b + " and " + b + "; run 9 in " + b
                                            + " and " + b + "; run 10 in " + b + " and " + b
                                            + "; ...): a runs file given twice, or shards that overlap");
    TSweepIdentity other = Identity(24, 8);
    other.TickMs = 100;
    const std::string d = files.Write("d.csv", Csv(whole, 8, 16, other));
    EXPECT_EQ(MergeError({a, d, c}),
              "runs of two sweeps: " + d + ": line 2: tick_ms is 50 in " + a + " and 100 in " + d);
    other = Identity(24, 8);
    other.Sweep = "ffffffffffffffff";
    const std::string e = files.Write("e.csv", Csv(whole, 8, 16, other));
    EXPECT_NE(MergeError({a, e, c}).find("sweep is 00112233aabbccdd in " + a + " and ffffffffffffffff in " + e),
              std::string::npos);
    TRunsTable wider = whole;
    wider.Layout.Keys.push_back("more");
    // A row holds one value for each key of the layout, so the new column needs a value in every
    // row.
    for (TRunRow& row : wider.Rows)
        row.Values.push_back(Number("1"));
    const std::string f = files.Write("f.csv", Csv(wider, 8, 16));
    // Sweep and run, five settings, turn_text, seed, start and two figures fill 12 columns, so the
    // extra figure stands 13th, where a has tick_ms.
    EXPECT_EQ(MergeError({a, f, c}),
              "the runs files differ in their columns: column 13 is 'tick_ms' in " + a + " and 'more' in " + f);
    EXPECT_EQ(RunStretches({1, 2, 3, 7, 9, 10}), "1..3, 7 and 9..10");
    // Seven single runs make seven stretches; with a limit of 3, four are left to be counted.
    EXPECT_EQ(RunStretches({1, 3, 5, 7, 9, 11, 13}, 3), "1, 3, 5 and 4 more stretches");
}

// A row that does not fit the runs of its sweep read before it: settings
// that are not those of its point, a seed that is not that of its place in
// every point; two sweeps that differ only in what the hash covers are told
// apart by the ticks their rows count.
TEST(RunsMergeTest, RowsThatDisagreeWithTheirRunIndexAreRefused)
{
    const TRunsTable whole = Sweep();
    struct TCase {
        const char* Name;
        void (*Edit)(TRunRow& row);  // applied to run 9
        std::string Message;         // after "b.csv: line 3, "
    };
    const TCase cases[] = {
        {"turn", [](TRunRow& r) { r.Numbers[2] = "13"; },
         "column 5 (turn): run 9 has turn 13, where run 8 of the same settings point (runs 8..15) has 12.5"},
        {"turn_text", [](TRunRow& r) { r.Settings[2] = "13 %"; },
         "column 8 (turn_text): run 9 has turn_text 13 %, where run 8 of the same settings point (runs 8..15) has "
         "12.5 %"},
        {"seed",
         [](TRunRow& r) {
             r.Seed = 5;
             // The start has to follow the seed, or the reader would refuse the row for its start
             // before the merge could compare seeds.
             r.Start = SeedStart(5);
         },
         "column 9 (seed): run 9 has seed 5, where run 1, in the same place of another settings point, has seed 1"},
    };
    for (const TCase& c : cases) {
        TRunsTable edited = whole;
        c.Edit(edited.Rows[9]);
        TFiles files;
        const std::string a = files.Write("a.csv", Csv(edited, 0, 8));
        const std::string b = files.Write("b.csv", Csv(edited, 8, 24));
        EXPECT_EQ(MergeError({a, b}), b + ": line 3, " + c.Message) << c.Name;
    }

    TRunsTable counted{{{}, {"ticks"}}, {}, {}};
    counted.Rows.push_back(Row(0, "10", 0, {Number("100")}));
    TRunsTable longer = counted;
    longer.Rows[0].Values[0] = Number("101");
    TSweepIdentity other = Identity(1, 1);
    other.Sweep = "ffffffffffffffff";
    TFiles files;
    const std::string a = files.Write("a.csv", Csv(counted, 0, 1, Identity(1, 1)));
    const std::string b = files.Write("b.csv", Csv(longer, 0, 1, other));
    // The sweep hashes differ here too, but the tick counts are what the message is expected to
    // name.
    EXPECT_EQ(MergeError({a, b}), "runs of two sweeps: " + b + ": line 2: ticks is 100 in " + a + " and 101 in " + b);
}

// A point of more than exactSeeds seeds is taken as its runs come: the same
// mean, bit for bit, when they come in grid order, and the spread of the two
// passes to about the last digit, on values far from 0 with a small spread.
TEST(AggregateTest, ARunningPointGivesTheTwoPassFigures)
{
    const TRunsLayout layout{{}, {"flow", "sometimes"}};
    std::mt19937_64 random(7);
    // The values lie near 1e9, so their squares are near 1e18, where doubles are more than 100
    // apart. A spread of 1e-3 taken from a sum of squares would drown in the rounding.
    std::normal_distribution<double> noise(0.0, 1e-3);
    std::vector<TRunRow> rows;
    constexpr std::uint32_t Seeds = 20000;
    for (std::uint32_t seed = 0; seed < Seeds; ++seed)
        rows.push_back(Row(seed, "10", seed,
                           {Number(std::to_string(1e9 + noise(random))),
                            seed % 3 == 0 ? Null() : Number(std::to_string(seed % 7))}));
    // Adds the same rows in the same order; only the limit that chooses between the exact and the
    // running way changes.
    const auto aggregate = [&](std::uint64_t exactSeeds) {
        TAggregator aggregator(layout, Seeds, {}, {}, 0, exactSeeds);
        for (const TRunRow& row : rows)
            aggregator.Add(row);
        return aggregator.Finish();
    };
    const TAggregate exact = aggregate(Seeds);
    // One seed fewer than the point has, so the limit is just passed; above, with a limit equal to
    // the count, it is not.
    const TAggregate running = aggregate(Seeds - 1);
    ASSERT_EQ(running.Points.size(), 1u);
    for (std::size_t k = 0; k < 2; ++k) {
        const TStatistic& e = exact.Points[0].Figures[k];
        const TStatistic& r = running.Points[0].Figures[k];
        EXPECT_EQ(r.Count, e.Count) << k;
        EXPECT_EQ(r.Mean, e.Mean) << k;
        EXPECT_NEAR(r.Sd, e.Sd, e.Sd * 1e-12) << k;
        // The first term allows for rounding at the size of the bound, about 1e-6 near 1e9, where
        // neighbouring doubles are 1.2e-7 apart. The second allows for the error of the spread.
        EXPECT_NEAR(r.Low, e.Low, std::fabs(e.Low) * 1e-15 + e.Sd * 1e-12) << k;
    }
    // Equal values: their own mean, no spread, either way.
    std::vector<TRunRow> equal;
    for (std::uint32_t seed = 0; seed < 3; ++seed)
        equal.push_back(Row(seed, "10", seed, {Number("0.1"), Number("0.1")}));
    // A limit of 0 forces the running way even for three seeds. Summed plainly, 0.1 three times
    // over 3 gives 0.10000000000000002, so the exact comparison below is a real test.
    TAggregator aggregator(layout, 3, {}, {}, 0, 0);
    for (const TRunRow& row : equal)
        aggregator.Add(row);
    const TStatistic s = aggregator.Finish().Points.at(0).Figures.at(0);
    EXPECT_EQ(s.Mean, 0.1);
    EXPECT_EQ(s.Sd, 0.0);
}

TEST(RunsMergeTest, FoldersAndListsNameTheirFiles)
{
    const TRunsTable whole = Sweep();
    TFiles files;
    QDir(files.Dir.path()).mkdir("shards");
    // Written before a.csv and holding the later runs, so that the order checked below comes from
    // the names. The cut at run 12 goes through the middle of the second point.
    files.Write("shards/b.csv", Csv(whole, 12, 24));
    files.Write("shards/a.csv", Csv(whole, 0, 12));
    files.Write("shards/notes.txt", "not a runs file");
    const std::string folder = files.Dir.filePath("shards").toStdString();
    const std::vector<std::string> sources = RunsSources({folder});
    // notes.txt is left out; sources is indexed next, hence the ASSERT.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(sources[0].ends_with("a.csv"));
    EXPECT_EQ(AggregateCsv(MergeRunsFiles(sources, false).Aggregate), AggregateCsv(Aggregate(whole, 8)));
    QDir(files.Dir.path()).mkdir("none");
    try {
        RunsSources({files.Dir.filePath("none").toStdString()});
        ADD_FAILURE();
    } catch (const EExperimentError& error) {
        EXPECT_NE(std::string(error.what()).find("is a folder without runs files"), std::string::npos);
    }
    // The reverse of the folder's order, with a blank line and a "\r\n" end: the list's own order
    // must survive, and neither the blank line nor the "\r" may end up in a path.
    const std::string list = files.Write("list.txt", sources[1] + "\n\n" + sources[0] + "\r\n");
    EXPECT_EQ(ReadRunsList(list), (std::vector<std::string>{sources[1], sources[0]}));
    // A list that names no file is an error, like the folder without runs files above.
    EXPECT_THROW(ReadRunsList(files.Write("empty.txt", "\n")), EExperimentError);
}

}  // namespace
}  // namespace junction::experiment
