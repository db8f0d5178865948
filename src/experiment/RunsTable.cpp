#include "RunsTable.h"

#include "Csv.h"
#include "ExperimentError.h"
#include "Seeds.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace junction::experiment {

namespace {

constexpr std::size_t SeedColumn = SettingCount;
constexpr std::size_t FirstKeyColumn = SettingCount + 1;

bool IsNumber(const std::string& text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string> HeaderColumns(const std::vector<std::string>& keys)
{
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < SettingCount; ++i)
        columns.emplace_back(SettingKey(i));
    columns.emplace_back("seed");
    columns.insert(columns.end(), keys.begin(), keys.end());
    return columns;
}

// Where keys first differ from those of the file other: "column 20 is 'b'
// where FILE has 'a'", "column 20 'b' is not in FILE" or "it ends after
// column 19 where FILE has 'a'".
std::string KeysDifference(const std::vector<std::string>& keys, const std::vector<std::string>& others,
                           const std::string& other)
{
    std::size_t i = 0;
    while (i < keys.size() && i < others.size() && keys[i] == others[i])
        ++i;
    const std::string column = std::to_string(FirstKeyColumn + i + 1);
    if (i == keys.size())
        return "it ends after column " + std::to_string(FirstKeyColumn + i) + " where " + other + " has '" + others[i]
               + "'";
    if (i == others.size())
        return "column " + column + " '" + keys[i] + "' is not in " + other;
    return "column " + column + " is '" + keys[i] + "' where " + other + " has '" + others[i] + "'";
}

}  // namespace

std::string RunsCsvHeader(const std::vector<std::string>& keys)
{
    std::string line;
    for (const std::string& column : HeaderColumns(keys)) {
        if (!line.empty())
            line += ',';
        line += CsvField(column);
    }
    return line + '\n';
}

std::string RunsCsvLine(const TRunRow& row)
{
    std::string line;
    for (const std::string& text : row.Settings) {
        line += CsvField(text);
        line += ',';
    }
    line += std::to_string(row.Seed);
    for (const TRunValue& value : row.Values) {
        line += ',';
        if (value.Kind == TRunValue::TKind::Number)
            line += value.Text;
        else if (value.Kind == TRunValue::TKind::Text)
            line += CsvField(value.Text, true);
    }
    return line + '\n';
}

TRunsTable ParseRunsCsv(std::string_view text, const std::string& name)
{
    std::vector<TCsvRecord> records;
    std::size_t errorLine = 0;
    if (!ParseCsv(text, records, errorLine))
        throw EExperimentError(name + ": line " + std::to_string(errorLine) + ": not a well-formed CSV record");
    if (records.empty())
        throw EExperimentError(name + ": empty, not a runs file");

    TRunsTable table;
    const auto& header = records.front().Fields;
    std::vector<std::string> columns;
    for (const TCsvField& field : header)
        columns.push_back(field.Text);
    for (std::size_t i = FirstKeyColumn; i < columns.size(); ++i)
        table.Keys.push_back(columns[i]);
    if (columns.size() < FirstKeyColumn || HeaderColumns(table.Keys) != columns)
        throw EExperimentError(name
                               + ": line 1: not the header of a runs file (min_speed,max_speed,turn,"
                                 "min_interval,min_group,seed and the summary's keys)");

    for (std::size_t r = 1; r < records.size(); ++r) {
        const TCsvRecord& record = records[r];
        const std::string where = name + ": line " + std::to_string(record.Line) + ": ";
        std::vector<std::string> texts;
        for (const TCsvField& field : record.Fields)
            texts.push_back(field.Text);
        if (texts == columns)
            continue;
        // A header of other columns: a file of another sweep joined on.
        if (texts.size() >= FirstKeyColumn
            && std::equal(texts.begin(), texts.begin() + FirstKeyColumn, columns.begin()))
            throw EExperimentError(where + "a header whose columns differ from those of line 1");
        if (record.Fields.size() != columns.size())
            throw EExperimentError(where + std::to_string(record.Fields.size()) + " fields where the header has "
                                   + std::to_string(columns.size()));
        TRunRow row;
        for (std::size_t i = 0; i < SettingCount; ++i)
            row.Settings[i] = texts[i];
        try {
            row.Seed = ParseSeed(texts[SeedColumn], "seed");
        } catch (const EExperimentError& error) {
            throw EExperimentError(where + error.what());
        }
        for (std::size_t i = FirstKeyColumn; i < columns.size(); ++i) {
            const TCsvField& field = record.Fields[i];
            TRunValue value;
            if (field.Quoted)
                value = {TRunValue::TKind::Text, field.Text};
            else if (!field.Text.empty()) {
                if (!IsNumber(field.Text))
                    throw EExperimentError(where + columns[i] + ": '" + field.Text
                                           + "' is not a number (texts are quoted)");
                value = {TRunValue::TKind::Number, field.Text};
            }
            row.Values.push_back(std::move(value));
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

TRunsTable ReadRunsFiles(const std::vector<std::string>& paths)
{
    TRunsTable all;
    for (std::size_t f = 0; f < paths.size(); ++f) {
        std::ifstream file(paths[f], std::ios::binary);
        if (!file)
            throw EExperimentError("cannot read " + paths[f] + ": " + std::strerror(errno));
        std::ostringstream content;
        content << file.rdbuf();
        if (file.bad())
            throw EExperimentError("cannot read " + paths[f] + ": " + std::strerror(errno));
        TRunsTable table = ParseRunsCsv(content.str(), paths[f]);
        if (f == 0)
            all.Keys = table.Keys;
        else if (table.Keys != all.Keys)
            throw EExperimentError(paths[f] + ": its columns differ from those of " + paths[0] + ": "
                                   + KeysDifference(table.Keys, all.Keys, paths[0]));
        all.Rows.insert(all.Rows.end(), std::make_move_iterator(table.Rows.begin()),
                        std::make_move_iterator(table.Rows.end()));
    }
    return all;
}

}  // namespace junction::experiment
