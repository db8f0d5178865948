#pragma once

#include <stdexcept>
#include <string>

namespace junction::modules {

// A loadable library of the program that cannot be loaded, or lacks its
// entry. what() is one line: "cannot load NAME: REASON".
class EModuleError : public std::runtime_error {
public:
    EModuleError(const std::string& name, const std::string& reason)
        : std::runtime_error("cannot load " + name + ": " + reason)
    {
    }
};

// The folder the program's loadable libraries are in: lib/junction (or, on
// a multiarch Linux system, lib/x86_64-linux-gnu/junction) beside the folder
// of the running program (bin/), as installed and in the build tree alike.
std::string ModuleFolder();

// The address of symbol (an extern "C" function) in the program's loadable
// library name ("junction_charts"), which is loaded from ModuleFolder on the
// first call and stays loaded until the process ends. Thread-safe. Raises
// EModuleError.
void* ModuleSymbol(const std::string& name, const char* symbol);

// Whether the library name is loaded in this process, for tests and
// benchmarks of what a run loads.
bool ModuleLoaded(const std::string& name);

}  // namespace junction::modules
