/*
 * Stores tick records in a ring where a tick's slot is its number modulo the size, split into
 * chunks allocated on first use. The newest tick and the count alone decide which records are
 * held, so discarding or clearing only changes those two and leaves old contents in place until
 * they are overwritten.
 */
#include "run/RunHistory.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace junction {

void TDisplayText::Assign(std::string_view text)
{
    // If a two-byte character fills bytes 126 and 127 of a longer text, the cut at 127 steps back
    // to 126 and drops it whole.
    std::size_t size = std::min(text.size(), Capacity);
    // A cut text ends before the continuation bytes of a cut character.
    if (size < text.size())
        while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0u) == 0x80u)
            --size;
    std::memcpy(Bytes.data(), text.data(), size);
    Size = static_cast<std::uint8_t>(size);
}

void TTickRecord::Keep(const TTrafficState& state, const std::array<std::string_view, DisplayCount>& displays,
                       std::uint32_t reading, bool failed, bool steadyFromStart, std::uint64_t completed)
{
    State = state;
    for (std::size_t i = 0; i < DisplayCount; ++i)
        Displays[i].Assign(displays[i]);
    ClockReading = reading;
    Failed = failed;
    SteadyFromStart = steadyFromStart;
    CompletedTicks = completed;
}

// The chunk count rounds up: 12001 records in chunks of 128 give 94, the last holding 97.
TRunHistory::TRunHistory(std::size_t capacity, std::size_t chunkRecords)
    : Size(std::max<std::size_t>(1, capacity)), Chunk(std::clamp<std::size_t>(chunkRecords, 1, Size)),
      Chunks((Size + Chunk - 1) / Chunk)
{
}

TRunHistory::TRunHistory(const TRunHistory& other)
    : Size(other.Size), Chunk(other.Chunk), Chunks(other.Chunks.size()), Allocated(other.Allocated), Count(other.Count),
      Last(other.Last)
{
    for (std::size_t k = 0; k < Chunks.size(); ++k) {
        if (!other.Chunks[k])
            continue;
        Chunks[k] = std::make_unique<TTickRecord[]>(ChunkSize(k));
        std::copy_n(other.Chunks[k].get(), ChunkSize(k), Chunks[k].get());
    }
}

TRunHistory& TRunHistory::operator=(const TRunHistory& other)
{
    // The copy is built in full before it is moved in, so a failed allocation leaves this history
    // as it was.
    if (this != &other)
        *this = TRunHistory(other);
    return *this;
}

void TRunHistory::Clear()
{
    Count = 0;
    Last = 0;
}

TTickRecord& TRunHistory::Append(std::uint64_t tick)
{
    assert(Count == 0 || tick == Last + 1);
    // With the default sizes tick 300 falls in chunk 2, slot 44, and tick 12001 takes the slot of
    // tick 0.
    const std::size_t index = IndexOf(tick);
    const std::size_t k = index / Chunk;
    if (!Chunks[k]) {
        // Before anything changes, so that a failed allocation keeps the history.
        Chunks[k] = std::make_unique<TTickRecord[]>(ChunkSize(k));
        Allocated += ChunkSize(k);
    }
    Last = tick;
    // Once the count stays at Size, advancing Last alone moves FirstTick on and drops the oldest.
    if (Count < Size)
        ++Count;
    return Chunks[k][index % Chunk];
}

void TRunHistory::DiscardAfter(std::uint64_t tick)
{
    if (Count == 0 || tick >= Last)
        return;
    if (tick < FirstTick()) {
        Clear();
        return;
    }
    // Holding 5 to 10 and discarding after 7 leaves a count of 3, so the oldest is still 5.
    Count -= Last - tick;
    Last = tick;
}

const TTickRecord& TRunHistory::At(std::uint64_t tick) const
{
    // An unheld tick would map to another tick's slot or to an unallocated chunk.
    assert(Holds(tick));
    return RecordAt(IndexOf(tick));
}

}  // namespace junction
