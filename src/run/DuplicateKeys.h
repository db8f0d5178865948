#pragma once


#include <optional>
#include <string>
#include <string_view>

namespace junction {

// A key that an object of a JSON text holds twice.
struct TDuplicateKey {
    std::string Key;  // with the keys and indices that lead to it: "set[1].tick"
    int Line = 0;     // of the second one, 1..
    int FirstLine = 0;
};

// The first key, in text order, that repeats a key of the same object, in a
// text that is valid JSON (a JSON reader keeps one of them silently);
// nothing when every object's keys differ.
std::optional<TDuplicateKey> FindDuplicateKey(std::string_view json);

}  // namespace junction
