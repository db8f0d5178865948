// The window for a class, on the offscreen platform: the Settings window's
// sliders beside the boxes, the car and detector entries worked by the
// keyboard alone, the presentation view's menu, clicks and keys and where
// companions open from it, the car panel and the plots keeping a car that
// left, and the scene text naming held cars.
#include "app/CompanionPlacement.h"
#include "app/control/ControlsWindow.h"
#include "app/control/RunControl.h"
#include "app/control/SettingsWindow.h"
#include "app/inspect/CarPanelWindow.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/SceneText.h"
#include "app/Companions.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "app/teach/InterventionMenu.h"
#include "app/teach/PresentationWindow.h"
#include "run/Intervention.h"
#include "ShownForm.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QtTest>

using namespace junction;

namespace {

// The newest car on the road: the highest number.
std::int32_t NewestCar(const TTrafficState& state)
{
    std::int32_t newest = 0;
    for (int slot = 1; slot <= CarSlots; ++slot)
        if (state.Cars[static_cast<std::size_t>(slot)].Kind > KindFree)
            newest = std::max(newest, state.Cars[static_cast<std::size_t>(slot)].Number);
    return newest;
}

// The five boxes of a Settings window of its own, with their default texts.
struct TBoxRow {
    std::array<QLineEdit, 5> Edits;
    TBoxRow()
    {
        const char* texts[] = {"10", "100", "15", "14", "3"};
        const char* names[] = {"Edit3", "Edit4", "Edit5", "Edit7", "Edit8"};
        for (std::size_t i = 0; i < Edits.size(); ++i) {
            Edits[i].setText(QString::fromLatin1(texts[i]));
            Edits[i].setObjectName(QString::fromLatin1(names[i]));
        }
    }
    std::array<QLineEdit*, 5> Pointers() { return {&Edits[0], &Edits[1], &Edits[2], &Edits[3], &Edits[4]}; }
};

}  // namespace

class ClassTest : public QObject {
    Q_OBJECT

private slots:
    void slidersWriteWholeNumbers_data();
    void slidersWriteWholeNumbers();
    void typedTextsMoveTheSliders_data();
    void typedTextsMoveTheSliders();
    void theModelReadsWhatASliderWrites();
    void carEntriesByKeyboard();
    void detectorPlaceByKeyboard();
    void presentationHasTheMenuClicksAndKeys();
    void companionsFromThePresentationLeaveTheRoadFree();
    void cornerPlace_data();
    void cornerPlace();
    void thePanelKeepsACarThatLeft();
    void theSceneTextNamesHeldCars();
};

void ClassTest::slidersWriteWholeNumbers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Digits alone in every locale: no group separator, no decimals.
    QTest::newRow("Max Speed 150") << 1 << 150 << "150";
    QTest::newRow("Min Speed to its least") << 0 << 0 << "0";
    QTest::newRow("turn to its most") << 2 << 100 << "100";
    QTest::newRow("min interval 4") << 3 << 4 << "4";
    QTest::newRow("min group 6") << 4 << 6 << "6";
    QTest::newRow("beyond the range: its most") << 1 << 5000 << "200";
    QTest::newRow("min group below its least: 1") << 4 << 0 << "1";
}

void ClassTest::slidersWriteWholeNumbers()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, text);
    TBoxRow boxes;
    // A German locale, whose numbers of four digits would take a group
    // separator.
    TSettingsWindow window(boxes.Pointers(), QLocale(QLocale::German, QLocale::Germany));
    window.Slider(row)->setValue(value);
    QCOMPARE(boxes.Edits[static_cast<std::size_t>(row)].text(), text);
    QVERIFY2(window.ValueLabel(row)->text().startsWith(text), qPrintable(window.ValueLabel(row)->text()));
    // The other boxes keep their texts.
    QCOMPARE(boxes.Edits[row == 0 ? 1 : 0].text(), QString::fromLatin1(row == 0 ? "100" : "10"));
}

void ClassTest::typedTextsMoveTheSliders_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slider");
    QTest::newRow("a whole number") << "42" << 42;
    QTest::newRow("a decimal comma, rounded") << "42,6" << 43;
    QTest::newRow("beyond the range: pinned") << "900" << 200;
    QTest::newRow("below the range: pinned") << "-5" << 0;
    QTest::newRow("a bad text: stays") << "4x" << 100;
    QTest::newRow("empty: stays") << "" << 100;
    QTest::newRow("a decimal point in German: stays") << "42.5" << 100;
}

void ClassTest::typedTextsMoveTheSliders()
{
    QFETCH(QString, typed);
    QFETCH(int, slider);
    TBoxRow boxes;
    TSettingsWindow window(boxes.Pointers(), QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(window.Slider(1)->value(), 100);
    boxes.Edits[1].setText(typed);
    QCOMPARE(window.Slider(1)->value(), slider);
    // The box keeps what was typed, whatever the slider shows.
    QCOMPARE(boxes.Edits[1].text(), typed);
}

void ClassTest::theModelReadsWhatASliderWrites()
{
    TSteppedForm<> form;
    TSettingsWindow& settings = form.Form.Companions.OpenSettings();
    QVERIFY(settings.isVisible());
    QCOMPARE(settings.Slider(4)->value(), 3);
    // Every value of every slider, the traffic running between them: never
    // a text the model refuses.
    for (int row = 0; row < 5; ++row) {
        QSlider* slider = settings.Slider(row);
        for (int value = slider->minimum(); value <= slider->maximum(); value += 7) {
            slider->setValue(value);
            form.Steps(5);
        }
    }
    QVERIFY2(form.Form.ErrorBoxes.empty(), qPrintable(form.Form.ErrorTexts().join(QLatin1Char('\n'))));
    settings.Slider(4)->setValue(6);
    settings.Slider(3)->setValue(4);
    form.Steps(200);
    QCOMPARE(form.Form.State.MinGroup, 6);
    QCOMPARE(form.Form.State.MinInterval, 4);
    // Its key opens it, from the drawing area.
    settings.close();
    form.Form.Image1->setFocus();
    QTest::keyClick(form.Form.Image1, Qt::Key_S);
    QVERIFY(settings.isVisible());
}

void ClassTest::carEntriesByKeyboard()
{
    TSteppedForm<> form;
    form.Steps(200);
    TCompanions& companions = form.Form.Companions;
    QApplication::setActiveWindow(&form.Form);
    form.Form.Image1->setFocus();
    QTest::keyClick(form.Form.Image1, Qt::Key_Right);
    const std::int32_t car = companions.Inspection().SelectedNumber();
    QCOMPARE(car, NewestCar(form.Form.State));
    // Shift+F10: the menu for the selected car, its car entries enabled.
    QApplication::setActiveWindow(&form.Form);
    form.Form.Image1->setFocus();
    QTest::keyClick(form.Form.Image1, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(companions.ImageMenu()->isVisible());
    TInterventionMenu& entries = companions.InterventionEntries();
    QCOMPARE(entries.MenuCar(), car);
    // The platform's own request after the key (X11 sends one to the focus
    // widget) leaves the menu for the selected car.
    const QPoint middle = form.Form.Image1->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, form.Form.Image1->mapToGlobal(middle));
    QApplication::sendEvent(form.Form.Image1, &request);
    QCOMPARE(entries.MenuCar(), car);
    QVERIFY(entries.BrakeAction()->isEnabled());
    QVERIFY(entries.HoldAction()->isEnabled());
    companions.ImageMenu()->hide();
    entries.BrakeAction()->trigger();
    const std::uint64_t tick = companions.Run().CurrentTick();
    QCOMPARE(companions.Run().Interventions().List().size(), 1u);
    QCOMPARE(companions.Run().Interventions().List()[0], (TIntervention{tick + 1, car, 0.0, 60}));
    // The hold, its dialog answered.
    entries.SetAsker([](std::int32_t) { return THoldRequest{25.0, 2.0}; });
    QApplication::setActiveWindow(&form.Form);
    form.Form.Image1->setFocus();
    QTest::keyClick(form.Form.Image1, Qt::Key_Menu);
    QCOMPARE(entries.MenuCar(), car);
    companions.ImageMenu()->hide();
    entries.HoldAction()->trigger();
    QCOMPARE(companions.Run().Interventions().List().size(), 2u);
    QCOMPARE(companions.Run().Interventions().List()[1], (TIntervention{tick + 1, car, 25.0, 40}));
}

void ClassTest::detectorPlaceByKeyboard()
{
    TSteppedForm<> form;
    form.Steps(50);
    TCompanions& companions = form.Form.Companions;
    TInspection& look = companions.Inspection();
    QApplication::setActiveWindow(&form.Form);
    form.Form.Image1->setFocus();
    const double junction = form.Form.State.JunctionX;
    QCOMPARE(look.KeyPlace(), (measure::TDetectorPlace{measure::TRoad::Main, std::floor(junction / 2)}));
    // Shift+Right three times: 15 px along; Shift+Left once back 5.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.Form.Image1, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(form.Form.Image1, Qt::Key_Left, Qt::ShiftModifier);
    const measure::TDetectorPlace along{measure::TRoad::Main, std::floor(junction / 2) + 10};
    QCOMPARE(look.KeyPlace(), along);
    // No car was selected by those keys.
    QCOMPARE(look.SelectedNumber(), 0);
    // The menu by key offers a detector at that place.
    QTest::keyClick(form.Form.Image1, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(look.PlaceDetectorAction()->isEnabled());
    QVERIFY2(look.PlaceDetectorAction()->text().contains(QString::fromStdString(measure::DetectorName(along))),
             qPrintable(look.PlaceDetectorAction()->text()));
    QVERIFY(!companions.InterventionEntries().BrakeAction()->isEnabled());
    companions.ImageMenu()->hide();
    look.PlaceDetectorAction()->trigger();
    QCOMPARE(look.Record().Detectors().size(), 1u);
    QCOMPARE(look.Record().Detectors()[0]->Log.Place(), along);
    // Shift+Down: the branch, past the junction; D places one there. The
    // place stops at the road's ends.
    QApplication::setActiveWindow(&form.Form);
    form.Form.Image1->setFocus();
    QTest::keyClick(form.Form.Image1, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(look.KeyPlace().Road, measure::TRoad::Branch);
    QVERIFY(look.KeyPlace().At > junction);
    QTest::keyClick(form.Form.Image1, Qt::Key_D);
    QCOMPARE(look.Record().Detectors().size(), 2u);
    QCOMPARE(look.Record().Detectors()[1]->Log.Place().Road, measure::TRoad::Branch);
    for (int i = 0; i < 200; ++i)
        QTest::keyClick(form.Form.Image1, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(look.KeyPlace().At, static_cast<double>(form.Form.State.FieldW));
}

void ClassTest::presentationHasTheMenuClicksAndKeys()
{
    TSteppedForm<> form;
    form.Steps(200);
    TCompanions& companions = form.Form.Companions;
    TPresentationWindow& view = companions.OpenPresentation();
    QVERIFY(view.isVisible());
    const std::int32_t car = NewestCar(form.Form.State);
    const TCar& shown = form.Form.State.Cars[static_cast<std::size_t>(SlotOfCar(form.Form.State, car))];
    const TPresentationWindow::TLayout layout = view.CurrentLayout();
    const double scale = static_cast<double>(layout.Frame.width()) / form.Form.State.FieldW;
    const QPoint at = layout.Frame.topLeft() + QPointF(shown.X * scale, shown.Y * scale).toPoint();
    QCOMPARE(view.FramePoint(at), QPoint(shown.X, shown.Y));
    // A right click on a car: the drawing area's menu, for that car.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
    QApplication::sendEvent(&view, &menu);
    QVERIFY(companions.ImageMenu()->isVisible());
    QCOMPARE(companions.InterventionEntries().MenuCar(), car);
    companions.ImageMenu()->hide();
    // A left click selects it.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(companions.Inspection().SelectedNumber(), car);
    // The drawing area's keys: the arrows select along the road, the menu
    // key opens the menu for the car selected.
    QApplication::setActiveWindow(&view);
    QTest::keyClick(&view, Qt::Key_Left);
    QVERIFY(companions.Inspection().SelectedNumber() != car);
    const std::int32_t before = companions.Inspection().SelectedNumber();
    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(companions.ImageMenu()->isVisible());
    QCOMPARE(companions.InterventionEntries().MenuCar(), before);
    companions.ImageMenu()->hide();
    // Every window key: S opens the Settings window.
    QTest::keyClick(&view, Qt::Key_S);
    QVERIFY(companions.SettingsWindow() && companions.SettingsWindow()->isVisible());
}

void ClassTest::companionsFromThePresentationLeaveTheRoadFree()
{
    TSteppedForm<> form;
    form.Steps(20);
    TCompanions& companions = form.Form.Companions;
    // One open before, one opened from the view.
    companions.OpenSettings();
    TPresentationWindow& view = companions.OpenPresentation();
    QApplication::setActiveWindow(&view);
    QTest::keyClick(&view, Qt::Key_C);
    const QRect road = view.RoadOnScreen();
    QVERIFY(!road.isEmpty());
    const QRect screen = view.screen()->availableGeometry();
    for (QWidget* window :
         {static_cast<QWidget*>(companions.SettingsWindow()), static_cast<QWidget*>(companions.ControlsWindow())}) {
        QVERIFY(window && window->isVisible());
        const QRect outer = window->frameGeometry();
        // Over a corner of the screen: it touches a side and the top or the
        // bottom.
        QVERIFY2((outer.left() == screen.left() || outer.right() == screen.right())
                     && (outer.top() == screen.top() || outer.bottom() == screen.bottom()),
                 qPrintable(window->objectName()));
        // As little of the road as any corner would cover.
        const QRect best = TCompanionPlacement::CornerPlace({outer.size()}, road, screen);
        QCOMPARE(outer.intersected(road).isEmpty(), best.intersected(road).isEmpty());
    }
    // Closing the view gives them back their own places, which the corner
    // did not overwrite.
    const QRect own = companions.Placement().Places().value(QStringLiteral("SettingsWindow/geometry")).toRect();
    QVERIFY(own.isValid());
    QVERIFY(own != companions.SettingsWindow()->geometry());
    view.close();
    QCOMPARE(companions.SettingsWindow()->geometry(), own);
}

void ClassTest::cornerPlace_data()
{
    QTest::addColumn<QList<QSize>>("outers");
    QTest::addColumn<QRect>("road");
    QTest::addColumn<QRect>("expected");
    // A 1280 x 720 screen; the presentation's road on its left, the panel on
    // the right.
    const QRect road(20, 150, 860, 550);
    QTest::newRow("fits top right, over the caption") << QList<QSize>{{380, 140}} << road << QRect(900, 0, 380, 140);
    QTest::newRow("too tall for the top: top right still clear")
        << QList<QSize>{{380, 600}} << road << QRect(900, 0, 380, 600);
    QTest::newRow("too wide: the smaller size")
        << QList<QSize>{{900, 600}, {380, 500}} << road << QRect(900, 0, 380, 500);
    QTest::newRow("none fits: the least covered")
        << QList<QSize>{{1000, 700}} << QRect(0, 0, 1280, 300) << QRect(280, 20, 1000, 700);
    QTest::newRow("road on the right: top left")
        << QList<QSize>{{300, 200}} << QRect(400, 0, 880, 720) << QRect(0, 0, 300, 200);
    QTest::newRow("larger than the screen: cut to it")
        << QList<QSize>{{2000, 2000}} << QRect() << QRect(0, 0, 1280, 720);
}

void ClassTest::cornerPlace()
{
    QFETCH(QList<QSize>, outers);
    QFETCH(QRect, road);
    QFETCH(QRect, expected);
    const QRect screen(0, 0, 1280, 720);
    QCOMPARE(TCompanionPlacement::CornerPlace(outers, road, screen), expected);
}

void ClassTest::thePanelKeepsACarThatLeft()
{
    TTrafficState state{};
    state.FieldW = 500;
    state.FieldH = 408;
    state.JunctionX = 250;
    state.RoadY = 100;
    TCar& car = state.Cars[3];
    car.Kind = KindThrough;
    car.Number = 78212;
    car.Pos = 321.5;
    car.X = 322;
    car.Y = 100;
    car.Speed = 4.5;
    const measure::TTrafficRecord record(100);
    TCarPanelWindow panel;
    panel.Show(state, record, 700, 3, 78212);
    QCOMPARE(panel.Value("car"), QStringLiteral("78212"));
    const QString speed = panel.Value("speed");
    QVERIFY(speed.startsWith(QStringLiteral("90.00 km/h")));
    // It has left, and the record does not know it any more: its values
    // stay, marked as left.
    state.Cars[3] = TCar{};
    panel.Show(state, record, 900, 3, 78212);
    QCOMPARE(panel.Value("car"), QStringLiteral("78212"));
    QCOMPARE(panel.Value("speed"), speed);
    QCOMPARE(panel.Value("left"), QStringLiteral("after tick 700"));
    QVERIFY(panel.FiguresText().startsWith(QStringLiteral("Car 78212 has left the road")));
    // Before the tick it was last seen, or another car: not on the road.
    panel.Show(state, record, 600, 3, 78212);
    QVERIFY(panel.FiguresText().startsWith(QStringLiteral("Car 78212 is not on the road at tick 600.")));
    QCOMPARE(panel.Value("car"), QString());
}

void ClassTest::theSceneTextNamesHeldCars()
{
    TSteppedForm<> form;
    form.Steps(200);
    const TTrafficState& state = form.Form.State;
    const std::int32_t car = NewestCar(state);
    const int slot = SlotOfCar(state, car);
    const QString none = SceneText(state, form.Form.Companions.Inspection().Record(), 0, 0, 0, QLocale::c());
    QVERIFY(!none.contains(QStringLiteral("held")));
    const QString held =
        SceneText(state, form.Form.Companions.Inspection().Record(), 0, 0, 1U << (slot - 1), QLocale::c());
    QVERIFY2(held.contains(QStringLiteral("held: car %1 at ").arg(car)), qPrintable(held));
    // The drawing area's description says so while an intervention holds it.
    form.Form.Companions.Run().Intervene(car, 0.0, 60);
    form.Steps(2);
    form.Form.Companions.DescribeScene();
    QVERIFY2(form.Form.Image1->accessibleDescription().contains(QStringLiteral("held: car %1 at ").arg(car)),
             qPrintable(form.Form.Image1->accessibleDescription()));
}

QTEST_MAIN(ClassTest)
#include "ClassTest.moc"
