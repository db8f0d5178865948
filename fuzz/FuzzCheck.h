#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace junction::fuzz {

// The text with every byte outside printable ASCII as \xNN, for reports.
inline std::string Printable(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown.append(escaped);
        }
    }
    return shown;
}

// Reports a broken property of a conversion and ends the run, so that
// libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(std::string_view property, std::string_view text, std::string_view detail = {})
{
    std::fprintf(stderr, "\n*** %.*s\n    text:   '%s'\n", static_cast<int>(property.size()), property.data(),
                 Printable(text).c_str());
    if (!detail.empty())
        std::fprintf(stderr, "    detail: %s\n", Printable(detail).c_str());
    std::abort();
}

}  // namespace junction::fuzz
