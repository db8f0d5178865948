// "Open scenario…" and "Save scenario…" of the drawing area's menu, on the
// offscreen platform: a scenario's run against junction-sim's run of the same
// file, a saved run replayed by junction-sim, and bad files shown in one box
// that changes nothing. The file dialog and the boxes are replaced by
// recorders; the run goes on the steady clock, so the whole state compares.

#include "app/control/RunControl.h"
#include "app/Companions.h"
#include "app/form/TForm1.h"
#include "run/ScenarioFile.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "traffic/TickClock.h"

#include "ShownForm.h"

#include <QAction>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

using namespace junction;

namespace {

// A form with its wiring whose file dialogs and boxes are answered through
// its seam.
class TScenarioForm final : public TForm1 {
public:
    explicit TScenarioForm(TTickClock& clock) : TForm1(clock), Companions(*this)
    {
        Dialogs().FileAnswer = [this](const TFileRequest& request) {
            Asked << request.Start;
            // An empty answer cancels; it never lets a real dialog come.
            return Answer.isNull() ? QStringLiteral("") : Answer;
        };
        Dialogs().BoxAnswer = [this](const TBoxRequest& box) {
            if (box.Topic == TBoxTopic::ScenarioFailure)
                ScenarioFailures << box.Text;
            else if (box.Topic == TBoxTopic::TickError)
                ErrorBoxes << box.Text;
            return true;
        };
    }
    TCompanions Companions;
    QString Answer;                // what the file dialog answers
    QStringList Asked;             // where each dialog started
    QStringList ScenarioFailures;  // the warning boxes shown
    QStringList ErrorBoxes;
};

struct TRun : TSteppedForm<TScenarioForm> {
    void Ticks(int count) { Steps(count); }
};

// junction-sim's runner of a scenario file, for ticks ticks (the file's own
// when ticks is empty).
TModelRun Replay(const QString& path, const std::string& ticks = {})
{
    const std::string file = path.toStdString();
    std::vector<std::string_view> args = {"--scenario", file};
    if (!ticks.empty()) {
        args.push_back("--ticks");
        args.push_back(ticks);
    }
    const experiment::TRunOptions options = experiment::ParseOptions(args);
    TModelRun runner(experiment::RunSetup(options));
    runner.Run(options.Ticks);
    return runner;
}

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class ScenarioMenuTest : public QObject {
    Q_OBJECT

private slots:
    void menuHasBothEntries();
    void openedScenarioRunsAsJunctionSimRunsIt();
    void badScenarioShowsOneBoxAndChangesNothing_data();
    void badScenarioShowsOneBoxAndChangesNothing();
    void savedRunReplaysInJunctionSim();
    void aCommaLocaleSavesItsSeparatorAndOpensFilesOfOthers();
};

void ScenarioMenuTest::menuHasBothEntries()
{
    TRun run;
    QStringList entries;
    for (const QAction* action : run.Form.Companions.ImageMenu()->actions())
        entries << action->text();
    QVERIFY(entries.contains(QStringLiteral("Open scenario\u2026")));
    QVERIFY(entries.contains(QStringLiteral("Save scenario\u2026")));
    // The open dialog starts among the scenarios that come with the program
    // when it finds them beside itself, as in the build tree.
    run.Form.Companions.Scenarios().OpenScenario();
    QCOMPARE(run.Form.Asked.size(), 1);
    QVERIFY2(run.Form.Asked.front().endsWith(QStringLiteral("share/junction/scenarios")),
             qPrintable(run.Form.Asked.front()));
}

void ScenarioMenuTest::openedScenarioRunsAsJunctionSimRunsIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.json"));
    Write(path, R"({"turn": "40", "min_group": "2", "seed": 5, "ticks": 9,
                    "set": [{"tick": 60, "box": "max-speed", "text": "60"}, {"tick": 90, "box": "turn", "text": "x"}]})");
    TRun run;
    run.Ticks(25);  // a run under way, which the scenario replaces
    QVERIFY(run.Form.Companions.Scenarios().OpenScenarioFile(path));
    QVERIFY(run.Form.ScenarioFailures.isEmpty());
    QCOMPARE(run.Form.Companions.Run().CurrentTick(), 0u);
    QCOMPARE(run.Form.Companions.Run().Seed(), 5u);
    QCOMPARE(run.Form.Edit5->text(), QStringLiteral("40"));
    QCOMPARE(run.Form.Edit8->text(), QStringLiteral("2"));
    QCOMPARE(run.Form.Edit3->text(), QStringLiteral("10"));  // the form's default: the file leaves it out
    run.Ticks(59);
    QCOMPARE(run.Form.Edit4->text(), QStringLiteral("100"));
    run.Ticks(1);
    QCOMPARE(run.Form.Edit4->text(), QStringLiteral("60"));
    run.Ticks(140);
    // The typed "x" fails the reads from tick 90 on, in the window as in the runner.
    QVERIFY(!run.Form.ErrorBoxes.isEmpty());
    const TModelRun runner = Replay(path, "200");
    QVERIFY(run.Form.State == runner.State());
    QCOMPARE(run.Form.Edit9->text().toStdString(), runner.Boxes()[TBox::Edit9]);
}

void ScenarioMenuTest::badScenarioShowsOneBoxAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("named");
    QTest::newRow("not JSON") << QByteArray("{\"turn\": ") << QStringLiteral(": line 1, column ");
    QTest::newRow("unknown key") << QByteArray(R"({"speed": "3"})") << QStringLiteral(": speed: not a key");
    QTest::newRow("text that does not convert")
        << QByteArray(R"({"min_group": "1.5"})") << QStringLiteral(": min_group: '1.5' is not a valid integer value.");
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("cannot read ");
}

void ScenarioMenuTest::badScenarioShowsOneBoxAndChangesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.json"));
    if (!json.isEmpty())
        Write(path, json);
    TRun run;
    run.Form.Edit5->setText(QStringLiteral("25"));
    run.Ticks(30);
    const TTrafficState before = run.Form.State;
    run.Form.Answer = path;
    run.Form.Companions.Scenarios().OpenScenario();
    QCOMPARE(run.Form.ScenarioFailures.size(), 1);
    QVERIFY2(run.Form.ScenarioFailures.front().contains(named), qPrintable(run.Form.ScenarioFailures.front()));
    QVERIFY(run.Form.ScenarioFailures.front().contains(path));
    QVERIFY(run.Form.State == before);
    QCOMPARE(run.Form.Companions.Run().CurrentTick(), 30u);
    QCOMPARE(run.Form.Edit5->text(), QStringLiteral("25"));
    run.Ticks(1);
    QCOMPARE(run.Form.Companions.Run().CurrentTick(), 31u);
}

void ScenarioMenuTest::savedRunReplaysInJunctionSim()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.json"));
    TRun run;
    run.Form.Companions.Run().RestartWithSeed(77);
    run.Ticks(40);
    run.Form.Edit5->setText(QStringLiteral("60"));
    run.Ticks(40);
    run.Form.Edit8->setText(QStringLiteral("4"));
    run.Ticks(45);
    run.Form.Answer = path;
    run.Form.Companions.Scenarios().SaveScenario();
    QVERIFY(run.Form.ScenarioFailures.isEmpty());

    const TRunDescription saved = ReadScenarioFile(path.toStdString());
    QCOMPARE(saved.Seed, std::optional<std::uint32_t>(77));
    QCOMPARE(saved.Ticks, std::optional<std::uint64_t>(125));
    QCOMPARE(saved.Texts[2], std::optional<std::string>("15"));  // the start text; the change is in the timeline
    QCOMPARE(saved.Sets.size(), std::size_t(2));
    QCOMPARE(saved.Sets[0].Text, std::string("60"));
    QCOMPARE(saved.Sets[1].Text, std::string("4"));
    const TModelRun runner = Replay(path);
    QVERIFY(run.Form.State == runner.State());

    // Opened again, the saved scenario runs the same traffic.
    QVERIFY(run.Form.Companions.Scenarios().OpenScenarioFile(path));
    run.Ticks(125);
    QVERIFY(run.Form.State == runner.State());

    // A file that cannot be written: one box.
    run.Form.Answer = dir.filePath(QStringLiteral("missing/folder/s.json"));
    run.Form.Companions.Scenarios().SaveScenario();
    QCOMPARE(run.Form.ScenarioFailures.size(), 1);
    QVERIFY(run.Form.ScenarioFailures.front().startsWith(QStringLiteral("Could not save the scenario to ")));
}

void ScenarioMenuTest::aCommaLocaleSavesItsSeparatorAndOpensFilesOfOthers()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.json"));

    // Saved: the texts as typed, with the window's separator named, so that
    // junction-sim reads them as the window did ("1.5" fails in both).
    TRun run;
    run.Form.Edit3->setText(QStringLiteral("7,5"));
    run.Form.Companions.Run().RestartWithSeed(12);
    run.Ticks(40);
    run.Form.Edit4->setText(QStringLiteral("1.5"));
    run.Ticks(20);
    QVERIFY(!run.Form.ErrorBoxes.isEmpty());
    run.Form.Edit4->setText(QStringLiteral("90,5"));
    run.Ticks(40);
    run.Form.Answer = saved;
    run.Form.Companions.Scenarios().SaveScenario();
    QVERIFY(run.Form.ScenarioFailures.isEmpty());
    const TRunDescription scenario = ReadScenarioFile(saved.toStdString());
    QCOMPARE(scenario.DecimalSeparator, std::optional<std::string>(","));
    QCOMPARE(scenario.Texts[0], std::optional<std::string>("7,5"));
    QVERIFY(run.Form.State == Replay(saved).State());

    // A file written with ".": its numbers go into the boxes with ",", and
    // the window runs the traffic that junction-sim runs of the file.
    const QString point = dir.filePath(QStringLiteral("point.json"));
    Write(point, R"({"turn": "22.5", "min_speed": 8.25, "seed": 4,
                     "set": [{"tick": 30, "box": "max-speed", "text": " -8.05e1"}, {"tick": 60, "box": "turn", "text": "x"}]})");
    QVERIFY(run.Form.Companions.Scenarios().OpenScenarioFile(point));
    QCOMPARE(run.Form.Edit5->text(), QStringLiteral("22,5"));
    QCOMPARE(run.Form.Edit3->text(), QStringLiteral("8,25"));
    run.Ticks(100);
    QCOMPARE(run.Form.Edit4->text(), QStringLiteral(" -8,05e1"));
    QVERIFY(run.Form.State == Replay(point, "100").State());

    // A text that the file's "." refuses but "," would take cannot be carried
    // over: one box, and the run goes on as it was.
    const QString unsure = dir.filePath(QStringLiteral("unsure.json"));
    Write(unsure, R"({"set": [{"tick": 5, "box": "turn", "text": "10"}, {"tick": 9, "box": "turn", "text": "1,5"}]})");
    const TTrafficState shown = run.Form.State;
    QVERIFY(!run.Form.Companions.Scenarios().OpenScenarioFile(unsure));
    QCOMPARE(run.Form.ScenarioFailures.size(), 1);
    QCOMPARE(run.Form.ScenarioFailures.front(),
             unsure
                 + QStringLiteral(": set[1].text: '1,5' does not read with this window's decimal separator ',' as "
                                  "it does with the file's '.'"));
    QVERIFY(run.Form.State == shown);
    QCOMPARE(run.Form.Companions.Run().CurrentTick(), 100u);
}

QTEST_MAIN(ScenarioMenuTest)
#include "ScenarioMenuTest.moc"
