#pragma once

#include "traffic/TrafficState.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace junction {

// The bits of a value as another type of the same size (std::bit_cast,
// which the browser build's library lacks).
template <typename TTo, typename TFrom>
TTo SameBits(const TFrom& value)
{
    static_assert(sizeof(TTo) == sizeof(TFrom));
    TTo to;
    std::memcpy(&to, &value, sizeof to);
    return to;
}

// A saved state that cannot be read back: cut short, of another format, or
// holding a value that no run has. what() says which, in a sentence.
class EStateError : public std::runtime_error {
public:
    explicit EStateError(const std::string& message) : std::runtime_error(message) {}
};

// Where a part of a run stands (a detector's log, an intervention plan, the
// traffic), as bytes that read back to the very same values: integers and
// the bits of doubles, little-endian on every platform. Each saved part
// starts with its four-letter tag and its format's number, so that a reader
// refuses another part, or the same part saved by a build of another
// format, instead of misreading it.
class TStateWriter {
public:
    TStateWriter(std::string_view tag, std::uint32_t format)
    {
        Out.append(tag.substr(0, 4));
        U32(format);
    }

    void U8(std::uint8_t value) { Out.push_back(static_cast<char>(value)); }
    void Bool(bool value) { U8(value ? 1 : 0); }
    void U16(std::uint16_t value) { Put(value); }
    void U32(std::uint32_t value) { Put(value); }
    void U64(std::uint64_t value) { Put(value); }
    void I32(std::int32_t value) { Put(static_cast<std::uint32_t>(value)); }
    void F64(double value) { Put(SameBits<std::uint64_t>(value)); }
    void Text(std::string_view text)
    {
        U64(text.size());
        Out.append(text);
    }
    // A count, then the values: integers or doubles.
    template <typename T>
    void Values(const std::vector<T>& values)
    {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        U64(values.size());
        if constexpr (std::endian::native == std::endian::little) {
            if (!values.empty())
                Out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        } else {
            for (const T& value : values)
                Put(value);
        }
    }

    const std::string& Bytes() const { return Out; }
    std::string Take() { return std::move(Out); }

private:
    template <typename T>
    void Put(T value)
    {
        using TUnsigned = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, std::int64_t, T>>;
        TUnsigned bits;
        if constexpr (std::is_floating_point_v<T>)
            bits = SameBits<TUnsigned>(static_cast<double>(value));
        else
            bits = static_cast<TUnsigned>(value);
        for (std::size_t i = 0; i < sizeof bits; ++i)
            Out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }

    std::string Out;
};

// Reads what a TStateWriter of the same tag wrote. what names the part in
// the messages ("detector log"). Every read past the end, and a tag or
// format that is not the one asked for, raises EStateError.
class TStateReader {
public:
    TStateReader(std::string_view bytes, std::string_view tag, std::uint32_t format, std::string_view what)
        : In(bytes), What(what)
    {
        if (In.size() < 4 || In.substr(0, 4) != tag.substr(0, 4))
            throw EStateError("not a saved " + What);
        At = 4;
        const std::uint32_t saved = U32();
        if (saved != format)
            throw EStateError("a " + What + " saved in format " + std::to_string(saved) + "; this version reads format "
                              + std::to_string(format));
    }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
    bool Bool()
    {
        const std::uint8_t value = U8();
        Check(value <= 1);
        return value == 1;
    }
    std::uint16_t U16() { return Get<std::uint16_t>(); }
    std::uint32_t U32() { return Get<std::uint32_t>(); }
    std::uint64_t U64() { return Get<std::uint64_t>(); }
    std::int32_t I32() { return static_cast<std::int32_t>(Get<std::uint32_t>()); }
    double F64() { return SameBits<double>(Get<std::uint64_t>()); }
    std::string Text()
    {
        const std::size_t size = Count(1);
        return std::string(Take(size));
    }
    // What Text wrote, in place: a part saved on its own.
    std::string_view Part()
    {
        const std::size_t size = Count(1);
        return Take(size);
    }
    template <typename T>
    std::vector<T> Values()
    {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        const std::size_t count = Count(sizeof(T));
        std::vector<T> values(count);
        if constexpr (std::endian::native == std::endian::little) {
            if (count > 0)
                std::memcpy(values.data(), Take(count * sizeof(T)).data(), count * sizeof(T));
        } else {
            for (T& value : values)
                value = Get<T>();
        }
        return values;
    }
    // A count of items of at least itemBytes bytes each, refused when the
    // bytes left cannot hold them (so that a bad count allocates nothing).
    std::size_t Count(std::size_t itemBytes)
    {
        const std::uint64_t count = U64();
        if (itemBytes > 0 && count > (In.size() - At) / itemBytes)
            throw EStateError("the saved " + What + " is cut short");
        return static_cast<std::size_t>(count);
    }
    // Refuses a value that no run has.
    void Check(bool holds) const
    {
        if (!holds)
            throw EStateError("the saved " + What + " holds a value that no run has");
    }
    // Refuses bytes left over.
    void End() const
    {
        if (At != In.size())
            throw EStateError("the saved " + What + " has " + std::to_string(In.size() - At)
                              + (In.size() - At == 1 ? " byte" : " bytes") + " too many");
    }

private:
    std::string_view Take(std::size_t bytes)
    {
        if (bytes > In.size() - At)
            throw EStateError("the saved " + What + " is cut short");
        const std::string_view taken = In.substr(At, bytes);
        At += bytes;
        return taken;
    }
    template <typename T>
    T Get()
    {
        using TUnsigned = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, std::int64_t, T>>;
        const std::string_view bytes = Take(sizeof(TUnsigned));
        TUnsigned bits = 0;
        for (std::size_t i = 0; i < sizeof bits; ++i)
            bits |= static_cast<TUnsigned>(static_cast<std::uint8_t>(bytes[i])) << (8 * i);
        if constexpr (std::is_floating_point_v<T>)
            return SameBits<T>(bits);
        else
            return static_cast<T>(bits);
    }

    std::string_view In;
    std::size_t At = 0;
    std::string What;
};

// The traffic, field by field.
inline void SaveTraffic(TStateWriter& out, const TTrafficState& state)
{
    // Every field below has its place; a new field needs one too, and a new
    // format of the parts that save a state.
    static_assert(sizeof(TCar) == 40 && sizeof(TTrafficState) == 40 * (CarSlots + 1) + 72);
    for (const TCar& car : state.Cars) {
        out.I32(car.X);
        out.I32(car.Y);
        out.I32(car.Leader);
        out.F64(car.Speed);
        out.F64(car.Pos);
        out.I32(car.Kind);
        out.I32(car.Number);
    }
    for (const std::int32_t value : {state.FieldW, state.FieldH, state.JunctionX, state.RoadY})
        out.I32(value);
    out.F64(state.MinSpeed);
    out.F64(state.MaxSpeed);
    out.F64(state.TurnPercent);
    out.I32(state.MinInterval);
    out.I32(state.MinGroup);
    out.I32(state.CarCount);
    out.I32(state.GroupLeft);
    out.U16(state.ReadTick);
    out.U32(state.LastEntryTime);
    out.U32(state.TurnSeed);
}

inline TTrafficState ReadTraffic(TStateReader& in)
{
    TTrafficState state;
    for (TCar& car : state.Cars) {
        car.X = in.I32();
        car.Y = in.I32();
        car.Leader = in.I32();
        car.Speed = in.F64();
        car.Pos = in.F64();
        car.Kind = in.I32();
        car.Number = in.I32();
        in.Check(car.Kind == KindFree || car.Kind == KindThrough || car.Kind == KindTurning);
        in.Check(car.Leader >= -1 && car.Leader <= CarSlots);
    }
    state.FieldW = in.I32();
    state.FieldH = in.I32();
    state.JunctionX = in.I32();
    state.RoadY = in.I32();
    state.MinSpeed = in.F64();
    state.MaxSpeed = in.F64();
    state.TurnPercent = in.F64();
    state.MinInterval = in.I32();
    state.MinGroup = in.I32();
    state.CarCount = in.I32();
    state.GroupLeft = in.I32();
    state.ReadTick = in.U16();
    state.LastEntryTime = in.U32();
    state.TurnSeed = in.U32();
    return state;
}

}  // namespace junction
