/*
 * Turns the program's arguments into one outcome: run with options, show the help, show the
 * version, or refuse with a line of text. ParseWindowCommandLine declares the options to a parser
 * and then checks in a fixed order: parse errors, stray arguments, help, version, and last the
 * values, in ReadOptions. The outcome comes back as data for the caller to act on. One
 * TWindowOptionSet serves both to declare the options and to look up their values, and its Texts
 * run parallel to SettingNames.
 */
#include "app/control/WindowOptions.h"

#include "app/control/RunSpeed.h"
#include "app/form/Translations.h"
#include "run/SettingNames.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <optional>
#include <vector>

namespace junction {

namespace {

// Qt's options that QApplication reads itself: with a value, and without.
constexpr std::array<const char*, 12> QtValueOptions = {
    "platform",        "platformpluginpath", "platformtheme", "plugin", "display",    "geometry",
    "qwindowgeometry", "qwindowtitle",       "qwindowicon",   "style",  "stylesheet", "session"};
// Kept apart from the options with a value: declared as one of those, "-reverse" would swallow the
// argument after it.
constexpr std::array<const char*, 5> QtFlagOptions = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

QCommandLineOption Hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

TWindowCommandLine Refused(const QString& message)
{
    TWindowCommandLine line;
    line.Action = TWindowCommandLine::TAction::Refuse;
    // simplified turns line breaks and runs of spaces into single spaces, which keeps the refusal
    // on the one line that TWindowCommandLine promises.
    QString text = message.simplified();
    line.Text = QStringLiteral("junction: ") + text;
    return line;
}

// The window's options, each with its help line.
struct TWindowOptionSet {
    QCommandLineOption Help;
    QCommandLineOption Version;
    QCommandLineOption Paused;
    QCommandLineOption Steady;
    QCommandLineOption Controls;
    QCommandLineOption Seed;
    QCommandLineOption Speed;
    QCommandLineOption Presentation;
    QCommandLineOption Scenario;
    QCommandLineOption Language;
    // One for each of the settings boxes, in the order of SettingNames.
    std::vector<QCommandLineOption> Texts;
};

// "en, de, es or fr".
QString LanguageList()
{
    QStringList languages = WindowLanguages();
    languages.prepend(QStringLiteral("en"));
    // Taking the last name off leaves the part to join with commas: "en" and "de" give "en or de",
    // and "en" alone leaves nothing to join and is returned as it is.
    const QString last = languages.takeLast();
    return languages.isEmpty() ? last : languages.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

TWindowOptionSet MakeOptionSet()
{
    // The designated initializers must follow the order in which TWindowOptionSet declares its
    // members, so a new option goes into the same place in both.
    TWindowOptionSet set{
        .Help = QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Shows this help and exits.")),
        .Version = QCommandLineOption(QStringLiteral("version"), QStringLiteral("Shows the version and exits.")),
        .Paused = QCommandLineOption(QStringLiteral("paused"),
                                     QStringLiteral("Starts paused: no tick runs until you resume or step.")),
        .Steady = QCommandLineOption(QStringLiteral("steady-clock"),
                                     QStringLiteral("Starts on the steady clock: 50 ms a tick from 0 at show time.")),
        .Controls = QCommandLineOption(QStringLiteral("controls"), QStringLiteral("Opens the Controls window too.")),
        .Seed = QCommandLineOption(QStringLiteral("seed"),
                                   QStringLiteral("The turning generator's state after show time, 0 to 4294967295 "
                                                  "(default 0, its usual start)."),
                                   QStringLiteral("N")),
        .Speed = QCommandLineOption(QStringLiteral("speed"),
                                    QStringLiteral("The speed, one of %1 (default 1).").arg(RunSpeedNames()),
                                    QStringLiteral("F")),
        .Presentation =
            QCommandLineOption(QStringLiteral("presentation"),
                               QStringLiteral("Opens the presentation view, full screen (F11 and Escape switch it).")),
        .Scenario = QCommandLineOption(QStringLiteral("scenario"),
                                       QStringLiteral("Opens a scenario file once shown, as \"Open scenario...\" "
                                                      "does."),
                                       QStringLiteral("FILE")),
        .Language = QCommandLineOption(QStringLiteral("language"),
                                       QStringLiteral("The language of the window's texts beside the form, one of "
                                                      "%1 (default: the system locale's, else English).")
                                           .arg(LanguageList()),
                                       QStringLiteral("LANG")),
        .Texts = {},
    };
    // Appended in table order, so that Texts[i] belongs to SettingNames[i]; ReadOptions relies on
    // this when it pairs a text with its box.
    for (const TSettingName& t : SettingNames)
        set.Texts.emplace_back(QString::fromUtf8(t.Option),
                               QStringLiteral("The text of the \"%1\" box.").arg(QString::fromUtf8(t.Label)),
                               QStringLiteral("TEXT"));
    return set;
}

// Adds the options to parser in the order of the help, then Qt's own
// options, hidden from the help, that QApplication reads.
void AddOptions(QCommandLineParser& parser, const TWindowOptionSet& set)
{
    for (const QCommandLineOption* option : {&set.Help, &set.Presentation, &set.Scenario, &set.Version, &set.Paused,
                                             &set.Steady, &set.Controls, &set.Seed, &set.Speed, &set.Language})
        parser.addOption(*option);
    for (const QCommandLineOption& text : set.Texts)
        parser.addOption(text);
    // The value name, "value", is what tells the parser that the option takes an argument; without
    // it, the argument would be left over and refused as unexpected.
    for (const char* name : QtValueOptions)
        parser.addOption(Hidden(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value"))));
    for (const char* name : QtFlagOptions)
        parser.addOption(Hidden(QCommandLineOption(QLatin1String(name))));
}

// The help, naming the program as it was started.
QString HelpText(QCommandLineParser& parser, const QStringList& arguments)
{
    // The parser names the program only once an application object exists,
    // and --help is answered before one does: the name the program was
    // started by.
    QString name = QFileInfo(arguments.value(0)).fileName();
    // An empty argument list or an empty first argument gives no file name, so a fixed one stands
    // in.
    if (name.isEmpty())
        name = QStringLiteral("junction");
    // The pattern is anchored at the start and replaces just the word after "Usage: ", whatever
    // the parser put there. A program started as "/usr/bin/junction" is shown as "junction".
    return parser.helpText().replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
                                     QStringLiteral("Usage: ") + name);
}

// Reads the options of a run into options; the refusal's text where one
// does not hold a value it can take, else nothing.
std::optional<QString> ReadOptions(const QCommandLineParser& parser, const TWindowOptionSet& set,
                                   TWindowOptions& options)
{
    // Values go straight into options, so a refusal further down leaves it partly filled. The
    // caller then drops it and returns a fresh line from Refused.
    options.Paused = parser.isSet(set.Paused);
    options.SteadyClock = parser.isSet(set.Steady);
    options.Controls = parser.isSet(set.Controls);
    options.Presentation = parser.isSet(set.Presentation);
    options.Scenario = parser.value(set.Scenario);
    if (parser.isSet(set.Seed)) {
        const QString text = parser.value(set.Seed);
        // Digits only: the conversion below would also accept a sign, as in "+5".
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        bool ok = digits.match(text).hasMatch();
        const qulonglong value = ok ? text.toULongLong(&ok) : 0;
        // Two limits meet here: 4294967296 converts but is one too large for 32 bits, while a
        // number beyond 64 bits fails to convert and clears ok. What passes fits the cast below
        // without loss.
        if (!ok || value > 4294967295ull)
            return QStringLiteral("--seed: '%1' is not a number from 0 to 4294967295").arg(text);
        options.Seed = static_cast<std::uint32_t>(value);
    }
    if (parser.isSet(set.Speed)) {
        const QString text = parser.value(set.Speed);
        const std::optional<int> index = ParseRunSpeed(text);
        if (!index)
            return QStringLiteral("--speed: '%1' is not one of %2").arg(text, RunSpeedNames());
        // Stores the position in the list of speeds, not the factor itself, as the default of 2
        // for 1x does.
        options.Speed = *index;
    }
    if (parser.isSet(set.Language)) {
        const QString text = parser.value(set.Language);
        // An empty result means the name is not known. It must be refused, because an empty
        // Language would otherwise stand for the system locale's.
        options.Language = WindowLanguage(text);
        if (options.Language.isEmpty())
            return QStringLiteral("--language: '%1' is not one of %2").arg(text, LanguageList());
    }
    // isSet, not the text, decides: a box given an empty text on the command line is still listed,
    // while one not named is left out. The entries follow SettingNames, whatever order the user
    // typed them in.
    for (std::size_t i = 0; i < SettingNames.size(); ++i)
        if (parser.isSet(set.Texts[i]))
            options.Texts.emplace_back(SettingNames[i].Box, parser.value(set.Texts[i]));
    return std::nullopt;
}

}  // namespace

TWindowCommandLine ParseWindowCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Animates road traffic at a junction. The five texts go into the settings boxes as if typed before the "
        "window is first shown."));
    // Lets Qt's single-dash forms through: "-platform" is read as "--platform", not as the letters
    // p, l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const TWindowOptionSet set = MakeOptionSet();
    AddOptions(parser, set);

    // parse reports an error through its result, where process would print it and end the program.
    // An unknown option is therefore refused even beside --help.
    if (!parser.parse(arguments))
        return Refused(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refused(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    TWindowCommandLine line;
    // Help and version come before ReadOptions, so "--help --seed x" shows the help and does not
    // complain about the seed.
    if (parser.isSet(set.Help)) {
        line.Action = TWindowCommandLine::TAction::Help;
        line.Text = HelpText(parser, arguments);
        return line;
    }
    if (parser.isSet(set.Version)) {
        line.Action = TWindowCommandLine::TAction::Version;
        return line;
    }
    if (const std::optional<QString> refusal = ReadOptions(parser, set, line.Options))
        return Refused(*refusal);
    return line;
}

}  // namespace junction
