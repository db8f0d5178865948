#pragma once

#include "render/SpaceTimeLiveView.h"
#include "traffic/Boxes.h"

#include <QSize>
#include <QWidget>

#include <cstdint>

class QMouseEvent;
class QPaintEvent;

namespace junction {

// The live space-time diagram in a window of its own: the last minute of the
// traffic, painted by a TSpaceTimeLiveView whose owner feeds it every tick
// and calls update() after each tick while the window is visible. The title
// above the plot shows the settings as the boxes hold them. The window may be
// resized; the diagram fills it. Closing it only hides it, and it does not
// keep the program running once the main window has closed.
class TSpaceTimeWindow final : public QWidget {
    Q_OBJECT

public:
    // view and boxes must outlive the window.
    TSpaceTimeWindow(TSpaceTimeLiveView& view, const TBoxes& boxes, QWidget* parent = nullptr);

    // 900 x 400, the size it opens with where the screen has room for it.
    QSize sizeHint() const override;

signals:
    // A left click on a car's line.
    void CarClicked(std::int32_t number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TSpaceTimeLiveView& View;
    const TBoxes& Boxes;
};

}  // namespace junction
