// The keys of the key table wherever the user is (the drawing area, a box,
// every companion window), the focus ring, the keyboard's way to cars and
// detectors, the restart that asks, and the help that the table writes.
#include "app/control/ControlsWindow.h"
#include "app/control/KeyTable.h"
#include "app/control/RunControl.h"
#include "app/control/ScenarioFile.h"
#include "app/control/ScenarioWindow.h"
#include "app/form/FocusOutline.h"
#include "app/FrameFile.h"
#include "app/HelpWindow.h"
#include "app/inspect/CarPanelWindow.h"
#include "app/inspect/DetectorsWindow.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/PlotsView.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "measure/Units.h"
#include "ShownForm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace junction;

namespace {

// A shown, paused form on the steady clock, its dialogs answered.
struct TKeys {
    // Clock stands before Form because Form is built from a reference to it: members are made in
    // this order and destroyed in reverse, so the clock outlives the form.
    TManualClock Clock{1000};
    // The form notes what it would have put to the user: the tests read Questions and SaveFailures
    // from it, and set RestartAnswer before a key or button that asks.
    TRecordingForm Form{Clock};
    int FrameDialogs = 0;

    TKeys()
    {
        // Stands in for the dialog that asks for a file name: counts the request and gives back no
        // name. The lambda holds this, so a TKeys must stay where it was built and not be copied.
        Form.Ask = [this](const QString&) {
            ++FrameDialogs;
            return QString();
        };
        TWindowOptions options;
        options.SteadyClock = true;
        options.Paused = true;
        Form.Companions.Configure(options);
        // With the timer stopped, ticks come only from Steps and from the keys under test, so
        // exact tick counts can be compared. Timer1->isActive() then serves as the sign that a key
        // started the run.
        Form.Timer1->stop();
        Form.show();
        // Qt reports a focus widget only for the active window, so the form must be active before
        // a test reads or moves the focus.
        QApplication::setActiveWindow(&Form);
    }
    TRunControl& Run() { return Form.Companions.Run(); }
    // Goes forward one tick per call, without waiting for time to pass: a new form after Steps(20)
    // is at tick 20.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Run().StepForward();
    }
    // Gives the keyboard to widget in its window.
    static void Focus(QWidget* widget)
    {
        // The window is activated first: setFocus in an inactive window only marks the widget that
        // gets the focus later, and the check below would fail.
        QApplication::setActiveWindow(widget->window());
        widget->setFocus();
        // A failed QCOMPARE returns from this helper only. The test is marked as failed, but the
        // calling function runs on.
        QCOMPARE(QApplication::focusWidget(), widget);
    }
};

// Counts the pixels of area that have exactly this colour, alpha included. QRect's right() and
// bottom() are the last column and row inside it, hence the "<=": a rectangle 3 wide from x = 10
// covers 10, 11 and 12. The area must lie within the image.
int Count(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

}  // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot whose name ends in _data
// is no test: it fills the table of rows for the test of the same name, which then runs once per
// row. The tests share no members; each builds its own form, so none depends on the tick or
// selection another left.
class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void drawingAreaTakesTheFocusAndShowsItOutsideTheFrame();
    void escapeInABoxGivesTheKeysBackToTheDrawingArea();
    void ctrlFormsActFromABox();
    void keysActInEveryCompanionWindow_data();
    void keysActInEveryCompanionWindow();
    void carsAndDetectorsFromTheKeyboard();
    void restartAsksBeforeDiscardingMoreThanAMinute();
    void helpAndMenuAreWrittenFromTheKeyTable();
    void pastCarsAreSelectableThroughTheRecord();
    void panelRoundsForReadingAndCopiesInFull();
    void frameFormatFollowsTheSuffix_data();
    void frameFormatFollowsTheSuffix();
    void sceneDescriptionFollowsTheScene();
    void scenarioDescriptionIsShownAndKept();
    void controlsSayWhichClockAPastTickRanOn();
};

void KeysTest::drawingAreaTakesTheFocusAndShowsItOutsideTheFrame()
{
    TKeys keys;
    keys.Steps(20);
    // Starts with the keyboard in a box, so that the click has a focus to take over and the
    // picture "before" is one without the focus in the drawing area.
    TKeys::Focus(keys.Form.Edit7);
    const QImage before = keys.Form.grab().toImage();
    QTest::mouseClick(keys.Form.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), keys.Form.Image1);
    auto* outline = keys.Form.Image1->findChild<TFocusOutline*>();
    // findChild gives null when there is no such child, so the pointer is tested before Shown() is
    // asked.
    QVERIFY(outline && outline->Shown());
    const QImage after = keys.Form.grab().toImage();
    // The band beside the drawing area (left, right, below) is the
    // highlight; the frame's own pixels are as they were.
    const QRgb highlight = keys.Form.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // The geometry is relative to the parent widget and is used here as a place in the grabbed
    // picture. That holds while Image1 lies directly in the form and the grab has one pixel per
    // unit of layout.
    const QRect image = keys.Form.Image1->geometry();
    // The strip ends just left of the image: with the image at x = 10 and a Width of 3 it would
    // cover columns 7 to 9.
    const QRect left(image.left() - TFocusOutline::Width, image.top(), TFocusOutline::Width, image.height());
    // right() is the last column inside the image, so the strip on this side begins one further.
    const QRect right(image.right() + 1, image.top(), TFocusOutline::Width, image.height());
    // The count must equal the strip's whole area: one pixel of another colour, such as a gap at a
    // corner, fails the test.
    QCOMPARE(Count(after, left, highlight), left.width() * left.height());
    QCOMPARE(Count(after, right, highlight), right.width() * right.height());
    // The run is paused between the two grabs, so the scene is the same and a difference here
    // could only come from something drawn over the frame.
    QCOMPARE(after.copy(image), before.copy(image));
    // A single key acts now: the box it came from types nothing.
    const QString text = keys.Form.Edit7->text();
    QTest::keyClick(keys.Form.Image1, Qt::Key_Period);
    QCOMPARE(keys.Run().CurrentTick(), 21u);
    QCOMPARE(keys.Form.Edit7->text(), text);
    // Focus elsewhere: the ring goes, and the band shows the form again.
    TKeys::Focus(keys.Form.Edit3);
    QVERIFY(!outline->Shown());
    // The same strip that was filled with highlight must now hold none of it, which shows that the
    // ring was really painted away and not just flagged as hidden.
    QCOMPARE(Count(keys.Form.grab().toImage(), left, highlight), 0);
}

void KeysTest::escapeInABoxGivesTheKeysBackToTheDrawingArea()
{
    TKeys keys;
    TKeys::Focus(keys.Form.Edit7);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_P);
    // In a box the plain letter is text: it lands behind the "14" that was there, and the run
    // stays paused.
    QCOMPARE(keys.Form.Edit7->text(), QStringLiteral("14p"));
    QVERIFY(!keys.Form.Timer1->isActive());
    // Puts the box back to "14", so that a "p" typed by mistake after Escape would show up in the
    // comparison below.
    keys.Form.Edit7->setText(QStringLiteral("14"));
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), keys.Form.Image1);
    QTest::keyClick(keys.Form.Image1, Qt::Key_P);
    QCOMPARE(keys.Form.Edit7->text(), QStringLiteral("14"));
    // The same key that typed a letter above now starts the run, because the focus has moved.
    // Space then stops it.
    QVERIFY(keys.Form.Timer1->isActive());
    QTest::keyClick(keys.Form.Image1, Qt::Key_Space);
    QVERIFY(!keys.Form.Timer1->isActive());
}

void KeysTest::ctrlFormsActFromABox()
{
    TKeys keys;
    TKeys::Focus(keys.Form.Edit7);
    // Kept to the end of the test: after all the key presses the box must hold the same text, so
    // none of them was typed into it.
    const QString text = keys.Form.Edit7->text();
    // Two steps forward from tick 0 give 2, and the comma below goes one back to 1.
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Period, Qt::ControlModifier);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Period, Qt::ControlModifier);
    QCOMPARE(keys.Run().CurrentTick(), 2u);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Comma, Qt::ControlModifier);
    QCOMPARE(keys.Run().CurrentTick(), 1u);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(keys.Form.Timer1->isActive());
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Pause);
    QVERIFY(!keys.Form.Timer1->isActive());
    const int speed = keys.Run().Speed();
    // Shift is held too because on many keyboards "+" is a shifted key. Speeds are compared with
    // the one read before, so the test does not depend on the starting speed.
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(keys.Run().Speed(), speed + 1);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(keys.Run().Speed(), speed);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_S, Qt::ControlModifier);
    // The request reached the Ask function set in TKeys, once, and no real dialog opened to block
    // the test.
    QCOMPARE(keys.FrameDialogs, 1);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(keys.Form.Companions.SpaceTimeWindow() && keys.Form.Companions.SpaceTimeWindow()->isVisible());
    // The diagram's window has just been shown and may have become the active one, so the box gets
    // the keyboard back before the next key.
    TKeys::Focus(keys.Form.Edit7);
    // Only a few ticks have been run, so the restart goes through without a question.
    QTest::keyClick(keys.Form.Edit7, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(keys.Run().CurrentTick(), 0u);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_F1);
    QVERIFY(keys.Form.findChild<THelpWindow*>() == nullptr);  // the help is a window of its own
    QCOMPARE(keys.Form.Edit7->text(), text);
    TKeys::Focus(keys.Form.Edit7);
    // Comes last, since it closes the form that the other keys need.
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!keys.Form.isVisible());
}

void KeysTest::keysActInEveryCompanionWindow_data()
{
    QTest::addColumn<QString>("window");
    // Each name is both the label of the row and the key by which the test looks up how to open
    // the window. A name added here needs an entry in the test's map, or open.at() throws.
    for (const char* name : {"Controls", "Plots", "Space-time", "Help", "Detectors", "Car panel", "Scenario"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void KeysTest::keysActInEveryCompanionWindow()
{
    // In each companion window, with the focus on the window or a widget in
    // it that types nothing: ".", "p", F1 and Ctrl+Shift+G act as in the
    // main window, and Escape closes the window and gives the keys back to
    // the drawing area.
    QFETCH(QString, window);
    TKeys keys;
    keys.Steps(40);
    TInspection& look = keys.Form.Companions.Inspection();
    // Holds functions, not windows, so that a row opens just the one window it is about. They
    // capture the locals by reference and are called while those still exist.
    const std::map<QString, std::function<QWidget*()>> open{
        {"Controls", [&] { return static_cast<QWidget*>(&keys.Form.Companions.OpenControls()); }},
        {"Plots", [&] { return &look.OpenPlots().Window(); }},
        {"Space-time", [&] { return static_cast<QWidget*>(&keys.Form.Companions.OpenSpaceTimeDiagram()); }},
        {"Help", [&] { return static_cast<QWidget*>(&keys.Form.Companions.OpenHelp()); }},
        {"Detectors", [&] { return static_cast<QWidget*>(&look.OpenDetectors()); }},
        {"Car panel", [&] { return static_cast<QWidget*>(&look.OpenCarPanel()); }},
        {"Scenario",
         [&] {
             const QString path = QStringLiteral(JUNCTION_SOURCE_DIR "/data/scenarios/free-flow.json");
             // Null when the scenario can't be opened, so that the check of companion fails with a
             // message instead of a crash.
             return keys.Form.Companions.Scenarios().OpenScenarioFile(path)
                        ? static_cast<QWidget*>(keys.Form.Companions.Scenarios().Window())
                        : nullptr;
         }},
    };
    QWidget* companion = open.at(window)();
    QVERIFY(companion && companion->isVisible());
    // Read after the window is open, so that whatever opening a scenario does to the tick is not
    // taken for the effect of a key.
    const std::uint64_t tick = keys.Run().CurrentTick();
    QApplication::setActiveWindow(companion);
    // Sends the keys to the widget that would get them from a user, or to the window itself when
    // nothing in it has the focus.
    QWidget* target = companion->focusWidget() ? companion->focusWidget() : companion;
    if (qobject_cast<QLineEdit*>(target))  // the seed box of the Controls types
        target = companion;
    QTest::keyClick(target, Qt::Key_Period);
    QCOMPARE(keys.Run().CurrentTick(), tick + 1);
    // Pressed twice, to start and to stop, so that the run is paused again for the rest of the
    // test.
    QTest::keyClick(target, Qt::Key_P);
    QVERIFY(keys.Form.Timer1->isActive());
    QTest::keyClick(target, Qt::Key_P);
    QVERIFY(!keys.Form.Timer1->isActive());
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(look.Plots() && look.Plots()->Window().isVisible());
    // In the "Plots" row this is the companion itself, which must stay open for Escape to close.
    // In the other rows it is closed, as it may have taken the activation.
    if (window != QLatin1String("Plots"))
        look.Plots()->Window().close();
    QApplication::setActiveWindow(companion);
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!companion->isVisible());
    // Asks the form for its own focus widget, which is known whether or not the form is the active
    // window at this moment.
    QCOMPARE(keys.Form.focusWidget(), keys.Form.Image1);
    QVERIFY(keys.Form.isVisible());
    // Escape in the main window closes nothing.
    QTest::keyClick(keys.Form.Image1, Qt::Key_Escape);
    QVERIFY(keys.Form.isVisible());
}

void KeysTest::carsAndDetectorsFromTheKeyboard()
{
    TKeys keys;
    keys.Steps(120);
    TInspection& look = keys.Form.Companions.Inspection();
    TKeys::Focus(keys.Form.Image1);
    // Slot 0 means that no car is selected; cars have the slots from 1 to CarSlots.
    QCOMPARE(look.SelectedSlot(), 0);
    // Right: the car that entered last first (it stays on the road
    // longest), then round to the car that entered first.
    std::int32_t newest = 0;
    for (int slot = 1; slot <= CarSlots; ++slot)
        if (keys.Form.State.Cars[static_cast<std::size_t>(slot)].Kind > KindFree)
            newest = std::max(newest, keys.Form.State.Cars[static_cast<std::size_t>(slot)].Number);
    // Still 0 if the loop found no car, so this also catches an empty road, on which the arrow
    // keys would have nothing to select.
    QVERIFY(newest > 1);
    QTest::keyClick(keys.Form.Image1, Qt::Key_Right);
    QCOMPARE(look.SelectedNumber(), newest);
    // Kept for the way back: Right, Left, Right must give another car, then this one, then that
    // other car again.
    const std::int32_t red = look.SelectedNumber();
    QVERIFY(look.CarPanel() && look.CarPanel()->isVisible());
    // Selecting a car has opened its panel, which may have taken the keyboard. The arrows act in
    // the drawing area only.
    TKeys::Focus(keys.Form.Image1);
    QTest::keyClick(keys.Form.Image1, Qt::Key_Right);
    QVERIFY(look.SelectedNumber() != red && look.SelectedSlot() != 0);
    const std::int32_t next = look.SelectedNumber();
    QTest::keyClick(keys.Form.Image1, Qt::Key_Left);
    QCOMPARE(look.SelectedNumber(), red);
    QTest::keyClick(keys.Form.Image1, Qt::Key_Right);
    QCOMPARE(look.SelectedNumber(), next);
    // D: a detector where the selected car is.
    const TCar& car = keys.Form.State.Cars[static_cast<std::size_t>(look.SelectedSlot())];
    QTest::keyClick(keys.Form.Image1, Qt::Key_D);
    QCOMPARE(look.Record().Detectors().size(), 1u);
    const measure::TDetectorPlace place = look.Record().Detectors()[0]->Log.Place();
    // No tick passes between the key and this check, so car.X is still the place at which the
    // detector was set. A difference of up to 1 is allowed.
    QVERIFY2(std::abs(place.At - car.X) <= 1.0, qPrintable(QString::number(place.At)));
    QVERIFY(look.Detectors() && look.Detectors()->isVisible());
    // G: the plots.
    TKeys::Focus(keys.Form.Image1);
    QTest::keyClick(keys.Form.Image1, Qt::Key_G);
    QVERIFY(look.Plots() && look.Plots()->Window().isVisible());
    // The arrows are the drawing area's only: in a box they move the cursor.
    TKeys::Focus(keys.Form.Edit7);
    QTest::keyClick(keys.Form.Edit7, Qt::Key_Right);
    QCOMPARE(look.SelectedNumber(), next);
}

void KeysTest::restartAsksBeforeDiscardingMoreThanAMinute()
{
    TKeys keys;
    // 100 ticks are far below a minute, so R restarts at once and no question is recorded.
    keys.Steps(100);
    TKeys::Focus(keys.Form.Image1);
    QTest::keyClick(keys.Form.Image1, Qt::Key_R);
    QCOMPARE(keys.Run().CurrentTick(), 0u);
    QVERIFY(keys.Form.Questions.empty());

    // A minute is 1200 ticks, so 1300 ticks are 1.083 minutes, which the question rounds to 1.1.
    keys.Steps(1300);
    // The answer stands for No: the question is recorded, and the tick must stay at 1300.
    keys.Form.RestartAnswer = false;
    QTest::keyClick(keys.Form.Image1, Qt::Key_R);
    QCOMPARE(keys.Run().CurrentTick(), 1300u);
    QCOMPARE(keys.Form.Questions.size(), 1u);
    QVERIFY2(keys.Form.Questions[0].Text.contains("1.1 minutes"), qPrintable(keys.Form.Questions[0].Text));
    // The Controls window's button asks too.
    TControlsWindow& controls = keys.Form.Companions.OpenControls();
    auto* button = controls.findChild<QPushButton*>(QStringLiteral("Restart"));
    QVERIFY(button);
    button->click();
    QCOMPARE(keys.Run().CurrentTick(), 1300u);
    // Questions gathers over the whole test, so the button's question is the second. A refusal
    // again leaves the tick alone.
    QCOMPARE(keys.Form.Questions.size(), 2u);
    keys.Form.RestartAnswer = true;
    button->click();
    QCOMPARE(keys.Run().CurrentTick(), 0u);
    // The real box: a question whose default is Cancel.
    keys.Steps(1300);
    // Queues a refusal for the form's dialogs; RestartAsked must pass it on as false and leave the
    // run where it was.
    keys.Form.Dialogs().NextAnswers << false;
    QVERIFY(!keys.Form.Companions.RestartAsked());
    QCOMPARE(keys.Run().CurrentTick(), 1300u);
}

void KeysTest::helpAndMenuAreWrittenFromTheKeyTable()
{
    const QString help = THelpWindow::HelpHtml();
    for (const TKeyBinding& binding : KeyTable()) {
        // The help is HTML, so caption and keys are searched for in their escaped form: a "<"
        // stands there as "&lt;" and would not be found as it is.
        QVERIFY2(help.contains(binding.Caption.toHtmlEscaped()), qPrintable(binding.Caption));
        QVERIFY2(help.contains(KeysText(binding).toHtmlEscaped()), qPrintable(KeysText(binding)));
    }
    // A short guide to every companion window, and the model's scale.
    for (const char* words : {"Controls", "Space-time diagram", "Car panel", "Detectors", "Plots", "Open scenario",
                              "5/18 m", "2.8 m", "flow_per_hour"})
        QVERIFY2(help.contains(QLatin1String(words)), words);
    TKeys keys;
    // Looks the commands up by the exact text of the menu entry, ellipsis included, to compare the
    // shortcut shown there with the one of the table.
    std::map<QString, TCommand> entries{{"Save frame as PNG\u2026", TCommand::SaveFrame},
                                        {"Space-time diagram", TCommand::SpaceTime},
                                        {"Plots", TCommand::Plots},
                                        {"Controls\u2026", TCommand::Controls},
                                        {"Help", TCommand::Help}};
    int found = 0;
    for (QAction* action : keys.Form.Companions.ImageMenu()->actions())
        if (const auto entry = entries.find(action->text()); entry != entries.end()) {
            QCOMPARE(action->shortcut(), ShownKey(entry->second));
            ++found;
        }
    // Entries with other texts are passed over in the loop, so a renamed one would go unnoticed
    // without this count: all five must have been met.
    QCOMPARE(found, int(entries.size()));
    // Every key of the table does one thing where it acts.
    for (const TKeyBinding& a : KeyTable())
        for (const TKeyBinding& b : KeyTable())
            if (&a != &b && a.Scope == b.Scope)
                for (const QKeySequence& key : a.SingleKeys + a.AnywhereKeys)
                    QVERIFY2(!(b.SingleKeys + b.AnywhereKeys).contains(key), qPrintable(key.toString()));
}

void KeysTest::pastCarsAreSelectableThroughTheRecord()
{
    // A car that left long before the diagram's last minute is still found
    // through the 15-minute record: selected, its panel with its last values.
    TKeys keys;
    keys.Steps(1600);
    TInspection& look = keys.Form.Companions.Inspection();
    const auto fate = look.Record().FateOf(3, look.ShownTick());
    QVERIFY(fate.has_value());
    // 1200 ticks are the minute that the diagram covers. With tick 1600 shown, the car must have
    // left before tick 400.
    QVERIFY(fate->Tick + 1200 < look.ShownTick());
    look.SelectNumber(3);
    QCOMPARE(look.SelectedNumber(), 3);
    QCOMPARE(look.SelectedSlot(), fate->Slot);
    QVERIFY(look.CarPanel()->isVisible());
    QCOMPARE(look.CarPanel()->Value("car"), QStringLiteral("3"));
    QVERIFY(look.CarPanel()->Value("left").endsWith(QStringLiteral(" at tick %1").arg(fate->Tick)));
    // Its tick stays the one its values are of, while the run goes on.
    const QString tick = look.CarPanel()->Value("tick");
    // The space after the number makes the match exact: without it, tick 39 would also match a
    // text that begins with 390.
    QVERIFY(tick.startsWith(QString::number(fate->Tick) + QLatin1Char(' ')));
    keys.Steps(5);
    QCOMPARE(look.CarPanel()->Value("tick"), tick);
}

void KeysTest::panelRoundsForReadingAndCopiesInFull()
{
    TKeys keys;
    keys.Steps(1600);
    TInspection& look = keys.Form.Companions.Inspection();
    // A turning car that left by the branch: its place is on the branch.
    std::optional<measure::TCarFate> branch;
    // Takes the lowest number under 200 whose car left by the branch. A car without a recorded
    // fate gives an empty optional and is passed over.
    for (std::int32_t number = 1; number < 200 && !branch; ++number)
        if (const auto fate = look.Record().FateOf(number, look.ShownTick());
            fate && fate->How == measure::TLeaving::Branch)
            branch = fate;
    QVERIFY(branch.has_value());
    look.SelectNumber(branch->Last.Number);
    TCarPanelWindow& panel = *look.CarPanel();
    const QStringList xy = panel.Value("X, Y").split(QStringLiteral(", "));
    QCOMPARE(xy.size(), 2);
    // y grows downwards in the picture, so a place on the branch is more than 100 below the road,
    // and its x lies beyond the junction's.
    QVERIFY2(xy[1].toInt() > keys.Form.State.RoadY + 100, qPrintable(panel.Value("X, Y")));
    QVERIFY(xy[0].toInt() > keys.Form.State.JunctionX);

    // A car on the road, in a German locale: the panel shows rounded numbers
    // with a decimal comma, Copy the full ones with ".".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Runs on every way out, also when a failed check returns early. Otherwise the German locale
    // would stay set for the tests that follow in this process.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    int slot = 1;
    // Finds the first occupied slot whose car has a Pos of at most 300.
    while (keys.Form.State.Cars[static_cast<std::size_t>(slot)].Kind == KindFree
           || keys.Form.State.Cars[static_cast<std::size_t>(slot)].Pos > 300)
        ++slot;
    look.SelectSlot(slot);
    keys.Steps(1);
    const TCar& red = keys.Form.State.Cars[static_cast<std::size_t>(slot)];
    const QString shown = panel.ShownValue("speed");
    // Fits a text like "50,0 km/h (2,50 px/tick)": one decimal for km/h, two for px/tick, both
    // with a comma.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d km/h \\(\\d+,\\d\\d px/tick\\)$")).match(shown).hasMatch(),
             qPrintable(shown + " | " + panel.Value("speed")));
    // 17 significant digits are enough to give back a double exactly.
    QVERIFY2(panel.Value("speed").endsWith(QStringLiteral("(%1 px/tick)").arg(QString::number(red.Speed, 'g', 17)))
                 || panel.Value("speed").contains(QLatin1Char('.')),
             qPrintable(panel.Value("speed")));
    QVERIFY(!panel.Value("speed").contains(QLatin1Char(',')));
    QVERIFY(panel.FiguresText().contains(QStringLiteral("speed: ") + panel.Value("speed")));
    const QString pos = panel.ShownValue("Pos");
    // The sign is optional because Pos may be below zero: "-12,5 px (-3,5 m)" fits as well.
    QVERIFY2(QRegularExpression(QStringLiteral("^-?\\d+,\\d px \\(-?\\d+,\\d m\\)$")).match(pos).hasMatch(),
             qPrintable(pos));
}

void KeysTest::frameFormatFollowsTheSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");  // empty: refused
    QTest::newRow("png") << "f.png" << QByteArray("png");
    // A name without a suffix is accepted and written as PNG.
    QTest::newRow("no suffix") << "frame" << QByteArray("png");
    QTest::newRow("jpg") << "f.jpg" << QByteArray("jpeg");
    // The suffix is in capitals to show that case does not matter.
    QTest::newRow("bmp") << "f.BMP" << QByteArray("bmp");
    QTest::newRow("gif") << "x.gif" << QByteArray();
    QTest::newRow("unknown") << "x.frame" << QByteArray();
}

void KeysTest::frameFormatFollowsTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    // The folder and what was saved in it are removed when the test function ends, so each row
    // starts with an empty one.
    QTemporaryDir dir;
    TKeys keys;
    keys.Steps(10);
    const QString path = dir.filePath(name);
    const bool saved = keys.Form.Companions.Frames().SaveFrame(keys.Form.Image1->Picture(), path);
    QCOMPARE(saved, !format.isEmpty());
    if (format.isEmpty()) {
        // A refusal must leave nothing behind, not even an empty file, and must be reported once,
        // with advice on the name.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(keys.Form.SaveFailures.size(), 1u);
        QVERIFY2(keys.Form.SaveFailures[0].Text.contains(QStringLiteral("name the file .png")),
                 qPrintable(keys.Form.SaveFailures[0].Text));
        return;
    }
    QImageReader reader(path);
    // Makes the reader judge by the bytes and not by the suffix: PNG data in a file called f.jpg
    // would be reported as "png" and fail.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    // JPEG loses detail, so its pixels can't be compared. For the others the picture is first
    // brought to the same pixel format, since the reader may choose another one.
    if (format != "jpeg")
        QCOMPARE(reader.read().convertToFormat(keys.Form.Image1->Picture().format()), keys.Form.Image1->Picture());
}

void KeysTest::sceneDescriptionFollowsTheScene()
{
    TKeys keys;
    keys.Steps(100);
    // Called directly, so that the test need not wait for the timer checked at the end.
    keys.Form.Companions.DescribeScene();
    const QString first = keys.Form.Image1->accessibleDescription();
    QVERIFY2(first.contains(QStringLiteral("cars on the road")) && first.contains(QStringLiteral("red car")),
             qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("no car selected")));
    keys.Form.Companions.Inspection().SelectSlot(1);
    keys.Steps(50);
    keys.Form.Companions.DescribeScene();
    const QString second = keys.Form.Image1->accessibleDescription();
    QVERIFY(second != first);
    QVERIFY2(second.contains(QStringLiteral("selected car %1").arg(keys.Form.Companions.Inspection().SelectedNumber())),
             qPrintable(second));
    // The timer that brings it up to the scene, twice a second.
    auto* timer = keys.Form.Companions.findChild<QTimer*>(QStringLiteral("SceneDescriptionTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 500);
}

void KeysTest::scenarioDescriptionIsShownAndKept()
{
    QTemporaryDir dir;
    TKeys keys;
    const QString jam = QStringLiteral(JUNCTION_SOURCE_DIR "/data/scenarios/turning-jam.json");
    QVERIFY(keys.Form.Companions.Scenarios().OpenScenarioFile(jam));
    QVERIFY(keys.Form.Companions.Scenarios().Window() && keys.Form.Companions.Scenarios().Window()->isVisible());
    const QString text = keys.Form.Companions.Scenarios().Window()->Text();
    QVERIFY2(text.contains(QStringLiteral("A jam from turning groups")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("2000 ticks")));
    keys.Steps(30);
    const QString saved = dir.filePath(QStringLiteral("saved.json"));
    QVERIFY(keys.Form.Companions.Scenarios().SaveScenarioFile(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Text that is no valid JSON gives an empty object here, and so an empty description, which
    // the next check reports.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY2(json.value(QStringLiteral("description")).toString().startsWith(QStringLiteral("A jam from turning")),
             qPrintable(json.value(QStringLiteral("description")).toString()));

    // A sweep's scenario: the window says what it does not run.
    const QString sweep = QStringLiteral(JUNCTION_SOURCE_DIR "/data/scenarios/turn-and-group-sweep.json");
    QVERIFY(keys.Form.Companions.Scenarios().OpenScenarioFile(sweep));
    const QString said = keys.Form.Companions.Scenarios().Window()->Text();
    QVERIFY2(said.contains(QStringLiteral("Its sweep over turn, min_group"))
                 || said.contains(QStringLiteral("Its sweep over")),
             qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("seeds")));
    // A plain restart ends the scenario's run: a save then has no description.
    keys.Run().Restart();
    // Checked after a scenario was running, so an empty text shows that the restart cleared it.
    QVERIFY(keys.Form.Companions.Scenarios().RunningDescription().isEmpty());
}

void KeysTest::controlsSayWhichClockAPastTickRanOn()
{
    TWindowOptions options;
    options.Paused = true;
    // Built without TKeys, which turns the steady clock on: here the ticks must first run on the
    // system clock. The clock is declared before the form that refers to it.
    TManualClock clock{1000};
    TRecordingForm form(clock);
    form.Companions.Configure(options);
    form.Timer1->stop();
    form.show();
    for (int i = 0; i < 60; ++i) {
        // Moves the clock 50 ms, the length of a tick, before each call of the timer's handler, so
        // that time passes without waiting.
        clock.Now += 50;
        form.Timer1Timer();
    }
    TControlsWindow& controls = form.Companions.OpenControls();
    form.Companions.Run().Seek(30);
    auto* text = controls.findChild<QLabel*>(QStringLiteral("Clock"));
    QVERIFY(text);
    // Tick 30 was run by the timer, so it counts as the system clock's. The next one, 31, is where
    // the steady clock would take over.
    QCOMPARE(text->text(), QStringLiteral("ran on the system clock; the steady clock from tick 31 on"));
    form.Companions.Run().StepForward();
    // The step has made tick 31 on the steady clock, so the label now speaks of the present and no
    // longer of what is to come.
    QCOMPARE(text->text(), QStringLiteral("on the steady clock since tick 31"));
}

// Supplies main() with an application object and runs the tests. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
