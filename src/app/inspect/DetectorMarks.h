#pragma once

#include "app/form/ImageOverlay.h"
#include "measure/Detector.h"
#include "measure/TrafficRecord.h"
#include "traffic/TrafficState.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <optional>

namespace junction {

// The detectors over the frame: a short magenta mark across the road at each
// one, with its number beside it.
class TDetectorMarks final : public TImageOverlay {
public:
    // state: for the road geometry; record: the detectors. Either null for none.
    void Set(const TTrafficState* state, const measure::TTrafficRecord* record);
    void PaintOverlay(QPainter& painter) const override;
    // The place chosen with the keyboard for a detector, drawn dashed; none
    // while no place is being chosen.
    void SetKeyPlace(const std::optional<measure::TDetectorPlace>& place) { KeyPlace = place; }

    // Where on the drawn road a detector lies.
    static QPointF RoadPoint(const TTrafficState& state, const measure::TDetectorPlace& place);
    // The detector place at a point of the frame within 8 pixels of a road
    // (the nearer road where both are that close), at the point's x.
    static std::optional<measure::TDetectorPlace> PlaceAt(const TTrafficState& state, QPoint point);
    // The id of the detector whose mark is nearest point, within 8 pixels.
    static std::optional<int> DetectorAt(const TTrafficState& state, const measure::TTrafficRecord& record,
                                         QPoint point);

private:
    const TTrafficState* State = nullptr;
    const measure::TTrafficRecord* Record = nullptr;
    std::optional<measure::TDetectorPlace> KeyPlace;
};

}  // namespace junction
