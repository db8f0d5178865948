/*
 * Checks the path that output takes, from one quoted CSV field up to a finished file. Fields and
 * numbers pass through a TOutputBuffer into a sink, so the buffer tests flush before they look at
 * the sink's text. That text is compared with a result reached another way: std::to_string, strtod
 * or the ParseCsv helper. The file tests write to the sink of a TOutputFile directly and look at
 * the directory before and after Commit, the step that makes a regular file appear under its name.
 */
#include "sim/outputs/CsvWriters.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/OutputFile.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace junction::sim {
namespace {

using test::ParseCsv;
using test::TScratchDir;

std::string CsvField(std::string_view text)
{
    TStringSink sink;
    TOutputBuffer out(sink);
    PutCsvField(out, text);
    out.Flush();
    return sink.Text;
}

TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt)
{
    // A comma, a quote, a line feed or a carriage return brings quotes, while spaces and
    // apostrophes do not. Each inner quote is doubled: say "hi" has 8 characters and becomes 12,
    // two for the outer pair and two for the doubling.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"100 km/h", "100 km/h"},
        {"", ""},
        {"'x' is not a valid integer value.", "'x' is not a valid integer value."},
        {"1,5", "\"1,5\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, field] : cases) {
        EXPECT_EQ(CsvField(text), field) << text;
        // The empty text becomes a bare line end here, which must still parse as a row with one
        // empty field; at() throws if the row or field is absent.
        EXPECT_EQ(ParseCsv(CsvField(text) + "\n").at(0).at(0), text) << "reads back";
    }
}

TEST(DisplaysTest, TypedCommaAndQuoteReadBackFromTheErrorColumn)
{
    const auto output = test::RunInMemory(test::Options({"--ticks", "6", "--set", "5:min-group=1,\"2"}));
    const auto rows = ParseCsv(output.Displays);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (test::TCsvRow{"tick", "car_number", "red_car_speed", "cars_per_hour", "error"}));
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 5u);
    // Row 0 is the header, so rows[5] is tick 5, the tick before the colon in the option. The
    // error belongs to that tick alone: tick 6 has an empty field again.
    EXPECT_EQ(rows[5], (test::TCsvRow{"5", "2", "100 km/h", "0", "'1,\"2' is not a valid integer value."}));
    EXPECT_EQ(rows[6][4], "");
    // The raw text is searched as well, because a writer and a parser that shared a mistake would
    // still agree on the parsed rows.
    EXPECT_NE(output.Displays.find("\"'1,\"\"2' is not a valid integer value.\""), std::string::npos);
}

TEST(OutputBufferTest, KeepsOrderAcrossManyBlocks)
{
    // Enough to fill the buffer many times, with fields that straddle its end.
    TStringSink sink;
    std::string expected;
    {
        TOutputBuffer out(sink);
        const std::string word(1000, 'w');
        for (int i = 0; i < 20000; ++i) {
            out.PutInt(i - 10000);
            expected += std::to_string(i - 10000);
            out.Put(',');
            expected += ',';
            if (i % 97 == 0) {
                out.Put(word);
                expected += word;
            }
            // Twenty digits, the longest decimal an unsigned 64-bit value can have.
            out.PutInt(std::numeric_limits<std::uint64_t>::max());
            expected += std::to_string(std::numeric_limits<std::uint64_t>::max());
            out.Put('\n');
            expected += '\n';
        }
        out.Flush();
    }
    // Guards the premise of the test: should Capacity grow beyond a quarter of this text, the loop
    // would no longer cross the buffer's end often enough.
    EXPECT_GT(sink.Text.size(), 4 * TOutputBuffer::Capacity);
    EXPECT_EQ(sink.Text, expected);
}

TEST(OutputBufferTest, DoublesAreShortestAndReadBackExactly)
{
    // 0.1 + 0.2 needs all 17 digits because 0.3 names a different double, and a negative zero
    // keeps its sign.
    const std::pair<double, std::string_view> shortest[] = {
        {5.0, "5"}, {0.3, "0.3"}, {-0.0, "-0"}, {0.1 + 0.2, "0.30000000000000004"}, {1e21, "1e+21"},
    };
    for (const auto& [value, text] : shortest) {
        TStringSink sink;
        TOutputBuffer out(sink);
        out.PutDouble(value);
        out.Flush();
        EXPECT_EQ(sink.Text, text);
    }
    const double awkward[] = {
        2.218503541652344,  5e-324,   2.2250738585072014e-308, 1.7976931348623157e308, -123456.789e-3,
        0.5850000000000001, 1.0 / 3.0};
    for (double value : awkward) {
        TStringSink sink;
        TOutputBuffer out(sink);
        out.PutDouble(value);
        out.Flush();
        // Bits are compared since == would let a negative zero pass for a positive one.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(sink.Text.c_str(), nullptr)),
                  std::bit_cast<std::uint64_t>(value))
            << sink.Text;
    }
}

TEST(OutputFileTest, AppearsOnlyWhenCommitted)
{
    TScratchDir dir;
    const auto target = dir.Path() / "trace.csv";
    {
        TOutputFile file(target.string(), stdout);
        file.Sink().Write("abc\n", 4);
        file.Sink().Flush();
        EXPECT_FALSE(std::filesystem::exists(target)) << "visible before it is complete";
        file.Commit();
    }
    EXPECT_EQ(test::ReadFile(target), "abc\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"trace.csv"});

    // A run that is abandoned leaves the earlier file as it was, and no temporary.
    {
        // Commit is not called, so the end of this scope has to discard what was written.
        TOutputFile file(target.string(), stdout);
        file.Sink().Write("half", 4);
        file.Sink().Flush();
    }
    EXPECT_EQ(test::ReadFile(target), "abc\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"trace.csv"});
}

TEST(OutputFileTest, RefusesWhatCannotBeWritten)
{
    TScratchDir dir;
    const std::string missingDir = (dir.Path() / "no-such-dir" / "trace.csv").string();
    const std::string aDirectory = dir.Path().string();
    for (const std::string& path : {missingDir, aDirectory}) {
        try {
            TOutputFile file(path, stdout);
            // Reached only when the constructor did not throw.
            FAIL() << "opened " << path;
        } catch (const EOutputError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(dir.Names().empty());
}

TEST(OutputFileTest, WritesAnExistingNonRegularFileInPlace)
{
    // A pipe stands for devices such as /dev/null: renaming a temporary over
    // it would replace it with a regular file.
    TScratchDir dir;
    const auto fifo = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // O_NONBLOCK lets the reading end open with no writer present. It has to be open before the
    // TOutputFile, since opening a pipe for writing would otherwise wait for a reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    {
        TOutputFile file(fifo.string(), stdout);
        file.Sink().Write("x\n", 2);
        file.Commit();
    }
    // Zeroed and longer than the two bytes expected, so the text is terminated for the comparison
    // below.
    char received[8] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), 2);
    EXPECT_STREQ(received, "x\n");
    ::close(reader);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"pipe"});
}

}  // namespace
}  // namespace junction::sim
