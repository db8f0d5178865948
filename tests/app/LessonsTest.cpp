// The three lessons of doc/lessons.md followed as printed, on the offscreen
// platform: every command of the lessons runs (the window's through its own
// command line, junction-sim as a program), the menu entries and keys they
// name exist and do what the text says, and the figures in the text are the
// ones the program shows.
#include "app/Companions.h"
#include "app/control/KeyTable.h"
#include "app/control/RunControl.h"
#include "app/control/SettingsWindow.h"
#include "app/control/WindowOptions.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/PlotsView.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "app/Scenarios.h"
#include "app/teach/InterventionMenu.h"
#include "app/teach/PresentationWindow.h"
#include "measure/Units.h"
#include "run/Intervention.h"
#include "ShownForm.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace junction;

namespace {

const QString SourceDir = QStringLiteral(JUNCTION_SOURCE_DIR);

QString LessonsText()
{
    QFile file(SourceDir + QStringLiteral("/doc/lessons.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The lesson headed "## N. ..." up to the next one.
QString Lesson(const QString& text, int number)
{
    const qsizetype from = text.indexOf(QStringLiteral("\n## %1. ").arg(number));
    const qsizetype to = text.indexOf(QStringLiteral("\n## %1. ").arg(number + 1));
    return from < 0 ? QString() : text.mid(from, to < 0 ? -1 : to - from);
}

// The command lines of a lesson's code blocks, as printed.
QStringList Commands(const QString& lesson)
{
    QStringList commands;
    static const QRegularExpression block(QStringLiteral("```\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : block.globalMatch(lesson))
        for (const QString& line : match.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            commands << line.trimmed();
    return commands;
}

// A figure of the text as a number: "18,720" is 18720, "22.3" is 22.3.
double Figure(const QString& text) { return QString(text).remove(QLatin1Char(',')).toDouble(); }

// The figures that pattern's groups find in text; empty where it finds none.
QList<double> Figures(const QString& text, const QString& pattern)
{
    // The text's lines break anywhere between words.
    QString spaced = pattern;
    spaced.replace(QStringLiteral("\\s+"), QStringLiteral(" ")).replace(QLatin1Char(' '), QStringLiteral("\\s+"));
    const QRegularExpressionMatch match = QRegularExpression(spaced).match(text);
    QList<double> figures;
    if (match.hasMatch())
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            figures << Figure(match.captured(i));
    return figures;
}

// junction-sim with arguments in folder, its summary as JSON.
QJsonObject Sim(const QStringList& arguments, const QString& folder)
{
    QProcess sim;
    sim.setWorkingDirectory(folder);
    sim.start(QStringLiteral(JUNCTION_SIM), arguments + QStringList{QStringLiteral("--json")});
    if (!sim.waitForFinished(240000) || sim.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(sim.readAllStandardOutput()).object();
}

// A printed junction-sim line's arguments, the program's name left out, its
// files (data/...) read from the source folder.
QStringList SimArguments(const QString& line)
{
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeFirst();
    for (QString& word : words)
        if (word.startsWith(QLatin1String("data/")))
            word = SourceDir + QLatin1Char('/') + word;
    return words;
}

// The window started by a printed junction line, as main() starts it, then
// stepped by hand.
struct TLessonWindow {
    TManualClock Clock{1000};
    TRecordingForm Form{Clock};
    TWindowOptions Options;

    explicit TLessonWindow(const QString& line)
    {
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString& word : words)
            if (word.startsWith(QLatin1String("data/")))
                word = SourceDir + QLatin1Char('/') + word;
        const TWindowCommandLine parsed = ParseWindowCommandLine(words);
        QCOMPARE(parsed.Action, TWindowCommandLine::TAction::Run);
        Options = parsed.Options;
        Form.Companions.Configure(Options);
        Form.Timer1->stop();
        Form.show();
        if (!Options.Scenario.isEmpty())
            QVERIFY(Form.Companions.Scenarios().OpenScenarioFile(Options.Scenario));
        if (Options.Presentation)
            Form.Companions.OpenPresentation();
    }
    void StepTo(std::uint64_t tick)
    {
        while (Form.Companions.Run().CurrentTick() < tick)
            Form.Companions.Run().StepForward();
    }
    QAction* Entry(const QString& text) const
    {
        for (QAction* action : Form.Companions.ImageMenu()->actions())
            if (action->text() == text || action->text().startsWith(text + QStringLiteral(" (")))
                return action;
        return nullptr;
    }
};

}  // namespace

class LessonsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void thePhantomJam();
    void turningGroups();
    void theFundamentalDiagram();

private:
    QString Text;
    QTemporaryDir Folder;
};

void LessonsTest::initTestCase()
{
    Text = LessonsText();
    QVERIFY(!Text.isEmpty());
    QVERIFY(Folder.isValid());
    // The keys the introduction names.
    QCOMPARE(ShownKey(TCommand::Presentation), QKeySequence(Qt::Key_F11));
    QCOMPARE(ShownKey(TCommand::RunPause), QKeySequence(Qt::Key_P));
    QCOMPARE(ShownKey(TCommand::StepForward), QKeySequence(Qt::Key_Period));
    QCOMPARE(ShownKey(TCommand::StepBack), QKeySequence(Qt::Key_Comma));
    QCOMPARE(ShownKey(TCommand::Settings), QKeySequence(Qt::Key_S));
    QCOMPARE(ShownKey(TCommand::SpaceTime), QKeySequence(Qt::Key_T));
}

void LessonsTest::thePhantomJam()
{
    const QString lesson = Lesson(Text, 1);
    const QStringList commands = Commands(lesson);
    QCOMPARE(commands, QStringList{"junction --scenario data/scenarios/phantom-jam.json --presentation"});
    TLessonWindow window(commands[0]);
    TCompanions& companions = window.Form.Companions;
    TPresentationWindow* view = companions.PresentationWindow();
    QVERIFY(view && view->isVisible());
    QVERIFY(view->Caption().startsWith(QStringLiteral("A phantom jam")));
    // "free-flowing traffic at 100 km/h (no car turns, min interval 4 px)".
    QCOMPARE(Figures(lesson, QStringLiteral("at (\\d+) km/h \\(no car turns, `min interval` (\\d+) px\\)")),
             (QList<double>{100, 4}));
    QCOMPARE(window.Form.Edit4->text(), QStringLiteral("100"));
    QCOMPARE(window.Form.Edit5->text(), QStringLiteral("0"));
    QCOMPARE(window.Form.Edit7->text(), QStringLiteral("4"));
    // "Open Space-time diagram from the menu before the 30 s are up": the
    // menu of a right click on the presentation view, and its window beside
    // the road.
    window.StepTo(200);
    const QPoint at = view->CurrentLayout().Frame.center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &click);
    QVERIFY(companions.ImageMenu()->isVisible());
    QAction* spaceTime = window.Entry(QStringLiteral("Space-time diagram"));
    QVERIFY(spaceTime);
    companions.ImageMenu()->hide();
    spaceTime->trigger();
    TSpaceTimeWindow* diagram = companions.SpaceTimeWindow();
    QVERIFY(diagram && diagram->isVisible());
    QVERIFY2(!diagram->frameGeometry().intersects(view->RoadOnScreen()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                                        .arg(diagram->x())
                                                                                        .arg(diagram->y())
                                                                                        .arg(diagram->width())
                                                                                        .arg(diagram->height())));
    // "at 30 s car 156, 100 m along the road (past the junction), brakes to
    // a stop for 3 s".
    const QList<double> where = Figures(lesson, QStringLiteral("at 30 s car 156, (\\d+) m along the road \\(past the "
                                                               "junction\\), brakes to a stop for 3 s"));
    QCOMPARE(where.size(), 1);
    const auto& plan = companions.Run().Interventions().List();
    QCOMPARE(plan.size(), 1u);
    QCOMPARE(plan[0], (TIntervention{601, 156, 0.0, 60}));
    window.StepTo(601);
    const int slot = SlotOfCar(window.Form.State, 156);
    QVERIFY(slot > 0);
    const TCar& car = window.Form.State.Cars[static_cast<std::size_t>(slot)];
    QVERIFY2(std::abs(measure::Metres(car.Pos) - where[0]) < 2.0 && car.Pos > window.Form.State.JunctionX,
             qPrintable(QString::number(car.Pos)));
    // Held at 0 before each tick's step, which starts it off again.
    QVERIFY(car.Speed < 1.0);
    QVERIFY(view->HeldShown() != 0);
    // The hand-made disturbances: the car's menu entries, on a car.
    const TCar& other = window.Form.State.Cars[1];
    const QPoint on = view->CurrentLayout().Frame.topLeft()
                      + QPointF(other.X * view->CurrentLayout().Frame.width() / 500.0,
                                other.Y * view->CurrentLayout().Frame.width() / 500.0)
                            .toPoint();
    QContextMenuEvent onCar(QContextMenuEvent::Mouse, on, view->mapToGlobal(on));
    QApplication::sendEvent(view, &onCar);
    companions.ImageMenu()->hide();
    QVERIFY(window.Entry(QStringLiteral("Brake to a stop for 3 s"))->isEnabled());
    QVERIFY(window.Entry(QStringLiteral("Hold at \u2026 km/h for \u2026 s"))->isEnabled());
    QVERIFY(window.Entry(QStringLiteral("Open scenario\u2026")));
    // The copied command carries the brake as --intervene TICK:CAR=KMH:TICKS.
    QVERIFY2(companions.Run().SimCommand().contains(QStringLiteral("--intervene 601:156=0:60")),
             qPrintable(companions.Run().SimCommand()));
    // "in the 80 s of the scenario 34 fewer cars leave the road than without
    // the brake (18,720 against 20,250 an hour)".
    const QList<double> printed = Figures(
        lesson, QStringLiteral("in the (\\d+) s of the scenario (\\d+) fewer cars leave the road than without the "
                               "brake \\(([\\d,]+) against ([\\d,]+) an hour\\)"));
    QCOMPARE(printed.size(), 4);
    const QJsonObject braked = Sim(SimArguments(QStringLiteral("junction-sim --scenario "
                                                               "data/scenarios/phantom-jam.json")),
                                   Folder.path());
    QFile scenario(SourceDir + QStringLiteral("/data/scenarios/phantom-jam.json"));
    QVERIFY(scenario.open(QIODevice::ReadOnly));
    QJsonObject free = QJsonDocument::fromJson(scenario.readAll()).object();
    free.remove(QStringLiteral("intervene"));
    QFile freeFile(Folder.filePath(QStringLiteral("free.json")));
    QVERIFY(freeFile.open(QIODevice::WriteOnly));
    freeFile.write(QJsonDocument(free).toJson());
    freeFile.close();
    const QJsonObject unbraked = Sim({QStringLiteral("--scenario"), freeFile.fileName()}, Folder.path());
    QCOMPARE(braked.value(QStringLiteral("ticks")).toInt(), static_cast<int>(printed[0] * 20));
    QCOMPARE(unbraked.value(QStringLiteral("cars_left")).toInt() - braked.value(QStringLiteral("cars_left")).toInt(),
             static_cast<int>(printed[1]));
    QCOMPARE(braked.value(QStringLiteral("flow_per_hour")).toDouble(), printed[2]);
    QCOMPARE(unbraked.value(QStringLiteral("flow_per_hour")).toDouble(), printed[3]);
}

void LessonsTest::turningGroups()
{
    const QString lesson = Lesson(Text, 2);
    const QStringList commands = Commands(lesson);
    QCOMPARE(commands.size(), 2);
    QVERIFY(commands[0].startsWith(QStringLiteral("junction ")));
    TLessonWindow window(commands[0]);
    QCOMPARE(window.Form.Edit5->text(), QStringLiteral("30"));
    QCOMPARE(window.Form.Edit8->text(), QStringLiteral("1"));
    // "After a minute, type 6 into min group (or move its slider in the
    // Settings window)".
    window.StepTo(1200);
    TSettingsWindow& settings = window.Form.Companions.OpenSettings();
    settings.Slider(4)->setValue(6);
    QCOMPARE(window.Form.Edit8->text(), QStringLiteral("6"));
    window.StepTo(2400);
    QCOMPARE(window.Form.State.MinGroup, 6);
    QVERIFY(window.Form.ErrorBoxes.empty());
    // The printed run: "22.3 % of the cars that enter turn".
    const QJsonObject run = Sim(SimArguments(commands[1]), Folder.path());
    QVERIFY(QFile::exists(Folder.filePath(QStringLiteral("groups.png"))));
    const QList<double> share = Figures(lesson, QStringLiteral("in the ([\\d,]+) ticks of the command below "
                                                               "([\\d.]+) % of the cars that enter turn"));
    QCOMPARE(share.size(), 2);
    QCOMPARE(run.value(QStringLiteral("ticks")).toInt(), static_cast<int>(share[0]));
    QCOMPARE(std::round(run.value(QStringLiteral("turning_share")).toDouble() * 1000) / 10, share[1]);
    // "over 5 minutes junction-sim measures 5,280 cars an hour leaving with
    // groups of 1 and 7,104 with groups of 6, while the share of turning
    // cars falls only from 31.2 % to 26.2 %".
    const QList<double> flows = Figures(
        lesson, QStringLiteral("over (\\d+) minutes\\s+`junction-sim` measures ([\\d,]+) cars an hour leaving with "
                               "groups of 1 and ([\\d,]+)\\s+with groups of 6, while the share of turning cars falls "
                               "only from ([\\d.]+) % to\\s+([\\d.]+) %"));
    QCOMPARE(flows.size(), 5);
    const QString ticks = QString::number(flows[0] * 60 * 20);
    for (const auto& [group, flow, turning] : {std::tuple{1, flows[1], flows[3]}, std::tuple{6, flows[2], flows[4]}}) {
        const QJsonObject five = Sim({QStringLiteral("--turn"), QStringLiteral("30"), QStringLiteral("--min-group"),
                                      QString::number(group), QStringLiteral("--ticks"), ticks},
                                     Folder.path());
        QCOMPARE(five.value(QStringLiteral("flow_per_hour")).toDouble(), flow);
        QCOMPARE(std::round(five.value(QStringLiteral("turning_share")).toDouble() * 1000) / 10, turning);
    }
    // "About as many cars turn either way (31 and 26 in a hundred)": the same.
    QVERIFY(lesson.contains(QStringLiteral("(31 and 26 in a hundred)")));
}

void LessonsTest::theFundamentalDiagram()
{
    const QString lesson = Lesson(Text, 3);
    const QStringList commands = Commands(lesson);
    QCOMPARE(commands.size(), 2);
    // "min interval 30 px ... open Plots from the menu ... After three
    // minutes type 4 into min interval", in the window.
    TLessonWindow window(QStringLiteral("junction --turn 15 --min-interval 30"));
    QAction* plots = window.Entry(QStringLiteral("Plots"));
    QVERIFY(plots);
    plots->trigger();
    QVERIFY(window.Form.Companions.Inspection().Plots());
    window.StepTo(3600);
    window.Form.Edit7->setText(QStringLiteral("4"));
    window.StepTo(7200);
    // "The pale points of the first three minutes (from 80 s on, once the
    // road has filled) lie low, at 3,400 to 9,800 cars an hour; from 20 s
    // after the change the dark points climb to 9,100 to 16,000".
    const QList<double> ranges = Figures(
        lesson, QStringLiteral("\\(from 80 s on, once the road has filled\\) lie low, at ([\\d,]+) to ([\\d,]+) cars "
                               "an hour; from 20 s after the change the dark points climb to ([\\d,]+) to ([\\d,]+) "
                               "at"));
    QCOMPARE(ranges.size(), 4);
    std::vector<measure::TFundamentalPoint> points;
    window.Form.Companions.Inspection().Record().FundamentalPointsOf(0, 7200, points);
    QVERIFY(points.size() > 30);
    for (const measure::TFundamentalPoint& point : points) {
        const bool before = point.EndTick >= 1600 && point.EndTick <= 3600;
        const bool after = point.EndTick > 4000;
        const QString what = QStringLiteral("tick %1: %2").arg(point.EndTick).arg(point.FlowPerHour);
        if (before)
            QVERIFY2(point.FlowPerHour >= ranges[0] && point.FlowPerHour <= ranges[1], qPrintable(what));
        if (after)
            QVERIFY2(point.FlowPerHour >= ranges[2] && point.FlowPerHour <= ranges[3], qPrintable(what));
    }
    // Both printed commands run; the sweep as printed, and its figures
    // read from its aggregate: "from about 12,700 an hour at 2 px to 9,000
    // at 20 px, and stays between 8,500 and 9,000 beyond".
    QVERIFY(!Sim(SimArguments(commands[0]), Folder.path()).isEmpty());
    QVERIFY(QFile::exists(Folder.filePath(QStringLiteral("fd.png"))));
    const QList<double> sweep = Figures(
        lesson, QStringLiteral("from about ([\\d,]+)\\s+an hour at 2 px to ([\\d,]+) at 20 px, and stays between "
                               "([\\d,]+) and ([\\d,]+) beyond"));
    QCOMPARE(sweep.size(), 4);
    QProcess aggregate;
    aggregate.setWorkingDirectory(Folder.path());
    aggregate.start(QStringLiteral(JUNCTION_SIM), SimArguments(commands[1]) + QStringList{"--aggregate", "agg.csv"});
    QVERIFY(aggregate.waitForFinished(240000) && aggregate.exitCode() == 0);
    QVERIFY(QFile::exists(Folder.filePath(QStringLiteral("sweep.png"))));
    QFile csv(Folder.filePath(QStringLiteral("agg.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList header = QString::fromUtf8(csv.readLine()).trimmed().split(QLatin1Char(','));
    const qsizetype interval = header.indexOf(QStringLiteral("min_interval"));
    const qsizetype flow = header.indexOf(QStringLiteral("flow_per_hour_mean"));
    QVERIFY(interval >= 0 && flow >= 0);
    int rows = 0;
    while (!csv.atEnd()) {
        const QStringList row = QString::fromUtf8(csv.readLine()).trimmed().split(QLatin1Char(','));
        const int px = row[interval].toInt();
        const double mean = row[flow].toDouble();
        const QString what = QStringLiteral("%1 px: %2").arg(px).arg(mean);
        // "about": within 2 %.
        if (px == 2)
            QVERIFY2(std::abs(mean - sweep[0]) <= sweep[0] * 0.02, qPrintable(what));
        if (px == 20)
            QVERIFY2(std::abs(mean - sweep[1]) <= sweep[1] * 0.02, qPrintable(what));
        if (px > 20)
            QVERIFY2(mean >= sweep[2] && mean <= sweep[3], qPrintable(what));
        ++rows;
    }
    QCOMPARE(rows, 20);
}

QTEST_MAIN(LessonsTest)
#include "LessonsTest.moc"
