// junction-sim --from-runs against the table of merge refusals that the
// Python module's read_runs is held to as well
// (tests/experiment/merge_refusals.json): exit status 2, the table's words,
// nothing on standard output.

#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::RunProgram;
using test::TScratchDir;

std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

// Splits at each comma with no regard for quotes. An empty field between commas is kept, so "a,,b"
// gives three fields, while an empty line gives none.
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    return fields;
}

// The comma goes before each field but the first, so no fields give an empty line.
std::string Join(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : ",") + fields[i];
    return line;
}

// Makes the file that fileCase describes in dir, as the table says.
void MakeFile(const fs::path& dir, const std::vector<std::string>& sweep, const QJsonObject& fileCase)
{
    const fs::path path = dir / Text(fileCase["name"]);
    // A case with its own text is written byte for byte, without running the program.
    if (fileCase.contains("text")) {
        std::ofstream(path, std::ios::binary) << Text(fileCase["text"]);
        return;
    }
    // Otherwise the file starts as the real output of a sweep run, which the edits and the choice
    // of lines below then alter.
    std::vector<std::string> args = sweep;
    args.insert(args.end(), {"--ticks", std::to_string(fileCase["ticks"].toInt()), "--runs", path.string()});
    for (const QJsonValue detector : fileCase["detectors"].toArray())
        args.insert(args.end(), {"--detector", Text(detector)});
    // A fatal gtest assertion needs a function returning void, so this helper cannot hand back a
    // result.
    ASSERT_EQ(RunProgram(args).Status, 0);
    std::vector<std::string> lines;
    std::stringstream text(ReadFile(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // Taken before the edits, so that columns are still found by their original names after an
    // edit to the header line.
    const std::vector<std::string> header = Split(lines.at(0));
    for (const QJsonValue edit : fileCase["edits"].toArray()) {
        std::vector<std::string> fields = Split(lines.at(static_cast<std::size_t>(edit["line"].toInt())));
        const auto column = std::find(header.begin(), header.end(), Text(edit["column"])) - header.begin();
        fields.at(static_cast<std::size_t>(column)) = Text(edit["value"]);
        lines[static_cast<std::size_t>(edit["line"].toInt())] = Join(fields);
    }
    std::ofstream file(path, std::ios::binary);
    file << lines[0] << "\n";
    // The header is written in either case. The listed lines may drop, reorder or repeat rows,
    // after their edits: [2, 1, 1] writes the header, row 2, then row 1 twice.
    if (!fileCase.contains("lines")) {
        for (std::size_t i = 1; i < lines.size(); ++i)
            file << lines[i] << "\n";
    } else
        for (const QJsonValue line : fileCase["lines"].toArray())
            file << lines.at(static_cast<std::size_t>(line.toInt())) << "\n";
}

TEST(MergeTableTest, FromRunsRefusesEveryCaseInTheTablesWords)
{
    QFile file(JUNCTION_SOURCE_DIR "/tests/experiment/merge_refusals.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    std::vector<std::string> sweep;
    for (const QJsonValue arg : table["sweep"].toArray())
        sweep.push_back(Text(arg));
    const QJsonArray cases = table["cases"].toArray();
    // An empty table would otherwise let the loop pass without checking anything.
    ASSERT_FALSE(cases.isEmpty());
    for (const QJsonValue value : cases) {
        const QJsonObject c = value.toObject();
        SCOPED_TRACE(Text(c["name"]));
        // A fresh directory for each case keeps equal file names in different cases apart.
        TScratchDir dir;
        std::vector<std::string> args{"--aggregate", "-", "--from-runs"};
        for (const QJsonValue fileCase : c["files"].toArray()) {
            // A name listed twice in a case is made once but passed twice, so the same file can be
            // given to the merge repeatedly.
            if (!fs::exists(dir.Path() / Text(fileCase["name"])))
                MakeFile(dir.Path(), sweep, fileCase.toObject());
            args.push_back((dir.Path() / Text(fileCase["name"])).string());
        }
        std::string message = Text(c["message"]);
        // The table cannot know the scratch directory, so its messages hold {d} wherever the path
        // belongs.
        for (auto at = message.find("{d}"); at != std::string::npos; at = message.find("{d}", at))
            message.replace(at, 3, dir.Path().string());
        const auto merged = RunProgram(args);
        EXPECT_EQ(merged.Status, 2);
        EXPECT_EQ(merged.Err, "junction-sim: " + message + "\n");
        EXPECT_EQ(merged.Out, "");
    }
}

}  // namespace
}  // namespace junction::sim
