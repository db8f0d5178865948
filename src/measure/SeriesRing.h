#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace junction::measure {

// One value per tick for the last Capacity() ticks, allocated once: adding a
// tick never allocates, and the oldest tick falls out when the ring is full.
// Ticks are consecutive; DropAfter() takes the newest ones back, for a run
// that goes on again from an earlier tick.
template <typename T>
class TSeriesRing {
public:
    explicit TSeriesRing(std::size_t capacity) : Values(capacity > 0 ? capacity : 1) {}

    // Starts again with tick as the first tick to come; holds nothing.
    void Restart(std::uint64_t tick)
    {
        Next = tick;
        Size = 0;
    }
    // The value of the tick after the newest (the first after Restart).
    void Push(const T& value)
    {
        Values[static_cast<std::size_t>(Next % Values.size())] = value;
        ++Next;
        if (Size < Values.size())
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

    std::size_t Capacity() const { return Values.size(); }
    bool Empty() const { return Size == 0; }
    // The oldest and the newest tick held; only while not Empty().
    std::uint64_t FirstTick() const { return Next - Size; }
    std::uint64_t LastTick() const { return Next - 1; }
    bool Holds(std::uint64_t tick) const { return Size > 0 && tick >= FirstTick() && tick <= LastTick(); }
    // The value of a tick that Holds().
    const T& At(std::uint64_t tick) const { return Values[static_cast<std::size_t>(tick % Values.size())]; }

private:
    std::vector<T> Values;
    std::uint64_t Next = 0;  // the tick that Push stores next
    std::size_t Size = 0;
};

}  // namespace junction::measure
