/*
 * Spreads numbered runs over worker threads while the calling thread waits, reports progress and,
 * in the ordered pool, takes the results. The plain pool hands out indices with an atomic counter;
 * the ordered one hands them out under its mutex, because a worker must also wait until the slot
 * of its index is free. In both, a failure is kept as the first exception, stops the handing out
 * and is rethrown once the threads are joined. The workers refer to local variables of the call,
 * so the join must come before it returns.
 */
#include "experiment/RunPool.h"

#include "files/QuietThread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace junction::experiment {

// hardware_concurrency() may return 0 when the number is unknown.
unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

void RunPool(std::uint64_t count, unsigned jobs, const std::function<void(std::uint64_t)>& run,
             const std::function<void(std::uint64_t done)>& progress, std::chrono::milliseconds interval)
{
    if (count == 0) {
        if (progress)
            progress(0);
        return;
    }
    // The minimum is taken in 64 bits before the cast, so a huge count is not cut short; no more
    // threads start than there are indices.
    const auto threads = static_cast<unsigned>(std::min<std::uint64_t>(std::max(1u, jobs), count));

    std::atomic<std::uint64_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t done = 0;      // guarded by mutex
    unsigned running = threads;  // guarded by mutex
    std::exception_ptr failure;  // guarded by mutex

    const auto worker = [&] {
        while (true) {
            const std::uint64_t i = next.fetch_add(1);
            if (i >= count)
                break;
            try {
                run(i);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                // Pushes the counter to the end, so the other workers finish the run they are in
                // and then leave.
                next.store(count);
            }
            {
                const std::lock_guard lock(mutex);
                ++done;
            }
            changed.notify_one();
        }
        {
            const std::lock_guard lock(mutex);
            --running;
        }
        changed.notify_one();
    };

    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        pool.push_back(files::StartQuietThread(worker));

    {
        std::unique_lock lock(mutex);
        auto lastShown = std::chrono::steady_clock::now() - interval;
        std::uint64_t shown = 0;
        while (running > 0) {
            // No predicate is needed: the loop tests running again under the mutex after a
            // wake-up, a timeout or a spurious return.
            changed.wait_for(lock, interval);
            const auto now = std::chrono::steady_clock::now();
            if (progress && done != shown && now - lastShown >= interval) {
                shown = done;
                lastShown = now;
                // Lets workers record their results while progress runs.
                lock.unlock();
                progress(shown);
                lock.lock();
            }
        }
    }
    for (std::thread& thread : pool)
        thread.join();
    // After the joins no worker is left, so failure and done are read without the lock.
    if (failure)
        std::rethrow_exception(failure);
    if (progress)
        progress(done);
}

std::uint64_t OrderedRunPool(std::uint64_t count, unsigned jobs, std::size_t window,
                             const std::function<void(std::uint64_t, std::size_t)>& run,
                             const std::function<void(std::uint64_t, std::size_t)>& consume,
                             const std::function<bool()>& stop, const std::function<void(std::uint64_t)>& progress,
                             std::chrono::milliseconds interval)
{
    // 0 would make the remainders below a division by zero.
    window = std::max<std::size_t>(window, 1);
    const auto threads =
        static_cast<unsigned>(std::min<std::uint64_t>(std::max(1u, jobs), std::max<std::uint64_t>(count, 1)));

    std::mutex mutex;
    std::condition_variable workAvailable;  // a slot came free, or the pool stops
    std::condition_variable resultReady;    // a run ended
    std::uint64_t next = 0;                 // guarded by mutex: the next index to hand out
    std::uint64_t consumed = 0;             // guarded by mutex: indices below are consumed
    bool stopping = false;                  // guarded by mutex
    std::vector<char> ready(window, 0);     // guarded by mutex: slot holds a result
    unsigned running = threads;             // guarded by mutex
    std::exception_ptr failure;             // guarded by mutex

    const auto worker = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            // Keeps the indices in flight within one window. With window 4 and consumed 10,
            // indices up to 13 may start; they use slots 2, 3, 0 and 1, so none overwrites a
            // result not yet consumed.
            workAvailable.wait(lock, [&] { return stopping || next >= count || next < consumed + window; });
            if (stopping || next >= count)
                break;
            const std::uint64_t i = next++;
            lock.unlock();
            bool ok = true;
            try {
                run(i, static_cast<std::size_t>(i % window));
            } catch (...) {
                ok = false;
                lock.lock();
                if (!failure)
                    failure = std::current_exception();
                stopping = true;
                lock.unlock();
            }
            lock.lock();
            // A failed run leaves its slot unmarked, so consume is not called for it.
            if (ok)
                ready[static_cast<std::size_t>(i % window)] = 1;
            resultReady.notify_one();
            if (!ok)
                workAvailable.notify_all();
        }
        --running;
        resultReady.notify_one();
    };

    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        pool.push_back(files::StartQuietThread(worker));

    std::uint64_t done = 0;
    {
        std::unique_lock lock(mutex);
        auto lastShown = std::chrono::steady_clock::now() - interval;
        std::uint64_t shown = 0;
        // Consumes in order while the runs go on; after a stop, what is done.
        while (consumed < count) {
            const std::size_t slot = static_cast<std::size_t>(consumed % window);
            if (ready[slot]) {
                ready[slot] = 0;
                const std::uint64_t i = consumed;
                // The slot can be used without the lock, because consumed moves on only afterwards
                // and until then no worker gets an index that maps to it.
                lock.unlock();
                try {
                    consume(i, slot);
                } catch (...) {
                    lock.lock();
                    if (!failure)
                        failure = std::current_exception();
                    stopping = true;
                    workAvailable.notify_all();
                    // Leaves the loop with the lock held, as the code after it expects, and
                    // consume is not called again.
                    break;
                }
                ++done;
                lock.lock();
                ++consumed;
                workAvailable.notify_all();
                continue;
            }
            // Called with the mutex held, so workers cannot take or finish an index until stop
            // returns.
            if (!stopping && stop && stop()) {
                stopping = true;
                workAvailable.notify_all();
            }
            if (stopping) {
                if (running > 0) {
                    resultReady.wait_for(lock, interval);
                    continue;
                }
                // Every run has ended: skip the index that never ran, if any
                // index after it did.
                bool later = false;
                // next is at most window ahead of consumed, so the slots looked at are distinct.
                // If run 5 failed and run 6 is done, 5 is skipped without counting in done and 6
                // is consumed next.
                for (std::uint64_t j = consumed; j < next && !later; ++j)
                    later = ready[static_cast<std::size_t>(j % window)] != 0;
                if (!later)
                    break;
                ++consumed;
                continue;
            }
            // The timeout also bounds how long a change in stop goes unnoticed while no run ends.
            resultReady.wait_for(lock, interval);
            const auto now = std::chrono::steady_clock::now();
            if (progress && done != shown && now - lastShown >= interval) {
                shown = done;
                lastShown = now;
                lock.unlock();
                progress(shown);
                lock.lock();
            }
        }
        stopping = true;
        workAvailable.notify_all();
    }
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    if (progress)
        progress(done);
    return done;
}

}  // namespace junction::experiment
