/*
 * Gathers what defines a run into one ordered list of keys and values, then renders that list as a
 * JSON object, as aligned text lines or as PNG text chunks. MakeProvenance decides the items and
 * their order; the renderers loop over whatever the list holds, so an item added there reaches all
 * three forms.
 */
#include "sim/outputs/Provenance.h"

#include "run/SettingNames.h"
#include "traffic/Settings.h"

#include <QJsonValue>

#include <algorithm>

namespace junction::sim {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A value that is not a string is read as an integer, so items must be strings or whole numbers: a
// fraction or a boolean would come out as 0.
std::string ValueText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toStdString();
    return std::to_string(value.toInteger());
}

// Bytes outside ASCII fail this test, so ShellLine quotes the words that hold them.
bool IsPlain(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || std::string_view("-_./:=,+@%").find(c) != std::string_view::npos;
}

}  // namespace

TProvenance MakeProvenance(const experiment::TRunOptions& options, std::string_view version)
{
    TProvenance p;
    p.Items.emplace_back("program", "junction-sim");
    p.Items.emplace_back("version", Text(version));
    p.Items.emplace_back("seed", static_cast<qint64>(options.Seed));
    for (TBox box : SettingBoxes) {
        p.Items.emplace_back(Text(SettingName(box).Key), Text(experiment::InitialText(options, box)));
    }
    // The texts read as they do only with their separator, named where it is not ".".
    if (options.InitialBoxes.Separator != ".")
        p.Items.emplace_back("decimal_separator", Text(options.InitialBoxes.Separator));
    p.Items.emplace_back("width", static_cast<qint64>(options.Width));
    p.Items.emplace_back("height", static_cast<qint64>(options.Height));
    p.Items.emplace_back("tick_ms", static_cast<qint64>(options.TickMs));
    p.Items.emplace_back("clock_start", static_cast<qint64>(options.ClockStart));
    p.Items.emplace_back("ticks", static_cast<qint64>(options.Ticks));
    std::vector<std::string> words{"junction-sim"};
    words.insert(words.end(), options.CommandLine.begin(), options.CommandLine.end());
    p.Items.emplace_back("command_line", Text(ShellLine(words)));
    if (!options.ScenarioPath.empty())
        p.Items.emplace_back("scenario", Text(options.ScenarioPath));
    return p;
}

QJsonObject ProvenanceJson(const TProvenance& provenance)
{
    QJsonObject json;
    // QJsonObject keeps its keys sorted, so the order of Items does not survive here.
    for (const auto& [key, value] : provenance.Items)
        json.insert(key, value);
    return json;
}

std::string ProvenanceText(const TProvenance& provenance)
{
    std::string text;
    for (const auto& [key, value] : provenance.Items) {
        std::string label = key.toStdString();
        for (char& c : label)
            if (c == '_')
                c = ' ';
        label += ':';
        text += label;
        // Values start at column 28: "tick ms:" has 8 characters and gets 20 spaces. A label of 28
        // or more gets one space, and the unsigned subtraction never wraps.
        text.append(label.size() < 28 ? 28 - label.size() : 1, ' ');
        text += ValueText(value);
        text += '\n';
    }
    return text;
}

std::vector<std::pair<QString, QString>> ProvenancePngTexts(const TProvenance& provenance)
{
    std::vector<std::pair<QString, QString>> texts;
    QString program;
    QString version;
    // A pass of its own, because the chunk made of both values goes ahead of the items.
    for (const auto& [key, value] : provenance.Items) {
        if (key == QLatin1String("program"))
            program = value.toString();
        if (key == QLatin1String("version"))
            version = value.toString();
    }
    texts.emplace_back(QStringLiteral("Software"), program + QLatin1Char(' ') + version);
    for (const auto& [key, value] : provenance.Items)
        texts.emplace_back(key, QString::fromStdString(ValueText(value)));
    return texts;
}

std::string ShellLine(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty())
            line += ' ';
        // all_of also holds for an empty word, which has to be written as '' or the shell would
        // drop the argument.
        if (!word.empty() && std::all_of(word.begin(), word.end(), IsPlain)) {
            line += word;
            continue;
        }
        line += '\'';
        for (char c : word) {
            // Nothing can be escaped within single quotes, so the quoting is closed, an escaped
            // quote added and the quoting reopened: it's becomes 'it'\''s'.
            if (c == '\'')
                line += "'\\''";
            else
                line += c;
        }
        line += '\'';
    }
    return line;
}

}  // namespace junction::sim
