#include "app/teach/PresentationWindow.h"

#include "app/inspect/OverlayPalette.h"
#include "app/form/SharedTexts.h"
#include "render/CarSprite.h"
#include "render/FramePainter.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace junction {

namespace {

// A dark surround, so that the white field stands out on a projector and
// the room is not lit by the margins.
const QColor Surround{30, 34, 38};
const QColor PanelText{240, 240, 240};
const QColor DimText{170, 178, 186};
// The red of the red car's figure, lighter than the frame's so that it
// reads on the dark surround.
const QColor RedFigure{255, 110, 110};
const QColor BadgeColour{255, 176, 0};
// A held car's mark: a ring around it and a triangle pointing down at it,
// in the orange of the space-time diagram's held stretches, outlined in
// black so that it stands out on the white road and on the cars.
const QColor HeldColour = palette::Orange;
const QColor HeldOutline = palette::Black;

// The mark's measures, in pixels of the model's frame: the ring's radius,
// its stroke, and the triangle's height above the ring.
constexpr double HeldRingRadius = CarRadius + 4.0;
constexpr double HeldStroke = 1.6;
constexpr double HeldTriangle = 6.0;

// Ticks of 50 ms.
constexpr double SecondsPerTick = 0.05;

// Whether the frame of state shows the car of slot: its cars are drawn and
// the slot is taken.
bool Shows(const TTrafficState& state, bool cars, int slot)
{
    return cars && state.Cars[static_cast<std::size_t>(slot)].Kind > KindFree;
}

QFont PixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(std::max(pixels, 6));
    font.setBold(bold);
    return font;
}

// The letters of the tick's line, for text pixels the size of the captions.
QFont TimeFont(int text) { return PixelFont(static_cast<int>(text * 1.4)); }

// The legend's names of the cars' colours.
std::array<QString, 3> LegendNames()
{
    return {QCoreApplication::translate("TPresentationWindow", "red car"), SharedText(TSharedText::Through),
            SharedText(TSharedText::Turning)};
}

}  // namespace

TPresentationWindow::TPresentationWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PresentationWindow"));
    setWindowTitle(QCoreApplication::translate("TPresentationWindow", "Junction traffic: presentation"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    Describe();
}

TPresentationWindow::TLayout TPresentationWindow::LayoutFor(QSize size, std::int32_t fieldW, std::int32_t fieldH)
{
    TLayout layout;
    const int w = size.width();
    const int h = size.height();
    const int margin = std::max(4, h / 50);
    // The captions' letters are at least a thirtieth of the screen's height,
    // to be read from the back of a room; the description starts a little
    // larger and shrinks to that where it is long.
    layout.LeastTextPixels = std::max(10, (h + 29) / 30);
    layout.TextPixels = std::max(layout.LeastTextPixels, static_cast<int>(std::lround(h * 0.037)));
    layout.FigurePixels = std::max(20, static_cast<int>(std::lround(h * 0.09)));
    // Up to four lines of description at the least size, and the settings
    // line below them.
    const int lineHeight = QFontMetrics(PixelFont(layout.LeastTextPixels)).lineSpacing();
    const int captionHeight = lineHeight * 5 + layout.LeastTextPixels / 4;
    layout.Caption = QRect(margin, margin, w - 2 * margin, captionHeight);
    const int top = layout.Caption.bottom() + 1 + margin;
    const int panelWidth = std::max(layout.FigurePixels * 4, static_cast<int>(std::lround(w * 0.3)));
    const QRect area(margin, top, std::max(1, w - panelWidth - 3 * margin), std::max(1, h - top - margin));
    if (fieldW <= 0 || fieldH <= 0) {
        layout.Frame = area;
    } else {
        const double scale =
            std::min(static_cast<double>(area.width()) / fieldW, static_cast<double>(area.height()) / fieldH);
        const int frameW = std::max(1, static_cast<int>(std::floor(fieldW * scale)));
        const int frameH = std::max(1, static_cast<int>(std::floor(fieldH * scale)));
        layout.Frame = QRect(area.left(), area.top() + (area.height() - frameH) / 2, frameW, frameH);
    }
    layout.Panel =
        QRect(layout.Frame.right() + 1 + margin, top, w - layout.Frame.right() - 1 - 2 * margin, h - top - margin);
    // Five digits and a unit fit the panel's width.
    layout.FigurePixels = std::max(12, std::min(layout.FigurePixels, layout.Panel.width() * 10 / 62));
    const int badgeH = static_cast<int>(std::lround(std::min(layout.FigurePixels, layout.Frame.height() / 6) * 1.1));
    layout.Badge = QRect(layout.Frame.left() + margin, layout.Frame.top() + margin, badgeH * 4, badgeH);

    // The panel, row by row.
    const QRect& panel = layout.Panel;
    const int text = layout.TextPixels;
    const QFontMetrics legendMetrics(PixelFont(text));
    int across = 0;
    for (const QString& name : LegendNames())
        across += text + text / 3 + legendMetrics.horizontalAdvance(name) + text;
    layout.LegendInARow = across <= panel.width();
    int y = panel.top();
    const int legendHeight = layout.LegendInARow ? text : text * 3 / 2 * 2 + text;
    layout.Legend = QRect(panel.left(), y, panel.width(), legendHeight);
    y += legendHeight + text;
    const int timeHeight = QFontMetrics(TimeFont(text)).height();
    layout.Time = QRect(panel.left(), y, panel.width(), timeHeight);
    y += timeHeight + text;
    const int labelHeight = QFontMetrics(PixelFont(text)).height();
    const int valueHeight = QFontMetrics(PixelFont(layout.FigurePixels, true)).height();
    for (QRect& figure : layout.Figures) {
        figure = QRect(panel.left(), y, panel.width(), labelHeight + valueHeight);
        y += labelHeight + valueHeight + text / 2;
    }
    return layout;
}

QRect TPresentationWindow::CarArea(const TLayout& layout, const TTrafficState& state, int slot)
{
    const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
    const double scale = static_cast<double>(layout.Frame.width()) / std::max(1, state.FieldW);
    const double reach = (CarRadius + SpriteMargin + 1) * scale + 2;
    const double x = layout.Frame.left() + car.X * scale;
    const double y = layout.Frame.top() + car.Y * scale;
    return QRectF(x - reach, y - reach, 2 * reach, 2 * reach).toAlignedRect().intersected(layout.Frame);
}

QRect TPresentationWindow::HeldMarkArea(const TLayout& layout, const TTrafficState& state, int slot)
{
    const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
    const double scale = static_cast<double>(layout.Frame.width()) / std::max(1, state.FieldW);
    const double side = (HeldRingRadius + HeldStroke) * scale + 3;
    const double top = (HeldRingRadius + HeldStroke + HeldTriangle + HeldStroke) * scale + 3;
    const double x = layout.Frame.left() + car.X * scale;
    const double y = layout.Frame.top() + car.Y * scale;
    return QRectF(x - side, y - top, 2 * side, top + side).toAlignedRect().intersected(layout.Frame);
}

TPresentationWindow::TLayout TPresentationWindow::CurrentLayout() const
{
    const QSize field(State.FieldW, State.FieldH);
    if (CachedSize != size() || CachedField != field) {
        Cached = LayoutFor(size(), State.FieldW, State.FieldH);
        CachedSize = size();
        CachedField = field;
    }
    return Cached;
}

void TPresentationWindow::ShowFrame(const TTrafficState& state, bool cars, std::uint32_t held)
{
    const bool whole = !HasFrame || state.FieldW != State.FieldW || state.FieldH != State.FieldH
                       || state.JunctionX != State.JunctionX || state.RoadY != State.RoadY;
    // Only the cars change, whether a frame shows them or not (a tick
    // shows the road alone before its cars are drawn): the places they
    // left and the places they took are painted again, and the road
    // between them stays on the screen. A held car's mark, before and
    // after, is painted again whole.
    QRegion changed;
    if (!whole) {
        const TLayout layout = CurrentLayout();
        for (int slot = 1; slot <= CarSlots; ++slot) {
            const TCar& before = State.Cars[static_cast<std::size_t>(slot)];
            const TCar& after = state.Cars[static_cast<std::size_t>(slot)];
            const bool shownBefore = Shows(State, Cars, slot);
            const bool shownAfter = Shows(state, cars, slot);
            const std::uint32_t bit = 1U << (slot - 1);
            const bool heldBefore = (Held & bit) != 0 && shownBefore;
            const bool heldAfter = (held & bit) != 0 && shownAfter;
            const bool moved =
                shownBefore != shownAfter || before.Kind != after.Kind || before.X != after.X || before.Y != after.Y;
            if (heldBefore && (moved || !heldAfter))
                changed += HeldMarkArea(layout, State, slot);
            if (heldAfter && (moved || !heldBefore))
                changed += HeldMarkArea(layout, state, slot);
            if (!moved)
                continue;
            if (shownBefore)
                changed += CarArea(layout, State, slot);
            if (shownAfter)
                changed += CarArea(layout, state, slot);
        }
    }
    State = state;
    Cars = cars;
    Held = held;
    HasFrame = true;
    SharpStale = true;
    if (whole)
        update();
    else if (!changed.isEmpty())
        update(changed);
}

void TPresentationWindow::ShowFigures(const QString& redCarSpeed, const QString& carNumber, const QString& carsPerHour)
{
    const std::array<QString, 3> texts{redCarSpeed, carNumber, carsPerHour};
    const TLayout layout = CurrentLayout();
    bool changed = false;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] != FigureTexts[i]) {
            FigureTexts[i] = texts[i];
            update(layout.Figures[i]);
            changed = true;
        }
    if (changed)
        Describe();
}

QString TPresentationWindow::SpokenText() const
{
    // What the view shows, in reading order: the caption, the settings, the
    // time, the three figures, whether it waits.
    QStringList parts{Description.isEmpty() ? tr("Junction traffic", "the program's name") : Description, SettingsLine, TimeText()};
    parts << tr("%1: %2").arg(SharedText(TSharedText::RedCarSpeed), FigureTexts[0])
          << tr("%1: %2").arg(SharedText(TSharedText::CarNumber), FigureTexts[1])
          << tr("%1: %2").arg(SharedText(TSharedText::CarPerHour), FigureTexts[2]);
    if (Paused)
        parts << SharedWords("paused");
    parts.removeAll(QString());
    // One full stop between the parts, whether or not a part has its own.
    for (QString& part : parts)
        while (part.endsWith(QLatin1Char('.')))
            part.chop(1);
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void TPresentationWindow::Describe()
{
    // A screen reader reads the view's figures from its description; the
    // name says whether it waits.
    const QString name = Paused ? tr("Presentation view, paused") : tr("Presentation view");
    if (accessibleName() != name)
        setAccessibleName(name);
    const QString text = SpokenText();
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
}

void TPresentationWindow::ShowTick(std::uint64_t tick, bool paused)
{
    if (tick == Tick && paused == Paused)
        return;
    const bool badge = paused != Paused;
    const QString before = TimeText();
    Tick = tick;
    Paused = paused;
    const TLayout layout = CurrentLayout();
    if (const QString after = TimeText(); after != before)
        update(TimeChange(layout, before, after));
    if (badge)
        update(layout.Badge.adjusted(-layout.TextPixels, -layout.TextPixels, layout.TextPixels, layout.TextPixels));
    Describe();
}

void TPresentationWindow::SetCaption(const QString& description, const QString& settings)
{
    if (description == Description && settings == SettingsLine)
        return;
    Description = description;
    SettingsLine = settings;
    update(CurrentLayout().Caption);
    Describe();
}

QRegion TPresentationWindow::TimeChange(const TLayout& layout, const QString& before, const QString& after)
{
    // Letters of that size are drawn as paths, whose pixels depend on the
    // letters that cover them only: where the letters and their places are
    // the same, the line's pixels are too. A letter may reach a little
    // beyond its advance, and the one after a changed letter may move by
    // its kerning; a change in an advance moves all that follows.
    const QFont font = TimeFont(layout.TextPixels);
    const QFontMetricsF metrics(font);
    const qreal reach = font.pixelSize() * 0.25 + 2;
    const QRect& line = layout.Time;
    QRegion changed;
    const qsizetype length = std::max(before.size(), after.size());
    for (qsizetype i = 0; i < length; ++i) {
        const bool differs = i >= before.size() || i >= after.size() || before[i] != after[i]
                             || (i > 0 && before[i - 1] != after[i - 1]);
        if (!differs)
            continue;
        const qreal from = metrics.horizontalAdvance(after.left(i));
        if (from != metrics.horizontalAdvance(before.left(i))
            || metrics.horizontalAdvance(after.left(i + 1)) != metrics.horizontalAdvance(before.left(i + 1))) {
            changed +=
                QRectF(QPointF(line.left() + from - reach, line.top()), QPointF(line.right() + 1, line.bottom() + 1))
                    .toAlignedRect();
            break;
        }
        const qreal to = metrics.horizontalAdvance(after.left(i + 1));
        changed += QRectF(line.left() + from - reach, line.top(), to - from + 2 * reach, line.height()).toAlignedRect();
    }
    return changed.intersected(line);
}

QSize TPresentationWindow::FrameDeviceSize(const TLayout& layout, qreal density)
{
    return QSize(static_cast<int>(std::lround(layout.Frame.width() * density)),
                 static_cast<int>(std::lround(layout.Frame.height() * density)));
}

QPoint TPresentationWindow::FrameDeviceCorner(const TLayout& layout, qreal density)
{
    return QPoint(static_cast<int>(std::lround(layout.Frame.left() * density)),
                  static_cast<int>(std::lround(layout.Frame.top() * density)));
}

QString TPresentationWindow::TimeText() const
{
    // The simulated time of the tick, m:ss.ss.
    const double seconds = static_cast<double>(Tick) * SecondsPerTick;
    const auto minutes = static_cast<std::uint64_t>(seconds / 60.0);
    const double rest = seconds - static_cast<double>(minutes) * 60.0;
    return QCoreApplication::translate("TPresentationWindow", "tick %1 · %2:%3")
        .arg(Tick)
        .arg(minutes)
        .arg(rest, 5, 'f', 2, QLatin1Char('0'));
}

void TPresentationWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const TLayout layout = CurrentLayout();
    painter.fillRect(event->rect(), Surround);
    if (HasFrame && event->region().intersects(layout.Frame)) {
        const qreal dpr = devicePixelRatioF();
        const QSize device = FrameDeviceSize(layout, dpr);
        // The density of the frame's pixels: device pixels to a pixel of
        // the model's frame.
        const qreal density = std::min(static_cast<qreal>(device.width()) / State.FieldW,
                                       static_cast<qreal>(device.height()) / State.FieldH);
        // A frame smaller than the model's is painted at its own size and
        // scaled down.
        const bool shrunk = density < 1.0;
        const QSize size = shrunk ? QSize(State.FieldW, State.FieldH) : device;
        const qreal ratio = shrunk ? 1.0 : density;
        if (Sharp.size() != size) {
            Sharp = QImage(size, FrameFormat);
            SharpStale = true;
        }
        if (SharpStale || SharpRatio != ratio) {
            // Painted at the frame's density, shown at the screen's: a
            // picture whose pixels are the device pixels goes to the screen
            // without any transformation.
            Sharp.setDevicePixelRatio(ratio);
            const bool sameRoad = SharpRatio == ratio && RoadPicture.size() == Sharp.size()
                                  && Painted.FieldW == State.FieldW && Painted.FieldH == State.FieldH
                                  && Painted.JunctionX == State.JunctionX && Painted.RoadY == State.RoadY;
            if (sameRoad)
                PaintMovedCars();
            else
                Painter.Paint(Sharp, State, Cars);
            if (!sameRoad) {
                RoadPicture = QImage(Sharp.size(), FrameFormat);
                RoadPicture.setDevicePixelRatio(ratio);
                TDensityFramePainter road;
                road.Paint(RoadPicture, State, false);
                Sprites = {CarSprite(RedCarColour, ratio), CarSprite(ThroughCarColour, ratio),
                           CarSprite(TurningCarColour, ratio)};
            }
            Painted = State;
            PaintedCars = Cars;
            SharpRatio = ratio;
            SharpStale = false;
        }
        Sharp.setDevicePixelRatio(shrunk ? 1.0 : dpr);
        const QPointF corner = QPointF(FrameDeviceCorner(layout, dpr)) / dpr;
        if (shrunk) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(corner, QSizeF(device) / dpr), Sharp);
        } else {
            painter.drawImage(corner, Sharp);
        }
        if (Cars && Held != 0)
            PaintHeldMarks(painter, layout, event->region());
    }
    if (Paused && event->region().intersects(layout.Badge))
        PaintBadge(painter, layout);
    if (event->region().intersects(layout.Panel))
        PaintPanel(painter, layout, event->region());
    if (event->region().intersects(layout.Caption))
        PaintCaption(painter, layout);
}

QRect TPresentationWindow::SpriteBox(const TTrafficState& state, int slot) const
{
    const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
    // Where the density painter puts it, to the device pixel.
    const double left = std::round((static_cast<double>(car.X) - CarRadius - SpriteMargin) * SharpRatio);
    const double top = std::round((static_cast<double>(car.Y) - CarRadius - SpriteMargin) * SharpRatio);
    const double far = 1e9;
    return QRect(static_cast<int>(std::clamp(left, -far, far)), static_cast<int>(std::clamp(top, -far, far)),
                 SpriteOf(state, slot).width(), SpriteOf(state, slot).height());
}

QRect TPresentationWindow::SpriteArea(const TTrafficState& state, int slot) const
{
    return SpriteBox(state, slot).intersected(Sharp.rect());
}

const QImage& TPresentationWindow::SpriteOf(const TTrafficState& state, int slot) const
{
    const std::int32_t kind = state.Cars[static_cast<std::size_t>(slot)].Kind;
    return slot == 1 ? Sprites[0] : kind == KindTurning ? Sprites[2] : Sprites[1];
}

void TPresentationWindow::PaintMovedCars()
{
    // The picture as the density painter would paint it anew, in the
    // places that change only: there the road, then every car over them in
    // slot order, as a whole frame is painted; elsewhere nothing changed.
    QRegion moved;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& before = Painted.Cars[static_cast<std::size_t>(slot)];
        const TCar& after = State.Cars[static_cast<std::size_t>(slot)];
        const bool shownBefore = Shows(Painted, PaintedCars, slot);
        const bool shownAfter = Shows(State, Cars, slot);
        if (shownBefore == shownAfter
            && (!shownBefore || (before.Kind == after.Kind && before.X == after.X && before.Y == after.Y)))
            continue;
        if (shownBefore)
            moved += SpriteArea(Painted, slot);
        if (shownAfter)
            moved += SpriteArea(State, slot);
    }
    const auto bytes = static_cast<std::size_t>(Sharp.depth() / 8);
    for (const QRect& area : moved)
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(Sharp.scanLine(y) + area.left() * bytes, RoadPicture.constScanLine(y) + area.left() * bytes,
                        static_cast<std::size_t>(area.width()) * bytes);
    for (int slot = 1; slot <= CarSlots; ++slot) {
        if (!Shows(State, Cars, slot))
            continue;
        const QRect sprite = SpriteArea(State, slot);
        if (sprite.isEmpty() || !moved.intersects(sprite))
            continue;
        const QImage& look = SpriteOf(State, slot);
        const QRect unclipped = SpriteBox(State, slot);
        for (const QRect& area : moved.intersected(sprite)) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(look.constScanLine(y - unclipped.top()));
                auto* to = reinterpret_cast<QRgb*>(Sharp.scanLine(y));
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qAlpha(from[x - unclipped.left()]) != 0)
                        to[x] = from[x - unclipped.left()];
            }
        }
    }
}

void TPresentationWindow::PaintHeldMarks(QPainter& painter, const TLayout& layout, const QRegion& region) const
{
    painter.save();
    painter.setClipRegion(region.intersected(layout.Frame));
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(layout.Frame.width()) / std::max(1, State.FieldW);
    const double radius = HeldRingRadius * scale;
    const double stroke = std::max(2.0, HeldStroke * scale);
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = State.Cars[static_cast<std::size_t>(slot)];
        if ((Held >> (slot - 1) & 1U) == 0 || car.Kind == KindFree)
            continue;
        if (!region.intersects(HeldMarkArea(layout, State, slot)))
            continue;
        const QPointF centre(layout.Frame.left() + car.X * scale, layout.Frame.top() + car.Y * scale);
        // The ring: black beneath, orange over it, so that it keeps an
        // outline on either side.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(HeldOutline, stroke * 1.8));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(HeldColour, stroke));
        painter.drawEllipse(centre, radius, radius);
        // The triangle above, its tip on the ring.
        const double tip = centre.y() - radius - stroke;
        const double half = HeldTriangle * scale * 0.6;
        const QPolygonF triangle{QPointF(centre.x() - half, tip - HeldTriangle * scale),
                                 QPointF(centre.x() + half, tip - HeldTriangle * scale), QPointF(centre.x(), tip)};
        painter.setPen(QPen(HeldOutline, std::max(1.0, stroke / 2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(HeldColour);
        painter.drawPolygon(triangle);
    }
    painter.restore();
}

void TPresentationWindow::PaintBadge(QPainter& painter, const TLayout& layout) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(layout.Badge);
    painter.setPen(QPen(QColor(0, 0, 0), std::max(2.0, badge.height() / 16)));
    painter.setBrush(BadgeColour);
    painter.drawRoundedRect(badge, badge.height() / 5, badge.height() / 5);
    // Two bars, the sign of a pause, then the word.
    const qreal barH = badge.height() * 0.5;
    const qreal barW = badge.height() * 0.14;
    const qreal barTop = badge.top() + (badge.height() - barH) / 2;
    const qreal barLeft = badge.left() + badge.height() * 0.3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRect(QRectF(barLeft, barTop, barW, barH));
    painter.drawRect(QRectF(barLeft + barW * 2, barTop, barW, barH));
    painter.setPen(QColor(0, 0, 0));
    painter.setFont(PixelFont(static_cast<int>(badge.height() * 0.55), true));
    const QRectF words(barLeft + barW * 4, badge.top(), badge.right() - barLeft - barW * 4, badge.height());
    painter.drawText(words, Qt::AlignCenter, SharedWords("paused"));
    painter.restore();
}

void TPresentationWindow::PaintPanel(QPainter& painter, const TLayout& layout, const QRegion& region) const
{
    // Only the parts to be painted: a clipped text of that size costs as
    // much as one shown, since it is drawn as a path.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintLegend(painter, layout, region);
    PaintTime(painter, layout, region);
    PaintFigures(painter, layout, region);
    painter.restore();
}

void TPresentationWindow::PaintLegend(QPainter& painter, const TLayout& layout, const QRegion& region) const
{
    // The cars as the frame draws them, a white circle ringed in the car's
    // colour.
    if (!region.intersects(layout.Legend))
        return;
    const int text = layout.TextPixels;
    const QFont legendFont = PixelFont(text);
    painter.setFont(legendFont);
    const QFontMetrics legendMetrics(legendFont);
    const struct {
        QColor Colour;
        QString Name;
    } legend[] = {
        {RedCarColour, LegendNames()[0]}, {ThroughCarColour, LegendNames()[1]}, {TurningCarColour, LegendNames()[2]}};
    const int diameter = text;
    int x = layout.Legend.left();
    int y = layout.Legend.top();
    for (const auto& item : legend) {
        painter.setPen(QPen(item.Colour, std::max(2.0, diameter / 5.0)));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QRectF(x + diameter * 0.1, y + diameter * 0.1, diameter * 0.8, diameter * 0.8));
        const int words = x + diameter + diameter / 3;
        painter.setPen(PanelText);
        painter.drawText(QRect(words, y, layout.Legend.right() - words, diameter),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, item.Name);
        if (layout.LegendInARow)
            x = words + legendMetrics.horizontalAdvance(item.Name) + diameter;
        else
            y += diameter * 3 / 2;
    }
}

void TPresentationWindow::PaintTime(QPainter& painter, const TLayout& layout, const QRegion& region) const
{
    // A tick paints the letters that changed only (TimeChange); letters
    // drawn as paths are rasterised over the whole of the clip's bounding
    // rectangle, so each piece is drawn in a clip of its own.
    if (!region.intersects(layout.Time))
        return;
    painter.save();
    painter.setFont(TimeFont(layout.TextPixels));
    painter.setPen(PanelText);
    const QString time = TimeText();
    for (const QRect& piece : region.intersected(layout.Time)) {
        painter.setClipRect(piece);
        painter.drawText(layout.Time, Qt::AlignLeft | Qt::AlignVCenter, time);
    }
    painter.restore();
}

void TPresentationWindow::PaintFigures(QPainter& painter, const TLayout& layout, const QRegion& region) const
{
    // Each its label above its value.
    const QFont labelFont = PixelFont(layout.TextPixels);
    const QFont valueFont = PixelFont(layout.FigurePixels, true);
    const int labelHeight = QFontMetrics(labelFont).height();
    const struct {
        QString Label;
        QColor Colour;
    } figures[] = {{SharedText(TSharedText::RedCarSpeed), RedFigure},
                   {SharedText(TSharedText::CarNumber), PanelText},
                   {SharedText(TSharedText::CarPerHour), PanelText}};
    for (std::size_t i = 0; i < FigureTexts.size(); ++i) {
        const QRect& area = layout.Figures[i];
        if (!region.intersects(area))
            continue;
        painter.setFont(labelFont);
        painter.setPen(i == 0 ? RedFigure : DimText);
        painter.drawText(QRect(area.left(), area.top(), area.width(), labelHeight), Qt::AlignLeft | Qt::AlignBottom,
                         figures[i].Label);
        // A text wider than the panel (typed into a display box) is shrunk
        // to fit it.
        QFont fitted = valueFont;
        const int advance = QFontMetrics(valueFont).horizontalAdvance(FigureTexts[i]);
        if (advance > area.width() && advance > 0)
            fitted.setPixelSize(std::max(6, layout.FigurePixels * area.width() / advance));
        painter.setFont(fitted);
        painter.setPen(figures[i].Colour);
        painter.drawText(QRect(area.left(), area.top() + labelHeight, area.width(), area.height() - labelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, FigureTexts[i]);
    }
}

void TPresentationWindow::PaintCaption(QPainter& painter, const TLayout& layout) const
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect caption = layout.Caption;
    const QFont settingsFont = PixelFont(layout.LeastTextPixels);
    const int settingsHeight = QFontMetrics(settingsFont).height();
    const QRect words(caption.left(), caption.top(), caption.width(), caption.height() - settingsHeight);
    const QString text = Description.isEmpty() ? tr("Junction traffic", "the program's name") : Description;
    // A description too long for its lines is set smaller, down to the least
    // size, and cut off below that.
    QFont descriptionFont = PixelFont(layout.TextPixels);
    for (int pixels = layout.TextPixels; pixels >= layout.LeastTextPixels; --pixels) {
        descriptionFont = PixelFont(pixels);
        const QRect needed = QFontMetrics(descriptionFont).boundingRect(words, Qt::AlignLeft | Qt::TextWordWrap, text);
        if (needed.height() <= words.height())
            break;
    }
    painter.setFont(descriptionFont);
    painter.setPen(PanelText);
    painter.setClipRect(words, Qt::IntersectClip);
    painter.drawText(words, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.setClipping(false);
    painter.setFont(settingsFont);
    painter.setPen(DimText);
    painter.drawText(QRect(caption.left(), caption.bottom() + 1 - settingsHeight, caption.width(), settingsHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, SettingsLine);
    painter.restore();
}

QPoint TPresentationWindow::FramePoint(QPoint windowPoint) const
{
    const TLayout layout = CurrentLayout();
    const double scale = static_cast<double>(layout.Frame.width()) / std::max(1, State.FieldW);
    return QPointF((windowPoint.x() - layout.Frame.left()) / scale, (windowPoint.y() - layout.Frame.top()) / scale)
        .toPoint();
}

QRect TPresentationWindow::RoadOnScreen() const
{
    if (!isVisible())
        return {};
    const QRect frame = CurrentLayout().Frame;
    return QRect(mapToGlobal(frame.topLeft()), frame.size());
}

void TPresentationWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && CurrentLayout().Frame.contains(event->position().toPoint())) {
        emit FrameClicked(FramePoint(event->position().toPoint()));
        return;
    }
    QWidget::mousePressEvent(event);
}

void TPresentationWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The Menu key's menu is the key table's (for the selected car or the
    // place chosen by the keys), which the platform's keyboard request
    // would replace: only the mouse's is taken here.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse)
        emit MenuRequested(FramePoint(event->pos()), event->globalPos());
}

void TPresentationWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPresentationWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Left();
}

}  // namespace junction
