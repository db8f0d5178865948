#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace junction::sim {

// The whole program: parses args (without the program name), runs, writes
// the files and the summary, and returns the exit status. out and err stand
// for standard output and standard error.
int RunMain(const std::vector<std::string_view>& args, std::string_view version, std::FILE* out, std::FILE* err);

}  // namespace junction::sim
