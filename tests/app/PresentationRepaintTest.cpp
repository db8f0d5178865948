// The presentation view paints again only what a tick changed: the places
// that cars left and took (also when a tick shows the road without its cars),
// the marks of held cars, the tick's line, a figure whose text changed and
// the "paused" badge when it comes or goes. A screen that gets only those
// paints shows, after each step, what a whole paint of the view shows.

#include "app/control/RunControl.h"
#include "app/form/TForm1.h"
#include "app/teach/PresentationWindow.h"
#include "render/CarSprite.h"
#include "ShownForm.h"

#include <QEvent>
#include <QPaintEvent>
#include <QtTest>

#include <functional>

using namespace junction;

namespace {

// The regions of the paint events that reach a widget from its window
// system, while Recording is true.
class TPaintLog final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (Recording && event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion Painted;
    bool Recording = true;
};

// Delivers the updates asked for, as the event loop delivers them.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Where a tick may paint because of the cars of state: around each car on
// the road, with room for its outline, and each held car's mark.
QRegion CarsRegion(const TPresentationWindow::TLayout& layout, const TTrafficState& state, std::uint32_t held)
{
    QRegion region;
    const double scale = static_cast<double>(layout.Frame.width()) / state.FieldW;
    const double reach = (CarRadius + 2.0 * SpriteMargin + 2) * scale + 4;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind == KindFree)
            continue;
        const QPointF centre(layout.Frame.left() + car.X * scale, layout.Frame.top() + car.Y * scale);
        region += QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach).toAlignedRect();
        if ((held >> (slot - 1) & 1U) != 0)
            region += TPresentationWindow::HeldMarkArea(layout, state, slot);
    }
    return region;
}

}  // namespace

class PresentationRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void aTickPaintsWhatChangedOnly();
};

void PresentationRepaintTest::aTickPaintsWhatChangedOnly()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    // The run is started and stopped by Button1Click below; its timer never
    // fires within the test.
    form.Timer1->setInterval(3'600'000);
    shown.Ticks(40);
    TPresentationWindow& view = form.Companions.OpenPresentation();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(view.geometry(), view.screen()->geometry());
    Settle();
    TPaintLog log;
    view.installEventFilter(&log);
    QImage screen = view.grab().toImage();
    const QString minSpeed = form.Edit3->text();
    const auto firstCar = [&form] {
        int slot = 1;
        while (slot <= CarSlots && form.State.Cars[static_cast<std::size_t>(slot)].Kind == KindFree)
            ++slot;
        return form.State.Cars[static_cast<std::size_t>(slot)].Number;
    };
    // Each step done Times times, checked after each; the settings are read
    // every fifth tick, so one of the five ticks with the text that does not
    // convert fails and shows the road alone.
    const struct {
        const char* Name;
        int Times;
        std::function<void()> Step;
    } steps[] = {
        {"a tick", 3, [&] { shown.Ticks(1); }},
        {"a car held", 1, [&] { form.Companions.Run().Intervene(firstCar(), 0.0, 4); }},
        {"a tick with a car held", 6, [&] { shown.Ticks(1); }},
        {"a settings text that does not convert", 1, [&] { form.Edit3->setText(QStringLiteral("x")); }},
        {"a tick with it", 5, [&] { shown.Ticks(1); }},
        {"the text mended", 1, [&] { form.Edit3->setText(minSpeed); }},
        {"a tick after it", 2, [&] { shown.Ticks(1); }},
        {"running", 1, [&] { form.Button1Click(); }},
        {"paused", 1, [&] { form.Button1Click(); }},
        {"a step back", 2, [&] { form.Companions.Run().StepBack(); }},
        {"a step forward", 2, [&] { form.Companions.Run().StepForward(); }},
    };
    bool heldSeen = false;
    // The caption's settings line shows the settings as typed, from the
    // tick after they were typed on.
    QString captioned = minSpeed;
    for (int round = 0; round < 5; ++round) {
        for (const auto& step : steps)
            for (int time = 0; time < step.Times; ++time) {
                const QString name = QStringLiteral("%1, round %2").arg(QLatin1String(step.Name)).arg(round);
                const TTrafficState before = form.State;
                const std::uint32_t heldBefore = view.HeldShown();
                const bool pausedBefore = view.PausedShown();
                const QString timeBefore = view.TimeText();
                const auto figuresBefore = view.Figures();
                log.Painted = {};
                step.Step();
                Settle();
                const auto layout = view.CurrentLayout();

                // Painted only where something changed.
                heldSeen = heldSeen || view.HeldShown() != 0;
                QRegion allowed =
                    CarsRegion(layout, before, heldBefore) + CarsRegion(layout, form.State, view.HeldShown());
                if (view.TimeText() != timeBefore)
                    allowed += layout.Time;
                for (std::size_t i = 0; i < figuresBefore.size(); ++i)
                    if (view.Figures()[i] != figuresBefore[i])
                        allowed += layout.Figures[i];
                const bool typed = form.Edit3->text() != captioned;
                if (typed)
                    allowed += layout.Caption;
                if (view.PausedShown() != pausedBefore)
                    allowed += layout.Badge.adjusted(-layout.TextPixels, -layout.TextPixels, layout.TextPixels,
                                                     layout.TextPixels);
                const QRegion stray = log.Painted.subtracted(allowed);
                QVERIFY2(stray.isEmpty(),
                         qPrintable(QStringLiteral("%1: painted beyond what changed, at (%2, %3) %4x%5")
                                        .arg(name)
                                        .arg(stray.boundingRect().x())
                                        .arg(stray.boundingRect().y())
                                        .arg(stray.boundingRect().width())
                                        .arg(stray.boundingRect().height())));
                if (typed && log.Painted.intersects(layout.Caption))
                    captioned = form.Edit3->text();
                QVERIFY2(!log.Painted.intersects(layout.Legend), qPrintable(name));

                // The screen, painted again where the view asked for it only,
                // is the whole view.
                log.Recording = false;
                // (render puts the region's bounding rectangle at the offset.)
                view.render(&screen, log.Painted.boundingRect().topLeft(), log.Painted);
                const QImage whole = view.grab().toImage();
                log.Recording = true;
                QVERIFY2(screen.convertToFormat(QImage::Format_RGB32) == whole.convertToFormat(QImage::Format_RGB32),
                         qPrintable(name));
            }
    }
    // The hold and the failing read were there.
    QVERIFY(heldSeen);
    QVERIFY(!form.ErrorBoxes.empty());
}

QTEST_MAIN(PresentationRepaintTest)
#include "PresentationRepaintTest.moc"
