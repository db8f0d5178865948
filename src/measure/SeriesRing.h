#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace junction::measure {

// One value per tick for the last Capacity() ticks, and the oldest tick falls
// out when the ring is full. The ring is allocated in chunks of ChunkValues
// values as ticks first reach them, so that a young run holds only what it
// has kept; once every chunk is there, adding a tick never allocates.
// Ticks are consecutive; DropAfter() takes the newest ones back, for a run
// that goes on again from an earlier tick.
template <typename T>
class TSeriesRing {
public:
    static constexpr std::size_t DefaultChunkValues = 1024;

    explicit TSeriesRing(std::size_t capacity, std::size_t chunkValues = DefaultChunkValues)
        : Count(std::max<std::size_t>(1, capacity)), Chunk(std::clamp<std::size_t>(chunkValues, 1, Count)),
          Chunks((Count + Chunk - 1) / Chunk)
    {
    }
    TSeriesRing(const TSeriesRing& other)
        : Count(other.Count), Chunk(other.Chunk), Chunks(other.Chunks.size()), Next(other.Next), Size(other.Size)
    {
        for (std::size_t k = 0; k < Chunks.size(); ++k) {
            if (!other.Chunks[k])
                continue;
            Chunks[k] = std::make_unique<T[]>(ChunkSize(k));
            std::copy_n(other.Chunks[k].get(), ChunkSize(k), Chunks[k].get());
        }
    }
    TSeriesRing& operator=(const TSeriesRing& other)
    {
        if (this != &other)
            *this = TSeriesRing(other);
        return *this;
    }
    TSeriesRing(TSeriesRing&&) noexcept = default;
    TSeriesRing& operator=(TSeriesRing&&) noexcept = default;
    ~TSeriesRing() = default;

    // Starts again with tick as the first tick to come; holds nothing. The
    // chunks stay allocated.
    void Restart(std::uint64_t tick)
    {
        Next = tick;
        Size = 0;
    }
    // The value of the tick after the newest (the first after Restart).
    // Allocates the value's chunk the first time the ring reaches it.
    void Push(const T& value)
    {
        const auto index = static_cast<std::size_t>(Next % Count);
        const std::size_t k = index / Chunk;
        if (!Chunks[k])
            Chunks[k] = std::make_unique<T[]>(ChunkSize(k));
        Chunks[k][index % Chunk] = value;
        ++Next;
        if (Size < Count)
            ++Size;
    }
    // Forgets every tick after tick.
    void DropAfter(std::uint64_t tick)
    {
        while (Size > 0 && Next - 1 > tick) {
            --Next;
            --Size;
        }
    }

    std::size_t Capacity() const { return Count; }
    bool Empty() const { return Size == 0; }
    // The oldest and the newest tick held; only while not Empty().
    std::uint64_t FirstTick() const { return Next - Size; }
    std::uint64_t LastTick() const { return Next - 1; }
    bool Holds(std::uint64_t tick) const { return Size > 0 && tick >= FirstTick() && tick <= LastTick(); }
    // The value of a tick that Holds().
    const T& At(std::uint64_t tick) const
    {
        const auto index = static_cast<std::size_t>(tick % Count);
        return Chunks[index / Chunk][index % Chunk];
    }
    // The values that the chunks allocated so far hold room for.
    std::size_t AllocatedValues() const
    {
        std::size_t values = 0;
        for (std::size_t k = 0; k < Chunks.size(); ++k)
            values += Chunks[k] ? ChunkSize(k) : 0;
        return values;
    }

private:
    // The values of chunk k: the last chunk holds what is left of Count.
    std::size_t ChunkSize(std::size_t k) const { return std::min(Chunk, Count - k * Chunk); }

    std::size_t Count;  // the capacity
    std::size_t Chunk;
    // Chunk k holds the values of the indices k * Chunk ..; null until the
    // ring first reaches it.
    std::vector<std::unique_ptr<T[]>> Chunks;
    std::uint64_t Next = 0;  // the tick that Push stores next
    std::size_t Size = 0;
};

}  // namespace junction::measure
