#pragma once

#include <stdexcept>
#include <string>

namespace junction {

// A failure that ends the running tick. Message() is the message that the
// error box shows, before the box adds its closing full stop; it holds the
// typed text whole, a NUL character included, where what() would end there.
class ETrafficError : public std::runtime_error {
public:
    explicit ETrafficError(const std::string& message) : std::runtime_error(message), Text(message) {}
    const std::string& Message() const { return Text; }

private:
    std::string Text;
};

// The messages of the model's failures.
inline constexpr const char* OverflowMessage = "Floating point overflow";
inline constexpr const char* ZeroDivideMessage = "Floating point division by zero";
inline constexpr const char* InvalidOpMessage = "Invalid floating point operation";

}  // namespace junction
