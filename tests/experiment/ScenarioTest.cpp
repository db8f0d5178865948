/*
 * Feeds JSON text and files to the scenario reader and compares the description that comes back,
 * or the message of the refusal. Most tests parse literals in memory; those on missing, oversized
 * and shipped files go through ReadScenarioFile. Descriptions that were read are also written out
 * with ScenarioJson and parsed again, which ties the writer to the reader: a key handled by one
 * and not the other breaks the equality. Refusals are caught as EExperimentError, and the start or
 * the whole of their text is compared, so the wording is part of what is kept.
 */
#include "experiment/ExperimentError.h"
#include "run/ScenarioFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace junction::experiment {
namespace {

// One document uses nearly every key, with numbers and strings mixed where both are taken, and
// values at the top of their ranges where a narrower type would overflow or round.
TEST(ScenarioTest, ReadsEveryKey)
{
    // The seed is the largest 32-bit value, 2^32 - 1. The tick count is 2^53, up to which a double
    // holds every whole number exactly, so it survives a JSON reader that keeps numbers as
    // doubles.
    const std::string json = R"({
        "description": "what to watch",
        "min_speed": "20", "max_speed": 80, "turn": "12.5", "min_interval": "14", "min_group": 5,
        "seed": 4294967295, "width": 800, "height": 300, "tick_ms": 40, "clock_start": 4294967000,
        "ticks": 9007199254740992,
        "set": [{"tick": 100, "box": "turn", "text": "x"}, {"tick": 1, "box": "max-speed", "text": 60}],
        "detectors": ["main:250", "branch:12.5", "main:-4", "main:1e2"],
        "sweep": [{"box": "min-group", "from": 1, "to": 3, "step": 1},
                  {"box": "turn", "from": "0", "to": "1", "step": "0.5"}],
        "seeds": [3, 7, 11]
    })";
    const TRunDescription s = ParseScenario(json, "s.json");
    EXPECT_EQ(s.Description, "what to watch");
    // Texts is indexed by box: 0 min_speed, 1 max_speed, 2 turn, 3 min_interval, 4 min_group.
    // Changing that order breaks these checks.
    EXPECT_EQ(s.Texts[0], "20");
    // The file gives 80 as a JSON number, yet it is kept as the text that would be typed into the
    // box.
    EXPECT_EQ(s.Texts[1], "80");
    EXPECT_EQ(s.Texts[2], "12.5");
    EXPECT_EQ(s.Texts[4], "5");
    EXPECT_EQ(s.Seed, 4294967295u);
    EXPECT_EQ(s.Width, 800);
    EXPECT_EQ(s.Height, 300);
    EXPECT_EQ(s.TickMs, 40u);
    EXPECT_EQ(s.ClockStart, 4294967000u);
    EXPECT_EQ(s.Ticks, MaxScenarioTicks);
    // Entries stay in file order and are not sorted by tick: the one for tick 100 comes before the
    // one for tick 1.
    ASSERT_EQ(s.Sets.size(), 2u);
    EXPECT_EQ(s.Sets[0], (TTypedText{100, TBox::Edit5, "x"}));  // a timeline text is not checked
    EXPECT_EQ(s.Sets[1], (TTypedText{1, TBox::Edit4, "60"}));
    EXPECT_EQ(s.Detectors, (std::vector<std::string>{"main:250", "branch:12.5", "main:-4", "main:1e2"}));
    ASSERT_EQ(s.Sweeps.size(), 2u);
    // The reader expands a range into its values at once, both ends included when the step hits
    // them: 0 to 1 by 0.5 gives 0, 0.5 and 1.
    EXPECT_EQ(s.Sweeps[0].Values, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(s.Sweeps[1].Values, (std::vector<std::string>{"0", "0.5", "1"}));
    EXPECT_EQ(s.Seeds, (std::vector<std::uint32_t>{3, 7, 11}));

    // No key is required, so an empty object equals a default description.
    EXPECT_EQ(ParseScenario("{}", "empty.json"), TRunDescription());
    // A bare number is a count of seeds starting at 0, unlike an array, which lists the seeds
    // themselves: 3 means 0, 1, 2, while [3] would mean seed 3 alone.
    EXPECT_EQ(ParseScenario(R"({"seeds": 3})", "n.json").Seeds, (std::vector<std::uint32_t>{0, 1, 2}));
    // Saved and read again, a scenario is the same.
    EXPECT_EQ(ParseScenario(ScenarioJson(s), "again.json"), s);
    // The description with nothing set must survive the round trip too, so the writer may not emit
    // a key that reads back as something set.
    EXPECT_EQ(ParseScenario(ScenarioJson(TRunDescription()), "again.json"), TRunDescription());
}

TEST(ScenarioTest, TheDecimalSeparatorReadsEveryTextOfTheFile)
{
    // Strings and JSON numbers take different paths here. 80.5 and 2.5 are numbers and get the
    // file's comma, whereas the string "1.5" in the timeline is kept as written.
    const std::string json = R"({
        "decimal_separator": ",", "turn": "12,5", "max_speed": 80.5, "min_group": 2,
        "set": [{"tick": 5, "box": "turn", "text": 2.5}, {"tick": 9, "box": "min-speed", "text": "1.5"}],
        "sweep": [{"box": "min-speed", "from": "0", "to": "1", "step": 0.5}]
    })";
    const TRunDescription s = ParseScenario(json, "s.json");
    EXPECT_EQ(s.DecimalSeparator, ",");
    EXPECT_EQ(s.Texts[2], "12,5");
    EXPECT_EQ(s.Texts[1], "80,5");  // a number is typed with the file's separator
    EXPECT_EQ(s.Texts[4], "2");
    EXPECT_EQ(s.Sets[0].Text, "2,5");
    EXPECT_EQ(s.Sets[1].Text, "1.5");  // a timeline text as it is, not checked
    // A sweep's range is plain decimal; its values are typed with the separator when they go into the box.
    EXPECT_EQ(s.Sweeps[0].Values, (std::vector<std::string>{"0", "0.5", "1"}));
    // The comma texts must come back unchanged, so the writer has to save the separator along with
    // them; without it "12,5" would be refused on reading.
    EXPECT_EQ(ParseScenario(ScenarioJson(s), "again.json"), s);
    // U+066B is two bytes in UTF-8, D9 AB, so a separator is one character but not always one
    // byte. The expected literal is split because a hex escape takes every hex digit that follows,
    // and the 5 would be read as part of it.
    EXPECT_EQ(ParseScenario(R"({"decimal_separator": "\u066b", "turn": "1\u066b5"})", "a.json").Texts[2], "1\xD9\xAB"
                                                                                                          "5");
    // A file without the key has none, and a file that names "." keeps it.
    EXPECT_FALSE(ParseScenario(R"({"turn": "1.5"})", "p.json").DecimalSeparator);
    // An absent separator and an explicit "." are distinct states, and the writer keeps them
    // apart: it writes the key for the second and leaves it out for the first.
    const TRunDescription point = ParseScenario(R"({"decimal_separator": "."})", "p.json");
    EXPECT_EQ(point.DecimalSeparator, ".");
    EXPECT_NE(ScenarioJson(point).find("\"decimal_separator\": \".\""), std::string::npos);
    EXPECT_EQ(ScenarioJson(TRunDescription()).find("decimal_separator"), std::string::npos);
}

// Each message begins with the file name, then the path to the faulty key, with array positions
// counted from 0, as in set[1].box. Syntax errors and repeated keys give a line instead.
TEST(ScenarioTest, ErrorsNameTheFileTheKeyAndWhatIsWrong)
{
    // Pairs of a document and the beginning of its message. Sweep values are checked one by one as
    // their box would take them: 1 to 2 by 0.5 in min-group fails at the second value, 1.5, which
    // is reported as 1,5 when the file's separator is a comma.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"turn\": \"10\",\n  \"seed\" 3\n}", "f.json: line 3, column "},
        {"[1, 2]", "f.json: not a scenario: the file holds a JSON array, not an object"},
        {R"({"speed": 3})", "f.json: speed: not a key of a scenario file"},
        {R"({"turn": "abc"})", "f.json: turn: 'abc' is not a valid floating point value."},
        {R"({"min_group": "1.5"})", "f.json: min_group: '1.5' is not a valid integer value."},
        {R"({"max_speed": true})", "f.json: max_speed: true is not a text or a number"},
        {R"({"description": 3})", "f.json: description: 3 is not a text"},
        {R"({"seed": -1})", "f.json: seed: -1 is not a seed (0 to 4294967295)"},
        {R"({"seed": 4294967296})", "f.json: seed: 4294967296 is not a seed"},
        {R"({"seed": 1.5})", "f.json: seed: 1.5 is not a seed"},
        {R"({"seed": "3"})", "f.json: seed: \"3\" is not a seed"},
        {R"({"width": 1})", "f.json: width: 1 is not a size from 2 to 16384"},
        {R"({"height": 16385})", "f.json: height: 16385 is not a size from 2 to 16384"},
        {R"({"tick_ms": null})", "f.json: tick_ms: null is not a 32-bit unsigned number of milliseconds"},
        {R"({"clock_start": []})", "f.json: clock_start: an array is not a 32-bit unsigned clock reading"},
        {R"({"ticks": -5})", "f.json: ticks: -5 is not a number of ticks"},
        {R"({"set": {}})", "f.json: set: an object is not an array"},
        {R"({"set": [{"tick": 0, "box": "turn", "text": "1"}]})",
         "f.json: set[0].tick: 0 is not a tick number (1 or more)"},
        {R"({"set": [{"tick": 5, "box": "turn", "text": "1"}, {"tick": 5, "box": "Turn", "text": "1"}]})",
         "f.json: set[1].box: \"Turn\" is not a box (min-speed, max-speed, turn, min-interval or min-group)"},
        {R"({"set": [{"tick": 5, "box": "turn"}]})", "f.json: set[0]: has no text"},
        {R"({"set": [{"tick": 5, "box": "turn", "text": "1", "when": 2}]})",
         "f.json: set[0].when: not a key here (tick, box, text)"},
        {R"({"detectors": ["main:250", "side:3"]})", "f.json: detectors[1]: \"side:3\" is not a detector"},
        {R"({"detectors": ["main:"]})", "f.json: detectors[0]: \"main:\" is not a detector"},
        {R"({"detectors": ["branch:1x"]})", "f.json: detectors[0]: \"branch:1x\" is not a detector"},
        {R"({"detectors": ["main:inf"]})", "f.json: detectors[0]: \"main:inf\" is not a detector"},
        {R"({"detectors": [5]})", "f.json: detectors[0]: 5 is not a detector"},
        {R"({"sweep": [{"box": "turn", "from": 0, "to": 10, "step": 0}]})",
         "f.json: sweep[0]: STEP '0' is not above 0"},
        {R"({"sweep": [{"box": "min-group", "from": 1, "to": 2, "step": 0.5}]})",
         "f.json: sweep[0]: '1.5' is not a valid integer value."},
        {R"({"sweep": [{"box": "turn", "from": 0, "to": 1, "step": 1}, {"box": "turn", "from": 0, "to": 1, "step": 1}]})",
         "f.json: sweep[1].box: the box turn is swept twice"},
        {R"({"decimal_separator": ",", "turn": "12.5"})", "f.json: turn: '12.5' is not a valid floating point value."},
        {R"({"decimal_separator": ",", "sweep": [{"box": "min-group", "from": 1, "to": 2, "step": 0.5}]})",
         "f.json: sweep[0]: '1,5' is not a valid integer value."},
        {R"({"decimal_separator": ""})",
         "f.json: decimal_separator: \"\" is not one punctuation character such as '.' or ','"},
        {R"({"decimal_separator": ", "})", "f.json: decimal_separator: \", \" is not one punctuation character"},
        {R"({"decimal_separator": "e"})", "f.json: decimal_separator: \"e\" is not one punctuation character"},
        {R"({"decimal_separator": 1})", "f.json: decimal_separator: 1 is not one punctuation character"},
        {R"({"seeds": 0})", "f.json: seeds: 0 is not a number of seeds"},
        {R"({"seeds": []})", "f.json: seeds: an empty list of seeds"},
        {R"({"seeds": [1, 2, 1]})", "f.json: seeds[2]: seed 1 is given twice"},
        // A text from the file stays on its line: control characters are written out.
        {"{\"turn\": \"1\\n\\u001b[2J\"}", "f.json: turn: '1\\n\\e[2J' is not a valid floating point value."},
        {"{\"a\\tb\": 1}", "f.json: a\\tb: not a key of a scenario file"},
        // A key given twice, which JSON readers take silently (the last wins).
        {"{\n  \"turn\": 10,\n  \"seed\": 3,\n  \"turn\": 20\n}",
         "f.json: line 4: turn is given twice (first on line 2)"},
        {"{\"turn\": 10, \"tu\\u0072n\": 20}", "f.json: line 1: turn is given twice (first on line 1)"},
        {"{\"set\": [{\"tick\": 5, \"box\": \"turn\", \"text\": \"1\"},\n  {\"tick\": 5, \"box\": \"turn\", \"tick\": "
         "6, \"text\": \"1\"}]}",
         "f.json: line 2: set[1].tick is given twice (first on line 2)"},
        {"{\"description\": \"a \\\"turn\\\": \", \"sweep\": [{\"box\": \"turn\", \"from\": 0, \"to\": 1, \"step\": 1, "
         "\"to\": 2}]}",
         "f.json: line 1: sweep[0].to is given twice"},
    };
    for (const auto& [json, message] : cases) {
        try {
            ParseScenario(json, "f.json");
            ADD_FAILURE() << json << " was read";
        } catch (const EExperimentError& error) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. An entry may therefore stop early where the rest of the message is not
            // pinned down.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << json << "\n  gave " << error.what();
        }
    }
}

TEST(ScenarioTest, AFileThatCannotBeReadIsNamed)
{
    // The directory is new and empty, so the path in it is certain to be missing.
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.json");
    try {
        ReadScenarioFile(path.toStdString());
        ADD_FAILURE();
    } catch (const EExperimentError& error) {
        // The text after the last colon is left open; the path must appear exactly as it was
        // passed in.
        EXPECT_EQ(std::string(error.what()).rfind("cannot read " + path.toStdString() + ": ", 0), 0u) << error.what();
    }
}

// The same key in two objects is no repetition, nor is a key's text in a
// string.
TEST(ScenarioTest, KeysRepeatOnlyWithinOneObject)
{
    // The description holds what looks like the key turn twice, in escaped quotes, and both set
    // entries have a tick, a box and a text of their own. A check that scanned the raw text for
    // keys would refuse this document.
    const TRunDescription scenario = ParseScenario(
        R"({"description": "\"turn\": 1, \"turn\": 2", "set": [{"tick": 5, "box": "turn", "text": "1"},
            {"tick": 6, "box": "turn", "text": "2"}], "turn": 3})",
        "f.json");
    EXPECT_EQ(scenario.Sets.size(), 2u);
    EXPECT_EQ(scenario.Texts[2], std::optional<std::string>("3"));
}

// A file of at most MaxScenarioBytes is read; one byte more is refused, and
// so is a file that never ends, after reading one byte more than the limit.
TEST(ScenarioTest, AFileOverTheLimitIsRefusedAtOnce)
{
    QTemporaryDir dir;
    // Pads a valid 14-byte document with spaces to exactly the size asked for. JSON allows white
    // space after the value, so length alone decides whether the file is read. The QFile closes on
    // return, which flushes it before the reader opens the path.
    const auto write = [&](const QString& name, qsizetype size) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray content = R"({"turn": "25"})";
        content.append(size - content.size(), ' ');
        file.write(content);
        return file.fileName();
    };
    EXPECT_EQ(ReadScenarioFile(write("limit.json", MaxScenarioBytes).toStdString()).Texts[2], std::optional<std::string>("25"));
    // /dev/zero supplies bytes without end and has no useful size to ask for, so the limit has to
    // hold on the bytes read. A reader that loaded the whole file first would not come back.
    for (const QString& path : {write("over.json", MaxScenarioBytes + 1), QStringLiteral("/dev/zero")}) {
        // Systems without /dev/zero skip that case; the file just written is there in either case.
        if (!QFile::exists(path))
            continue;
        try {
            ReadScenarioFile(path.toStdString());
            ADD_FAILURE() << path.toStdString() << " was read";
        } catch (const EExperimentError& error) {
            EXPECT_EQ(std::string(error.what()),
                      path.toStdString()
                          + ": not a scenario: it holds more than 1 MiB, the most a scenario file may hold");
        }
    }
}

TEST(ScenarioTest, ShippedScenariosReadAndSayWhatToWatch)
{
    // The build supplies the directory as a string literal in this macro.
    const QDir dir(QStringLiteral(JUNCTION_SCENARIO_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    // Without a minimum, a wrong or empty directory would give no files and the loop below would
    // pass having checked nothing.
    EXPECT_GE(files.size(), 3);
    for (const QString& file : files) {
        const TRunDescription scenario = ReadScenarioFile(dir.filePath(file).toStdString());
        EXPECT_FALSE(scenario.Description.empty()) << file.toStdString();
    }
}

}  // namespace
}  // namespace junction::experiment
