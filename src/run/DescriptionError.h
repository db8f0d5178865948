#pragma once

#include "run/Message.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace junction {

// message with its control characters written out ("\n", "\t", "\r", "\e",
// "\xNN"), so that a text from a file, a line break or an escape sequence
// included, stays on the one line it is quoted in and never reaches a
// terminal as a control.
inline std::string OneLine(const std::string& message)
{
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
            continue;
        }
        switch (c) {
        case '\n': line += "\\n"; break;
        case '\t': line += "\\t"; break;
        case '\r': line += "\\r"; break;
        case '\x1b': line += "\\e"; break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        }
        }
    }
    return line;
}

// A run or a study that cannot be made as described: a bad scenario file,
// sweep, seed list, shard or runs file. what() is one line naming the file
// or option, the key or value, and what is wrong; control characters in it
// are written out (see OneLine). Made from a message of the engine's kinds
// (run/Message.h), it keeps the message, for a face that words it in its
// reader's language; what() is the message in English.
class EDescriptionError : public std::runtime_error {
public:
    explicit EDescriptionError(const std::string& message) : std::runtime_error(OneLine(message)) {}
    explicit EDescriptionError(TMessage message)
        : std::runtime_error(OneLine(MessageText(message))), Kept(std::make_shared<const TMessage>(std::move(message)))
    {
    }

    // The message the error was made from; null for one made from a text.
    // Its texts are as they were given, control characters included.
    const TMessage* Message() const { return Kept.get(); }

private:
    std::shared_ptr<const TMessage> Kept;  // shared: an exception is copied
};

}  // namespace junction
