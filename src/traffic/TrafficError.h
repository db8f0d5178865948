#pragma once

#include <stdexcept>
#include <string>

namespace junction {

// A failure that ends the running tick. what() is the message that the error
// box shows, before the box adds its closing full stop.
class ETrafficError : public std::runtime_error {
public:
    explicit ETrafficError(const std::string& message) : std::runtime_error(message) {}
};

// The messages of the model's failures.
inline constexpr const char* OverflowMessage = "Floating point overflow";
inline constexpr const char* ZeroDivideMessage = "Floating point division by zero";
inline constexpr const char* InvalidOpMessage = "Invalid floating point operation";

}  // namespace junction
