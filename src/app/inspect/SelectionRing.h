#pragma once

#include "app/form/ImageOverlay.h"
#include "traffic/TrafficState.h"

#include <QRect>

#include <cstdint>

namespace junction {

// The ring around the selected car, over the frame: an orange circle of
// radius 9 about the car's drawn centre while the car is on the road in the
// state shown.
class TSelectionRing final : public TImageOverlay {
public:
    // state: the state the frame shows; null for none.
    void Set(const TTrafficState* state, int slot, std::int32_t number);
    void PaintOverlay(QPainter& painter) const override;
    // The frame's pixels the ring covers; empty when it is not drawn.
    QRect Area() const;

private:
    const TTrafficState* State = nullptr;
    int Slot = 0;
    std::int32_t Number = 0;
};

}  // namespace junction
