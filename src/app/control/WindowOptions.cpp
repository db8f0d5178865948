#include "app/control/WindowOptions.h"

#include "app/control/RunSpeed.h"
#include "run/SettingNames.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace junction {

namespace {

// Qt's options that QApplication reads itself: with a value, and without.
constexpr std::array<const char*, 12> QtValueOptions = {
    "platform",        "platformpluginpath", "platformtheme", "plugin", "display",    "geometry",
    "qwindowgeometry", "qwindowtitle",       "qwindowicon",   "style",  "stylesheet", "session"};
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
    QString text = message.simplified();
    line.Text = QStringLiteral("junction: ") + text;
    return line;
}

}  // namespace

TWindowCommandLine ParseWindowCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Animates road traffic at a junction. The five texts go into the settings boxes as if typed before the "
        "window is first shown."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Shows the version and exits."));
    const QCommandLineOption paused(QStringLiteral("paused"),
                                    QStringLiteral("Starts paused: no tick runs until you resume or step."));
    const QCommandLineOption steady(QStringLiteral("steady-clock"),
                                    QStringLiteral("Starts on the steady clock: 50 ms a tick from 0 at show time."));
    const QCommandLineOption controls(QStringLiteral("controls"), QStringLiteral("Opens the Controls window too."));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("The turning generator's state after show time, 0 to 4294967295 "
                                                 "(default 0, its usual start)."),
                                  QStringLiteral("N"));
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   QStringLiteral("The speed, one of %1 (default 1).").arg(RunSpeedNames()),
                                   QStringLiteral("F"));
    const QCommandLineOption presentation(
        QStringLiteral("presentation"),
        QStringLiteral("Opens the presentation view, full screen (F11 and Escape switch it)."));
    const QCommandLineOption scenario(QStringLiteral("scenario"),
                                      QStringLiteral("Opens a scenario file once shown, as \"Open scenario...\" "
                                                     "does."),
                                      QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(presentation);
    parser.addOption(scenario);
    parser.addOption(version);
    parser.addOption(paused);
    parser.addOption(steady);
    parser.addOption(controls);
    parser.addOption(seed);
    parser.addOption(speed);
    std::vector<QCommandLineOption> texts;
    for (const TSettingName& t : SettingNames) {
        texts.emplace_back(QString::fromUtf8(t.Option),
                           QStringLiteral("The text of the \"%1\" box.").arg(QString::fromUtf8(t.Label)),
                           QStringLiteral("TEXT"));
        parser.addOption(texts.back());
    }
    for (const char* name : QtValueOptions)
        parser.addOption(Hidden(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value"))));
    for (const char* name : QtFlagOptions)
        parser.addOption(Hidden(QCommandLineOption(QLatin1String(name))));

    if (!parser.parse(arguments))
        return Refused(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refused(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    TWindowCommandLine line;
    if (parser.isSet(help)) {
        line.Action = TWindowCommandLine::TAction::Help;
        // The parser names the program only once an application object
        // exists, and --help is answered before one does: the name the
        // program was started by.
        QString name = QFileInfo(arguments.value(0)).fileName();
        if (name.isEmpty())
            name = QStringLiteral("junction");
        line.Text = parser.helpText().replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
                                              QStringLiteral("Usage: ") + name);
        return line;
    }
    if (parser.isSet(version)) {
        line.Action = TWindowCommandLine::TAction::Version;
        return line;
    }

    TWindowOptions& options = line.Options;
    options.Paused = parser.isSet(paused);
    options.SteadyClock = parser.isSet(steady);
    options.Controls = parser.isSet(controls);
    options.Presentation = parser.isSet(presentation);
    options.Scenario = parser.value(scenario);
    if (parser.isSet(seed)) {
        const QString text = parser.value(seed);
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        bool ok = digits.match(text).hasMatch();
        const qulonglong value = ok ? text.toULongLong(&ok) : 0;
        if (!ok || value > 4294967295ull)
            return Refused(QStringLiteral("--seed: '%1' is not a number from 0 to 4294967295").arg(text));
        options.Seed = static_cast<std::uint32_t>(value);
    }
    if (parser.isSet(speed)) {
        const QString text = parser.value(speed);
        const std::optional<int> index = ParseRunSpeed(text);
        if (!index)
            return Refused(QStringLiteral("--speed: '%1' is not one of %2").arg(text, RunSpeedNames()));
        options.Speed = *index;
    }
    for (std::size_t i = 0; i < SettingNames.size(); ++i)
        if (parser.isSet(texts[i]))
            options.Texts.emplace_back(SettingNames[i].Box, parser.value(texts[i]));
    return line;
}

}  // namespace junction
