#include "measure/DetectorKeyStem.h"

#include <charconv>

namespace junction::measure {

std::string DetectorKeyStem(const measure::TDetectorPlace& place)
{
    // -0 is the place of 0.
    const double at = place.At == 0.0 ? 0.0 : place.At;
    // Fixed notation holds every digit of a double: at most 309 before the
    // point, and some 330 after it for the smallest.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, at, std::chars_format::fixed);
    std::string stem = std::string(DetectorKeyPrefix) + std::string(DetectorRoadKey(place.Road)) + '_';
    for (const char* c = buffer; ec == std::errc() && c != end; ++c) {
        if (*c == '-')
            stem += DetectorKeyMinus;
        else if (*c == '.')
            stem += 'p';
        else
            stem += *c;
    }
    return stem;
}

}  // namespace junction::measure
