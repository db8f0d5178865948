#include "experiment/RunPool.h"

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

// Runs of uneven length: each result comes out in order, none runs more
// than the window ahead of the last one consumed, and whatever the jobs the
// consumed sequence is the same.
TEST(OrderedRunPoolTest, ConsumesInOrderWithinTheWindow)
{
    for (unsigned jobs : {1u, 4u, 16u}) {
        constexpr std::uint64_t Count = 500;
        constexpr std::size_t Window = 8;
        std::vector<std::uint64_t> slots(Window);
        std::vector<std::uint64_t> consumed;
        std::atomic<std::uint64_t> lastConsumed{0};
        std::atomic<bool> ahead{false};
        const std::uint64_t done = OrderedRunPool(
            Count, jobs, Window,
            [&](std::uint64_t i, std::size_t slot) {
                if (i >= lastConsumed.load() + Window + 1)
                    ahead = true;
                if (i % 37 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                slots[slot] = i * i;
            },
            [&](std::uint64_t i, std::size_t slot) {
                EXPECT_EQ(slots[slot], i * i);
                consumed.push_back(i);
                lastConsumed = i;
            });
        EXPECT_EQ(done, Count);
        ASSERT_EQ(consumed.size(), Count);
        for (std::uint64_t i = 0; i < Count; ++i)
            ASSERT_EQ(consumed[i], i) << jobs << " jobs";
        EXPECT_FALSE(ahead) << jobs << " jobs: a run went past the window";
    }
}

// A stop hands out nothing more, and what was done is still consumed in
// order, the gap of a run that threw skipped; the exception comes back.
TEST(OrderedRunPoolTest, AfterAStopOrAFailureConsumesWhatIsDone)
{
    std::vector<std::uint64_t> consumed;
    std::atomic<std::uint64_t> started{0};
    const std::uint64_t done = OrderedRunPool(
        1000, 4, 16, [&](std::uint64_t, std::size_t) { started.fetch_add(1); },
        [&](std::uint64_t i, std::size_t) { consumed.push_back(i); }, [&] { return consumed.size() >= 10; });
    EXPECT_GE(done, 10u);
    EXPECT_LT(done, 1000u);
    EXPECT_EQ(done, started.load());
    for (std::size_t i = 0; i < consumed.size(); ++i)
        EXPECT_EQ(consumed[i], i);

    consumed.clear();
    EXPECT_THROW(OrderedRunPool(
                     100, 1, 16,
                     [&](std::uint64_t i, std::size_t) {
                         if (i == 5)
                             throw std::runtime_error("run 5");
                     },
                     [&](std::uint64_t i, std::size_t) { consumed.push_back(i); }),
                 std::runtime_error);
    EXPECT_EQ(consumed, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace junction::experiment
