#include "sim/runner/MemoryBudgetWindows.h"

#include <cstdint>

#include <windows.h>
#include <psapi.h>

namespace junction::sim {

namespace {

void Take(std::optional<TMemoryRoom>& room, std::uint64_t cap, std::uint64_t used, const char* limit)
{
    const std::uint64_t bytes = cap > used ? cap - used : 0;
    if (!room || bytes < room->Bytes)
        room = TMemoryRoom{bytes, limit};
}

}  // namespace

void ConsiderWindowsJob(std::optional<TMemoryRoom>& room)
{
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION job{};
    // nullptr: the job the process belongs to; fails when it is in none.
    if (!QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &job, sizeof job, nullptr))
        return;
    const DWORD flags = job.BasicLimitInformation.LimitFlags;
    if (flags & JOB_OBJECT_LIMIT_PROCESS_MEMORY) {
        PROCESS_MEMORY_COUNTERS_EX counters{};
        counters.cb = sizeof counters;
        std::uint64_t used = 0;
        if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                 sizeof counters))
            used = counters.PrivateUsage;
        Take(room, job.ProcessMemoryLimit, used, "the job's limit on the process's memory");
    }
    if (flags & JOB_OBJECT_LIMIT_JOB_MEMORY) {
        // The job's counters give its peak, which is at least what it uses now.
        Take(room, job.JobMemoryLimit, job.PeakJobMemoryUsed, "the job's memory limit");
    }
}

void ConsiderWindowsSystem(std::optional<TMemoryRoom>& room)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return;
    // The commit charge still free is the available memory and page file
    // together, as the available memory and free swap are on Linux.
    Take(room, status.ullAvailPageFile, 0, "the system's available memory and page file");
}

}  // namespace junction::sim
