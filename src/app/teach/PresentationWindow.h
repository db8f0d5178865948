#pragma once

#include "render/DensityFramePainter.h"
#include "traffic/TrafficState.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

namespace junction {

// The presentation view: the drawing area for a projector, in a window of its
// own shown full screen. The frame is scaled to fill the screen beside a
// panel, painted at the screen's pixel density (TDensityFramePainter), so the
// road's lines and the cars' circles are sharp at any scale. The panel holds
// the legend of the cars' colours, the tick and its simulated time, and the
// three figures of the form in letters tall enough to read from the back of
// a room; the running scenario's description is the caption above; a
// "paused" badge lies over the frame while the animation waits.
//
// It only shows what the form gives it: the state of the frame shown with
// whether its cars were drawn, the display boxes' texts, the tick and whether
// the run is paused. Escape closes it; any other key goes on to the
// application, whose shortcuts run the form's commands.
class TPresentationWindow final : public QWidget {
    Q_OBJECT

public:
    explicit TPresentationWindow(QWidget* parent = nullptr);

    // Where the parts go in a window of size, in its logical pixels.
    struct TLayout {
        QRect Caption;         // the description and the settings line, across the top
        QRect Frame;           // the frame, the field's aspect kept
        QRect Panel;           // legend, tick and time, the three figures
        QRect Badge;           // the "paused" badge, over the frame's top left corner
        int FigurePixels = 0;  // height of a figure's digits
        int TextPixels = 0;    // height of the captions and labels
        // The least height of a caption's letters (the settings line's, a
        // long description's): a thirtieth of the window's height.
        int LeastTextPixels = 0;
        // Within the panel: the legend, in a row or one below the other;
        // the tick and time; each figure, its label above its value.
        QRect Legend;
        bool LegendInARow = true;
        QRect Time;
        std::array<QRect, 3> Figures;
    };
    // fieldW x fieldH is the model's frame.
    static TLayout LayoutFor(QSize size, std::int32_t fieldW, std::int32_t fieldH);
    // The frame's picture in device pixels, and where its top left corner
    // lies: it is drawn one picture pixel to a device pixel.
    static QSize FrameDeviceSize(const TLayout& layout, qreal density);
    static QPoint FrameDeviceCorner(const TLayout& layout, qreal density);
    // Where the tick's line of layout shows after differently from before,
    // in the window's logical pixels.
    static QRegion TimeChange(const TLayout& layout, const QString& before, const QString& after);
    // The layout of the window as it stands.
    TLayout CurrentLayout() const;

    // The frame shown: state, with its cars when cars is true (a failed
    // tick's frame shows the roads alone). held: the slots whose cars an
    // intervention holds, bit slot - 1 each; each is marked over the frame.
    void ShowFrame(const TTrafficState& state, bool cars, std::uint32_t held = 0);
    // The texts of "red car speed", "car number" and "car per hour".
    void ShowFigures(const QString& redCarSpeed, const QString& carNumber, const QString& carsPerHour);
    // The tick shown (0 at show time) and whether the run waits.
    void ShowTick(std::uint64_t tick, bool paused);
    // The caption: what the running scenario shows (empty: the program's
    // name), and a line with the five settings as typed.
    void SetCaption(const QString& description, const QString& settings);

    // The frame as the window paints it, at its density; null before the
    // first paint.
    const QImage& SharpFrame() const { return Sharp; }
    bool PausedShown() const { return Paused; }
    QString TimeText() const;
    const std::array<QString, 3>& Figures() const { return FigureTexts; }
    const QString& Caption() const { return Description; }
    std::uint32_t HeldShown() const { return Cars ? Held : 0; }
    // Where the mark of the held car of slot of state lies in the window,
    // all the pixels its painting may touch; it is clipped to the frame.
    static QRect HeldMarkArea(const TLayout& layout, const TTrafficState& state, int slot);

    // The point of the model's frame that a point of the window shows (it
    // may lie outside the frame).
    QPoint FramePoint(QPoint windowPoint) const;
    // What the view shows, as a screen reader reads it (its accessible
    // description): the caption, the settings, the tick, the figures by
    // their names, and "paused" while the run waits.
    QString SpokenText() const;
    // Where the frame lies on the screen, in global coordinates; empty while
    // the window is not shown.
    QRect RoadOnScreen() const;

signals:
    // The window was closed (Escape, the window system).
    void Left();
    // A left click at point of the model's frame, as on the drawing area.
    void FrameClicked(QPoint point);
    // The drawing area's menu is wanted for point of the model's frame, at
    // global, as a right click on the drawing area asks for it.
    void MenuRequested(QPoint point, QPoint global);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Brings the accessible name and description up to what is shown.
    void Describe();
    void PaintPanel(QPainter& painter, const TLayout& layout, const QRegion& region) const;
    // The panel's parts, each where region meets it: the legend of the cars'
    // colours, the tick and its time, the three figures.
    void PaintLegend(QPainter& painter, const TLayout& layout, const QRegion& region) const;
    void PaintTime(QPainter& painter, const TLayout& layout, const QRegion& region) const;
    void PaintFigures(QPainter& painter, const TLayout& layout, const QRegion& region) const;
    void PaintCaption(QPainter& painter, const TLayout& layout) const;
    void PaintBadge(QPainter& painter, const TLayout& layout) const;
    void PaintHeldMarks(QPainter& painter, const TLayout& layout, const QRegion& region) const;
    // Brings Sharp from Painted to State where only cars moved, came or
    // went (a frame without its cars shows none).
    void PaintMovedCars();
    // The device pixels of Sharp that the car of slot of state covers.
    QRect SpriteArea(const TTrafficState& state, int slot) const;
    // The same, unclipped.
    QRect SpriteBox(const TTrafficState& state, int slot) const;
    const QImage& SpriteOf(const TTrafficState& state, int slot) const;
    // Where the car of slot of state lies in the window, its outline and
    // the pixels its painting may touch.
    static QRect CarArea(const TLayout& layout, const TTrafficState& state, int slot);

    TTrafficState State{};
    bool Cars = false;
    std::uint32_t Held = 0;
    bool HasFrame = false;
    bool SharpStale = true;
    QImage Sharp;
    qreal SharpRatio = 0;  // the density Sharp was painted at
    // What Sharp shows, so that a frame in which only cars moved is painted
    // there only; the road and the cars' looks at Sharp's density.
    TTrafficState Painted{};
    bool PaintedCars = false;
    QImage RoadPicture;
    std::array<QImage, 3> Sprites;  // red, through, turning
    TDensityFramePainter Painter;
    // The layout of the last size and field asked for.
    mutable TLayout Cached;
    mutable QSize CachedSize;
    mutable QSize CachedField;
    std::array<QString, 3> FigureTexts{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    std::uint64_t Tick = 0;
    bool Paused = false;
    QString Description;
    QString SettingsLine;
};

}  // namespace junction
