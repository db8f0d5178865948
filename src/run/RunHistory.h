#pragma once

#include "traffic/TrafficState.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace junction {

// A display box's text kept inline, so that a record needs no heap: up to
// Capacity bytes of UTF-8. Every text the model writes fits (a figure or a
// speed is at most some twenty bytes); a longer text, which only a user can
// type into a display box, is kept cut to Capacity bytes at a character
// boundary.
class TDisplayText {
public:
    static constexpr std::size_t Capacity = 127;

    void Assign(std::string_view text);
    std::string_view View() const { return {Bytes.data(), Size}; }

private:
    std::array<char, Capacity> Bytes{};
    std::uint8_t Size = 0;
};

// The three display boxes, in this order.
enum class TDisplay : std::size_t {
    CarNumber,    // Edit1, "car number"
    RedCarSpeed,  // Edit2, "red car speed"
    CarsPerHour,  // Edit9, "car per hour"
};
inline constexpr std::size_t DisplayCount = 3;

// What the window showed after one tick: the whole model state, the display
// boxes' texts, and how the tick went.
struct TTickRecord {
    TTrafficState State{};
    std::array<TDisplayText, DisplayCount> Displays{};
    // The millisecond clock's reading that stands for the tick: on the steady
    // clock the tick's own reading, on the system clock a reading taken as the
    // tick ended. Tick 0 holds the reading at show time.
    std::uint32_t ClockReading = 0;
    // The tick's step raised: the frame showed the roads without cars.
    bool Failed = false;
    // Every tick from 1 to this one ran on the steady clock, so that tick t
    // read the show-time reading plus 50 ms x t.
    bool SteadyFromStart = false;
    // Ticks completed (not failed) from show time to this one: the space-time
    // diagram's time.
    std::uint64_t CompletedTicks = 0;

    const TDisplayText& Display(TDisplay display) const { return Displays[static_cast<std::size_t>(display)]; }
    // Fills every field: the state, the display texts in TDisplay order, the
    // clock's reading, and how the run went up to the tick.
    void Keep(const TTrafficState& state, const std::array<std::string_view, DisplayCount>& displays,
              std::uint32_t reading, bool failed, bool steadyFromStart, std::uint64_t completed);
};

// The history of a run: the records of the last Capacity() ticks, tick 0
// being show time, in a ring. The ring is allocated in chunks of
// ChunkRecords() records as ticks first reach them, so that a young run holds
// only what it has kept (a window's first frame needs one chunk, not ten
// minutes); once every chunk is there, appending reuses the oldest record in
// place and allocates nothing. A copy holds the same records (a second run
// that goes on from the same past).
class TRunHistory {
public:
    // Twelve thousand ticks (ten minutes of the animation) back from the
    // newest, and the newest itself.
    static constexpr std::size_t DefaultCapacity = 12001;
    // 128 records of some 1.7 KB: a chunk of about 220 KB, 94 for the ten
    // minutes.
    static constexpr std::size_t DefaultChunkRecords = 128;

    explicit TRunHistory(std::size_t capacity = DefaultCapacity, std::size_t chunkRecords = DefaultChunkRecords);
    TRunHistory(const TRunHistory& other);
    TRunHistory& operator=(const TRunHistory& other);
    TRunHistory(TRunHistory&&) noexcept = default;
    TRunHistory& operator=(TRunHistory&&) noexcept = default;
    ~TRunHistory() = default;

    // Forgets every record; the next Append may start at any tick. The
    // chunks stay allocated.
    void Clear();
    // The record to fill for tick, which must be LastTick() + 1 unless the
    // history is empty. When the ring is full the oldest record gives way.
    // Allocates the record's chunk the first time the ring reaches it.
    TTickRecord& Append(std::uint64_t tick);
    // Forgets the records after tick (a new branch of the run goes on from it).
    void DiscardAfter(std::uint64_t tick);

    bool Empty() const { return Count == 0; }
    // The oldest and the newest tick kept; both 0 when empty.
    std::uint64_t FirstTick() const { return Count == 0 ? 0 : Last - (Count - 1); }
    std::uint64_t LastTick() const { return Last; }
    bool Holds(std::uint64_t tick) const { return Count > 0 && tick <= Last && tick >= FirstTick(); }
    // The record of tick; Holds(tick) must be true.
    const TTickRecord& At(std::uint64_t tick) const;

    std::size_t Capacity() const { return Size; }
    std::size_t ChunkRecords() const { return Chunk; }
    // The memory of the chunks allocated so far, in bytes.
    std::size_t MemoryBytes() const { return Allocated * sizeof(TTickRecord); }
    // The memory of the whole ring once every chunk is allocated, in bytes.
    std::size_t FullMemoryBytes() const { return Size * sizeof(TTickRecord); }

private:
    std::size_t IndexOf(std::uint64_t tick) const { return static_cast<std::size_t>(tick % Size); }
    TTickRecord& RecordAt(std::size_t index) const { return Chunks[index / Chunk][index % Chunk]; }
    // The records of chunk k: the last chunk holds what is left of Size.
    std::size_t ChunkSize(std::size_t k) const { return std::min(Chunk, Size - k * Chunk); }

    std::size_t Size;
    std::size_t Chunk;
    // Chunk k holds the records of the indices k * Chunk ..; null until the
    // ring first reaches it.
    std::vector<std::unique_ptr<TTickRecord[]>> Chunks;
    std::size_t Allocated = 0;  // records in the chunks allocated
    std::uint64_t Count = 0;    // records kept, at most Size
    std::uint64_t Last = 0;     // tick of the newest record
};

}  // namespace junction
