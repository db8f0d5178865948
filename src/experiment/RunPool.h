#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace junction::experiment {

// The number of jobs when none is asked for: the processor's hardware
// threads, at least 1.
unsigned DefaultJobs();

// Runs run(i) once for every i in [0, count) on up to jobs threads of their
// own, each taking the next index when it is done with one, and returns when
// all are done. run must share nothing mutable between calls but the place
// where it stores its own result. The calling thread waits and calls
// progress(done) after each completed run, at most every interval (and once
// more at the end); progress may be empty. The first exception a run throws
// stops the handing out of further indices and is rethrown here once the
// running ones have ended.
void RunPool(std::uint64_t count, unsigned jobs, const std::function<void(std::uint64_t)>& run,
             const std::function<void(std::uint64_t done)>& progress = {},
             std::chrono::milliseconds interval = std::chrono::milliseconds(200));

}  // namespace junction::experiment
