#include "experiment/RunsTable.h"

#include "experiment/Csv.h"
#include "experiment/ExperimentError.h"
#include "experiment/Seeds.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

namespace junction::experiment {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The columns after the figures, in order.
constexpr std::array<const char*, 7> IdentityColumns = {"tick_ms",    "width",       "height", "clock_start",
                                                        "sweep_runs", "sweep_seeds", "version"};

// Beyond this a number is no figure of a run, and its square would not sum
// finitely over a sweep's seeds.
constexpr double LargestFigure = 1e150;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The first character must be a digit, which rules out a sign, a space and an empty text. The
// whole text must be used up and fit T: 4294967296 fails for a 32-bit value. On failure value may
// still have changed, as "12x" stores 12 before the rest is refused.
template <typename T>
bool ParseInteger(const std::string& text, T& value)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// from_chars takes a decimal point whatever the locale. It also accepts "inf" and "nan", which the
// finite test turns away. At the limit a square is 1e300, which leaves room to sum about 1e8 of
// them in a double.
std::optional<double> ParseFigure(const std::string& text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || std::fabs(value) > LargestFigure)
        return std::nullopt;
    return value;
}

std::string TextColumn(std::size_t setting) { return std::string(SettingKey(setting)) + "_text"; }

}  // namespace

// Decides which figures the reader holds to whole numbers of 0 or more. "cars_per_hour" shares the
// prefix of the counts but is left out, so it need only be a finite number.
bool IsCountKey(std::string_view key)
{
    if (key == "ticks" || key.starts_with("failed_") || key.ends_with("_passages"))
        return true;
    return key.starts_with("cars_") && key != "cars_per_hour";
}

// The order must be that of IdentityColumns: the header takes its names from there, while
// RunsCsvLine takes the values from here. The sweep itself is missing because it is the first
// column of the file, not one of the last.
std::vector<std::pair<std::string, std::string>> IdentityItems(const TSweepIdentity& identity)
{
    return {{"tick_ms", std::to_string(identity.TickMs)},
            {"width", std::to_string(identity.Width)},
            {"height", std::to_string(identity.Height)},
            {"clock_start", std::to_string(identity.ClockStart)},
            {"sweep_runs", std::to_string(identity.Runs)},
            {"sweep_seeds", std::to_string(identity.Seeds)},
            {"version", identity.Version}};
}

// Text columns appear only for the settings the layout marks, and each one moves the seed and all
// that follows one place to the right. With the five settings of a header and no text column, the
// seed is column 8; with one, column 9.
std::vector<std::string> RunsColumns(const TRunsLayout& layout)
{
    std::vector<std::string> columns{"sweep", "run"};
    for (std::size_t i = 0; i < SettingCount; ++i)
        columns.emplace_back(SettingKey(i));
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (layout.TextColumns[i])
            columns.push_back(TextColumn(i));
    columns.emplace_back("seed");
    columns.emplace_back("start");
    columns.insert(columns.end(), layout.Keys.begin(), layout.Keys.end());
    columns.insert(columns.end(), IdentityColumns.begin(), IdentityColumns.end());
    return columns;
}

std::string RunsCsvHeader(const TRunsLayout& layout)
{
    std::string line;
    for (const std::string& column : RunsColumns(layout)) {
        if (!line.empty())
            line += ',';
        line += CsvField(column);
    }
    return line + '\n';
}

// The row must have as many values as the layout has keys, or the identity's columns would shift
// against the header.
std::string RunsCsvLine(const TRunsLayout& layout, const TSweepIdentity& identity, const TRunRow& row)
{
    std::string line = identity.Sweep + ',' + std::to_string(row.Run);
    for (const std::string& number : row.Numbers)
        line += ',' + number;
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (layout.TextColumns[i])
            line += ',' + CsvField(row.Settings[i]);
    line += ',' + std::to_string(row.Seed) + ',' + std::to_string(row.Start);
    for (const TRunValue& value : row.Values) {
        line += ',';
        // A value of neither kind leaves the field empty, and Next reads an empty field back as
        // such a value.
        if (value.Kind == TRunValue::TKind::Number)
            line += value.Text;
        else if (value.Kind == TRunValue::TKind::Text)
            line += CsvField(value.Text, true);
    }
    for (const auto& item : IdentityItems(identity))
        line += ',' + CsvField(item.second);
    return line + '\n';
}

// Works out the layout from the header alone: which settings have a text column, and which keys
// stand between the start and the identity. A stream without a header throws, so a constructed
// reader has its columns.
TRunsReader::TRunsReader(std::istream& input, std::string name) : Input(input), FileName(std::move(name))
{
    std::vector<std::string> fields;
    std::string text;
    if (!ReadRecord(fields, text))
        throw EExperimentError(FileName + ": empty, not a runs file");
    Columns = fields;
    // The fixed columns, then SETTING_text columns, seed and start, the keys,
    // and the identity's columns at the end.
    std::size_t i = 2 + SettingCount;
    // The smallest header has no text column and no keys; a shorter one is refused before its
    // columns are indexed.
    bool shape = Columns.size() >= i + 2 + IdentityColumns.size();
    for (std::size_t s = 0; shape && s < SettingCount; ++s)
        if (Columns[i] == TextColumn(s)) {
            // Text columns are expected in the order of the settings. One out of order is not
            // matched here and makes the comparison below fail.
            FileLayout.TextColumns[s] = true;
            ++i;
        }
    // Tested again because i has moved past the text columns. With 20 columns, five settings and
    // one text column, i is 8, the seed and start are at 8 and 9, and the keys are at 10 to 12, as
    // the last 7 are the identity's.
    if (shape && Columns.size() >= i + 2 + IdentityColumns.size()) {
        for (std::size_t k = i + 2; k < Columns.size() - IdentityColumns.size(); ++k)
            FileLayout.Keys.push_back(Columns[k]);
    }
    // The columns skipped so far, such as the settings, seed and start, are checked here: the list
    // rebuilt from the layout must equal the header name by name.
    if (!shape || RunsColumns(FileLayout) != Columns)
        throw EExperimentError(FileName
                               + ": line 1: not the header of a runs file (sweep,run,min_speed,max_speed,turn,"
                                 "min_interval,min_group,seed,start, the figures' keys, tick_ms,width,height,"
                                 "clock_start,sweep_runs,sweep_seeds,version)");
}

// Reads one CSV record, which may span several lines when a quoted field holds line breaks.
// Returns false at the end of the input, and for a torn last record when DropTorn is set.
bool TRunsReader::ReadRecord(std::vector<std::string>& fields, std::string& text)
{
    text.clear();
    std::string line;
    std::size_t quotes = 0;
    RecordLine = NextLine;
    // A stream that cannot tell its position, such as a pipe, gives a negative value and leaves
    // RecordStart as it was.
    if (const auto at = Input.tellg(); at >= 0)
        RecordStart = static_cast<std::uint64_t>(at);
    bool complete = false;  // the record ends in a line feed
    while (std::getline(Input, line)) {
        ++NextLine;
        // getline reaches the end of the input only when it finds no line feed, so this tells a
        // finished line from a cut one.
        const bool newline = !Input.eof();
        quotes += static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
        text += line;
        // Added even when the input lacks it, so a blank line still gives a text that is not
        // empty, and an empty text can only mean the end.
        text += '\n';
        // Tested after each line, so that a quote left open does not gather the rest of a large
        // file into one record.
        if (text.size() > MaxRunsRecord)
            throw EExperimentError(FileName + ": line " + std::to_string(RecordLine) + ": a record of more than "
                                   + std::to_string(MaxRunsRecord) + " bytes, not a runs file");
        // An odd number of quotes means a quoted field is still open. A doubled quote inside a
        // field adds two and does not disturb this: a line with one quote is carried on until a
        // line brings the second.
        if (quotes % 2 == 0) {
            complete = newline;
            break;
        }
    }
    if (Input.bad())
        throw EExperimentError("cannot read " + FileName + ": " + std::strerror(errno));
    if (text.empty())
        return false;
    // RecordEnd is not moved, so it stays at the end of the last complete record.
    if (DropTorn && !complete) {
        Torn = true;
        return false;
    }
    if (complete)
        if (const auto at = Input.tellg(); at >= 0)
            RecordEnd = static_cast<std::uint64_t>(at);
    // A byte-order mark that an editor or a spreadsheet put before the header.
    if (RecordLine == 1 && text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    std::vector<TCsvRecord> records;
    std::size_t errorLine = 0;
    if (!ParseCsv(text, records, errorLine) || records.size() != 1)
        throw EExperimentError(FileName + ": line " + std::to_string(RecordLine + (errorLine > 0 ? errorLine - 1 : 0))
                               + ": not a well-formed CSV record");
    fields.clear();
    for (TCsvField& field : records.front().Fields)
        fields.push_back(std::move(field.Text));
    return true;
}

// Fills row and identity field by field, so after a throw they may hold part of the bad record.
// line is set only once the record has passed the checks.
bool TRunsReader::Next(TRunRow& row, TSweepIdentity& identity, std::string* line)
{
    std::vector<std::string> fields;
    std::string text;
    while (true) {
        if (!ReadRecord(fields, text))
            return false;
        // A blank line at the end of a file written by hand.
        if (fields.size() == 1 && fields.front().empty())
            continue;
        // A record equal to the header is skipped, so files with the same columns that were joined
        // end to end still read as one.
        if (fields != Columns)
            break;
    }
    const std::string where = FileName + ": line " + std::to_string(RecordLine) + ": ";
    // Tested before the number of fields, so that a joined file with other columns is named for
    // what it is.
    if (fields.size() >= 2 && fields[0] == "sweep" && fields[1] == "run")
        throw EExperimentError(where + "a header whose columns differ from those of line 1");
    if (fields.size() != Columns.size())
        throw EExperimentError(where + std::to_string(fields.size()) + " fields where the header has "
                               + std::to_string(Columns.size()));
    // Throws in each case, so the code after a call to it can rely on the value. column counts
    // from 0, the message from 1.
    const auto fail = [&](std::size_t column, const std::string& what) {
        throw EExperimentError(FileName + ": line " + std::to_string(RecordLine) + ", column "
                               + std::to_string(column + 1) + " (" + Columns[column] + "): " + Quoted(fields[column])
                               + " is not " + what);
    };
    // c walks the fields in the order of RunsColumns, so each step below must move it by just the
    // columns it reads.
    std::size_t c = 0;
    identity.Sweep = fields[c++];
    if (identity.Sweep.empty())
        fail(0, "a sweep's identity");
    if (!ParseInteger(fields[c], row.Run))
        fail(c, "a run's index");
    ++c;
    for (std::size_t s = 0; s < SettingCount; ++s, ++c) {
        if (!ParseFigure(fields[c]))
            fail(c, "a finite number");
        row.Numbers[s] = fields[c];
    }
    // Only a setting with a text column takes a field here; the others repeat their number, so
    // Settings is filled either way.
    for (std::size_t s = 0; s < SettingCount; ++s)
        row.Settings[s] = FileLayout.TextColumns[s] ? fields[c++] : row.Numbers[s];
    if (!ParseInteger(fields[c], row.Seed))
        fail(c, "a seed (0 to 4294967295)");
    ++c;
    if (!ParseInteger(fields[c], row.Start))
        fail(c, "a generator start (0 to 4294967295)");
    // The start follows from the seed, so a row in which only one of the two was changed is
    // caught.
    if (row.Start != SeedStart(row.Seed))
        fail(c, "the generator start of seed " + std::to_string(row.Seed) + " (" + std::to_string(SeedStart(row.Seed))
                    + ")");
    ++c;
    row.Values.clear();
    for (std::size_t k = 0; k < FileLayout.Keys.size(); ++k, ++c) {
        // An empty field is a figure that does not exist, not a zero. The loop's own step still
        // moves c on.
        if (fields[c].empty()) {
            row.Values.push_back({});
            continue;
        }
        if (!ParseFigure(fields[c]))
            fail(c, "a finite number (of magnitude up to 1e150) or empty");
        // Only the form is checked and the number is dropped. For a count, 3.5 and 1e3 pass as
        // figures and fail here.
        std::uint64_t count = 0;
        if (IsCountKey(FileLayout.Keys[k]) && !ParseInteger(fields[c], count))
            fail(c, "a count (a whole number, 0 or more)");
        row.Values.push_back({TRunValue::TKind::Number, fields[c]});
    }
    const auto integer = [&](auto& value, const char* what) {
        if (!ParseInteger(fields[c], value))
            fail(c, what);
        ++c;
    };
    integer(identity.TickMs, "a tick's length in ms");
    std::uint32_t size = 0;
    integer(size, "a width");
    identity.Width = static_cast<std::int32_t>(size);
    integer(size, "a height");
    identity.Height = static_cast<std::int32_t>(size);
    integer(identity.ClockStart, "a clock start");
    integer(identity.Runs, "a number of runs");
    integer(identity.Seeds, "a number of seeds");
    identity.Version = fields[c];
    // The zero tests come first because a remainder by 0 is undefined. 120 runs with 10 seeds make
    // 12 whole settings points; 125 runs are refused.
    if (identity.Runs == 0 || identity.Seeds == 0 || identity.Runs % identity.Seeds != 0)
        throw EExperimentError(where + "sweep_runs " + std::to_string(identity.Runs)
                               + " is not a multiple of sweep_seeds " + std::to_string(identity.Seeds));
    // Left to the end because sweep_runs is one of the last columns; the error still points at the
    // run's own column.
    if (row.Run >= identity.Runs)
        fail(1, "a run of a sweep of " + std::to_string(identity.Runs) + " runs");
    if (line)
        *line = text;
    return true;
}

// Keeps the whole file in memory. Identities goes index for index with Rows; whether the
// identities agree is left to the caller.
TRunsTable ParseRunsCsv(std::string_view text, const std::string& name)
{
    std::istringstream input{std::string(text)};
    TRunsReader reader(input, name);
    TRunsTable table;
    table.Layout = reader.Layout();
    TRunRow row;
    TSweepIdentity identity;
    while (reader.Next(row, identity)) {
        table.Rows.push_back(row);
        table.Identities.push_back(identity);
    }
    return table;
}

// Replaces each folder by the .csv files directly inside it and keeps the order of the names
// given. A name that is no folder, even one that does not exist, passes through for whoever opens
// it to report.
std::vector<std::string> RunsSources(const std::vector<std::string>& names)
{
    std::vector<std::string> sources;
    for (const std::string& name : names) {
        if (name == "-") {
            sources.push_back(name);
            continue;
        }
        std::error_code error;
        if (!std::filesystem::is_directory(name, error)) {
            sources.push_back(name);
            continue;
        }
        std::vector<std::string> inside;
        for (const auto& entry : std::filesystem::directory_iterator(name, error))
            if (entry.path().extension() == ".csv" && !entry.is_directory())
                inside.push_back(entry.path().string());
        // Tested before emptiness, so a folder that cannot be read is not reported as one without
        // runs files.
        if (error)
            throw EExperimentError("cannot read the folder " + name + ": " + error.message());
        if (inside.empty())
            throw EExperimentError(name + " is a folder without runs files (names ending in .csv)");
        // The order in which a folder lists its files is unspecified; sorting makes it repeatable.
        std::sort(inside.begin(), inside.end());
        sources.insert(sources.end(), inside.begin(), inside.end());
    }
    return sources;
}

std::vector<std::string> ReadRunsList(const std::string& path)
{
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file)
            throw EExperimentError("cannot read " + path + ": " + std::strerror(errno));
    }
    std::istream& input = path == "-" ? std::cin : file;
    std::vector<std::string> names;
    std::string line;
    while (std::getline(input, line)) {
        // A list with Windows line endings would otherwise give names ending in a carriage return,
        // which would not open.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            names.push_back(line);
    }
    // A read that fails partway also ends the loop; without this test a shortened list would pass
    // for the whole one.
    if (input.bad())
        throw EExperimentError("cannot read " + path + ": " + std::strerror(errno));
    if (names.empty())
        throw EExperimentError(path + ": a list of runs files that names none");
    return names;
}

}  // namespace junction::experiment
