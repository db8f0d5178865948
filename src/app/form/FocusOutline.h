#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace junction {

// Shows that a widget has the keyboard focus with a band painted around it
// on its parent, outside the widget's own pixels, in the palette's highlight
// colour: the drawing area keeps its frame's pixels exactly as the model drew
// them, and the form gets no widget of its own for it. An event filter on the
// widget (focus in and out) and on its parent (painting).
class TFocusOutline final : public QObject {
    Q_OBJECT

public:
    // Pixels: the width of the band, just outside target.
    static constexpr int Width = 3;

    // target must have a parent widget; the outline belongs to target.
    explicit TFocusOutline(QWidget& target);

    // Where the band lies, in the parent's coordinates: target grown by
    // Width on every side, clipped to the parent, without target itself.
    QRect Around() const;
    bool Shown() const { return Showing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> Target;
    bool Showing = false;
};

}  // namespace junction
