/*
 * Draws a ring around one car, found by slot and number in the state last given to Set.
 * PaintOverlay takes its centre from Area, so the painted ring and the reported pixels stay in
 * step.
 */
#include "app/inspect/SelectionRing.h"

#include "app/inspect/OverlayPalette.h"

#include <QPainter>
#include <QPen>

namespace junction {

namespace {

constexpr int Radius = 9;
constexpr int PenWidth = 3;
const QColor RingColour = palette::Orange;

}  // namespace

void TSelectionRing::Set(const TTrafficState* state, int slot, std::int32_t number)
{
    State = state;
    Slot = slot;
    Number = number;
}

QRect TSelectionRing::Area() const
{
    if (State == nullptr || Slot < 1 || Slot > CarSlots)
        return {};
    const TCar& car = State->Cars[static_cast<std::size_t>(Slot)];
    if (car.Kind <= KindFree || car.Number != Number)
        return {};
    constexpr int Reach = Radius + PenWidth;
    // Reach is 12, so a car at X 100 covers 88 to 112, 25 pixels.
    return QRect(car.X - Reach, car.Y - Reach, 2 * Reach + 1, 2 * Reach + 1);
}

void TSelectionRing::PaintOverlay(QPainter& painter) const
{
    const QRect area = Area();
    if (area.isEmpty())
        return;
    // QRectF gives the middle of the car's pixel, 100.5 for X 100.
    const QPointF centre = QRectF(area).center();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(RingColour, PenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, Radius, Radius);
    // A thin dark ring inside: the ring reads by its shape on any colour.
    painter.setPen(QPen(palette::Black, 1.0));
    // Radius 7, touching the orange ring's inner edge at 7.5.
    painter.drawEllipse(centre, Radius - PenWidth / 2.0 - 0.5, Radius - PenWidth / 2.0 - 0.5);
}

}  // namespace junction
