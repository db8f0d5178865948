// The run in the user's hands, on the offscreen platform: steps, rewinds,
// speeds and restarts of the window checked against junction-sim's runner
// fed with the command the window copies; the clock's switch; the keys and
// the edit boxes; the window's command line. Ticks run by calling the
// timer's handler or the steps directly, with the form's timer stopped.

#include "app/control/ControlsWindow.h"
#include "app/control/RunControl.h"
#include "app/control/RunSpeed.h"
#include "app/control/ShortcutFilter.h"
#include "app/control/SimCommandText.h"
#include "app/control/WindowOptions.h"
#include "app/form/TForm1.h"
#include "app/inspect/Inspection.h"
#include "render/FramePainter.h"
#include "run/RunClock.h"
#include "run/RunHistory.h"
#include "run/SettingsTimeline.h"
#include "ShownForm.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "traffic/TickClock.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace junction;

namespace {

// A shown form, configured as the command line would, its timer stopped.
struct TRun {
    TManualClock Clock{1000};
    TRecordingForm Form{Clock};
    int FrameDialogs = 0;  // file dialogs asked for, each cancelled

    explicit TRun(const TWindowOptions& options = SteadyOptions())
    {
        Form.Ask = [this](const QString&) {
            ++FrameDialogs;
            return QString();
        };
        Form.Companions.Configure(options);
        Form.Timer1->stop();
        Form.show();
    }
    static TWindowOptions SteadyOptions()
    {
        TWindowOptions options;
        options.SteadyClock = true;
        options.Paused = true;
        return options;
    }
    TRunControl& Run() { return Form.Companions.Run(); }
    void Events(int count, int speed)
    {
        Run().SetSpeed(speed);
        for (int i = 0; i < count; ++i) {
            Clock.Now += 50;
            Form.Timer1Timer();
        }
    }
    void Type(QLineEdit* edit, const char* text) { edit->setText(QString::fromUtf8(text)); }
};

// junction-sim's runner after the window's copied command.
std::unique_ptr<TModelRun> Replay(const TRunControl& run)
{
    TSimCommandRun command;
    command.Ticks = run.CurrentTick();
    command.Seed = run.Seed();
    command.Timeline = &run.Timeline();
    command.DecimalSeparator = run.CurrentRun().DecimalSeparator;
    const std::vector<std::string> strings = SimCommandArguments(command);
    const std::vector<std::string_view> views(strings.begin(), strings.end());
    const experiment::TRunOptions options = experiment::ParseOptions(views);
    auto runner = std::make_unique<TModelRun>(experiment::RunSetup(options));
    runner->Run(options.Ticks);
    return runner;
}

// The window's state, display boxes and drawing area equal the runner's.
void CheckAgainstRunner(TRun& run)
{
    const auto runner = Replay(run.Run());
    QVERIFY(run.Form.State == runner->State());
    QCOMPARE(run.Form.Edit1->text().toStdString(), runner->Boxes()[TBox::Edit1]);
    QCOMPARE(run.Form.Edit2->text().toStdString(), runner->Boxes()[TBox::Edit2]);
    QCOMPARE(run.Form.Edit9->text().toStdString(), runner->Boxes()[TBox::Edit9]);
    QCOMPARE(run.Form.Image1->Picture(), RenderFrame(runner->State()));
}

// Runs a replay of the runner to tick; its frame.
QImage RunnerFrame(std::uint64_t ticks)
{
    experiment::TRunOptions options;
    TModelRun runner(experiment::RunSetup(options));
    runner.Run(ticks);
    return RenderFrame(runner.State());
}

}  // namespace

class RunTest : public QObject {
    Q_OBJECT

private slots:
    void stepsAndRewindsShowTheRunnersTicks();
    void branchesAtEverySpeedEqualTheCopiedCommand();
    void aCommaLocaleRunReplaysFromTheCopiedCommand();
    void aPastTickShowsItsFrameAndTexts();
    void restartEqualsAFreshProgram();
    void clockNeverGoesBackAndNeverRepeats();
    void twinGoesOnAsTheWindowDoes();
    void clockStartsOnTheChosenClock();
    void keysNeverLeaveAnEditBox_data();
    void keysNeverLeaveAnEditBox();
    void keysRunTheirCommands();
    void commandLine_data();
    void commandLine();
    void controlsWindowFollowsTheRun();
};

void RunTest::stepsAndRewindsShowTheRunnersTicks()
{
    TRun run;
    for (int i = 0; i < 37; ++i)
        run.Run().StepForward();
    QCOMPARE(run.Run().CurrentTick(), 37u);
    QCOMPARE(run.Form.Image1->Picture(), RunnerFrame(37));
    CheckAgainstRunner(run);
    for (int i = 0; i < 7; ++i)
        run.Run().StepBack();
    QCOMPARE(run.Run().CurrentTick(), 30u);
    QCOMPARE(run.Form.Image1->Picture(), RunnerFrame(30));
    CheckAgainstRunner(run);
    for (int i = 0; i < 3; ++i)
        run.Run().StepForward();
    QCOMPARE(run.Form.Image1->Picture(), RunnerFrame(33));
    CheckAgainstRunner(run);
    QVERIFY(!run.Form.Timer1->isActive());
    QCOMPARE(run.Form.Button1->text(), QStringLiteral("Pause"));
    QVERIFY(run.Form.ErrorBoxes.empty());
}

void RunTest::branchesAtEverySpeedEqualTheCopiedCommand()
{
#if defined(_WIN32)
    QSKIP("the copied command is quoted for a POSIX shell and run by /bin/sh");
#endif
    // Texts typed at several points, a bad one among them, speeds from 1/4x
    // to as fast as it goes, a rewind, and a new branch from the past tick,
    // with the generator at a seed of its own.
    TWindowOptions options = TRun::SteadyOptions();
    options.Seed = 4242;
    TRun run(options);
    run.Events(30, NormalSpeed);
    run.Type(run.Form.Edit7, "5");
    run.Events(20, 3);  // 2x
    run.Type(run.Form.Edit4, "abc");
    run.Events(8, 4);  // 5x, a failed read among them
    QVERIFY(!run.Form.ErrorBoxes.empty());
    run.Type(run.Form.Edit4, "140");
    run.Events(12, 6);  // 50x
    run.Events(2, 0);   // 1/4x
    CheckAgainstRunner(run);

    const std::uint64_t before = run.Run().CurrentTick();
    run.Run().Seek(before - 400);
    QCOMPARE(run.Run().CurrentTick(), before - 400);
    CheckAgainstRunner(run);
    QCOMPARE(run.Run().History().LastTick(), before);

    run.Type(run.Form.Edit5, "60");
    run.Type(run.Form.Edit8, "1");
    run.Run().StepForward();
    QCOMPARE(run.Run().History().LastTick(), before - 399);
    // One event as fast as it goes runs the ticks of its budget (given in
    // ticks here, so that no machine's speed decides them), then draws one.
    run.Run().SetFastestBudget(TTickBudget{.Ticks = 500});
    run.Events(1, FastestSpeed);
    QCOMPARE(run.Run().CurrentTick(), before - 399 + 501);
    CheckAgainstRunner(run);
    QVERIFY(run.Run().SteadyFromStart());
    QVERIFY(run.Run().SimCommandCaveat().isEmpty());

    // The command as copied, run by a shell: the real junction-sim beside
    // the program writes the frame the drawing area shows.
    const QString command = run.Run().SimCommand();
    QVERIFY2(command.startsWith(QLatin1Char('/')), qPrintable(command));
    QTemporaryDir dir;
    const QString frame = dir.filePath(QStringLiteral("frame.png"));
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command + QStringLiteral(" --frame ") + frame});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(QImage(frame).convertToFormat(FrameFormat), run.Form.Image1->Picture());
}

void RunTest::aCommaLocaleRunReplaysFromTheCopiedCommand()
{
#if defined(_WIN32)
    QSKIP("the copied command is quoted for a POSIX shell and run by /bin/sh");
#endif
    // A German locale writes decimals with a comma: the window reads "7,5"
    // and refuses "1.5", and the copied command reads every text alike.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    TRun run;
    run.Type(run.Form.Edit3, "7,5");
    run.Type(run.Form.Edit5, "22,5");
    run.Run().RestartWithSeed(31);
    run.Events(40, NormalSpeed);
    run.Type(run.Form.Edit4, "1.5");
    run.Events(20, NormalSpeed);
    QVERIFY(!run.Form.ErrorBoxes.empty());
    QCOMPARE(run.Form.ErrorBoxes.back().Text, QStringLiteral("'1.5' is not a valid floating point value."));
    run.Type(run.Form.Edit4, "120,5");
    run.Events(30, 4);  // 5x
    run.Type(run.Form.Edit5, "4,5e1");
    run.Events(20, 4);
    CheckAgainstRunner(run);

    const QString command = run.Run().SimCommand();
    QVERIFY2(command.contains(QStringLiteral(" --decimal-separator , ")), qPrintable(command));
    QVERIFY2(command.contains(QStringLiteral(" --min-speed 7,5 ")), qPrintable(command));
    // The command as copied, run by a shell: the frame and the figures the window shows.
    QTemporaryDir dir;
    const QString frame = dir.filePath(QStringLiteral("frame.png"));
    const QString displays = dir.filePath(QStringLiteral("displays.csv"));
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command + QStringLiteral(" --frame ") + frame
                                                                      + QStringLiteral(" --displays ") + displays});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(QImage(frame).convertToFormat(FrameFormat), run.Form.Image1->Picture());
    QFile file(displays);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    const QList<QByteArray> last = lines.back().split(',');
    QCOMPARE(last.at(0).toULongLong(), run.Run().CurrentTick());
    QCOMPARE(QString::fromUtf8(last.at(1)), run.Form.Edit1->text());
    QCOMPARE(QString::fromUtf8(last.at(2)), run.Form.Edit2->text());
    QCOMPARE(QString::fromUtf8(last.at(3)), run.Form.Edit9->text());
    // A failed read in the window fails in the runner too.
    int failed = 0;
    for (const QByteArray& line : lines)
        failed += line.contains("'1.5' is not a valid floating point value.") ? 1 : 0;
    QVERIFY(failed > 0);
}

void RunTest::aPastTickShowsItsFrameAndTexts()
{
    // Each tick's frame and display texts as they were shown at the time,
    // a failed tick's roads included; the settings boxes keep what was typed.
    TRun run;
    std::vector<QImage> frames;
    std::vector<QStringList> texts;
    const auto keep = [&] {
        frames.push_back(run.Form.Image1->Picture().copy());
        texts.push_back({run.Form.Edit1->text(), run.Form.Edit2->text(), run.Form.Edit9->text()});
    };
    for (int t = 1; t <= 120; ++t) {
        if (t == 50)
            run.Type(run.Form.Edit3, "x");
        if (t == 60)
            run.Type(run.Form.Edit3, "10");
        run.Run().StepForward();
        keep();
    }
    QVERIFY(run.Form.ErrorBoxes.size() >= 1);
    run.Type(run.Form.Edit7, "9");
    int failed = 0;
    for (std::uint64_t t = 1; t <= 120; ++t) {
        run.Run().Seek(t);
        QCOMPARE(run.Form.Image1->Picture(), frames[t - 1]);
        QCOMPARE(QStringList({run.Form.Edit1->text(), run.Form.Edit2->text(), run.Form.Edit9->text()}), texts[t - 1]);
        failed += run.Run().History().At(t).Failed ? 1 : 0;
    }
    QVERIFY(failed >= 1);
    QCOMPARE(run.Form.Edit7->text(), QStringLiteral("9"));
    // The diagram shows the history up to the tick shown.
    QCOMPARE(run.Form.Companions.SpaceTime().LastTick(), run.Run().History().At(120).CompletedTicks);
    run.Run().Seek(70);
    QCOMPARE(run.Form.Companions.SpaceTime().LastTick(), run.Run().History().At(70).CompletedTicks);
}

void RunTest::restartEqualsAFreshProgram()
{
    for (const std::uint32_t seed : {0u, 12345u}) {
        TRun used;
        used.Type(used.Form.Edit5, "40");
        used.Events(300, 5);
        used.Run().Seek(used.Run().CurrentTick() - 10);
        QSignalSpy restarted(&used.Run(), &TRunControl::Restarted);
        used.Run().RestartWithSeed(seed);
        QCOMPARE(restarted.size(), 1);
        QCOMPARE(used.Run().CurrentTick(), 0u);
        QCOMPARE(used.Run().History().FirstTick(), 0u);
        QCOMPARE(used.Run().History().LastTick(), 0u);
        QCOMPARE(used.Form.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(used.Form.Edit5->text(), QStringLiteral("40"));

        TWindowOptions options = TRun::SteadyOptions();
        options.Seed = seed;
        options.Texts = {{TBox::Edit5, QStringLiteral("40")}};
        TRun fresh(options);
        QVERIFY(used.Form.State == fresh.Form.State);
        QCOMPARE(used.Form.State.TurnSeed, seed);
        used.Events(200, NormalSpeed);
        fresh.Events(200, NormalSpeed);
        QVERIFY(used.Form.State == fresh.Form.State);
        QCOMPARE(used.Form.Image1->Picture(), fresh.Form.Image1->Picture());
        for (QLineEdit* TForm1::*box : {&TForm1::Edit1, &TForm1::Edit2, &TForm1::Edit9})
            QCOMPARE((used.Form.*box)->text(), (fresh.Form.*box)->text());
        QCOMPARE(used.Form.Companions.SpaceTime().LastTick(), fresh.Form.Companions.SpaceTime().LastTick());
    }
}

void RunTest::twinGoesOnAsTheWindowDoes()
{
    // A scenario with texts still to come, a text typed and a bad one: the
    // twin taken at tick 60 goes on tick for tick as the window does.
    TRun run;
    QVERIFY(run.Run().StartScenario(
        {"10", "100", "35", "14", "2"}, 77,
        {{30, TBox::Edit7, "9"}, {150, TBox::Edit4, "70"}, {180, TBox::Edit8, "z"}, {200, TBox::Edit8, "4"}}));
    run.Events(40, NormalSpeed);
    run.Type(run.Form.Edit5, "60");
    run.Events(10, 3);  // 2x
    QCOMPARE(run.Run().CurrentTick(), 60u);
    TModelRun twin = run.Run().Twin();
    QCOMPARE(twin.CurrentTick(), 60u);
    QVERIFY(twin.State() == run.Form.State);
    QVERIFY(twin.History().Holds(0) && twin.History().At(30).State == run.Run().History().At(30).State);
    for (std::uint64_t t = 61; t <= 260; ++t) {
        run.Run().StepForward();
        twin.Tick();
        QVERIFY2(twin.State() == run.Form.State, qPrintable(QString::number(t)));
        QCOMPARE(QString::fromStdString(twin.Boxes()[TBox::Edit9]), run.Form.Edit9->text());
        QCOMPARE(QString::fromStdString(twin.Boxes()[TBox::Edit2]), run.Form.Edit2->text());
        QCOMPARE(twin.Failed(), run.Run().History().At(t).Failed);
    }
    QVERIFY(!run.Form.ErrorBoxes.empty());  // "z" failed its reads
    QCOMPARE(twin.Boxes()[TBox::Edit4], std::string("70"));
    // Its reads equal the window's: the same copied command.
    const QStringList words = SimCommandWords(run.Run().CurrentRun());
    const std::vector<std::string> twinWords = twin.SimCommandArguments();
    QCOMPARE(static_cast<std::size_t>(words.size()), twinWords.size());
    for (std::size_t i = 0; i < twinWords.size(); ++i)
        QCOMPARE(words[static_cast<qsizetype>(i)].toStdString(), twinWords[i]);
    // Typed into the twin only, a text changes the twin alone.
    twin.Type(TBox::Edit4, "30");
    for (int i = 0; i < 100; ++i) {
        run.Run().StepForward();
        twin.Tick();
    }
    QVERIFY(!(twin.State() == run.Form.State));
    QCOMPARE(run.Form.Edit4->text(), QStringLiteral("70"));
}

void RunTest::clockNeverGoesBackAndNeverRepeats()
{
    // The system clock stands still, as it does for the many ticks of one
    // fast event: on the system clock at 1x the readings are the system's;
    // above 1x, stepping and rewinding, each tick reads 50 ms more than the
    // tick it goes on from, and the flow estimate never divides by zero.
    TWindowOptions options;
    options.Paused = true;
    TRun run(options);
    QVERIFY(!run.Run().Clock().Steady());
    run.Events(100, NormalSpeed);
    const TRunHistory& history = run.Run().History();
    QCOMPARE(history.At(100).ClockReading, run.Clock.Now);
    QVERIFY(!run.Run().SteadyFromStart());
    // The copied command's note says which clock the run read.
    QVERIFY(run.Run().SimCommandCaveat().startsWith("The run reads the system clock"));

    run.Run().SetSpeed(FastestSpeed);
    run.Run().SetFastestBudget(TTickBudget{.Ticks = 300});
    run.Form.Timer1Timer();  // the clock does not move during the event
    QVERIFY(run.Run().Clock().Steady());
    QVERIFY(run.Run().SimCommandCaveat().startsWith("The run read the system clock before it went onto the steady"));
    QCOMPARE(run.Run().Clock().SteadySince(), 101u);
    const std::uint64_t last = run.Run().CurrentTick();
    QCOMPARE(last, 100u + 300u + 1u);
    // Every pair of ticks kept is 50 ms apart on the steady clock.
    for (std::uint64_t t = std::max<std::uint64_t>(101, history.FirstTick() + 1); t <= last; ++t)
        QCOMPARE(history.At(t).ClockReading, static_cast<std::uint32_t>(history.At(t - 1).ClockReading + 50));
    QVERIFY(run.Form.ErrorBoxes.empty());

    // Back to tick 50, or to the oldest tick kept when that is later.
    const std::uint64_t back = std::max<std::uint64_t>(50, history.FirstTick());
    run.Run().Seek(back);
    QCOMPARE(run.Run().CurrentTick(), back);
    run.Run().StepForward();
    QCOMPARE(history.At(back + 1).ClockReading, static_cast<std::uint32_t>(history.At(back).ClockReading + 50));
    run.Events(30, 6);
    for (std::uint64_t t = std::max(back, history.FirstTick()) + 1; t <= run.Run().CurrentTick(); ++t)
        QCOMPARE(history.At(t).ClockReading, static_cast<std::uint32_t>(history.At(t - 1).ClockReading + 50));
    QVERIFY(run.Form.ErrorBoxes.empty());
    QVERIFY(!run.Run().SimCommandCaveat().isEmpty());

    // At the clock's wrap the readings go on modulo 2^32.
    TRunClock clock(run.Clock);
    clock.ContinueSteady(7, 4294967270u);
    clock.BeginTick(8);
    QCOMPARE(clock.GetTickCount(), 24u);
}

void RunTest::clockStartsOnTheChosenClock()
{
    // A restart goes back to the clock chosen; the steady clock reads 0 at show time.
    TRun run;
    run.Events(5, NormalSpeed);
    QCOMPARE(run.Run().History().At(5).ClockReading, 250u);
    run.Run().SetSteadyChosen(false);
    QVERIFY(run.Run().Clock().Steady());
    run.Run().Restart();
    QVERIFY(!run.Run().Clock().Steady());
    QCOMPARE(run.Form.State.LastEntryTime, run.Clock.Now);
    run.Run().SetSteadyChosen(true);
    QVERIFY(run.Run().Clock().Steady());
    run.Run().Restart();
    QCOMPARE(run.Form.State.LastEntryTime, 0u);
    QVERIFY(run.Run().SteadyFromStart());
}

void RunTest::keysNeverLeaveAnEditBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow(".") << int(Qt::Key_Period) << int(Qt::NoModifier);
    QTest::newRow(",") << int(Qt::Key_Comma) << int(Qt::NoModifier);
    QTest::newRow("p") << int(Qt::Key_P) << int(Qt::NoModifier);
    QTest::newRow("r") << int(Qt::Key_R) << int(Qt::NoModifier);
    QTest::newRow("c") << int(Qt::Key_C) << int(Qt::NoModifier);
    QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier);
    QTest::newRow("-") << int(Qt::Key_Minus) << int(Qt::NoModifier);
    QTest::newRow("Shift+P") << int(Qt::Key_P) << int(Qt::ShiftModifier);
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("t") << int(Qt::Key_T) << int(Qt::NoModifier);
    QTest::newRow("g") << int(Qt::Key_G) << int(Qt::NoModifier);
    QTest::newRow("d") << int(Qt::Key_D) << int(Qt::NoModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void RunTest::keysNeverLeaveAnEditBox()
{
    // With the focus in a settings box, in a display box, or in the Controls
    // window's seed box, a key goes to the box and runs no command.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TRun run;
    run.Events(10, NormalSpeed);
    QApplication::setActiveWindow(&run.Form);
    TControlsWindow& controls = run.Form.Companions.OpenControls();
    QApplication::setActiveWindow(&run.Form);
    for (QLineEdit* edit : {run.Form.Edit7, run.Form.Edit1, controls.SeedBox()}) {
        QApplication::setActiveWindow(edit->window());
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);
        edit->setText(QStringLiteral("1"));
        edit->end(false);
        const int speed = run.Run().Speed();
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(run.Run().CurrentTick(), 10u);
        QCOMPARE(run.Run().History().LastTick(), 10u);
        QCOMPARE(run.Run().Speed(), speed);
        QVERIFY(!run.Form.Timer1->isActive());
        QVERIFY(run.Form.isVisible());
        QVERIFY(!run.Form.Companions.ImageMenu()->isVisible());
        QCOMPARE(run.FrameDialogs, 0);
        QVERIFY(!run.Form.Companions.SpaceTimeWindow());
        QVERIFY(!run.Form.Companions.Inspection().Plots());
        QVERIFY(!run.Form.Companions.Inspection().Detectors());
    }
    if (key == Qt::Key_Period || key == Qt::Key_Comma) {
        QCOMPARE(run.Form.Edit7->text(), QStringLiteral("1") + QChar(key));
        QCOMPARE(run.Form.Edit1->text(), QStringLiteral("1") + QChar(key));
    }
}

void RunTest::keysRunTheirCommands()
{
    TRun run;
    QApplication::setActiveWindow(&run.Form);
    run.Form.Button1->setFocus();
    QCOMPARE(QApplication::focusWidget(), run.Form.Button1);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(run.Form.Button1, Qt::Key_Period);
    QCOMPARE(run.Run().CurrentTick(), 5u);
    QTest::keyClick(run.Form.Button1, Qt::Key_Comma);
    QCOMPARE(run.Run().CurrentTick(), 4u);
    QTest::keyClick(run.Form.Button1, Qt::Key_P);
    QVERIFY(run.Form.Timer1->isActive());
    QTest::keyClick(run.Form.Button1, Qt::Key_Pause);
    QVERIFY(!run.Form.Timer1->isActive());
    QTest::keyClick(run.Form.Button1, Qt::Key_Plus, Qt::ShiftModifier);
    QCOMPARE(run.Run().Speed(), NormalSpeed + 1);
    QTest::keyClick(run.Form.Button1, Qt::Key_Minus);
    QTest::keyClick(run.Form.Button1, Qt::Key_Minus);
    QCOMPARE(run.Run().Speed(), NormalSpeed - 1);
    QTest::keyClick(run.Form.Button1, Qt::Key_R);
    QCOMPARE(run.Run().CurrentTick(), 0u);
    QTest::keyClick(run.Form.Button1, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(run.FrameDialogs, 1);
    QTest::keyClick(run.Form.Button1, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(run.Form.Companions.ImageMenu()->isVisible());
    run.Form.Companions.ImageMenu()->close();
    QTest::keyClick(run.Form.Button1, Qt::Key_Menu);
    QVERIFY(run.Form.Companions.ImageMenu()->isVisible());
    run.Form.Companions.ImageMenu()->close();
    QTest::keyClick(run.Form.Button1, Qt::Key_C);
    QVERIFY(run.Form.Companions.ControlsWindow() && run.Form.Companions.ControlsWindow()->isVisible());
    // The keys work in the Controls window too.
    QApplication::setActiveWindow(run.Form.Companions.ControlsWindow());
    run.Form.Companions.ControlsWindow()->ForwardButton()->setFocus();
    QTest::keyClick(run.Form.Companions.ControlsWindow()->ForwardButton(), Qt::Key_Period);
    QCOMPARE(run.Run().CurrentTick(), 1u);
    QTest::keyClick(run.Form.Button1, Qt::Key_F1);
    QTest::keyClick(run.Form.Button1, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!run.Form.isVisible());
}

void RunTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outcome");  // "run", "help", "version", or the refusal
    QTest::newRow("none") << QStringList{} << "run";
    QTest::newRow("all") << QStringList{"--paused",
                                        "--steady-clock",
                                        "--controls",
                                        "--seed",
                                        "4294967295",
                                        "--speed",
                                        "0.25",
                                        "--min-speed",
                                        "-5",
                                        "--max-speed=60",
                                        "--turn",
                                        "x",
                                        "--min-interval",
                                        "",
                                        "--min-group",
                                        "2"}
                         << "run";
    QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "-style", "fusion"} << "run";
    QTest::newRow("help") << QStringList{"--help"} << "help";
    QTest::newRow("version") << QStringList{"--version"} << "version";
    QTest::newRow("unknown") << QStringList{"--fast"} << "junction: Unknown option 'fast'.";
    QTest::newRow("no value") << QStringList{"--seed"} << "junction: Missing value after '--seed'.";
    QTest::newRow("argument") << QStringList{"file"} << "junction: unexpected argument 'file'";
    QTest::newRow("seed too big") << QStringList{"--seed", "4294967296"}
                                  << "junction: --seed: '4294967296' is not a number from 0 to 4294967295";
    QTest::newRow("seed negative") << QStringList{"--seed", "-1"}
                                   << "junction: --seed: '-1' is not a number from 0 to 4294967295";
    QTest::newRow("seed blank") << QStringList{"--seed", " 1"}
                                << "junction: --seed: ' 1' is not a number from 0 to 4294967295";
    QTest::newRow("speed off the list") << QStringList{"--speed", "3"}
                                        << "junction: --speed: '3' is not one of 0.25, 0.5, 1, 2, 5, 10, 50 or max";
}

void RunTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outcome);
    const TWindowCommandLine line = ParseWindowCommandLine(QStringList{"junction"} + arguments);
    using A = TWindowCommandLine::TAction;
    const QString got = line.Action == A::Run       ? QStringLiteral("run")
                        : line.Action == A::Help    ? QStringLiteral("help")
                        : line.Action == A::Version ? QStringLiteral("version")
                                                    : line.Text;
    QCOMPARE(got, outcome);
    if (QTest::currentDataTag() == QLatin1String("all")) {
        const TWindowOptions& o = line.Options;
        QVERIFY(o.Paused && o.SteadyClock && o.Controls);
        QCOMPARE(o.Seed, 4294967295u);
        QCOMPARE(o.Speed, 0);
        QCOMPARE(o.Texts.size(), 5u);
        QCOMPARE(o.Texts[0].second, QStringLiteral("-5"));
        QCOMPARE(o.Texts[1].second, QStringLiteral("60"));
        QCOMPARE(o.Texts[3].second, QString());
    }
    if (QTest::currentDataTag() == QLatin1String("help")) {
        QVERIFY(line.Text.contains("--steady-clock") && !line.Text.contains("platform"));
        // The usage names the program, also before an application object exists.
        QVERIFY2(line.Text.startsWith("Usage: junction [options]"), qPrintable(line.Text));
        QVERIFY(!line.Text.contains("<executable_name>"));
    }
    for (const char* speed : {"0.25", "1/4", "\u00bc", "0.5", "1", "1.0", "2", "5", "10", "50", "max"})
        QVERIFY(ParseRunSpeed(QString::fromUtf8(speed)).has_value());
}

void RunTest::controlsWindowFollowsTheRun()
{
    TRun run;
    TControlsWindow& controls = run.Form.Companions.OpenControls();
    QSignalSpy shown(&run.Run(), &TRunControl::TickShown);
    QSignalSpy viewed(&run.Run(), &TRunControl::ViewChanged);
    controls.ForwardButton()->click();
    controls.ForwardButton()->click();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(controls.Timeline()->value(), 2);
    QVERIFY(controls.TickLabel()->text().startsWith(QStringLiteral("Tick 2 \u00b7 0:00.10")));
    controls.Timeline()->setValue(1);
    QCOMPARE(viewed.size(), 1);
    QCOMPARE(run.Run().CurrentTick(), 1u);
    controls.SpeedBox()->setCurrentIndex(FastestSpeed);
    QCOMPARE(run.Run().Speed(), FastestSpeed);
    controls.RunButton()->click();
    QVERIFY(run.Form.Timer1->isActive());
    QCOMPARE(controls.RunButton()->text(), QStringLiteral("Pause"));
    run.Form.Button1Click();
    QCOMPARE(controls.RunButton()->text(), QStringLiteral("Run"));
    controls.SeedBox()->setText(QStringLiteral("99"));
    controls.RestartSeedButton()->click();
    QCOMPARE(run.Run().Seed(), 99u);
    QCOMPARE(run.Form.State.TurnSeed, 99u);
    controls.CopyButton()->click();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("--ticks 0")));
}

QTEST_MAIN(RunTest)
#include "RunTest.moc"
