// Two runs side by side, on the offscreen platform: the twin that "Compare..."
// branches off equals junction-sim's run of the command it copies, tick for
// tick; the window's run is the same with the comparison open as without it;
// the twin follows every run, step, speed and rewind of the window's run.

#include "app/control/RunControl.h"
#include "app/control/WindowOptions.h"
#include "app/form/TForm1.h"
#include "app/teach/CompareWindow.h"
#include "render/FramePainter.h"
#include "run/SimCommand.h"
#include "ShownForm.h"
#include "sim/options/Options.h"
#include "sim/runner/Runner.h"
#include "traffic/TickClock.h"

#include <QClipboard>
#include <QPushButton>
#include <QtTest>

#include <memory>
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

sim::TRunOptions OptionsOf(const std::vector<std::string>& words)
{
    const std::vector<std::string_view> views(words.begin(), words.end());
    return sim::ParseOptions(views);
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Every test builds its own forms, so none
// depends on the order they run in.
class CompareTest : public QObject {
    Q_OBJECT

private slots:
    void theTwinEqualsItsCopiedCommandTickForTick();
    void theWindowsRunIsUnchangedByTheTwin();
    void anUnchangedTwinStaysTheSame();
    void theTwinFollowsSpeedsRewindsAndRestarts();
};

void CompareTest::theTwinEqualsItsCopiedCommandTickForTick()
{
    TSteadyForm form;
    // Typed before the first step, so the copied command has to carry a value from before the
    // branch as well as those typed into the twin later.
    form.Form.Edit5->setText("25");
    form.Steps(60);
    TCompareWindow& compare = form.Form.Companions.OpenCompare();
    QCOMPARE(compare.BranchTick(), std::uint64_t{60});
    compare.TypeIntoTwin(TBox::Edit5, "45");
    compare.TypeIntoTwin(TBox::Edit7, "20");
    // Only the window's form is stepped; the twin has to come along, from its branch at tick 60 to
    // 60 + 150 = 210.
    form.Steps(150);
    QCOMPARE(compare.Twin().CurrentTick(), std::uint64_t{210});
    const std::vector<std::string> words = compare.Twin().SimCommandArguments();
    // The runner starts afresh from the copied command, so ticks 1 to 60 check the past shared
    // with the window and 61 to 210 the twin's own way.
    sim::TRunner runner(OptionsOf(words));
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
    // What is typed into the twin must not show up in the command of the window's run.
    QVERIFY(!compare.OriginalCommand().contains("turn=45"));
}

void CompareTest::theWindowsRunIsUnchangedByTheTwin()
{
    // Both forms go through the same steps, events and rewind, and only one has a comparison open,
    // so a difference at the end comes from the comparison.
    TSteadyForm with;
    TSteadyForm without;
    for (TSteadyForm* form : {&with, &without})
        form->Steps(40);
    TCompareWindow& compare = with.Form.Companions.OpenCompare();
    compare.TypeIntoTwin(TBox::Edit8, "6");
    for (TSteadyForm* form : {&with, &without}) {
        form->Steps(30);
        form->Events(20, 4);
        // At least 40 + 30 = 70 steps came before, so going back 25 ticks stays within the run.
        form->Form.Companions.Run().Seek(form->Form.Companions.Run().CurrentTick() - 25);
        form->Steps(10);
    }
    QVERIFY(with.Form.State == without.Form.State);
    QCOMPARE(with.Form.Edit9->text(), without.Form.Edit9->text());
    QCOMPARE(with.Form.Image1->Picture(), without.Form.Image1->Picture());
    QCOMPARE(compare.OriginalCommand(), without.Form.Companions.Run().SimCommand());
    // And the window's side replays from its own command.
    sim::TRunner runner(OptionsOf(SimCommandArguments(with.Form.Companions.Run().CurrentRun())));
    // The runner goes straight to the final tick, while the window got there through a rewind: the
    // command must describe the run as it now stands, without the ticks that were taken back.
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

// A class with Q_OBJECT in a source file needs its moc output included after its definition, as
// done below.
QTEST_MAIN(CompareTest)
#include "CompareTest.moc"
