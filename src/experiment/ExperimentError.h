#pragma once

#include <stdexcept>
#include <string>

namespace junction::experiment {

// An experiment that cannot be run as described: a bad scenario file, sweep,
// seed list, shard or runs file. what() is one line naming the file or option,
// the key or value, and what is wrong.
class EExperimentError : public std::runtime_error {
public:
    explicit EExperimentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace junction::experiment
