/*
 * Paints detector marks over the frame and turns frame points into detector places or ids. The
 * painting and both hit tests share one geometry: the main road is the horizontal line at RoadY,
 * and the branch is the straight line BranchLine gives. A place stores an x coordinate on either
 * road, which RoadPoint turns into a drawn point. Set and SetKeyPlace store what the next
 * PaintOverlay draws; neither asks for a repaint, so the caller does that.
 */
#include "app/inspect/DetectorMarks.h"

#include "app/inspect/OverlayPalette.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace junction {

namespace {

// In pixels: how far a click may miss, with exactly 8 still a hit, and half a mark's length, so a
// mark spans 18.
constexpr double Reach = 8.0;
constexpr double HalfMark = 9.0;
const QColor MarkColour = palette::ReddishPurple;

// The drawn branch road: from the junction to the lower right corner.
QLineF BranchLine(const TTrafficState& state)
{
    return QLineF(state.JunctionX, state.RoadY, state.FieldW, state.FieldH);
}

double DistanceToSegment(const QLineF& line, const QPointF& point)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    // t is how far along the segment the foot of the perpendicular lies, 0 at p1 and 1 at p2. The
    // clamp makes the ends count as nearest beyond them, and a line of no length is measured from
    // p1.
    double t = length2 > 0.0 ? QPointF::dotProduct(point - line.p1(), d) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = line.p1() + t * d;
    return QLineF(nearest, point).length();
}

}  // namespace

void TDetectorMarks::Set(const TTrafficState* state, const measure::TTrafficRecord* record)
{
    State = state;
    Record = record;
}

QPointF TDetectorMarks::RoadPoint(const TTrafficState& state, const measure::TDetectorPlace& place)
{
    if (place.Road == measure::TRoad::Main)
        return QPointF(place.At, state.RoadY);
    const QLineF branch = BranchLine(state);
    // At is an x, not a length along the branch. With the junction at 300, the field 500 wide and
    // At 400, run is 100 / 200 = 0.5, the middle of the branch.
    const double run = branch.dx() != 0.0 ? (place.At - branch.x1()) / branch.dx() : 0.0;
    return branch.pointAt(run);
}

std::optional<measure::TDetectorPlace> TDetectorMarks::PlaceAt(const TTrafficState& state, QPoint point)
{
    const QPointF p(point);
    // 1e9 rules a road out where the point is not alongside it. The 10 pixels left of the frame's
    // edge still count for the main road, and the clamp below pulls them to 0.
    const double toMain = (p.x() >= -10.0 && p.x() <= state.FieldW) ? std::abs(p.y() - state.RoadY) : 1e9;
    const double toBranch = p.x() > state.JunctionX ? DistanceToSegment(BranchLine(state), p) : 1e9;
    if (std::min(toMain, toBranch) > Reach)
        return std::nullopt;
    measure::TDetectorPlace place;
    place.Road = toMain <= toBranch ? measure::TRoad::Main : measure::TRoad::Branch;
    place.At =
        std::clamp(static_cast<double>(point.x()), place.Road == measure::TRoad::Main ? 0.0 : 1.0 + state.JunctionX,
                   static_cast<double>(state.FieldW));
    return place;
}

std::optional<int> TDetectorMarks::DetectorAt(const TTrafficState& state, const measure::TTrafficRecord& record,
                                              QPoint point)
{
    std::optional<int> found;
    double best = Reach;
    for (const auto& detector : record.Detectors()) {
        const double distance = QLineF(RoadPoint(state, detector->Log.Place()), QPointF(point)).length();
        // On equal distances the later detector wins, which is also the one painted on top.
        if (distance <= best) {
            best = distance;
            found = detector->Id;
        }
    }
    return found;
}

void TDetectorMarks::PaintOverlay(QPainter& painter) const
{
    if (State == nullptr || Record == nullptr || (Record->Detectors().empty() && !KeyPlace))
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QLineF branch = BranchLine(*State);
    // normalVector and unitVector both keep the start point, so subtracting p1 leaves a bare
    // direction of length 1.
    const QPointF branchNormal = branch.normalVector().unitVector().p2() - branch.p1();
    if (KeyPlace) {
        // The place the keys choose: the mark's line, dashed, longer.
        const QPointF at = RoadPoint(*State, *KeyPlace);
        const QPointF across = KeyPlace->Road == measure::TRoad::Main ? QPointF(0.0, 1.0) : branchNormal;
        painter.setPen(QPen(MarkColour, 2.0, Qt::DashLine, Qt::FlatCap));
        painter.drawLine(at - 1.6 * HalfMark * across, at + 1.6 * HalfMark * across);
    }
    for (const auto& detector : Record->Detectors()) {
        const measure::TDetectorPlace& place = detector->Log.Place();
        const QPointF at = RoadPoint(*State, place);
        const QPointF across = place.Road == measure::TRoad::Main ? QPointF(0.0, 1.0) : branchNormal;
        painter.setPen(QPen(MarkColour, 3.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(at - HalfMark * across, at + HalfMark * across);
        // Caps along the road at both ends: an I-beam, a shape no car has.
        const QPointF along(across.y(), -across.x());
        for (const double end : {-HalfMark, HalfMark}) {
            const QPointF tip = at + end * across;
            painter.drawLine(tip - 3.0 * along, tip + 3.0 * along);
        }
        painter.setPen(MarkColour);
        painter.drawText(at + QPointF(3.0, -HalfMark - 2.0), QStringLiteral("D%1").arg(detector->Id));
    }
}

}  // namespace junction
