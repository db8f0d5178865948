#pragma once

#include "traffic/TrafficState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace junction {

// How a car's line is drawn: by its Kind, except that a car in slot 1 is the
// red car. A car keeps its slot and its Kind for life, so a line keeps its role.
enum class TTrackRole : std::uint8_t { Through, Turning, Red };

// One car's line in space and time: its Pos after every tick it was on the
// road, one value per tick from FirstTick on.
struct TCarTrack {
    std::int32_t Number = 0;
    TTrackRole Role = TTrackRole::Through;
    std::uint64_t FirstTick = 0;
    std::vector<float> Pos;  // Pos[k] after tick FirstTick + k; never empty

    std::uint64_t LastTick() const { return FirstTick + Pos.size() - 1; }
};

// Follows the cars from tick to tick and cuts their lines. A car's line
// starts on the first tick it is seen (the tick it entered, at Pos 0) and
// ends on the last tick it is seen on the road. A tick number that does not
// follow the last one ends every line, so a line never bridges a gap.
class TCarTracks {
public:
    // Records the occupied slots of state after tick. Ended lines are
    // appended to Ended() in the order they end (by slot within a tick).
    void AddTick(std::uint64_t tick, const TTrafficState& state);

    bool HasTicks() const { return Seen; }
    std::uint64_t LastTick() const { return Last; }

    // Lines that have ended; the owner may take or drop them.
    std::vector<TCarTrack>& Ended() { return EndedTracks; }
    const std::vector<TCarTrack>& Ended() const { return EndedTracks; }

    // The line of the car now in slot (1..CarSlots), if any.
    const std::optional<TCarTrack>& Open(int slot) const { return OpenTracks[static_cast<std::size_t>(slot)]; }
    std::optional<TCarTrack>& Open(int slot) { return OpenTracks[static_cast<std::size_t>(slot)]; }

    static TTrackRole RoleOf(int slot, std::int32_t kind)
    {
        if (slot == 1)
            return TTrackRole::Red;
        return kind == KindTurning ? TTrackRole::Turning : TTrackRole::Through;
    }

    // Pos as a line keeps it: a float, held within +-1e7 (a Pos that is not
    // a number is held at -1e7) so that a line stays paintable.
    static float StoredPos(double pos);

private:
    void End(std::size_t slot);

    std::array<std::optional<TCarTrack>, CarSlots + 1> OpenTracks{};
    std::vector<TCarTrack> EndedTracks;
    std::uint64_t Last = 0;
    bool Seen = false;
};

}  // namespace junction
