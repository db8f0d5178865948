/*
 * Makes text printable by replacing control characters with visible escapes, and prints messages
 * in that form. Printable works byte by byte and copies the rest as it is, so other UTF-8 text
 * stays readable.
 */
#include "sim/options/MessageText.h"

#include <cstdio>

namespace junction::sim {

namespace {

std::string Hex(const char* prefix, unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%02X", prefix, value);
    return buffer;
}

}  // namespace

std::string Printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and pass for control
        // characters.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case 0x1B: out += "\\e"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            out += Hex("\\x", c);
            continue;
        }
        // U+0080 .. U+009F are C2 80 .. C2 9F in UTF-8.
        if (c == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                out += Hex("\\u00", next);
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

void Message(std::FILE* err, std::string_view text)
{
    // Escaping first keeps the message on one line even when text holds a newline.
    const std::string line = Printable(text);
    std::fprintf(err, "junction-sim: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace junction::sim
