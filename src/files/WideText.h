#pragma once

#include <string>

namespace junction::files {

// A UTF-8 text as UTF-16 and back, for the wide calls of the Win32 API.
// Bytes that are not UTF-8 become U+FFFD.
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace junction::files
