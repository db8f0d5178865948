#include "RunPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace junction::experiment {
namespace {

TEST(RunPoolTest, RunsEveryIndexOnceOnAsManyThreadsAsAsked)
{
    for (unsigned jobs : {1u, 3u, 8u, 100u}) {
        constexpr std::uint64_t Count = 64;
        std::vector<std::atomic<int>> calls(Count);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        std::vector<std::uint64_t> progress;
        RunPool(
            Count, jobs,
            [&](std::uint64_t i) {
                calls[i].fetch_add(1);
                // Long enough for every thread of the pool to take some runs.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            },
            [&](std::uint64_t done) { progress.push_back(done); }, std::chrono::milliseconds(0));
        for (std::uint64_t i = 0; i < Count; ++i)
            EXPECT_EQ(calls[i].load(), 1) << "index " << i << " with " << jobs << " jobs";
        EXPECT_LE(threads.size(), std::min<std::size_t>(jobs, Count));
        EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
        if (jobs >= 3) {
            EXPECT_GT(threads.size(), 1u);
        }
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), Count);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    }
}

TEST(RunPoolTest, AFailingRunStopsThePoolAndIsRethrown)
{
    // On one job the runs after the failing one never start. On four, the
    // runs other than the failing one take a millisecond each, so that the
    // others could not get through all of them in the moment between the
    // failure and the pool's stop, however the threads are scheduled.
    for (const unsigned jobs : {1u, 4u}) {
        SCOPED_TRACE(jobs);
        std::atomic<std::uint64_t> started{0};
        EXPECT_THROW(RunPool(10000, jobs,
                             [&](std::uint64_t i) {
                                 started.fetch_add(1);
                                 if (i == 5)
                                     throw std::runtime_error("run 5 failed");
                                 if (jobs > 1)
                                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             }),
                     std::runtime_error);
        if (jobs == 1)
            EXPECT_EQ(started.load(), 6u);
        else
            EXPECT_LT(started.load(), 10000u);
    }
}

TEST(RunPoolTest, NoRunsIsDoneAtOnce)
{
    std::uint64_t last = 99;
    RunPool(
        0, 4, [](std::uint64_t) { FAIL(); }, [&](std::uint64_t done) { last = done; });
    EXPECT_EQ(last, 0u);
}

}  // namespace
}  // namespace junction::experiment
