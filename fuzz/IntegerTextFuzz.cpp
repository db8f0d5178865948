// TextToInt32, the conversion of the "min interval" and "min group" boxes, on
// any text. Every outcome is checked against a reading of the grammar written
// here on its own and against the C library's conversion:
// - a text of the grammar whose value lies in -2^31 .. 2^31 - 1 gives that
//   value;
// - any other text raises exactly "'<text>' is not a valid integer value";
// - nothing else is ever thrown.

#include "FuzzCheck.h"
#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using junction::fuzz::Fail;

bool AllOf(std::string_view text, std::string_view alphabet)
{
    return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

// The value of a text of the grammar, or nullopt when the text is outside the
// grammar or its value outside the 32-bit signed range. The grammar: leading
// blanks, then either an optional sign and decimal digits, or one of the
// prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits; nothing after.
std::optional<std::int32_t> ExpectedValue(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(start);

    std::string_view hexDigits;
    bool hex = false;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix) && AllOf(rest.substr(prefix.size()), "0123456789abcdefABCDEF")) {
            hexDigits = rest.substr(prefix.size());
            hex = true;
            break;
        }
    }
    if (hex) {
        const std::size_t first = hexDigits.find_first_not_of('0');
        const std::string_view significant = first == std::string_view::npos ? "0" : hexDigits.substr(first);
        if (significant.size() > 8)
            return std::nullopt;
        const unsigned long value = std::strtoul(std::string(significant).c_str(), nullptr, 16);
        if (value > 0x7fffffffUL)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (!AllOf(rest, "0123456789"))
        return std::nullopt;
    const std::size_t first = rest.find_first_not_of('0');
    const std::string_view significant = first == std::string_view::npos ? "0" : rest.substr(first);
    if (significant.size() > 10)
        return std::nullopt;
    long long value = std::strtoll(std::string(significant).c_str(), nullptr, 10);
    if (negative)
        value = -value;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<std::int32_t> result;
    std::string message;
    try {
        result = junction::TextToInt32(text);
    } catch (const junction::ETrafficError& error) {
        message = error.Message();
    }

    const std::optional<std::int32_t> expected = ExpectedValue(text);
    if (expected) {
        if (!result)
            Fail("a valid integer text is refused", text, message);
        if (*result != *expected)
            Fail("wrong value", text, std::to_string(*result) + " instead of " + std::to_string(*expected));
        return 0;
    }
    if (result)
        Fail("an invalid integer text is accepted", text, std::to_string(*result));
    if (message != "'" + std::string(text) + "' is not a valid integer value")
        Fail("a refused text gives the wrong message", text, message);
    return 0;
}
