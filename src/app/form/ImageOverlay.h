#pragma once

class QPainter;

namespace junction {

// Something drawn over the drawing area's frame, never into it: the saved
// frame and the runner's frames stay the model's picture. TImage paints its
// overlays after the frame, in the order they were added, with a painter in
// frame coordinates (a pixel of the frame is a unit) that is clipped to the
// area being repainted. An overlay that changes asks TImage for a repaint of
// the area it covered and the area it covers now.
class TImageOverlay {
public:
    virtual ~TImageOverlay() = default;
    virtual void PaintOverlay(QPainter& painter) const = 0;
};

}  // namespace junction
