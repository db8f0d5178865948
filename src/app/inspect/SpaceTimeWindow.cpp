#include "app/inspect/SpaceTimeWindow.h"

#include "app/form/ScreenFit.h"
#include "render/SpaceTimeDiagram.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace junction {

namespace {

constexpr QSize DefaultSize{900, 400};
// Below this the axis labels and the legend no longer fit.
constexpr QSize LeastSize{420, 220};

}  // namespace

TSpaceTimeWindow::TSpaceTimeWindow(TSpaceTimeLiveView& view, const TBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), View(view), Boxes(boxes)
{
    setObjectName(QStringLiteral("SpaceTimeWindow"));
    setWindowTitle(QCoreApplication::translate("TSpaceTimeWindow", "Space-time diagram"));
    setMinimumSize(LeastSize);
    // Smaller where the screen has less room, so that the whole diagram,
    // labels included, is seen.
    ResizeOnScreen(*this, DefaultSize);
    // The diagram paints every pixel of the window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
}

QSize TSpaceTimeWindow::sizeHint() const { return DefaultSize; }

void TSpaceTimeWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    View.Paint(painter, rect(), SpaceTimeTitle(Boxes));
    View.PaintHeads(painter, rect());
}

}  // namespace junction

namespace junction {

void TSpaceTimeWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const std::int32_t number = View.CarAt(rect(), event->position().toPoint()))
            emit CarClicked(number);
    }
    QWidget::mousePressEvent(event);
}

}  // namespace junction
