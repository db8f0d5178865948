#pragma once

// Helpers shared by the runner's tests: an RFC 4180 reader, an in-memory run,
// a scratch directory and a way to run the built program.

#include "experiment/RunOptions.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace junction::sim::test {

using TCsvRow = std::vector<std::string>;

// Reads CSV as RFC 4180 has it: fields separated by commas, records ended by
// "\n", a field in double quotes may hold commas, line breaks and doubled
// double quotes. Raises std::runtime_error on a stray quote or a missing
// final line break.
std::vector<TCsvRow> ParseCsv(std::string_view text);

// The outputs of a run made in memory with the program's own writers.
struct TRunOutput {
    std::string Trace;
    std::string Displays;
    std::string Errors;  // what the error log wrote
};
TRunOutput RunInMemory(const experiment::TRunOptions& options);

// The options of a command line, raising as ParseOptions does.
experiment::TRunOptions Options(std::vector<std::string_view> args);

// A fresh directory, removed with everything in it when the object goes.
class TScratchDir {
public:
    TScratchDir();
    ~TScratchDir();
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;
    const std::filesystem::path& Path() const { return Dir; }
    // The names of the files in the directory, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path Dir;
};

// Runs the built junction-sim with args and collects its exit status and
// both output streams.
struct TProgramResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};
TProgramResult RunProgram(const std::vector<std::string>& args);

std::string ReadFile(const std::filesystem::path& path);

}  // namespace junction::sim::test
