#pragma once

#include <cstdint>
#include <cstring>
#if defined(__has_include)
#if __has_include(<bit>)
#include <bit>
#endif
#endif

namespace junction {

// The IEEE 754 bit pattern of a double: std::bit_cast where the C++ library
// has it, memcpy where it has not (the libc++ of Debian's emscripten), with
// the same result.
inline std::uint64_t BitsOf(double value)
{
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<std::uint64_t>(value);
#else
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
#endif
}

}  // namespace junction
