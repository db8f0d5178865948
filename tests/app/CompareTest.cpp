// Two runs side by side, on the offscreen platform: the twin that "Compare..."
// branches off equals junction-sim's run of the command it copies, tick for
// tick; the window's run is the same with the comparison open as without it;
// the twin follows every run, step, speed and rewind of the window's run;
// the twin's detectors, at the window's places, count what junction-sim's
// detectors count in the twin's command.

#include "app/control/RunControl.h"
#include "app/control/WindowOptions.h"
#include "app/form/TForm1.h"
#include "app/inspect/Inspection.h"
#include "app/teach/CompareWindow.h"
#include "measure/Detector.h"
#include "render/FramePainter.h"
#include "run/SimCommand.h"
#include "ShownForm.h"
#include "sim/SimMain.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "traffic/TickClock.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace junction;

namespace {

// A shown form on the steady clock, paused, stepped by hand.
struct TSteadyForm : TSteppedForm<> {
    // Moves the run by timer events instead of single steps: the clock goes on by 50 before each,
    // and the speed decides how many ticks an event brings.
    void Events(int count, int speed)
    {
        Form.Companions.Run().SetSpeed(speed);
        for (int i = 0; i < count; ++i) {
            Clock.Now += 50;
            Form.Timer1Timer();
        }
    }
};

experiment::TRunOptions OptionsOf(const std::vector<std::string>& words)
{
    const std::vector<std::string_view> views(words.begin(), words.end());
    return experiment::ParseOptions(views);
}

// A passage as --detectors writes it: tick, detector, number, kind, speed.
struct TPassageRow {
    std::uint64_t Tick = 0;
    std::string Detector;
    std::int32_t Number = 0;
    std::int32_t Kind = 0;
    double Speed = 0.0;
    bool operator==(const TPassageRow&) const = default;
};

QString Text(const TPassageRow& row)
{
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(row.Tick)
        .arg(QString::fromStdString(row.Detector))
        .arg(row.Number)
        .arg(row.Kind)
        .arg(row.Speed, 0, 'g', 17);
}

// The first difference of two lists of passages, or an empty text.
QString FirstDifference(const std::vector<TPassageRow>& got, const std::vector<TPassageRow>& expected)
{
    for (std::size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
        const QString a = i < got.size() ? Text(got[i]) : QStringLiteral("nothing");
        const QString b = i < expected.size() ? Text(expected[i]) : QStringLiteral("nothing");
        if (i >= got.size() || i >= expected.size() || !(got[i] == expected[i]))
            return QStringLiteral("passage %1: %2, junction-sim %3").arg(i).arg(a, b);
    }
    return {};
}

// The passages a detector log keeps, as --detectors would write them.
std::vector<TPassageRow> RowsOf(const measure::TDetectorLog& log)
{
    std::vector<TPassageRow> rows;
    const std::string name = measure::DetectorName(log.Place());
    log.ForEach([&](const measure::TPassage& passage) {
        rows.push_back({passage.Tick, name, passage.Number, passage.Kind, passage.Speed});
    });
    return rows;
}

// What junction-sim measured at its detectors, run with --detector for each
// of places, --detectors and --timeseries.
struct TSimDetectors {
    std::vector<TPassageRow> Passages;
    // Each tick's flow of every detector, in the order of places, from the
    // time series: nothing where its cell is empty.
    std::vector<std::vector<std::optional<double>>> Flows;  // [tick - 1][detector]

    std::vector<TPassageRow> After(const std::string& detector, std::uint64_t tick) const
    {
        std::vector<TPassageRow> rows;
        for (const TPassageRow& row : Passages)
            if (row.Detector == detector && row.Tick > tick)
                rows.push_back(row);
        return rows;
    }
};

QList<QByteArray> LinesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

TSimDetectors RunWithDetectors(std::vector<std::string> words, const std::vector<std::string>& places)
{
    TSimDetectors measured;
    QTemporaryDir folder;
    const QString passages = folder.filePath(QStringLiteral("passages.csv"));
    const QString series = folder.filePath(QStringLiteral("series.csv"));
    for (const std::string& place : places)
        words.insert(words.end(), {"--detector", place});
    words.insert(words.end(), {"--detectors", passages.toStdString(), "--timeseries", series.toStdString()});
    const std::vector<std::string_view> views(words.begin(), words.end());
    std::FILE* quiet = std::fopen("/dev/null", "w");
    const int status = sim::RunMain(views, "test", quiet, quiet);
    std::fclose(quiet);
    if (status != 0)
        return measured;
    const QList<QByteArray> rows = LinesOf(passages);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> cells = rows[i].split(',');
        if (cells.size() != 5)
            return {};
        measured.Passages.push_back(
            {cells[0].toULongLong(), cells[1].toStdString(), cells[2].toInt(), cells[3].toInt(), cells[4].toDouble()});
    }
    const QList<QByteArray> ticks = LinesOf(series);
    for (qsizetype i = 1; i < ticks.size(); ++i) {
        const QList<QByteArray> cells = ticks[i].split(',');
        std::vector<std::optional<double>> flows;
        for (qsizetype c = cells.size() - static_cast<qsizetype>(places.size()); c < cells.size(); ++c)
            flows.push_back(cells[c].isEmpty() ? std::nullopt : std::optional<double>(cells[c].toDouble()));
        measured.Flows.push_back(flows);
    }
    return measured;
}

// Checks every detector of record against junction-sim's measurement of the
// same run: its passages after it was placed, and, for one placed at show
// time, its flow at every tick up to ticks.
void CheckDetectors(const measure::TTrafficRecord& record, const TSimDetectors& sim,
                    const std::vector<std::string>& places, std::uint64_t ticks, const char* side)
{
    QCOMPARE(record.Detectors().size(), places.size());
    QCOMPARE(sim.Flows.size(), static_cast<std::size_t>(ticks));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const measure::TDetectorLog& log = record.Detectors()[i]->Log;
        QCOMPARE(measure::DetectorName(log.Place()), places[i]);
        const std::vector<TPassageRow> rows = RowsOf(log);
        QVERIFY2(!rows.empty(), side);
        const QString difference = FirstDifference(rows, sim.After(places[i], log.PlacedTick()));
        QVERIFY2(
            difference.isEmpty(),
            qPrintable(
                QStringLiteral("%1 %2: %3").arg(QLatin1String(side), QString::fromStdString(places[i]), difference)));
        if (log.PlacedTick() != 0)
            continue;
        for (std::uint64_t t = 1; t <= ticks; ++t)
            QVERIFY2(log.FlowAt(t) == sim.Flows[t - 1][i],
                     qPrintable(QStringLiteral("%1 %2: flow at tick %3")
                                    .arg(QLatin1String(side), QString::fromStdString(places[i]))
                                    .arg(t)));
    }
}

}  // namespace

class CompareTest : public QObject {
    Q_OBJECT

private slots:
    void theTwinEqualsItsCopiedCommandTickForTick();
    void theWindowsRunIsUnchangedByTheTwin();
    void anUnchangedTwinStaysTheSame();
    void theTwinFollowsSpeedsRewindsAndRestarts();
    void theTwinsDetectorsEqualThoseOfItsCopiedCommand();
    void aRewindBringsTheTwinsDetectorsBack_data();
    void aRewindBringsTheTwinsDetectorsBack();
};

void CompareTest::theTwinEqualsItsCopiedCommandTickForTick()
{
    TSteadyForm form;
    form.Form.Edit5->setText("25");
    form.Steps(60);
    TCompareWindow& compare = form.Form.Companions.OpenCompare();
    QCOMPARE(compare.BranchTick(), std::uint64_t{60});
    compare.TypeIntoTwin(TBox::Edit5, "45");
    compare.TypeIntoTwin(TBox::Edit7, "20");
    form.Steps(150);
    QCOMPARE(compare.Twin().CurrentTick(), std::uint64_t{210});
    const std::vector<std::string> words = compare.Twin().SimCommandArguments();
    TModelRun runner(experiment::RunSetup(OptionsOf(words)));
    runner.ShowTime();
    for (std::uint64_t t = 1; t <= 210; ++t) {
        runner.Tick();
        const TTickRecord& twin = compare.Twin().History().At(t);
        QVERIFY2(runner.State() == twin.State, qPrintable(QStringLiteral("tick %1").arg(t)));
        QCOMPARE(runner.Boxes()[TBox::Edit1], std::string(twin.Displays[0].View()));
        QCOMPARE(runner.Boxes()[TBox::Edit9], std::string(twin.Displays[2].View()));
    }
    // The twin took another way: more turning cars than the window's run.
    QVERIFY(!(compare.Twin().State() == form.Form.State));
    QVERIFY(compare.TwinCommand().contains("--set 61:turn=45") || compare.TwinCommand().contains("turn=45"));
    QVERIFY(!compare.OriginalCommand().contains("turn=45"));
}

void CompareTest::theWindowsRunIsUnchangedByTheTwin()
{
    TSteadyForm with;
    TSteadyForm without;
    for (TSteadyForm* form : {&with, &without}) {
        QVERIFY(form->Form.Companions.Inspection().PlaceDetector({measure::TRoad::Main, 180.0}));
        form->Steps(40);
    }
    TCompareWindow& compare = with.Form.Companions.OpenCompare();
    compare.TypeIntoTwin(TBox::Edit8, "6");
    for (TSteadyForm* form : {&with, &without}) {
        form->Steps(30);
        form->Events(20, 4);
        form->Form.Companions.Run().Seek(form->Form.Companions.Run().CurrentTick() - 25);
        form->Steps(10);
    }
    QVERIFY(with.Form.State == without.Form.State);
    QCOMPARE(with.Form.Edit9->text(), without.Form.Edit9->text());
    QCOMPARE(with.Form.Image1->Picture(), without.Form.Image1->Picture());
    QCOMPARE(compare.OriginalCommand(), without.Form.Companions.Run().SimCommand());
    // Its detectors counted the same, placed before the branch and after it.
    for (TSteadyForm* form : {&with, &without}) {
        QVERIFY(form->Form.Companions.Inspection().PlaceDetector({measure::TRoad::Branch, 320.0}));
        form->Steps(120);
    }
    const auto& detectors = with.Form.Companions.Inspection().Record().Detectors();
    QCOMPARE(detectors.size(), std::size_t{2});
    for (std::size_t i = 0; i < detectors.size(); ++i) {
        const std::vector<TPassageRow> rows = RowsOf(detectors[i]->Log);
        QVERIFY(!rows.empty());
        const QString difference =
            FirstDifference(rows, RowsOf(without.Form.Companions.Inspection().Record().Detectors()[i]->Log));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    // And the window's side replays from its own command.
    TModelRun runner(experiment::RunSetup(OptionsOf(SimCommandArguments(with.Form.Companions.Run().CurrentRun()))));
    runner.Run(with.Form.Companions.Run().CurrentTick());
    QVERIFY(runner.State() == with.Form.State);
}

void CompareTest::anUnchangedTwinStaysTheSame()
{
    TSteadyForm form;
    form.Steps(25);
    TCompareWindow& compare = form.Form.Companions.OpenCompare();
    // Compares at every tenth tick from 35 to 105, so a passing difference has less chance of
    // going unseen than with one check at the end.
    for (int i = 0; i < 8; ++i) {
        form.Steps(10);
        QVERIFY(compare.Twin().State() == form.Form.State);
    }
    const TCompareFigures a = compare.OriginalFigures();
    const TCompareFigures b = compare.TwinFigures();
    QCOMPARE(a.CarsThrough, b.CarsThrough);
    QCOMPARE(a.MeanSpeedKmh, b.MeanSpeedKmh);
    // Two runs in which nothing moved would also have equal figures; this makes sure that there
    // was something to compare.
    QVERIFY(a.MeanSpeedKmh > 0);
    QCOMPARE(a.Queue, b.Queue);
}

void CompareTest::theTwinFollowsSpeedsRewindsAndRestarts()
{
    TSteadyForm form;
    form.Steps(30);
    TCompareWindow& compare = form.Form.Companions.OpenCompare();
    compare.TypeIntoTwin(TBox::Edit3, "40");
    form.Events(10, 5);  // 10x
    QCOMPARE(compare.Twin().CurrentTick(), form.Form.Companions.Run().CurrentTick());
    // The 30 steps and ten events of at least 10 ticks each make 130.
    QVERIFY(form.Form.Companions.Run().CurrentTick() >= 130);
    const std::uint64_t back = form.Form.Companions.Run().CurrentTick() - 40;
    // Copied out before the rewind, so the check does not rest on what the history holds
    // afterwards.
    const TTrafficState kept = compare.Twin().History().At(back).State;
    form.Form.Companions.Run().Seek(back);
    QCOMPARE(compare.Twin().CurrentTick(), back);
    QVERIFY(compare.Twin().State() == kept);
    form.Steps(5);
    QCOMPARE(compare.Twin().CurrentTick(), back + 5);
    // The history reached back + 40 before the rewind. Stepping on from back must drop that old
    // future, so it now ends at back + 5.
    QCOMPARE(compare.Twin().History().LastTick(), back + 5);
    form.Form.Companions.Run().Restart();
    QVERIFY(compare.Ended());
    form.Steps(3);
    // The restart ended the comparison, so the window's three new steps must leave the twin where
    // it was.
    QCOMPARE(compare.Twin().CurrentTick(), back + 5);
    // A new comparison branches the new run.
    TCompareWindow& again = form.Form.Companions.OpenCompare();
    // The restarted run has taken 3 steps, and the branch tick counts from its start, not from
    // that of the run before.
    QCOMPARE(again.BranchTick(), std::uint64_t{3});
    QVERIFY(!again.Ended());
}

void CompareTest::theTwinsDetectorsEqualThoseOfItsCopiedCommand()
{
    TSteadyForm form;
    TInspection& look = form.Form.Companions.Inspection();
    QVERIFY(look.PlaceDetector({measure::TRoad::Main, 180.0}));
    QVERIFY(look.PlaceDetector({measure::TRoad::Branch, 300.0}));
    form.Steps(60);
    TCompareWindow& compare = form.Form.Companions.OpenCompare();
    compare.TypeIntoTwin(TBox::Edit5, "80");
    form.Steps(100);
    // Placed after the branch: both sides count from this tick on. Near the
    // junction a car passes it in a tick in which a turning car releases it
    // (tick 463 in the twin), after it moved: its passage has the speed it
    // moved with, 1.0 below the Speed the tick leaves it with.
    QVERIFY(look.PlaceDetector({measure::TRoad::Main, 240.0}));
    form.Steps(440);
    const std::vector<std::string> places{"main:180", "branch:300", "main:240"};
    const measure::TTrafficRecord& twin = compare.TwinMeasurements().Record();
    CheckDetectors(twin, RunWithDetectors(compare.Twin().SimCommandArguments(), places), places, 600, "twin");
    if (QTest::currentTestFailed())
        return;
    CheckDetectors(look.Record(),
                   RunWithDetectors(SimCommandArguments(form.Form.Companions.Run().CurrentRun()), places), places, 600,
                   "this run");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(twin.Detectors()[2]->Log.PlacedTick(), std::uint64_t{160});
    QCOMPARE(look.Record().Detectors()[2]->Log.PlacedTick(), std::uint64_t{160});

    // The differences since the branch: each side's passages after tick 60,
    // and after 160 for the one placed then.
    const std::vector<TDetectorComparison> figures = compare.DetectorFigures();
    QCOMPARE(figures.size(), places.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::uint64_t from = i == 2 ? 160 : 60;
        const std::array<const measure::TDetectorLog*, 2> logs{&look.Record().Detectors()[i]->Log,
                                                               &twin.Detectors()[i]->Log};
        const std::array<const TDetectorSpan*, 2> spans{&figures[i].Original, &figures[i].Twin};
        for (std::size_t side = 0; side < 2; ++side) {
            std::uint64_t passed = 0;
            logs[side]->ForEach([&](const measure::TPassage& passage) { passed += passage.Tick > from ? 1 : 0; });
            QCOMPARE(spans[side]->From, from);
            QCOMPARE(spans[side]->Passed, passed);
            QVERIFY(spans[side]->FlowPerHour.has_value());
            QCOMPARE(*spans[side]->FlowPerHour,
                     static_cast<double>(passed) * 72000.0 / static_cast<double>(600 - from));
        }
    }
    // The twin's cars brake for the junction more often: fewer pass main:180.
    QVERIFY(figures[0].Twin.Passed < figures[0].Original.Passed);
    const QLabel* shown = compare.findChild<QLabel*>(QStringLiteral("DetectorDifferences"));
    QVERIFY(shown != nullptr);
    // The window shows them at its next redraw, within a tenth of a second.
    const QString expected = QStringLiteral("D1 main:180:  cars passed %1 | %2 (twin %3)")
                                 .arg(figures[0].Original.Passed)
                                 .arg(figures[0].Twin.Passed)
                                 .arg(static_cast<std::int64_t>(figures[0].Twin.Passed)
                                      - static_cast<std::int64_t>(figures[0].Original.Passed));
    QTRY_VERIFY2_WITH_TIMEOUT(shown->text().contains(expected), qPrintable(shown->text()), 10000);
    QVERIFY2(shown->text().contains(QStringLiteral("D3 main:240 (since tick 160)")), qPrintable(shown->text()));
}

void CompareTest::aRewindBringsTheTwinsDetectorsBack_data()
{
    // The window's run branches at tick 80, after showing tick 80 + ahead
    // and going back to it when ahead is not 0; back is the tick rewound to.
    QTest::addColumn<int>("ahead");
    QTest::addColumn<int>("back");
    QTest::newRow("after the branch") << 0 << 150;
    QTest::newRow("to the branch") << 0 << 80;
    QTest::newRow("before the branch") << 0 << 30;
    QTest::newRow("branched at a tick shown again") << 40 << 150;
}

void CompareTest::aRewindBringsTheTwinsDetectorsBack()
{
    QFETCH(int, ahead);
    QFETCH(int, back);
    TSteadyForm form;
    TInspection& look = form.Form.Companions.Inspection();
    QVERIFY(look.PlaceDetector({measure::TRoad::Main, 200.0}));
    form.Steps(80 + ahead);
    form.Form.Companions.Run().Seek(80);
    TCompareWindow& compare = form.Form.Companions.OpenCompare();
    QCOMPARE(compare.BranchTick(), std::uint64_t{80});
    compare.TypeIntoTwin(TBox::Edit7, "40");
    form.Steps(200);
    const measure::TDetectorLog& log = compare.TwinMeasurements().DetectorFor(1)->Log;
    const auto tick = static_cast<std::uint64_t>(back);
    const measure::TDetectorFigures then = log.FiguresAt(tick);
    const TDetectorSpan sinceBranch = DetectorSpanOf(log, 80, tick);

    form.Form.Companions.Run().Seek(tick);
    QCOMPARE(compare.Twin().CurrentTick(), tick);
    const std::vector<TDetectorComparison> figures = compare.DetectorFigures();
    QCOMPARE(figures.size(), std::size_t{1});
    QCOMPARE(figures[0].Twin.Passed, sinceBranch.Passed);
    QVERIFY(figures[0].Twin.FlowPerHour == sinceBranch.FlowPerHour);
    QCOMPARE(compare.TwinMeasurements().DetectorFor(1)->Log.FiguresAt(tick).Passed, then.Passed);

    // On from there another way: what the twin counted on the course it
    // left is gone, and it counts as its new command does, also over ticks
    // whose settings read fails in the twin alone (no car moves in them).
    compare.TypeIntoTwin(TBox::Edit5, "60");
    form.Steps(50);
    compare.TypeIntoTwin(TBox::Edit3, "fast");
    form.Steps(20);
    bool failed = false;
    for (std::uint64_t t = tick + 51; t <= tick + 70; ++t) {
        failed = failed || compare.Twin().History().At(t).Failed;
        QVERIFY(!form.Form.Companions.Run().History().At(t).Failed);
    }
    QVERIFY(failed);
    compare.TypeIntoTwin(TBox::Edit3, "10");
    form.Steps(80);
    const std::vector<std::string> places{"main:200"};
    CheckDetectors(compare.TwinMeasurements().Record(), RunWithDetectors(compare.Twin().SimCommandArguments(), places),
                   places, tick + 150, "twin");
    if (QTest::currentTestFailed())
        return;

    // A detector removed in the window's run goes in the twin too.
    QVERIFY(look.RemoveDetector(1));
    QVERIFY(compare.TwinMeasurements().DetectorFor(1) == nullptr);
    QVERIFY(compare.TwinMeasurements().Record().Detectors().empty());
    QVERIFY(compare.DetectorFigures().empty());
}

// A class with Q_OBJECT in a source file needs its moc output included after its definition, as
// done below.
QTEST_MAIN(CompareTest)
#include "CompareTest.moc"
