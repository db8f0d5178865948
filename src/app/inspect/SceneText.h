#pragma once

#include "app/form/ScreenLocale.h"
#include "measure/TrafficRecord.h"
#include "traffic/TrafficState.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace junction {

// A short text of the scene for a screen reader, the drawing area's
// accessible description: the time, the cars on the road, the queue before
// the junction, the red car's speed, the cars an intervention holds (held:
// bit slot - 1 each) and the selected car (slot and number as the
// inspection holds them; slot 0 for none). Numbers are rounded for reading
// and written in locale.
QString SceneText(const TTrafficState& state, const measure::TTrafficRecord& record, int slot, std::int32_t number,
                  std::uint32_t held = 0, const QLocale& locale = ScreenLocale());

}  // namespace junction
