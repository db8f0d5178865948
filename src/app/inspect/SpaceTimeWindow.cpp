#include "app/inspect/SpaceTimeWindow.h"
#include "app/form/SharedTexts.h"

#include "app/form/ScreenFit.h"
#include "app/form/ScreenLocale.h"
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
    setWindowTitle(SharedWords("Space-time diagram"));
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
    const QString title = SpaceTimeTitle(Boxes);
    View.Paint(painter, rect(), title);
    View.PaintHeads(painter, rect());
    // For screen readers, what the picture shows: its title, the time it
    // reaches and the car drawn bold.
    const std::uint64_t tick = View.LastTick();
    QString text = QCoreApplication::translate("TSpaceTimeWindow",
                                               "%1. Each car's position along the road over the last %2 s, up to "
                                               "tick %3 (%4 s).")
                       .arg(title)
                       .arg(View.SpanTicks() / 20)
                       .arg(tick)
                       .arg(ScreenLocale().toString(static_cast<double>(tick) / 20.0, 'f', 1));
    if (View.Highlighted() != 0)
        text += QLatin1Char(' ')
                + QCoreApplication::translate("TSpaceTimeWindow", "Car %1 is drawn bold.").arg(View.Highlighted());
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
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
