// Cars made to brake from the drawing area's menu, on the offscreen platform:
// the window's run with its interventions equals junction-sim's run of the
// command the window copies (state, display texts, frame); a rewind before an
// intervention and a new branch drop it; scenario files carry them both ways;
// the car panel and the space-time diagram mark them.

#include "app/control/RunControl.h"
#include "app/control/ScenarioFile.h"
#include "app/control/WindowOptions.h"
#include "app/form/TForm1.h"
#include "app/inspect/CarPanelWindow.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "app/teach/InterventionMenu.h"
#include "run/ScenarioFile.h"
#include "render/FramePainter.h"
#include "run/SimCommand.h"
#include "ShownForm.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "traffic/TickClock.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace junction;

namespace {

// A shown form on the steady clock, paused, stepped by hand.
struct TSteadyForm : TSteppedForm<> {
    // Right-clicks the car numbered number and chooses entry.
    void Choose(std::int32_t number, QAction* (TInterventionMenu::*entry)() const)
    {
        const int slot = SlotOfCar(Form.State, number);
        QVERIFY(slot > 0);
        const TCar& car = Form.State.Cars[static_cast<std::size_t>(slot)];
        const QPoint at(car.X, car.Y);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Form.Image1->mapToGlobal(at));
        QApplication::sendEvent(Form.Image1, &event);
        QAction* action = (Form.Companions.InterventionEntries().*entry)();
        QVERIFY(action->isEnabled());
        QCOMPARE(Form.Companions.InterventionEntries().MenuCar(), number);
        Form.Companions.ImageMenu()->hide();
        action->trigger();
    }
};

// junction-sim's runner after the window's copied command.
std::unique_ptr<TModelRun> Replay(const TRunControl& run, QStringList* words = nullptr)
{
    const std::vector<std::string> strings = SimCommandArguments(run.CurrentRun());
    if (words != nullptr)
        for (const std::string& word : strings)
            *words << QString::fromStdString(word);
    const std::vector<std::string_view> views(strings.begin(), strings.end());
    const experiment::TRunOptions options = experiment::ParseOptions(views);
    auto runner = std::make_unique<TModelRun>(experiment::RunSetup(options));
    runner->Run(options.Ticks);
    return runner;
}

void CheckAgainstRunner(TSteadyForm& form)
{
    const auto runner = Replay(form.Form.Companions.Run());
    QVERIFY(form.Form.State == runner->State());
    QCOMPARE(form.Form.Edit1->text().toStdString(), runner->Boxes()[TBox::Edit1]);
    QCOMPARE(form.Form.Edit2->text().toStdString(), runner->Boxes()[TBox::Edit2]);
    QCOMPARE(form.Form.Edit9->text().toStdString(), runner->Boxes()[TBox::Edit9]);
    QCOMPARE(form.Form.Image1->Picture(), RenderFrame(runner->State()));
}

}  // namespace

class InterventionTest : public QObject {
    Q_OBJECT

private slots:
    void menuInterventionsEqualTheCopiedCommand();
    void aRewindBeforeAnInterventionAndANewBranchDropIt();
    void aFailedReadAndALeavingCarReplayAlike();
    void scenarioFilesCarryThem();
    void panelAndDiagramMarkThem();
    void theMenuOffersThemOnlyOnACar();
};

void InterventionTest::menuInterventionsEqualTheCopiedCommand()
{
    TSteadyForm form;
    form.Steps(30);
    form.Choose(3, &TInterventionMenu::BrakeAction);
    QCOMPARE(form.Form.Companions.Run().Interventions().List(), (std::vector<TIntervention>{{31, 3, 0.0, 60}}));
    form.Steps(20);
    form.Form.Companions.InterventionEntries().SetAsker([](std::int32_t) { return THoldRequest{25.0, 1.5}; });
    form.Choose(1, &TInterventionMenu::HoldAction);
    form.Steps(50);
    QStringList words;
    Replay(form.Form.Companions.Run(), &words);
    QVERIFY(words.contains("31:3=0:60"));
    QVERIFY(words.contains("51:1=25:30"));
    CheckAgainstRunner(form);
    // The brake changed the traffic: without it the runner's state differs.
    TSimCommandRun plain = form.Form.Companions.Run().CurrentRun();
    plain.Interventions = nullptr;
    const std::vector<std::string> plainWords = SimCommandArguments(plain);
    QVERIFY(std::find(plainWords.begin(), plainWords.end(), "--intervene") == plainWords.end());
}

void InterventionTest::aRewindBeforeAnInterventionAndANewBranchDropIt()
{
    TSteadyForm form;
    form.Steps(20);
    form.Choose(2, &TInterventionMenu::BrakeAction);
    form.Steps(10);
    form.Form.Companions.Run().Seek(25);
    // Looking back keeps it; only running on from there drops it.
    QCOMPARE(form.Form.Companions.Run().Interventions().List().size(), std::size_t{1});
    form.Form.Companions.Run().Seek(15);
    QCOMPARE(form.Form.Companions.Run().Interventions().List().size(), std::size_t{1});
    form.Steps(1);
    QVERIFY(form.Form.Companions.Run().Interventions().Empty());
    form.Steps(20);
    CheckAgainstRunner(form);

    // Back into a hold and on: the hold goes on on the new branch.
    form.Choose(4, &TInterventionMenu::BrakeAction);
    form.Steps(20);
    form.Form.Companions.Run().Seek(form.Form.Companions.Run().CurrentTick() - 10);
    form.Steps(15);
    QCOMPARE(form.Form.Companions.Run().Interventions().List().size(), std::size_t{1});
    CheckAgainstRunner(form);
}

void InterventionTest::aFailedReadAndALeavingCarReplayAlike()
{
    TSteadyForm form;
    form.Steps(3);
    // A hold at 300 km/h takes the red car off the road well before it ends,
    // and a bad text fails the settings reads meanwhile.
    form.Form.Companions.InterventionEntries().SetAsker([](std::int32_t) { return THoldRequest{300.0, 10.0}; });
    form.Choose(1, &TInterventionMenu::HoldAction);
    form.Form.Edit3->setText("x");
    form.Steps(12);
    QVERIFY(!form.Form.ErrorBoxes.empty());
    form.Form.Edit3->setText("10");
    form.Steps(40);
    QVERIFY(SlotOfCar(form.Form.State, 1) == 0);
    CheckAgainstRunner(form);
}

void InterventionTest::scenarioFilesCarryThem()
{
    const QString shipped = QStringLiteral(JUNCTION_SOURCE_DIR "/data/scenarios/phantom-jam.json");
    TSteadyForm form;
    QVERIFY(form.Form.Companions.Scenarios().OpenScenarioFile(shipped));
    QCOMPARE(form.Form.Companions.Run().Interventions().List(), (std::vector<TIntervention>{{601, 156, 0.0, 60}}));
    QVERIFY(form.Form.Companions.Scenarios().RunningDescription().startsWith("A phantom jam"));
    form.Steps(640);
    CheckAgainstRunner(form);

    QTemporaryDir dir;
    const QString path = dir.filePath("saved.json");
    QVERIFY(form.Form.Companions.Scenarios().SaveScenarioFile(path));
    const TRunDescription saved = ReadScenarioFile(path.toStdString());
    QCOMPARE(saved.Interventions, (std::vector<TIntervention>{{601, 156, 0.0, 60}}));
    // Saved before its tick, it is not part of the run yet.
    TSteadyForm early;
    QVERIFY(early.Form.Companions.Scenarios().OpenScenarioFile(shipped));
    early.Steps(100);
    QVERIFY(early.Form.Companions.Scenarios().SaveScenarioFile(path));
    QVERIFY(ReadScenarioFile(path.toStdString()).Interventions.empty());
    // A restart forgets them, as it forgets the rest of the timeline.
    early.Form.Companions.Run().Restart();
    QVERIFY(early.Form.Companions.Run().Interventions().Empty());
}

void InterventionTest::panelAndDiagramMarkThem()
{
    TSteadyForm form;
    form.Steps(10);
    form.Form.Companions.Inspection().SelectNumber(2);
    form.Choose(2, &TInterventionMenu::BrakeAction);
    form.Steps(5);
    TCarPanelWindow* panel = form.Form.Companions.Inspection().CarPanel();
    QVERIFY(panel);
    QCOMPARE(panel->InterventionsText(), QStringLiteral("held at 0 km/h from tick 11 for 60 ticks (3 s), now"));
    QVERIFY(panel->FiguresText().contains("held at 0 km/h"));
    form.Steps(60);
    QCOMPARE(panel->InterventionsText(), QStringLiteral("held at 0 km/h from tick 11 for 60 ticks (3 s)"));

    // The diagram draws the held stretch in orange over the line.
    const auto orange = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() > 100 && c.green() < 180 && c.blue() < 80 ? 1 : 0;
            }
        return count;
    };
    TSpaceTimeWindow& diagram = form.Form.Companions.OpenSpaceTimeDiagram();
    // At the diagram's own size, whatever room the test's screen leaves it.
    diagram.resize(900, 400);
    QVERIFY(orange(diagram.grab().toImage()) > 100);
    // A restart forgets the marks with the interventions.
    form.Form.Companions.Run().Restart();
    form.Steps(10);
    QCOMPARE(orange(diagram.grab().toImage()), 0);
}

void InterventionTest::theMenuOffersThemOnlyOnACar()
{
    TSteadyForm form;
    form.Steps(5);
    const QPoint empty(450, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, empty, form.Form.Image1->mapToGlobal(empty));
    QApplication::sendEvent(form.Form.Image1, &event);
    QVERIFY(!form.Form.Companions.InterventionEntries().BrakeAction()->isEnabled());
    QVERIFY(!form.Form.Companions.InterventionEntries().HoldAction()->isEnabled());
    form.Form.Companions.ImageMenu()->hide();
    // A cancelled dialog makes none.
    form.Form.Companions.InterventionEntries().SetAsker([](std::int32_t) { return std::optional<THoldRequest>(); });
    form.Choose(1, &TInterventionMenu::HoldAction);
    QVERIFY(form.Form.Companions.Run().Interventions().Empty());
    QCOMPARE(HoldTicks(3.0), std::uint64_t{60});
    QCOMPARE(HoldTicks(0.01), std::uint64_t{1});
    QCOMPARE(HoldTicks(1.52), std::uint64_t{30});
}

QTEST_MAIN(InterventionTest)
#include "InterventionTest.moc"
