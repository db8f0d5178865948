#pragma once

#include <stdexcept>
#include <string>

namespace junction::video {

// A recording that cannot be made or cannot go on: no encoder for the
// format, a file that cannot be written, an encoder that fails. what() is one
// line that names the file, without a trailing full stop.
class EVideoError : public std::runtime_error {
public:
    explicit EVideoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace junction::video
