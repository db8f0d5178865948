#pragma once

#include "measure/CarMoves.h"
#include "run/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace junction::measure {

enum class TRoad : std::uint8_t { Main, Branch };

// A loop detector across a road, At pixels along x from the entry (a car's
// Pos). On the main road it counts through cars, and turning cars while
// At <= JunctionX; on the branch road (At > JunctionX) it counts turning cars.
struct TDetectorPlace {
    TRoad Road = TRoad::Main;
    double At = 0.0;

    bool operator==(const TDetectorPlace&) const = default;
};

// "main:D" or "branch:D", D a decimal number ("120", "262.5", "-4", "1e2").
// Returns nothing for any other text.
std::optional<TDetectorPlace> ParseDetectorPlace(std::string_view text);

// The place as ParseDetectorPlace reads it, D in the shortest form that reads
// back to the same double: "main:120", "branch:262.5".
std::string DetectorName(const TDetectorPlace& place);

// Why the place is not on the road of a field fieldW wide with the junction at
// junctionX, as one sentence; nothing when it is. A main-road detector lies
// from -10 (the left end, where cars that fall back leave) to fieldW, a
// branch-road one above junctionX up to fieldW. PlaceProblem gives the same
// as a message, for a face that words it in its reader's language.
std::optional<std::string> PlaceError(const TDetectorPlace& place, std::int32_t fieldW, std::int32_t junctionX);
std::optional<TMessage> PlaceProblem(const TDetectorPlace& place, std::int32_t fieldW, std::int32_t junctionX);

// Whether move passes the detector: the car's Pos goes from below At to At or
// beyond in this move, on the detector's road. Only forward passages count;
// a car that leaves in this move counts too.
bool Passes(const TDetectorPlace& place, const TCarMove& move, std::int32_t junctionX);

}  // namespace junction::measure
