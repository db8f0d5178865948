/*
 * Turns the JSON of a scenario into a TScenario and back. ReadScenarioFile reads a bounded number
 * of bytes and hands them to ParseScenario, which checks the syntax, then repeated keys, then
 * fixes the decimal separator, and then sends the top-level keys either to the settings' text
 * check or to a handler in a table. The handlers fill one shared scenario and read through one
 * TReader, which puts the file's name and the key's path into the EExperimentError it throws.
 * ScenarioJson goes the other way and leaves out what the scenario does not hold.
 */
#include "experiment/Scenario.h"

#include "experiment/DecimalSeparator.h"
#include "experiment/DuplicateKeys.h"
#include "experiment/ExperimentError.h"
#include "experiment/Seeds.h"
#include "run/SettingNames.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace junction::experiment {

namespace {

// A JSON value as a message shows it.
std::string ValueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return "null";
    case QJsonValue::Bool: return value.toBool() ? "true" : "false";
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // to_chars without a precision writes the shortest text that reads back as the same
        // double, at most 24 characters, so 32 suffice. It adds no terminating zero, so the string
        // is built from the end pointer it returns.
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
    }
    case QJsonValue::String: return "\"" + value.toString().toStdString() + "\"";
    case QJsonValue::Array: return "an array";
    case QJsonValue::Object: return "an object";
    default: return "nothing";
    }
}

// Reads the values of one file, naming the file and the key in its errors.
class TReader {
public:
    explicit TReader(std::string name) : Name(std::move(name)) {}

    // [[noreturn]] carries weight: Text ends in a call of Fail without returning a value, and Box
    // dereferences its optional right after one. Fail must go on throwing on every path.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const
    {
        throw EExperimentError(Name + ": " + key + ": " + what);
    }

    // A whole number from min to max.
    std::uint64_t Whole(const QJsonValue& value, const std::string& key, std::uint64_t min, std::uint64_t max,
                        const std::string& what) const
    {
        // The number is judged as a double: 3.0 and 1e3 pass as 3 and 1000, while 2.5 fails
        // because its floor is 2. The range test has to come before the cast, since converting a
        // double outside the target's range is undefined. The bounds are compared as doubles too,
        // so a bound above 2^53 could be rounded.
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || std::floor(number) != number || number < static_cast<double>(min)
            || number > static_cast<double>(max))
            Fail(key, ValueText(value) + " is not " + what);
        return static_cast<std::uint64_t>(number);
    }

    // A text: a string as it is, or a number as its shortest decimal text,
    // written with separator.
    std::string Text(const QJsonValue& value, const std::string& key, std::string_view separator = ".") const
    {
        // A string keeps its own spelling and is not converted to separator; a number has no
        // spelling left, so it gets one. With "," the number 12.5 becomes "12,5", while the string
        // "12.5" stays as it is and is left to the caller's check.
        if (value.isString())
            return value.toString().toStdString();
        if (value.isDouble() && std::isfinite(value.toDouble()))
            return WithSeparator(ShortestDecimal(value.toDouble()), separator);
        Fail(key, ValueText(value) + " is not a text or a number");
    }

    // Gives the setting's index, not its box; callers that need the box look it up in
    // SettingBoxes. A value that is not a string takes the same path as an unknown name, so both
    // get the message that lists the accepted names.
    std::size_t Box(const QJsonValue& value, const std::string& key) const
    {
        const auto setting = value.isString() ? SettingByOptionName(value.toString().toStdString()) : std::nullopt;
        if (!setting)
            Fail(key, ValueText(value) + " is not a box (" + SettingOptionNames() + ")");
        return *setting;
    }

    // An empty array passes; a caller that needs at least one entry has to test for it, as the
    // "seeds" handler does.
    QJsonArray Array(const QJsonValue& value, const std::string& key) const
    {
        if (!value.isArray())
            Fail(key, ValueText(value) + " is not an array");
        return value.toArray();
    }

    // An object with exactly the keys it must have.
    QJsonObject Object(const QJsonValue& value, const std::string& key, std::initializer_list<const char*> keys) const
    {
        if (!value.isObject())
            Fail(key, ValueText(value) + " is not an object");
        const QJsonObject object = value.toObject();
        // Unknown keys are looked for before missing ones, so a misspelt "tik" in the first entry
        // of "set" is reported as set[0].tik together with the accepted names, not as a missing
        // "tick".
        for (auto it = object.begin(); it != object.end(); ++it)
            if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == QLatin1String(k); })
                == keys.end())
                Fail(key + "." + it.key().toStdString(), "not a key here (" + KeyList(keys) + ")");
        // After this loop callers may index the object by these keys without testing for absence.
        // The values can still be of a wrong type, null included, which the reading of each one
        // must catch.
        for (const char* k : keys)
            if (!object.contains(QLatin1String(k)))
                Fail(key, "has no " + std::string(k));
        return object;
    }

    const std::string& FileName() const { return Name; }

private:
    static std::string KeyList(std::initializer_list<const char*> keys)
    {
        std::string list;
        for (const char* k : keys)
            list += (list.empty() ? "" : ", ") + std::string(k);
        return list;
    }

    std::string Name;
};

// A double holds this value exactly, so the upper bound test in Whole is exact for 32-bit items
// and their casts from 64 bits lose nothing.
constexpr std::uint64_t Max32 = std::numeric_limits<std::uint32_t>::max();

std::string Position(const QByteArray& json, int offset)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < json.size(); ++i) {
        if (json[i] == '\n') {
            ++line;
            column = 1;
        } else
            ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool IsDetectorText(std::string_view text)
{
    std::string_view distance;
    if (text.starts_with("main:"))
        distance = text.substr(5);
    else if (text.starts_with("branch:"))
        distance = text.substr(7);
    else
        return false;
    // from_chars reads a '.' as the point whatever the scenario's decimal separator is, and takes
    // no leading space or '+'. So "main:120.5" and "main:-5" pass, while "main:12,5" and
    // "main:12px" fail because ptr stops before end. It does accept "inf" and "nan", hence the
    // test for a finite value.
    double value = 0.0;
    const char* end = distance.data() + distance.size();
    const auto [ptr, ec] = std::from_chars(distance.data(), end, value);
    return !distance.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

TScenario ParseScenario(const QByteArray& json, const std::string& name)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw EExperimentError(name + ": " + Position(json, error.offset) + ": " + error.errorString().toStdString());
    if (!document.isObject())
        throw EExperimentError(name + ": not a scenario: the file holds a JSON array, not an object");
    // This works on the raw bytes because a QJsonObject holds one value per key, so a repetition
    // can no longer be seen in the document. It runs after the syntax check and so gets text that
    // has already parsed.
    if (const auto duplicate = FindDuplicateKey(json))
        throw EExperimentError(name + ": line " + std::to_string(duplicate->Line) + ": " + duplicate->Key
                               + " is given twice (first on line " + std::to_string(duplicate->FirstLine) + ")");

    const TReader read(name);
    TScenario scenario;
    const QJsonObject top = document.object();
    // The separator first: every text of the file is read with it.
    std::string separator(PlainSeparator);
    // Fetched by name, so its place in the file does not matter. Without the key the plain
    // separator is used and scenario.DecimalSeparator stays unset, which makes ScenarioJson leave
    // the key out again.
    if (const QJsonValue v = top.value(QLatin1String("decimal_separator")); !v.isUndefined()) {
        if (!v.isString() || !IsDecimalSeparator(v.toString().toStdString()))
            read.Fail("decimal_separator", ValueText(v) + " is not " + std::string(DecimalSeparatorRule));
        separator = v.toString().toStdString();
        scenario.DecimalSeparator = separator;
    }
    // One handler per key other than the settings' own, which the loop below matches through
    // SettingKey. The handlers capture locals of this call by reference, so the table must not
    // outlive it. "decimal_separator" needs its empty handler, or the loop would refuse it as
    // unknown.
    const std::map<std::string, std::function<void(const QJsonValue&, const std::string&)>> keys = {
        {"description",
         [&](const QJsonValue& v, const std::string& key) {
             if (!v.isString())
                 read.Fail(key, ValueText(v) + " is not a text");
             scenario.Description = v.toString().toStdString();
         }},
        {"decimal_separator", [](const QJsonValue&, const std::string&) {}},  // read above
        {"seed",
         [&](const QJsonValue& v, const std::string& key) {
             scenario.Seed = static_cast<std::uint32_t>(read.Whole(v, key, 0, Max32, "a seed (0 to 4294967295)"));
         }},
        {"width",
         [&](const QJsonValue& v, const std::string& key) {
             // The limits are spelt out in the message as well, here and for the height, so a
             // change of the two constants has to be made in the texts too.
             scenario.Width = static_cast<std::int32_t>(
                 read.Whole(v, key, MinScenarioFieldSize, MaxScenarioFieldSize, "a size from 2 to 16384"));
         }},
        {"height",
         [&](const QJsonValue& v, const std::string& key) {
             scenario.Height = static_cast<std::int32_t>(
                 read.Whole(v, key, MinScenarioFieldSize, MaxScenarioFieldSize, "a size from 2 to 16384"));
         }},
        {"tick_ms",
         [&](const QJsonValue& v, const std::string& key) {
             scenario.TickMs =
                 static_cast<std::uint32_t>(read.Whole(v, key, 0, Max32, "a 32-bit unsigned number of milliseconds"));
         }},
        {"clock_start",
         [&](const QJsonValue& v, const std::string& key) {
             scenario.ClockStart =
                 static_cast<std::uint32_t>(read.Whole(v, key, 0, Max32, "a 32-bit unsigned clock reading"));
         }},
        {"ticks",
         [&](const QJsonValue& v, const std::string& key) {
             // Zero ticks are accepted here, whereas tick numbers in "set" and "intervene" start
             // at 1. The limit is where a double stops holding each whole number exactly.
             scenario.Ticks = read.Whole(v, key, 0, MaxScenarioTicks, "a number of ticks (0 to 2^53)");
         }},
        {"set",
         [&](const QJsonValue& v, const std::string& key) {
             const QJsonArray sets = read.Array(v, key);
             for (qsizetype i = 0; i < sets.size(); ++i) {
                 // Indexes in messages start at 0, so the second entry's tick is named
                 // "set[1].tick". Entries are kept in the order of the file, without sorting.
                 const std::string at = key + "[" + std::to_string(i) + "]";
                 const QJsonObject set = read.Object(sets[i], at, {"tick", "box", "text"});
                 TScenarioSet entry;
                 entry.Tick = read.Whole(set["tick"], at + ".tick", 1, MaxScenarioTicks, "a tick number (1 or more)");
                 entry.Box = SettingBoxes[read.Box(set["box"], at + ".box")];
                 // The text is stored without the SettingTextError check that the top-level
                 // settings get.
                 entry.Text = read.Text(set["text"], at + ".text", separator);
                 scenario.Sets.push_back(std::move(entry));
             }
         }},
        {"intervene",
         [&](const QJsonValue& v, const std::string& key) {
             const QJsonArray items = read.Array(v, key);
             for (qsizetype i = 0; i < items.size(); ++i) {
                 const std::string at = key + "[" + std::to_string(i) + "]";
                 const QJsonObject item = read.Object(items[i], at, {"tick", "car", "kmh", "ticks"});
                 TIntervention entry;
                 entry.Tick = read.Whole(item["tick"], at + ".tick", 1, MaxInterventionTick, "a tick number (1 or more)");
                 entry.Car = static_cast<std::int32_t>(read.Whole(item["car"], at + ".car", 1,
                                                                  std::numeric_limits<std::int32_t>::max(),
                                                                  "a car's number (1 or more)"));
                 const QJsonValue kmh = item["kmh"];
                 // Whole is not used because a speed may have a fraction. Zero is accepted; a
                 // string such as "50" is not, so the decimal separator plays no part here.
                 if (!kmh.isDouble() || !std::isfinite(kmh.toDouble()) || kmh.toDouble() < 0.0)
                     read.Fail(at + ".kmh", ValueText(kmh) + " is not a speed in km/h (0 or more)");
                 entry.Kmh = kmh.toDouble();
                 entry.Ticks =
                     read.Whole(item["ticks"], at + ".ticks", 1, MaxInterventionTicks, "a number of ticks (1 or more)");
                 scenario.Interventions.push_back(entry);
             }
         }},
        {"detectors",
         [&](const QJsonValue& v, const std::string& key) {
             const QJsonArray detectors = read.Array(v, key);
             for (qsizetype i = 0; i < detectors.size(); ++i) {
                 // toString gives an empty string for a value that is not a string; the type test
                 // on the next line refuses that case with the message that shows the real value.
                 const std::string text = detectors[i].toString().toStdString();
                 if (!detectors[i].isString() || !IsDetectorText(text))
                     read.Fail(key + "[" + std::to_string(i) + "]",
                               ValueText(detectors[i])
                                   + " is not a detector (\"main:D\" or \"branch:D\", D in pixels)");
                 scenario.Detectors.push_back(text);
             }
         }},
        {"sweep",
         [&](const QJsonValue& v, const std::string& key) {
             const QJsonArray sweeps = read.Array(v, key);
             for (qsizetype i = 0; i < sweeps.size(); ++i) {
                 const std::string at = key + "[" + std::to_string(i) + "]";
                 const QJsonObject sweep = read.Object(sweeps[i], at, {"box", "from", "to", "step"});
                 const std::size_t setting = read.Box(sweep["box"], at + ".box");
                 // A box may be the subject of one axis at most, so the list searched here is no
                 // longer than the number of settings.
                 for (const TSweepAxis& earlier : scenario.Sweeps)
                     if (earlier.Setting == setting)
                         read.Fail(at + ".box",
                                   "the box " + std::string(SettingOptionName(setting)) + " is swept twice");
                 // The ends and the step are read with the plain '.', not with the scenario's
                 // separator, so numbers reach MakeSweepAxis in plain form. The last argument
                 // gives it the file and the entry to name in messages.
                 TSweepAxis axis =
                     MakeSweepAxis(setting, read.Text(sweep["from"], at + ".from"), read.Text(sweep["to"], at + ".to"),
                                   read.Text(sweep["step"], at + ".step"), name + ": " + at);
                 // Each value the axis produces is checked in the form it would be typed in: with
                 // "," as the separator, 12.5 is tested as "12,5". An axis with one unacceptable
                 // value therefore fails while the file is read.
                 for (const std::string& value : axis.Values)
                     if (const auto bad = SettingTextError(setting, WithSeparator(value, separator), separator))
                         read.Fail(at, *bad);
                 scenario.Sweeps.push_back(std::move(axis));
             }
         }},
        {"seeds",
         [&](const QJsonValue& v, const std::string& key) {
             std::vector<std::uint32_t> seeds;
             // A number is a count and stands for the seeds from 0 up, so 3 gives 0, 1, 2. A list
             // is taken as it is, in its order, so [3] means the single seed 3.
             if (v.isDouble()) {
                 const auto count =
                     read.Whole(v, key, 1, MaxSeedCount, "a number of seeds (1 to 1000000) or a list of seeds");
                 for (std::uint64_t s = 0; s < count; ++s)
                     seeds.push_back(static_cast<std::uint32_t>(s));
             } else {
                 const QJsonArray list = read.Array(v, key);
                 // A list must hold at least one seed, which matches the least count of 1 in the
                 // other form.
                 if (list.isEmpty())
                     read.Fail(key, "an empty list of seeds");
                 for (qsizetype i = 0; i < list.size(); ++i) {
                     const std::string at = key + "[" + std::to_string(i) + "]";
                     const auto seed =
                         static_cast<std::uint32_t>(read.Whole(list[i], at, 0, Max32, "a seed (0 to 4294967295)"));
                     if (std::find(seeds.begin(), seeds.end(), seed) != seeds.end())
                         read.Fail(at, "seed " + std::to_string(seed) + " is given twice");
                     seeds.push_back(seed);
                 }
             }
             scenario.Seeds = std::move(seeds);
         }},
    };

    // QJsonObject goes through its keys in sorted order, not in the file's order. With several bad
    // keys, the one reported is the first by name.
    for (auto it = top.begin(); it != top.end(); ++it) {
        const std::string key = it.key().toStdString();
        // The flag is needed because a continue inside the inner loop would move on to the next
        // setting, not to the next key.
        bool known = false;
        for (std::size_t s = 0; s < SettingCount; ++s)
            if (key == SettingKey(s)) {
                // The text is made with the scenario's separator and then checked against the same
                // one, so with "," the number 12.5 is checked and stored as "12,5".
                const std::string text = read.Text(it.value(), key, separator);
                if (const auto bad = SettingTextError(s, text, separator))
                    read.Fail(key, *bad);
                scenario.Texts[s] = text;
                known = true;
            }
        if (known)
            continue;
        const auto handler = keys.find(key);
        // Unknown keys are refused rather than ignored, so a misspelling such as "tick" for
        // "ticks" cannot silently leave an item unset.
        if (handler == keys.end())
            read.Fail(key, "not a key of a scenario file");
        handler->second(it.value(), key);
    }
    return scenario;
}

TScenario ReadScenarioFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EExperimentError("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    // At most one byte more than a scenario may hold, whatever the file is
    // (a pipe, a device that never ends).
    QByteArray content;
    // One read may bring less than was asked for, so reading goes on until a part is empty. The
    // size asked for is at least 1 while the condition holds. The extra byte tells a file of
    // exactly the limit, which passes, from a longer one.
    while (content.size() <= MaxScenarioBytes) {
        const QByteArray part = file.read(MaxScenarioBytes + 1 - content.size());
        if (part.isEmpty())
            break;
        content += part;
    }
    // An empty part can mean the end or a failed read, and this tells them apart. Without it, a
    // file cut short by an error would be parsed as if it were complete.
    if (file.error() != QFileDevice::NoError)
        throw EExperimentError("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    if (content.size() > MaxScenarioBytes)
        throw EExperimentError(path.toStdString() + ": not a scenario: it holds more than "
                               + std::to_string(MaxScenarioBytes / 1024 / 1024)
                               + " MiB, the most a scenario file may hold");
    return ParseScenario(content, path.toStdString());
}

QByteArray ScenarioJson(const TScenario& scenario)
{
    QJsonObject top;
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    if (!scenario.Description.empty())
        top["description"] = text(scenario.Description);
    if (scenario.DecimalSeparator)
        top["decimal_separator"] = text(*scenario.DecimalSeparator);
    // Settings are written as strings, not numbers, so the typed spelling survives: "12,50" comes
    // back as "12,50", where a number would come back in its shortest form.
    for (std::size_t s = 0; s < SettingCount; ++s)
        if (scenario.Texts[s])
            top[QString::fromUtf8(SettingKey(s))] = text(*scenario.Texts[s]);
    // Tests whether the value is present, not whether it is zero, so a seed of 0 is still written.
    // Numbers go in as doubles, the form in which Whole reads them.
    const auto number = [&top](const char* key, const auto& value) {
        if (value)
            top[QLatin1String(key)] = static_cast<double>(*value);
    };
    number("seed", scenario.Seed);
    number("width", scenario.Width);
    number("height", scenario.Height);
    number("tick_ms", scenario.TickMs);
    number("clock_start", scenario.ClockStart);
    number("ticks", scenario.Ticks);
    if (!scenario.Sets.empty()) {
        QJsonArray sets;
        // The box is written by its option name, which TReader::Box turns back into a setting when
        // the file is read.
        for (const TScenarioSet& set : scenario.Sets)
            sets.append(QJsonObject{{"tick", static_cast<double>(set.Tick)},
                                    {"box", QString::fromUtf8(SettingName(set.Box).Option)},
                                    {"text", text(set.Text)}});
        top["set"] = sets;
    }
    if (!scenario.Interventions.empty()) {
        QJsonArray items;
        for (const TIntervention& item : scenario.Interventions)
            items.append(QJsonObject{{"tick", static_cast<double>(item.Tick)},
                                     {"car", static_cast<double>(item.Car)},
                                     {"kmh", item.Kmh},
                                     {"ticks", static_cast<double>(item.Ticks)}});
        top["intervene"] = items;
    }
    if (!scenario.Detectors.empty()) {
        QJsonArray detectors;
        for (const std::string& detector : scenario.Detectors)
            detectors.append(text(detector));
        top["detectors"] = detectors;
    }
    if (!scenario.Sweeps.empty()) {
        QJsonArray sweeps;
        // The ends and the step are written, not the values; reading the file makes the values
        // again through MakeSweepAxis.
        for (const TSweepAxis& axis : scenario.Sweeps)
            sweeps.append(QJsonObject{{"box", QString::fromUtf8(SettingOptionName(axis.Setting))},
                                      {"from", text(axis.From)},
                                      {"to", text(axis.To)},
                                      {"step", text(axis.Step)}});
        top["sweep"] = sweeps;
    }
    if (scenario.Seeds) {
        // Seeds that run 0, 1, 2 and so on in order are written as their count, the short form
        // that the parser expands to the same list. 0, 1, 2 becomes 3, while 0, 2 or 1, 0 differs
        // from its index somewhere and is written as a list, which keeps the order.
        bool range = true;
        for (std::size_t i = 0; i < scenario.Seeds->size(); ++i)
            range = range && (*scenario.Seeds)[i] == i;
        if (range)
            top["seeds"] = static_cast<double>(scenario.Seeds->size());
        else {
            QJsonArray seeds;
            for (std::uint32_t seed : *scenario.Seeds)
                seeds.append(static_cast<double>(seed));
            top["seeds"] = seeds;
        }
    }
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

}  // namespace junction::experiment
