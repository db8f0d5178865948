#pragma once

#include <chrono>
#include <cstddef>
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

// Runs run(i, slot) for the indices i in [0, count) on up to jobs threads
// and hands each result, in the order of i, to consume(i, slot) on the
// calling thread as soon as it and all before it are done: a reorder buffer
// of window slots (slot = i % window), so that a worker never runs further
// than window indices ahead of the last one consumed and the memory of the
// results stays that of window of them, however many there are. run stores
// its result in its slot and shares nothing else mutable; consume takes it
// from there. stop() (may be empty) is asked before each index is handed out
// and while waiting; once it says yes, or once a run or consume throws, no
// further index is handed out, the running ones end, and the ones done are
// still consumed in order (skipping those never run), then the first
// exception is rethrown. Returns how many were consumed. progress(done) as
// RunPool calls it.
std::uint64_t OrderedRunPool(std::uint64_t count, unsigned jobs, std::size_t window,
                             const std::function<void(std::uint64_t i, std::size_t slot)>& run,
                             const std::function<void(std::uint64_t i, std::size_t slot)>& consume,
                             const std::function<bool()>& stop = {},
                             const std::function<void(std::uint64_t done)>& progress = {},
                             std::chrono::milliseconds interval = std::chrono::milliseconds(200));

}  // namespace junction::experiment
