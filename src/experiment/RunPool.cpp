#include "RunPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace junction::experiment {

unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

void RunPool(std::uint64_t count, unsigned jobs, const std::function<void(std::uint64_t)>& run,
             const std::function<void(std::uint64_t done)>& progress, std::chrono::milliseconds interval)
{
    if (count == 0) {
        if (progress)
            progress(0);
        return;
    }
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
        pool.emplace_back(worker);

    {
        std::unique_lock lock(mutex);
        auto lastShown = std::chrono::steady_clock::now() - interval;
        std::uint64_t shown = 0;
        while (running > 0) {
            changed.wait_for(lock, interval);
            const auto now = std::chrono::steady_clock::now();
            if (progress && done != shown && now - lastShown >= interval) {
                shown = done;
                lastShown = now;
                lock.unlock();
                progress(shown);
                lock.lock();
            }
        }
    }
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    if (progress)
        progress(done);
}

}  // namespace junction::experiment
