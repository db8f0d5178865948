/*
 * Shows the traffic large, with its figures and a caption. The Show methods and SetCaption store
 * what they are given and ask for a repaint of the area concerned; the drawing itself happens in
 * paintEvent. Each of them takes its rectangles from LayoutFor, so what is marked for repainting
 * and what is painted agree. The model's frame is kept in Sharp and painted anew only when
 * SharpStale says so or its size changes, and the badge, the panel and the caption are drawn after
 * it. Closing the window, by Escape or otherwise, emits Left.
 */
#include "PresentationWindow.h"

#include "FramePainter.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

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

// Ticks of 50 ms.
constexpr double SecondsPerTick = 0.05;

// Sizes are in pixels, not points, so the text grows with the window and not with the screen's
// resolution setting. The floor of 6 keeps tiny windows from asking for a size of zero, which Qt
// does not accept.
QFont PixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(std::max(pixels, 6));
    font.setBold(bold);
    return font;
}

}  // namespace

TPresentationWindow::TPresentationWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PresentationWindow"));
    setWindowTitle(QStringLiteral("Junction traffic: presentation"));
    // Tells Qt not to clear the background first; paintEvent keeps its side by filling the whole
    // area with Surround.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Presentation view"));
    setAccessibleDescription(QStringLiteral("The traffic scaled to fill the screen; Escape leaves it"));
}

// Works from the window's height to the text sizes, then places caption, frame, panel and badge in
// turn. For a window of 1920 x 1080 and a field of 512 x 256: margin 21, text 30, caption 156
// high, and an area of 1281 x 861 at (21, 198). The width limits the scale to 2.502, so the frame
// is 1281 x 640, centred vertically at y = 308, and the panel starts at x = 1323, 576 wide.
TPresentationWindow::TLayout TPresentationWindow::LayoutFor(QSize size, std::int32_t fieldW, std::int32_t fieldH)
{
    TLayout layout;
    const int w = size.width();
    const int h = size.height();
    const int margin = std::max(4, h / 50);
    layout.TextPixels = std::max(10, static_cast<int>(std::lround(h * 0.028)));
    layout.FigurePixels = std::max(20, static_cast<int>(std::lround(h * 0.09)));
    // Up to three lines of description and the settings line.
    const int captionHeight = static_cast<int>(std::lround(layout.TextPixels * 1.3 * 4));
    layout.Caption = QRect(margin, margin, w - 2 * margin, captionHeight);
    const int top = layout.Caption.bottom() + 1 + margin;
    const int panelWidth = std::max(layout.FigurePixels * 4, static_cast<int>(std::lround(w * 0.3)));
    const QRect area(margin, top, std::max(1, w - panelWidth - 3 * margin), std::max(1, h - top - margin));
    // A field without a size would divide by zero below, so the frame then takes the whole area.
    if (fieldW <= 0 || fieldH <= 0) {
        layout.Frame = area;
    } else {
        const double scale = std::min(static_cast<double>(area.width()) / fieldW,
                                      static_cast<double>(area.height()) / fieldH);
        // Rounded down, so the frame does not spill over the area that set the scale.
        const int frameW = std::max(1, static_cast<int>(std::floor(fieldW * scale)));
        const int frameH = std::max(1, static_cast<int>(std::floor(fieldH * scale)));
        layout.Frame = QRect(area.left(), area.top() + (area.height() - frameH) / 2, frameW, frameH);
    }
    // The panel begins at the frame's real edge, not at the reserved width: where the height
    // limits the scale, the frame is narrower and the panel gets the rest. QRect::right() is the
    // last column inside, hence the added 1.
    layout.Panel = QRect(layout.Frame.right() + 1 + margin, top, w - layout.Frame.right() - 1 - 2 * margin,
                         h - top - margin);
    // Five digits and a unit fit the panel's width.
    layout.FigurePixels = std::max(12, std::min(layout.FigurePixels, layout.Panel.width() * 10 / 62));
    const int badgeH = static_cast<int>(std::lround(std::min(layout.FigurePixels, layout.Frame.height() / 6) * 1.1));
    layout.Badge = QRect(layout.Frame.left() + margin, layout.Frame.top() + margin, badgeH * 4, badgeH);
    return layout;
}

TPresentationWindow::TLayout TPresentationWindow::CurrentLayout() const
{
    return LayoutFor(size(), State.FieldW, State.FieldH);
}

void TPresentationWindow::ShowFrame(const TTrafficState& state, bool cars)
{
    // Has to be worked out before State is overwritten. A new field size moves the frame and with
    // it the panel and the badge, so the whole window is repainted; otherwise the frame's
    // rectangle is enough.
    const bool geometry = !HasFrame || state.FieldW != State.FieldW || state.FieldH != State.FieldH;
    State = state;
    Cars = cars;
    HasFrame = true;
    // Only marks the picture as out of date. Several frames that arrive before the next paint
    // event thus cost one painting, of the last one.
    SharpStale = true;
    if (geometry)
        update();
    else
        update(CurrentLayout().Frame);
}

void TPresentationWindow::ShowFigures(const QString& redCarSpeed, const QString& carNumber, const QString& carsPerHour)
{
    // The order here is the order in which PaintPanel pairs texts with labels. Unchanged texts
    // cause no repaint.
    const std::array<QString, 3> texts{redCarSpeed, carNumber, carsPerHour};
    if (texts == FigureTexts)
        return;
    FigureTexts = texts;
    update(CurrentLayout().Panel);
}

void TPresentationWindow::ShowTick(std::uint64_t tick, bool paused)
{
    if (tick == Tick && paused == Paused)
        return;
    // Compared before Paused takes its new value. The badge's area is repainted both when it
    // appears and when it goes, as the frame beneath must then come back.
    const bool badge = paused != Paused;
    Tick = tick;
    Paused = paused;
    const TLayout layout = CurrentLayout();
    update(layout.Panel);
    if (badge)
        update(layout.Badge);
}

void TPresentationWindow::SetCaption(const QString& description, const QString& settings)
{
    if (description == Description && settings == SettingsLine)
        return;
    Description = description;
    SettingsLine = settings;
    update(CurrentLayout().Caption);
}

// Turns the layout's logical size into whole device pixels. At a density of 1.5 a frame of 1281 x
// 640 becomes 1922 x 960, as 1921.5 is rounded up.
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
    // The cast cuts off the fraction. Tick 1234 is 61.7 s: 1 minute and a rest of 1.7, which the
    // width of 5 and the zero fill turn into "1:01.70".
    const auto minutes = static_cast<std::uint64_t>(seconds / 60.0);
    const double rest = seconds - static_cast<double>(minutes) * 60.0;
    return QStringLiteral("tick %1 \u00b7 %2:%3")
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
        // A field of 512 x 256 on 1922 x 960 device pixels has density min(3.754, 3.75) = 3.75 and
        // is painted at the full 1922 x 960. On 256 x 128 the density is 0.5, so it is painted at
        // 512 x 256 with ratio 1 and halved when drawn.
        const QSize size = shrunk ? QSize(State.FieldW, State.FieldH) : device;
        const qreal ratio = shrunk ? 1.0 : density;
        // A new QImage has undefined contents, so it must be marked stale, even if the traffic has
        // not changed since the last paint.
        if (Sharp.size() != size || Sharp.devicePixelRatio() != ratio) {
            Sharp = QImage(size, FrameFormat);
            Sharp.setDevicePixelRatio(ratio);
            SharpStale = true;
        }
        // When only the badge changes or the window is uncovered, the picture kept from before is
        // drawn again.
        if (SharpStale) {
            Painter.Paint(Sharp, State, Cars);
            SharpStale = false;
        }
        // One pixel of the picture to a device pixel: its corner on the
        // device pixel nearest the frame's, and no scaling.
        const QPointF corner = QPointF(FrameDeviceCorner(layout, dpr)) / dpr;
        // Smoothing is for the shrunk case alone; at one pixel to one device pixel it has nothing
        // to smooth.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, shrunk);
        painter.drawImage(QRectF(corner, QSizeF(device) / dpr), Sharp, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // Comes after the frame, as the badge lies on top of it.
    if (Paused && event->region().intersects(layout.Badge))
        PaintBadge(painter, layout);
    if (event->region().intersects(layout.Panel))
        PaintPanel(painter, layout);
    if (event->region().intersects(layout.Caption))
        PaintCaption(painter, layout);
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
    // Two bar widths on from the first, which leaves a gap as wide as one bar.
    painter.drawRect(QRectF(barLeft + barW * 2, barTop, barW, barH));
    painter.setPen(QColor(0, 0, 0));
    painter.setFont(PixelFont(static_cast<int>(badge.height() * 0.55), true));
    const QRectF words(barLeft + barW * 4, badge.top(), badge.right() - barLeft - barW * 4, badge.height());
    painter.drawText(words, Qt::AlignCenter, QStringLiteral("paused"));
    painter.restore();
}

void TPresentationWindow::PaintPanel(QPainter& painter, const TLayout& layout) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect panel = layout.Panel;
    const int text = layout.TextPixels;
    // y is the running top edge: each block below draws at it and then moves it down by its own
    // height and a gap.
    int y = panel.top();

    // The legend: the cars as the frame draws them, a white circle ringed in
    // the car's colour.
    const QFont legendFont = PixelFont(text);
    painter.setFont(legendFont);
    const QFontMetrics legendMetrics(legendFont);
    const struct {
        QColor Colour;
        QString Name;
    } legend[] = {{RedCarColour, QStringLiteral("red car")},
                  {ThroughCarColour, QStringLiteral("through")},
                  {TurningCarColour, QStringLiteral("turning")}};
    const int diameter = text;
    int across = 0;
    // Sums each entry as the drawing loop lays it out: circle, a third of a circle as gap, name,
    // and a circle's width before the next. With text 30 that is 70 pixels plus the name. A change
    // to one loop's spacing needs the same change in the other.
    for (const auto& item : legend)
        across += diameter + diameter / 3 + legendMetrics.horizontalAdvance(item.Name) + diameter;
    // In a row where the panel is wide enough, else one below the other.
    const bool row = across <= panel.width();
    int x = panel.left();
    for (const auto& item : legend) {
        painter.setPen(QPen(item.Colour, std::max(2.0, diameter / 5.0)));
        painter.setBrush(QColor(255, 255, 255));
        // The inset leaves room for the outer half of the pen. For a diameter of 30 the ellipse is
        // 24 wide and the pen 6, so the ring's outside measures 30.
        painter.drawEllipse(QRectF(x + diameter * 0.1, y + diameter * 0.1, diameter * 0.8, diameter * 0.8));
        const int words = x + diameter + diameter / 3;
        painter.setPen(PanelText);
        painter.drawText(QRect(words, y, panel.right() - words, diameter), Qt::AlignLeft | Qt::AlignVCenter,
                         item.Name);
        if (row) {
            x = words + legendMetrics.horizontalAdvance(item.Name) + diameter;
        } else {
            y += diameter * 3 / 2;
        }
    }
    // In a column the loop has already moved y past the last entry, so a small gap is enough; in a
    // row y has not moved yet.
    y += row ? diameter * 2 : diameter / 2;

    // The tick and its time.
    const QFont timeFont = PixelFont(static_cast<int>(text * 1.4));
    painter.setFont(timeFont);
    painter.setPen(PanelText);
    const int timeHeight = QFontMetrics(timeFont).height();
    painter.drawText(QRect(panel.left(), y, panel.width(), timeHeight), Qt::AlignLeft | Qt::AlignVCenter, TimeText());
    y += timeHeight + text;

    // The three figures, each its label above its value.
    const QFont labelFont = PixelFont(text);
    const QFont valueFont = PixelFont(layout.FigurePixels, true);
    const int labelHeight = QFontMetrics(labelFont).height();
    const int valueHeight = QFontMetrics(valueFont).height();
    const struct {
        QString Label;
        QColor Colour;
    } figures[] = {{QStringLiteral("red car speed"), RedFigure},
                   {QStringLiteral("car number"), PanelText},
                   {QStringLiteral("car per hour"), PanelText}};
    // figures and FigureTexts are matched by index, so both must keep the same order and length.
    for (std::size_t i = 0; i < FigureTexts.size(); ++i) {
        painter.setFont(labelFont);
        painter.setPen(i == 0 ? RedFigure : DimText);
        painter.drawText(QRect(panel.left(), y, panel.width(), labelHeight), Qt::AlignLeft | Qt::AlignBottom,
                         figures[i].Label);
        y += labelHeight;
        // A text wider than the panel (typed into a display box) is shrunk
        // to fit it.
        QFont fitted = valueFont;
        // Measured at full size, then scaled in proportion: at 92 pixels a text 1152 wide in a
        // panel of 576 gets 92 * 576 / 1152 = 46. The floor of 6 may leave a very long text wider
        // than the panel.
        const int advance = QFontMetrics(valueFont).horizontalAdvance(FigureTexts[i]);
        if (advance > panel.width() && advance > 0)
            fitted.setPixelSize(std::max(6, layout.FigurePixels * panel.width() / advance));
        painter.setFont(fitted);
        painter.setPen(figures[i].Colour);
        painter.drawText(QRect(panel.left(), y, panel.width(), valueHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         FigureTexts[i]);
        y += valueHeight + text / 2;
    }
    painter.restore();
}

void TPresentationWindow::PaintCaption(QPainter& painter, const TLayout& layout) const
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect caption = layout.Caption;
    const QFont descriptionFont = PixelFont(layout.TextPixels);
    const QFont settingsFont = PixelFont(static_cast<int>(layout.TextPixels * 0.85));
    const int settingsHeight = QFontMetrics(settingsFont).height();
    // The settings line's height is taken off first, so a long description is cut at the
    // rectangle's end and does not run into that line.
    const QRect words(caption.left(), caption.top(), caption.width(), caption.height() - settingsHeight);
    painter.setFont(descriptionFont);
    painter.setPen(PanelText);
    painter.drawText(words, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     Description.isEmpty() ? QStringLiteral("Junction traffic") : Description);
    painter.setFont(settingsFont);
    painter.setPen(DimText);
    painter.drawText(QRect(caption.left(), caption.bottom() + 1 - settingsHeight, caption.width(), settingsHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, SettingsLine);
    painter.restore();
}

void TPresentationWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Escape closes the window; with a modifier held it goes to QWidget like other
    // keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPresentationWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Sent from within the close, before Qt hides the window, so a receiver may still find it
    // visible.
    emit Left();
}

}  // namespace junction
