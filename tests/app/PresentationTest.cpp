// The presentation view on the offscreen platform: its layout on screens of
// several sizes, the frame painted one picture pixel to a device pixel, and
// the figures, tick, pause and caption following the form; its keys.

#include "app/control/KeyTable.h"
#include "app/control/RunControl.h"
#include "app/control/ShortcutFilter.h"
#include "app/form/TForm1.h"
#include "app/inspect/OverlayPalette.h"
#include "app/teach/PresentationWindow.h"
#include "render/CarSprite.h"
#include "render/DensityFramePainter.h"
#include "run/Intervention.h"
#include "render/FramePainter.h"
#include "ShownForm.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <utility>

using namespace junction;

class PresentationTest : public QObject {
    Q_OBJECT

private slots:
    void layoutFillsTheScreen_data();
    void layoutFillsTheScreen();
    void theFrameIsPaintedPixelForPixel();
    void aHeldCarIsMarked();
    void itFollowsTheForm();
    void keysWorkInIt();
};

void PresentationTest::layoutFillsTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void PresentationTest::layoutFillsTheScreen()
{
    QFETCH(QSize, size);
    const auto layout = TPresentationWindow::LayoutFor(size, 500, 408);
    const QRect window(QPoint(0, 0), size);
    QVERIFY(window.contains(layout.Frame));
    QVERIFY(window.contains(layout.Panel));
    QVERIFY(window.contains(layout.Caption));
    QVERIFY(!layout.Frame.intersects(layout.Panel));
    QVERIFY(!layout.Frame.intersects(layout.Caption));
    QVERIFY(layout.Frame.contains(layout.Badge));
    // The field's shape, to a pixel.
    QVERIFY(std::abs(layout.Frame.width() * 408.0 / 500.0 - layout.Frame.height()) <= 1.0);
    // Most of the screen: at least 60 % of its width or of its height.
    QVERIFY(layout.Frame.width() >= size.width() * 0.6 || layout.Frame.height() >= size.height() * 0.6);
    // Figures legible from afar: a tenth of a wide screen's height, and
    // never below a twentieth; the widest of them fits the panel.
    const double wide = static_cast<double>(size.width()) / size.height() > 1.5 ? 0.085 : 0.055;
    QVERIFY(layout.FigurePixels >= size.height() * wide);
    QFont font;
    font.setPixelSize(layout.FigurePixels);
    font.setBold(true);
    QVERIFY(QFontMetrics(font).horizontalAdvance(QStringLiteral("100 km/h")) <= layout.Panel.width());
    // The caption and the settings line, from the back of a room: letters
    // at least a thirtieth of the screen's height, four lines of
    // description and the settings line within the caption.
    QVERIFY(layout.LeastTextPixels * 30 >= size.height());
    QVERIFY(layout.TextPixels >= layout.LeastTextPixels);
    QFont least;
    least.setPixelSize(layout.LeastTextPixels);
    QVERIFY(layout.Caption.height() >= 5 * QFontMetrics(least).lineSpacing());
}

void PresentationTest::theFrameIsPaintedPixelForPixel()
{
    TShownForm shown;
    shown.Ticks(40);
    TPresentationWindow& view = shown.Form.Companions.OpenPresentation();
    QVERIFY(view.isFullScreen());
    QTRY_COMPARE(view.geometry(), view.screen()->geometry());
    // The first frame is painted whole, the later ones where cars moved
    // only: each as a whole frame would be, a car turning onto the branch
    // road among them.
    QImage expected;
    for (int round = 0; round < 8; ++round) {
        if (round > 0)
            shown.Ticks(round * 7);
        const QImage grab = view.grab().toImage();
        const qreal dpr = view.devicePixelRatioF();
        const auto layout = view.CurrentLayout();
        const QSize device = TPresentationWindow::FrameDeviceSize(layout, dpr);
        const QPoint corner = TPresentationWindow::FrameDeviceCorner(layout, dpr);
        // What the density painter paints for the state, at the density that
        // fills the frame, is what the screen shows, pixel for pixel.
        expected = QImage(device, FrameFormat);
        expected.setDevicePixelRatio(
            std::min(static_cast<qreal>(device.width()) / 500, static_cast<qreal>(device.height()) / 408));
        TDensityFramePainter painter;
        painter.Paint(expected, shown.Form.State, true);
        QCOMPARE(view.SharpFrame().size(), device);
        const QImage shownFrame = grab.copy(QRect(corner, device)).convertToFormat(FrameFormat);
        expected.setDevicePixelRatio(1);
        QImage shownPlain = shownFrame;
        shownPlain.setDevicePixelRatio(1);
        // Less the "paused" badge over its corner, which the paused run shows.
        QVERIFY(view.PausedShown());
        const QRect badge(QPointF(QPointF(layout.Badge.topLeft()) * dpr).toPoint() - corner,
                          (QSizeF(layout.Badge.size()) * dpr).toSize());
        // Its outline reaches half its width beyond it.
        const QRect covered = badge.adjusted(-12, -12, 12, 12);
        for (QImage* image : {&shownPlain, &expected}) {
            QPainter cover(image);
            cover.fillRect(covered, Qt::black);
        }
        QCOMPARE(shownPlain, expected);
    }
    // The cars are there: the red car's ring in red.
    bool red = false;
    for (int y = 0; y < expected.height() && !red; ++y)
        for (int x = 0; x < expected.width() && !red; ++x)
            red = expected.pixel(x, y) == RedCarColour.rgb();
    QVERIFY(red);
}

namespace {

// The frame as the view shows it and as the density painter paints state,
// in device pixels, the "paused" badge covered in both.
std::pair<QImage, QImage> ShownAndExpected(TPresentationWindow& view, const TTrafficState& state)
{
    const QImage grab = view.grab().toImage();
    const qreal dpr = view.devicePixelRatioF();
    const auto layout = view.CurrentLayout();
    const QSize device = TPresentationWindow::FrameDeviceSize(layout, dpr);
    const QPoint corner = TPresentationWindow::FrameDeviceCorner(layout, dpr);
    QImage expected(device, FrameFormat);
    expected.setDevicePixelRatio(
        std::min(static_cast<qreal>(device.width()) / 500, static_cast<qreal>(device.height()) / 408));
    TDensityFramePainter painter;
    painter.Paint(expected, state, true);
    expected.setDevicePixelRatio(1);
    QImage shown = grab.copy(QRect(corner, device)).convertToFormat(FrameFormat);
    shown.setDevicePixelRatio(1);
    const QRect badge(QPointF(QPointF(layout.Badge.topLeft()) * dpr).toPoint() - corner,
                      (QSizeF(layout.Badge.size()) * dpr).toSize());
    for (QImage* image : {&shown, &expected}) {
        QPainter cover(image);
        cover.fillRect(badge.adjusted(-12, -12, 12, 12), Qt::black);
    }
    return {shown, expected};
}

// Whether image has a pixel of colour within box.
bool HasColour(const QImage& image, const QRect& box, const QColor& colour)
{
    const QRect within = box.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

}  // namespace

void PresentationTest::aHeldCarIsMarked()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    shown.Ticks(40);
    TPresentationWindow& view = form.Companions.OpenPresentation();
    QTRY_COMPARE(view.geometry(), view.screen()->geometry());
    int slot = 1;
    while (slot <= CarSlots && form.State.Cars[static_cast<std::size_t>(slot)].Kind == KindFree)
        ++slot;
    QVERIFY(slot <= CarSlots);
    const std::int32_t number = form.State.Cars[static_cast<std::size_t>(slot)].Number;
    // Held at 0 km/h for 20 ticks: from the next tick on, the car stands
    // and the view marks it, in frames painted where cars moved only.
    form.Companions.Run().Intervene(number, 0.0, 20);
    const QColor orange = palette::Orange;
    for (int round = 0; round < 3; ++round) {
        shown.Ticks(round == 0 ? 1 : 6);
        QCOMPARE(SlotOfCar(form.State, number), slot);
        QCOMPARE(view.HeldShown(), 1U << (slot - 1));
        auto [frame, expected] = ShownAndExpected(view, form.State);
        const qreal dpr = view.devicePixelRatioF();
        const auto layout = view.CurrentLayout();
        const QPoint corner = TPresentationWindow::FrameDeviceCorner(layout, dpr);
        const QRect mark(
            QPointF(QPointF(TPresentationWindow::HeldMarkArea(layout, form.State, slot).topLeft()) * dpr).toPoint()
                - corner,
            (QSizeF(TPresentationWindow::HeldMarkArea(layout, form.State, slot).size()) * dpr).toSize());
        // The mark is drawn at the car, in the overlay palette's orange: on
        // the ring left of the car and in the triangle above it.
        const TCar& car = form.State.Cars[static_cast<std::size_t>(slot)];
        const double scale = static_cast<double>(layout.Frame.width()) / 500.0 * dpr;
        const QPoint centre(static_cast<int>(std::lround(car.X * scale)), static_cast<int>(std::lround(car.Y * scale)));
        const int ring = static_cast<int>(std::lround((CarRadius + 4.0) * scale));
        const int near = static_cast<int>(std::ceil(scale)) + 2;
        QVERIFY(HasColour(frame, QRect(centre.x() - ring - near, centre.y() - near, 2 * near, 2 * near), orange));
        QVERIFY(HasColour(frame,
                          QRect(centre.x() - near, centre.y() - ring - static_cast<int>(6 * scale), 2 * near,
                                static_cast<int>(4 * scale)),
                          orange));
        QVERIFY(!HasColour(expected, mark, orange));
        // Beyond the mark the frame is the model's, pixel for pixel.
        for (QImage* image : {&frame, &expected}) {
            QPainter cover(image);
            cover.fillRect(mark, Qt::black);
        }
        QCOMPARE(frame, expected);
    }
    // Let go, the mark is gone and the frame is as before.
    shown.Ticks(10);
    QCOMPARE(view.HeldShown(), 0U);
    auto [frame, expected] = ShownAndExpected(view, form.State);
    QCOMPARE(frame, expected);
    // A step back into the hold marks the car again.
    for (int i = 0; i < 5; ++i)
        form.Companions.Run().StepBack();
    QCOMPARE(view.HeldShown(), 1U << (slot - 1));
}

void PresentationTest::itFollowsTheForm()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    TPresentationWindow& view = form.Companions.OpenPresentation();
    shown.Ticks(25);
    QCOMPARE(view.Figures()[0], form.Edit2->text());
    QCOMPARE(view.Figures()[1], form.Edit1->text());
    QCOMPARE(view.Figures()[2], form.Edit9->text());
    QCOMPARE(view.TimeText(), QStringLiteral("tick 25 \u00b7 0:01.25"));
    // The form's timer is stopped in the fixture: the run waits.
    QVERIFY(view.PausedShown());
    form.Button1Click();
    QVERIFY(!view.PausedShown());
    form.Button1Click();
    QVERIFY(view.PausedShown());
    // A step back shows the tick before, and its frame.
    form.Companions.Run().StepBack();
    QCOMPARE(view.TimeText(), QStringLiteral("tick 24 \u00b7 0:01.20"));
    QVERIFY(form.Companions.Scenarios().OpenScenarioFile(
        QStringLiteral(JUNCTION_SOURCE_DIR "/data/scenarios/phantom-jam.json")));
    QVERIFY(view.Caption().startsWith(QStringLiteral("A phantom jam")));
    QCOMPARE(view.TimeText(), QStringLiteral("tick 0 \u00b7 0:00.00"));
}

void PresentationTest::keysWorkInIt()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_F11);
    TPresentationWindow* view = form.Companions.PresentationWindow();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    // The form's keys in the presentation view: a step forward.
    const std::uint64_t before = form.Companions.Run().CurrentTick();
    QTest::keyClick(view, Qt::Key_Period);
    QCOMPARE(form.Companions.Run().CurrentTick(), before + 1);
    QCOMPARE(view->TimeText(), QStringLiteral("tick %1 \u00b7 0:00.05").arg(before + 1));
    QSignalSpy left(view, &TPresentationWindow::Left);
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(left.count(), 1);
    QVERIFY(!view->isVisible());
    // F11 again opens it, and in it closes it.
    QTest::keyClick(&form, Qt::Key_F11);
    QVERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_F11);
    QVERIFY(!view->isVisible());
    QCOMPARE(ShownKey(TCommand::Presentation), QKeySequence(Qt::Key_F11));
}

QTEST_MAIN(PresentationTest)
#include "PresentationTest.moc"
