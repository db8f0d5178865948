#pragma once

#include "sim/runner/MemoryBudget.h"

#include <optional>

namespace junction::sim {

// The program's room on Windows, each taken into room where it is smaller
// (MemoryBudgetWindows.cpp): the memory limit of the job object the process
// runs in, for the process or the whole job, less what the process has
// committed (its process memory counters); and the system's available
// physical memory and page file.
void ConsiderWindowsJob(std::optional<TMemoryRoom>& room);
void ConsiderWindowsSystem(std::optional<TMemoryRoom>& room);

}  // namespace junction::sim
