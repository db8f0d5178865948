// The window on a screen scaled up (QT_SCALE_FACTOR 1.5 or 2, set by CTest,
// on an offscreen screen of 1280 x 900 device pixels): the drawing area shows
// the roads and cars painted at the screen's pixel density, with the same
// geometry, while the frame that is saved stays the model's 500 x 408; the
// main window and the space-time diagram open inside the screen.

#include "app/form/ScreenFit.h"
#include "app/form/TForm1.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "render/FramePainter.h"
#include "ShownForm.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"

#include <QImageReader>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <set>

using namespace junction;

namespace {

const QColor Red{255, 0, 0};
const QColor Black{0, 0, 0};

// Compares exactly, so a blended colour from smoothing or smooth scaling does not count as one of
// the frame's.
bool FrameColour(QRgb pixel)
{
    for (const QColor& colour : {RoadColour, RedCarColour, ThroughCarColour, TurningCarColour, FieldColour})
        if (pixel == colour.rgb())
            return true;
    return false;
}

// Every car's centre is at least this far, in pixels, from (x, y).
bool ClearOfCars(const TTrafficState& state, double x, double y, double distance)
{
    // Slots are numbered from 1 to CarSlots inclusive, so Cars[0] is not looked at.
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[i];
        if (car.Kind > KindFree && std::hypot(x - car.X, y - car.Y) < distance)
            return false;
    }
    return true;
}

}  // namespace

// initTestCase runs first and sets Density for the other tests; if it fails, Qt Test does not run
// them.
class DensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawingAreaIsPaintedAtTheDensity();
    void savedFrameIsTheModels();
    void failedTickShowsTheRoadsAlone();
    void windowsOpenInsideTheScreen();
    void positionAndSizeInside_data();
    void positionAndSizeInside();

private:
    qreal Density = 1;
};

void DensityTest::initTestCase()
{
    bool ok = false;
    Density = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // An unset or unreadable variable leaves ok false. A factor of 1 is refused as well, since the
    // sharp picture could then not be told from the model's frame.
    QVERIFY2(ok && Density > 1, "run with QT_SCALE_FACTOR above 1");
    TManualClock clock;
    TForm1 form(clock);
    QCOMPARE(form.devicePixelRatioF(), Density);
}

void DensityTest::drawingAreaIsPaintedAtTheDensity()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(24);  // the red car is well inside; a settings read went well
    const TTrafficState& state = form.State;
    QCOMPARE(form.ErrorBoxCount, 0);

    const QImage& sharp = form.Image1->SharpPicture();
    // 750 x 612 at a factor of 1.5, and 1000 x 816 at 2.
    QCOMPARE(sharp.size(), (QSizeF(500, 408) * Density).toSize());
    QCOMPARE(sharp.devicePixelRatio(), Density);
    // The widget shows the picture at the density, pixel for pixel.
    const QImage shown1 = form.Image1->grab().toImage().convertToFormat(FrameFormat);
    QCOMPARE(shown1.size(), sharp.size());
    QVERIFY(shown1 == sharp.convertToFormat(FrameFormat));

    // Drawn, not enlarged: only the frame's colours, and not the model's
    // frame with each pixel made bigger.
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            QVERIFY2(FrameColour(sharp.pixel(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
    // Nearest-pixel scaling makes no new colours, so an enlarged frame would pass the colour check
    // above. Only this comparison rules it out.
    const QImage enlarged = form.Image1->Picture().scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(enlarged.convertToFormat(FrameFormat) != sharp.convertToFormat(FrameFormat));

    // The main road: 2 pixels wide, as many device pixels as that makes,
    // along the same y.
    int roadColumns = 0;
    for (int x = 0; x < 500; x += 5) {
        // The black pixels of the whole column are counted below. Columns near a car, or from 10
        // pixels before the junction onwards, are left out because other black lines could add to
        // the count.
        if (!ClearOfCars(state, x, state.RoadY, 12) || x > state.JunctionX - 10)
            continue;
        // The middle of the model's pixel in device pixels: x = 5 gives 5.5 * 1.5 = 8.25, so
        // column 8, or column 11 at a factor of 2.
        const int column = static_cast<int>((x + 0.5) * Density);
        std::set<int> black;
        for (int y = 0; y < sharp.height(); ++y)
            if (sharp.pixelColor(column, y) == Black)
                black.insert(y);
        QVERIFY2(!black.empty(), qPrintable(QString::number(x)));
        // 3 rows at a factor of 1.5 and 4 at 2.
        QCOMPARE(static_cast<int>(black.size()), static_cast<int>(std::round(2 * Density)));
        // The set is sorted, so its first entry is the road's top row. It may lie one device pixel
        // off through rounding.
        QVERIFY(std::abs(*black.begin() - (state.RoadY - 1) * Density) <= 1);
        ++roadColumns;
    }
    // Makes sure that the loop did not skip nearly all its columns and pass without checking
    // anything.
    QVERIFY(roadColumns > 10);

    // The red car: a round outline of radius 5 (pen 2) about its centre in
    // device pixels, with a white inside.
    const TCar& red = state.Cars[1];
    QCOMPARE(red.Kind, KindThrough);
    int ring = 0;
    double least = 1e9;
    double most = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x) {
            if (sharp.pixelColor(x, y) != Red)
                continue;
            // The middle of the device pixel taken back to model coordinates, so the distances
            // below are in the model's pixels at both factors.
            const double d = std::hypot((x + 0.5) / Density - red.X, (y + 0.5) / Density - red.Y);
            least = std::min(least, d);
            most = std::max(most, d);
            ++ring;
        }
    // A pen of 2 on a radius of 5 covers distances 4 to 6; the rest is slack for whole pixels. Red
    // anywhere else in the picture would push most over the limit.
    QVERIFY2(least >= 3.5 && most <= 6.8, qPrintable(QString("%1 .. %2").arg(least).arg(most)));
    // Round: at every angle the outline lies at the same distance.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double angle = degrees * M_PI / 180.0;
        bool hit = false;
        // Steps of a quarter of a device pixel along the ray, so the search does not jump over the
        // thin outline.
        for (double r = 4.0; r <= 6.0 && !hit; r += 0.25 / Density) {
            const int x = static_cast<int>(std::floor((red.X + r * std::cos(angle)) * Density));
            const int y = static_cast<int>(std::floor((red.Y + r * std::sin(angle)) * Density));
            hit = sharp.pixelColor(x, y) == Red;
        }
        QVERIFY2(hit, qPrintable(QString("no outline at %1 degrees").arg(degrees)));
    }
    // The ring's area is about pi * (36 - 16) = 63 model pixels, so at a factor of 2 about 251
    // device pixels against a limit of 120.
    QVERIFY(ring > 30 * Density * Density);
    QCOMPARE(sharp.pixelColor(static_cast<int>(red.X * Density), static_cast<int>(red.Y * Density)),
             QColor(FieldColour));
}

void DensityTest::savedFrameIsTheModels()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(12);
    const QImage& frame = form.Image1->Picture();
    QCOMPARE(frame.size(), QSize(500, 408));
    QCOMPARE(frame.devicePixelRatio(), 1.0);
    QVERIFY(frame == form.Buffer);
    // The saved frame depends on the traffic alone: painting the state afresh, without the screen,
    // gives the same pixels.
    QVERIFY(frame == RenderFrame(form.State));

    QTemporaryDir folder;
    const QString path = folder.filePath("frame.png");
    QVERIFY(form.Companions.Frames().SaveFrame(frame, path));
    QImageReader reader(path);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(500, 408));
    QVERIFY(saved.convertToFormat(FrameFormat) == frame);
}

void DensityTest::failedTickShowsTheRoadsAlone()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    form.Edit7->setText("abc");
    // The settings are read on the fifth tick, so the first four draw cars as usual and the fifth
    // fails on Edit7.
    shown.Ticks(5);
    QCOMPARE(form.ErrorBoxCount, 1);
    const QImage& sharp = form.Image1->SharpPicture();
    int cars = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x) {
            const QRgb pixel = sharp.pixel(x, y);
            // Whatever is neither road nor field counts as part of a car, so outlines of other
            // colours are caught too.
            cars += pixel != RoadColour.rgb() && pixel != FieldColour.rgb();
        }
    QCOMPARE(cars, 0);
    // The next tick draws the cars again.
    shown.Ticks(1);
    int red = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            red += form.Image1->SharpPicture().pixelColor(x, y) == Red;
    QVERIFY(red > 0);
}

void DensityTest::windowsOpenInsideTheScreen()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    const QRect available = form.screen()->availableGeometry();
    // 1280 device pixels are 853 wide at a factor of 1.5 and 640 at 2. On a wider screen the
    // diagram would fit at its normal size, and the test would show nothing.
    QVERIFY2(available.width() < 900, "the screen is smaller than the diagram's size");
    // geometry() leaves out the title bar and borders, so the frame's margins are added before
    // comparing with the screen.
    const QRect outer = form.geometry().marginsAdded(FrameOf(form));
    QVERIFY2(available.contains(outer), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                       .arg(outer.x())
                                                       .arg(outer.y())
                                                       .arg(outer.width())
                                                       .arg(outer.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    // The main window may be moved to fit, but not shrunk.
    QCOMPARE(form.size(), QSize(591, 412));
    QCOMPARE(form.Image1->geometry(), QRect(80, 0, 500, 408));

    TSpaceTimeWindow& diagram = form.Companions.OpenSpaceTimeDiagram();
    const QRect diagramOuter = diagram.geometry().marginsAdded(FrameOf(diagram));
    QVERIFY(diagramOuter.width() <= available.width());
    QVERIFY(diagramOuter.height() <= available.height());
    QVERIFY(diagram.width() >= diagram.minimumWidth());
}

void DensityTest::positionAndSizeInside_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    const QRect screen(0, 0, 640, 450);
    QTest::newRow("fits: stays") << QRect(20, 30, 300, 200) << screen << QPoint(20, 30) << QSize(300, 200);
    // The right and bottom borders of 4 are kept on the screen: 640 - 591 - 4 = 45 and 450 - 412 -
    // 4 = 34.
    QTest::newRow("beyond the right and bottom edges")
        << QRect(163, 98, 591, 412) << screen << QPoint(640 - 591 - 4, 450 - 412 - 4) << QSize(591, 412);
    // The top is out as well: a client area at y = 0 puts the 16 pixel title above the screen.
    QTest::newRow("above and left of the screen")
        << QRect(-50, 0, 300, 200) << screen << QPoint(4, 16) << QSize(300, 200);
    // What remains inside the frame is 640 - 4 - 4 = 632 by 450 - 16 - 4 = 430.
    QTest::newRow("larger than the screen: top left edges on the screen's")
        << QRect(100, 100, 900, 600) << screen << QPoint(4, 16) << QSize(632, 430);
    // The margins count from the screen's own corner: 1280 + 4 = 1284 and 24 + 16 = 40.
    QTest::newRow("a screen not at the origin")
        << QRect(10, 10, 100, 100) << QRect(1280, 24, 640, 450) << QPoint(1284, 40) << QSize(100, 100);
}

void DensityTest::positionAndSizeInside()
{
    QFETCH(QRect, client);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    // Left, top, right and bottom; the rows' expected values are worked out from these.
    const QMargins frame(4, 16, 4, 4);
    QCOMPARE(PositionInside(client, frame, available), position);
    QCOMPARE(SizeInside(client.size(), QSize(50, 50), frame, available), size);
    // A size below the minimum of 50 x 50 is raised to it, although it would fit the screen.
    QCOMPARE(SizeInside(QSize(10, 10), QSize(50, 50), frame, available), QSize(50, 50));
}

QTEST_MAIN(DensityTest)
#include "DensityTest.moc"
