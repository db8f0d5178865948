#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace junction::video {

// A recording that cannot be made or cannot go on: no encoder for the
// format, a file that cannot be written, an encoder that fails. what() is
// one line, "cannot ACTION FILE: REASON", without a trailing full stop.
class EVideoError : public std::runtime_error {
public:
    // action: "record" or "write".
    EVideoError(std::string_view action, const std::string& file, const std::string& reason)
        : std::runtime_error("cannot " + std::string(action) + " " + file + ": " + reason), Why(reason)
    {
    }

    // What went wrong, without the file: the part after "FILE: ".
    const std::string& Reason() const { return Why; }

private:
    std::string Why;
};

}  // namespace junction::video
