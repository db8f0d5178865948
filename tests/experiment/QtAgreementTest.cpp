// The run layer reads and writes scenario files without Qt; the files it
// writes, and the separators it takes, must stay those that the program
// wrote and took when it read them through Qt's JSON and character classes.
#include "run/DecimalSeparator.h"
#include "run/DescriptionError.h"
#include "run/ScenarioFile.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <bit>
#include <cstdint>
#include <random>

namespace junction {
namespace {

// Every code point is a separator exactly when it is one character of Qt's
// "other punctuation"; malformed UTF-8 is none.
TEST(QtAgreementTest, SeparatorsAreQtsOtherPunctuation)
{
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        const bool punctuation = QChar::category(c) == QChar::Punctuation_Other;
        ASSERT_EQ(IsDecimalSeparator(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))),
                  punctuation)
            << std::hex << static_cast<std::uint32_t>(c);
    }
    for (const char* bad : {"\xC0\xAE", "\xE0\x80\xAE", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xD9", ".."})
        EXPECT_FALSE(IsDecimalSeparator(bad)) << bad;
}

// A description written out is byte for byte what QJsonDocument writes of
// the same values: indentation, key order, escapes and every number's form.
TEST(QtAgreementTest, ScenarioJsonIsWhatQtWrites)
{
    std::mt19937_64 random(31);
    std::vector<double> speeds = {0.0, 0.1, 12.5, 1e-7, 2.5e-5, 1e15, 1e16, 1.5e17, 9007199254740992.0,
                                  9223372036854775808.0, 1.7976931348623157e308, 5e-324, 1.0 / 3};
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random() >> 1);  // positive, any exponent
        if (std::isfinite(value))
            speeds.push_back(value);
        speeds.push_back(static_cast<double>(random() % 100000) / 8.0);
    }
    TRunDescription description;
    description.Description = "tab\there, \"quoted\" \\ \x01\x1f\x7f \xC3\xA9 \xF0\x9F\x98\x80 /";
    description.DecimalSeparator = ",";
    description.Texts[2] = "12,5";
    description.Seed = 4294967295u;
    description.Ticks = 9007199254740992ULL;
    description.Sets = {{5, TBox::Edit5, "1"}};
    description.Detectors = {"main:250", "branch:12.5"};
    description.Seeds = std::vector<std::uint32_t>{3, 7};
    for (std::size_t i = 0; i < speeds.size(); ++i)
        description.Interventions.push_back({i + 1, 1, speeds[i], 1});

    QJsonObject top;
    top["description"] = QString::fromStdString(description.Description);
    top["decimal_separator"] = ",";
    top["turn"] = "12,5";
    top["seed"] = 4294967295.0;
    top["ticks"] = 9007199254740992.0;
    top["set"] = QJsonArray{QJsonObject{{"tick", 5.0}, {"box", "turn"}, {"text", "1"}}};
    top["detectors"] = QJsonArray{"main:250", "branch:12.5"};
    top["seeds"] = QJsonArray{3.0, 7.0};
    QJsonArray items;
    for (std::size_t i = 0; i < speeds.size(); ++i)
        items.append(QJsonObject{{"tick", static_cast<double>(i + 1)}, {"car", 1.0}, {"kmh", speeds[i]}, {"ticks", 1.0}});
    top["intervene"] = items;
    const QByteArray qt = QJsonDocument(top).toJson(QJsonDocument::Indented);

    const std::string written = ScenarioJson(description);
    EXPECT_EQ(written, qt.toStdString());
    EXPECT_EQ(ParseScenario(written, "again.json"), description);
}

// Text that is not JSON is refused with the place and the words that Qt's
// reader gave it.
TEST(QtAgreementTest, TextThatIsNotJsonIsRefusedAsQtRefusedIt)
{
    const char* const texts[] = {
        "", "   ", "3", "\"\"", "x{}", "[", "{", "{\"turn\"", "{\"turn\":", "{\"turn\": 1", "{\"turn\": 1,", "[1,",
        "{\n  \"turn\": \"10\",\n  \"seed\" 3\n}", "{\"turn\": 1,}", "{\"turn\": 1 \"a\": 2}", "{\"turn\": tru}",
        "{\"turn\": \"abc", "{\"turn\": 01}", "{\"turn\": -}", "{\"turn\": 1e}", "{\"turn\": [1, 2}",
        "{\"turn\": [1 2]}", "{\"turn\": [1,]}", "{} x", "{}}", "{\"a\": \"\\u12\"}", "{a: 1}", "{\"a\" : nul}",
        "{\"a\":{\"b\":}}", "{\"a\": NaN}", "{\"a\": 1e999}", "{\"a\": -1e999}", "{\"a\": :}",
        "{\"seed\":t3, \"turn\": 1}", "{\"car\": , \"kmh\": 1}", "{\"set\": [\"tick\": 5]}", "{\"turn\": \"0\",[\n \"a\": 1}",
        "{\"ticks\": 20t0}", "{\"ticks\": 200\\0}", "{\"ticks\": 00}", "{\"ticks\": 20-00}", "\xEF\xBB\xBF{\"turn\" 5}",
        "{\"description\": \"a\tb\", \"turn\" 5}",
    };
    for (const char* text : texts) {
        QJsonParseError error;
        QJsonDocument::fromJson(QByteArray(text), &error);
        ASSERT_NE(error.error, QJsonParseError::NoError) << text;
        int line = 1, column = 1;
        for (int i = 0; i < error.offset && text[i] != '\0'; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else
                ++column;
        }
        const std::string expected = "f.json: line " + std::to_string(line) + ", column " + std::to_string(column) + ": "
                                     + error.errorString().toStdString();
        try {
            ParseScenario(text, "f.json");
            ADD_FAILURE() << text << " was read";
        } catch (const EDescriptionError& refusal) {
            EXPECT_EQ(refusal.what(), OneLine(expected)) << text;
        }
    }
}

}  // namespace
}  // namespace junction
