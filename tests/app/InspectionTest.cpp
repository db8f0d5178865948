// A closer look at the traffic on the offscreen platform: selecting a car by a
// click, its ring over the frame (and not in the saved frame), its panel
// against the model's state, the detectors placed from the drawing area's
// menu, and the plots' exported data against the record.

#include "app/control/RunControl.h"
#include "app/form/TForm1.h"
#include "app/inspect/CarPanelWindow.h"
#include "app/inspect/DetectorsWindow.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/OverlayPalette.h"
#include "app/inspect/PlotsView.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "measure/Units.h"
#include "render/FramePainter.h"
#include "render/SpaceTimeLayout.h"
#include "render/SpaceTimeLiveView.h"
#include "ShownForm.h"
#include "traffic/Simulate.h"

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

#include <charconv>

using namespace junction;

namespace {

QString Shortest(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
}

// The number of pixels of colour in image.
int Count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
    return n;
}

}  // namespace

class InspectionTest : public QObject {
    Q_OBJECT

private slots:
    void clickOnACarSelectsItAndItsPanelShowsIt();
    void detectorsFromTheMenu();
    void plotsExportWhatTheRecordHolds();
    void clickOnALineOfTheDiagramSelectsItsCar();
    void aTickShownAgainShowsWhatLedToIt();
};

void InspectionTest::clickOnACarSelectsItAndItsPanelShowsIt()
{
    TShownForm shown;
    shown.Ticks(400);
    TRecordingForm& form = shown.Form;
    TInspection& inspection = form.Companions.Inspection();
    // The car in the highest occupied slot, exactly on its drawn centre.
    int slot = CarSlots;
    while (form.State.Cars[slot].Kind <= KindFree)
        --slot;
    const TCar car = form.State.Cars[slot];
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(car.X, car.Y));
    QCOMPARE(inspection.SelectedSlot(), slot);
    QCOMPARE(inspection.SelectedNumber(), car.Number);
    TCarPanelWindow* panel = inspection.CarPanel();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->Value("car"), QString::number(car.Number));
    QVERIFY2(panel->Value("speed").endsWith("(" + Shortest(car.Speed) + " px/tick)"),
             qPrintable(panel->Value("speed")));
    QCOMPARE(panel->Value("X, Y"), QStringLiteral("%1, %2").arg(car.X).arg(car.Y));
    QCOMPARE(form.Companions.SpaceTime().Highlighted(), car.Number);

    // The ring is drawn over the frame, and the frame that is saved is the
    // model's alone.
    const QImage grabbed = form.Image1->grab().toImage();
    QVERIFY(Count(grabbed, palette::Orange.rgb()) > 20);
    QCOMPARE(Count(form.Image1->Picture(), palette::Orange.rgb()), 0);
    QCOMPARE(form.Image1->Picture(), RenderFrame(form.State).convertToFormat(form.Image1->Picture().format()));

    // The panel follows the car tick by tick, with the model's figures, and
    // the rule that set its speed is the one the model's own step records
    // for the same tick, run on a copy.
    for (int k = 0; k < 40 && form.State.Cars[slot].Number == car.Number; ++k) {
        TTrafficState copy = form.State;
        TBoxTexts texts;
        for (TBox box : {TBox::Edit3, TBox::Edit4, TBox::Edit5, TBox::Edit7, TBox::Edit8})
            texts.SetText(box, form.Boxes().Text(box));
        texts.Separator = form.Boxes().DecimalSeparator();
        TStepRecord step;
        TrafficStep(copy, texts, &step);
        shown.Ticks(1);
        const TCar& now = form.State.Cars[slot];
        if (now.Number != car.Number || now.Kind <= KindFree)
            break;
        QVERIFY(panel->Value("speed").endsWith("(" + Shortest(now.Speed) + " px/tick)"));
        QCOMPARE(panel->Value("speed set by"), SpeedRuleText(step.Slots[slot].Rule));
    }
    // Until it leaves: then the panel says how and keeps its last values.
    int ticks = 0;
    while (form.State.Cars[slot].Number == car.Number && form.State.Cars[slot].Kind > KindFree && ticks++ < 2000)
        shown.Ticks(1);
    QVERIFY(panel->Value("left").contains(" at tick "));
    QVERIFY(panel->Value("left").startsWith(car.Kind == KindTurning ? "branch road" : "right edge"));
    // Its last Pos lies past the right edge, where both roads end.
    QVERIFY2(panel->Value("Pos").section(' ', 0, 0).toDouble() > form.State.FieldW, qPrintable(panel->Value("Pos")));
    QVERIFY(panel->Value("kind") == (car.Kind == KindTurning ? "turning car" : "through car"));

    // A click on empty road clears the selection.
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(inspection.SelectedSlot(), 0);
    QCOMPARE(form.Companions.SpaceTime().Highlighted(), 0);
}

void InspectionTest::detectorsFromTheMenu()
{
    TShownForm shown;
    shown.Ticks(10);
    TRecordingForm& form = shown.Form;
    TInspection& inspection = form.Companions.Inspection();
    // A right click on the main road offers a detector there.
    inspection.PrepareMenu(QPoint(120, form.State.RoadY + 3));
    QVERIFY(inspection.PlaceDetectorAction()->isEnabled());
    QCOMPARE(inspection.PlaceDetectorAction()->text(), QStringLiteral("Place detector here (main:120)"));
    inspection.PlaceDetectorAction()->trigger();
    // On the branch road, at the point's x.
    inspection.PrepareMenu(QPoint(400, 327));
    QCOMPARE(inspection.PlaceDetectorAction()->text(), QStringLiteral("Place detector here (branch:400)"));
    inspection.PlaceDetectorAction()->trigger();
    // Off the roads there is nothing to place.
    inspection.PrepareMenu(QPoint(100, 50));
    QVERIFY(!inspection.PlaceDetectorAction()->isEnabled());
    QVERIFY(!inspection.RemoveDetectorAction()->isEnabled());
    QCOMPARE(inspection.Record().Detectors().size(), std::size_t{2});

    // The marks are drawn over the frame only.
    const QImage grabbed = form.Image1->grab().toImage();
    QVERIFY(Count(grabbed, palette::ReddishPurple.rgb()) > 20);
    QCOMPARE(Count(form.Image1->Picture(), palette::ReddishPurple.rgb()), 0);

    // The detectors' window counts what the record counts.
    shown.Ticks(1500);
    TDetectorsWindow* window = inspection.Detectors();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->Table()->rowCount(), 2);
    const auto figures = inspection.Record().Detectors()[0]->Log.FiguresAt(inspection.ShownTick());
    QVERIFY(figures.Passed > 0);
    QCOMPARE(window->Table()->item(0, 2)->text(), QString::number(figures.Passed));
    QCOMPARE(window->Table()->item(0, 3)->text(), QString::number(*figures.FlowPerHour, 'f', 0));

    // A right click on a mark offers its removal.
    inspection.PrepareMenu(QPoint(121, form.State.RoadY));
    QVERIFY(inspection.RemoveDetectorAction()->isEnabled());
    QCOMPARE(inspection.RemoveDetectorAction()->text(), QStringLiteral("Remove detector D1 (main:120)"));
    inspection.RemoveDetectorAction()->trigger();
    QCOMPARE(inspection.Record().Detectors().size(), std::size_t{1});
    QCOMPARE(window->Table()->rowCount(), 1);
}

void InspectionTest::plotsExportWhatTheRecordHolds()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    TInspection& inspection = form.Companions.Inspection();
    inspection.PlaceDetector({measure::TRoad::Main, 200.0});
    shown.Ticks(1300);
    TPlotsView& plots = inspection.OpenPlots();
    plots.SetSpanMinutes(1);
    QCOMPARE(plots.CarSeriesName(), QStringLiteral("red car"));
    QVERIFY(plots.CarSpeedPoints() > 100);
    // 1300 ticks: six complete 10 s windows, of which the last minute shows
    // those ending at 200 x 1..6 from tick 101 on.
    QCOMPARE(plots.FundamentalPoints(), 6);

    const QStringList rows = plots.SeriesCsv().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1 + 1200);
    QCOMPARE(rows[0],
             QStringLiteral("tick,seconds,car_speed_kmh,mean_speed_kmh,cars_on_road,queue,flow_D1_main:200_veh_h"));
    const QStringList last = rows.back().split(',');
    QCOMPARE(last[0], QStringLiteral("1300"));
    QCOMPARE(last[2], QString::number(measure::Kmh(static_cast<float>(form.State.Cars[1].Speed)), 'f', 3));
    int cars = 0;
    for (int slot = 1; slot <= CarSlots; ++slot)
        cars += form.State.Cars[slot].Kind > KindFree ? 1 : 0;
    QCOMPARE(last[4], QString::number(cars));
    const auto flow = inspection.Record().Detectors()[0]->Log.FlowAt(1300);
    QVERIFY(flow);
    QCOMPARE(last[6], QString::number(*flow, 'f', 1));

    const QStringList points = plots.FundamentalCsv().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(points.size(), 1 + 6);
    QCOMPARE(points[0], QStringLiteral("end_tick,seconds,density_veh_km,flow_veh_h"));
    QVERIFY(points[6].startsWith("1200,60.00,"));

    // Selecting a car plots that car.
    inspection.SelectSlot(2);
    QCOMPARE(plots.CarSeriesName(), QStringLiteral("car %1").arg(form.State.Cars[2].Number));
    QVERIFY(!plots.PlotsImage().isNull());
}

void InspectionTest::clickOnALineOfTheDiagramSelectsItsCar()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    TSpaceTimeWindow& window = form.Companions.OpenSpaceTimeDiagram();
    window.grab();                    // the first paint makes the diagram's ring
    const std::uint64_t ticks = 600;  // half the 60 s span: nothing has scrolled yet
    shown.Ticks(static_cast<int>(ticks));
    window.grab();
    const QRect plot = LayOutSpaceTime(window.rect()).Plot;
    // The newest tick's column; a car whose Pos lies far from every other's.
    const int x = plot.left() + static_cast<int>(ticks * static_cast<std::uint64_t>(plot.width()) / 1200);
    int chosen = 0;
    for (int slot = 1; slot <= CarSlots && chosen == 0; ++slot) {
        const TCar& car = form.State.Cars[slot];
        if (car.Kind <= KindFree)
            continue;
        bool alone = true;
        for (int other = 1; other <= CarSlots; ++other)
            if (other != slot && form.State.Cars[other].Kind > KindFree
                && std::abs(form.State.Cars[other].Pos - car.Pos) < 15.0)
                alone = false;
        if (alone)
            chosen = slot;
    }
    QVERIFY(chosen != 0);
    const TCar& car = form.State.Cars[chosen];
    const int y = plot.top() + static_cast<int>(std::lround(PosToPlotY(car.Pos, plot.height(), form.State.FieldW)));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(x, y));
    QCOMPARE(form.Companions.Inspection().SelectedNumber(), car.Number);
    QCOMPARE(form.Companions.Inspection().SelectedSlot(), chosen);
    QCOMPARE(form.Companions.SpaceTime().Highlighted(), car.Number);
    // Off every line nothing changes.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(plot.left() + 2, plot.top() + 2));
    QCOMPARE(form.Companions.Inspection().SelectedNumber(), car.Number);
}

// Back in the history, the panel, the detectors and the plots show the
// tick shown and what led to it; going on from there forgets what followed.
void InspectionTest::aTickShownAgainShowsWhatLedToIt()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    TInspection& inspection = form.Companions.Inspection();
    inspection.PlaceDetector({measure::TRoad::Main, 200.0});
    shown.Ticks(300);
    inspection.SelectSlot(1);
    const TCar red = form.State.Cars[1];
    TPlotsView& plots = inspection.OpenPlots();
    plots.SetSpanMinutes(1);
    shown.Ticks(700);
    const measure::TDetectorLog& log = inspection.Record().Detectors()[0]->Log;
    const std::uint64_t passedAt1000 = log.FiguresAt(1000).Passed;
    QVERIFY(passedAt1000 > log.FiguresAt(300).Passed);

    form.Companions.Run().Seek(300);
    QCOMPARE(inspection.ShownTick(), std::uint64_t{300});
    TCarPanelWindow* panel = inspection.CarPanel();
    QVERIFY(panel->Value("tick").startsWith("300 "));
    QCOMPARE(panel->Value("car"), QString::number(red.Number));
    QVERIFY(panel->Value("speed").endsWith("(" + Shortest(red.Speed) + " px/tick)"));
    QCOMPARE(inspection.Detectors()->Table()->item(0, 2)->text(), QString::number(log.FiguresAt(300).Passed));
    QVERIFY(plots.SeriesCsv().trimmed().split('\n').back().startsWith("300,"));

    // Stepping on from tick 300 makes tick 301 anew; the record forgets 301..1000.
    form.Companions.Run().StepForward();
    QCOMPARE(inspection.Record().LastTick(), std::uint64_t{301});
    QVERIFY(log.Passed() <= passedAt1000);
    QCOMPARE(log.Passed(), log.FiguresAt(301).Passed);
}

QTEST_MAIN(InspectionTest)
#include "InspectionTest.moc"
