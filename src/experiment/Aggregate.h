#pragma once

#include "experiment/RunsTable.h"
#include "run/SettingTexts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace junction::experiment {

// One figure over the runs of a settings point that have it.
struct TStatistic {
    std::size_t Count = 0;  // runs with a value
    double Mean = 0.0;      // NaN when Count is 0
    double Sd = 0.0;        // sample standard deviation (n - 1); NaN when Count < 2
    double Low = 0.0;       // Mean -/+ t(0.975, n - 1) x Sd / sqrt(n); NaN when Count < 2
    double High = 0.0;
};

// The runs of one settings point.
struct TPointStatistics {
    std::uint64_t Point = 0;  // its index in grid order
    TSettingTexts Numbers;    // the settings as plain numbers
    TSettingTexts Settings;   // as typed
    std::size_t Runs = 0;
    std::vector<TStatistic> Figures;  // one per key
};

struct TAggregate {
    TRunsLayout Layout;                    // its keys: the figures'
    std::vector<TPointStatistics> Points;  // in grid order
};

// Groups runs into their settings points and takes each key's mean,
// standard deviation and 95% confidence bounds of the mean (Student's t)
// over the seeds, as the runs come: a point's figures are taken once all its
// seeds are in, and its runs are then forgotten, so that runs that come in
// grid order take the memory of one point.
//
// A point of up to ExactSeeds seeds keeps its runs' figures until it is done
// and takes them in grid order (the order of the seeds as the sweep lists
// them), in two passes, so the figures do not depend on the order the runs
// come in: the shards of a sweep, in any order, give the same figures, bit for
// bit, as the whole. A point of more seeds takes its figures as the runs come,
// in memory that does not grow with its seeds: the mean as the same sum of
// differences from the first value (the same bits when the runs come in grid
// order, as a sweep and a merge of its shards give them), the spread by
// Welford's running sum of squares about the running mean, which may differ
// from the two-pass sum in the last digit or two.
inline constexpr std::uint64_t ExactSeeds = 10000;

class TAggregator {
public:
    // A point's figures as they are done, in grid order.
    using TEmit = std::function<void(TPointStatistics&& point)>;
    // How many runs point holds (those of a shard at its ends); none: seeds.
    using TExpected = std::function<std::uint64_t(std::uint64_t point)>;

    // seeds: the seeds of every point (the sweep_seeds of the runs). With
    // emit, each point goes there as soon as it and every point before it
    // (from first on) are done, and is then forgotten, so that runs that come
    // in grid order take the memory of a point or two; without, Finish
    // returns them all. exactSeeds: see ExactSeeds.
    TAggregator(TRunsLayout layout, std::uint64_t seeds, TEmit emit = {}, TExpected expected = {},
                std::uint64_t first = 0, std::uint64_t exactSeeds = ExactSeeds);

    // Adds a run, which must not have been added before.
    void Add(const TRunRow& row);
    // The points whose runs are all in, and with partial also those that lack
    // some, that have not gone to emit.
    TAggregate Finish(bool partial = false);

    // The first run added of point, while the point is not done; null when
    // none is there.
    const TRunRow* FirstOf(std::uint64_t point) const;

private:
    // One key's figures of a point taken as they come.
    struct TRunning {
        std::size_t Count = 0;
        double Shift = 0.0;        // the first value
        double Differences = 0.0;  // the sum of value - Shift
        double Mean = 0.0;         // Welford's running mean of value - Shift
        double Squares = 0.0;      // Welford's sum of squares about it
    };
    struct TPending {
        TRunRow First;  // its figures left out
        std::size_t Count = 0;
        std::vector<double> Values;     // seeds x keys, NaN for none (exact)
        std::vector<TRunning> Running;  // per key (running)
    };
    TPointStatistics Statistics(std::uint64_t point, const TPending& pending) const;
    void Flush();

    TRunsLayout Layout;
    std::uint64_t Seeds;
    TEmit Emit;
    TExpected Expected;
    std::uint64_t NextPoint;
    bool Exact;
    std::unordered_map<std::uint64_t, TPending> Pending;
    std::map<std::uint64_t, TPointStatistics> Done;
};

// The aggregate of a table's runs, for tests and small tables.
TAggregate Aggregate(const TRunsTable& runs, std::uint64_t seeds, bool partial = false);

// The aggregate file, one row per point in grid order: "point", the five
// settings as numbers, each SETTING_text column of the runs, "runs", then for
// each key KEY_n (the runs that have the figure), KEY_mean, KEY_sd,
// KEY_ci95_low and KEY_ci95_high; each number in the shortest form that reads
// back to the same double, a figure that does not exist as an empty field.
// Lines end in "\n".
std::string AggregateCsv(const TAggregate& aggregate);
std::string AggregateCsvHeader(const TRunsLayout& layout);
std::string AggregateCsvLine(const TRunsLayout& layout, const TPointStatistics& point);

// The same as a tidy long table, one row per point and key: "point", the
// settings (and their texts) as above, "metric", "n", "mean", "sd",
// "ci95_low", "ci95_high".
std::string AggregateLongCsv(const TAggregate& aggregate);
std::string AggregateLongCsvHeader(const TRunsLayout& layout);
std::string AggregateLongCsvLines(const TRunsLayout& layout, const TPointStatistics& point);

// The 0.975 quantile of Student's t distribution with degrees (1 or more)
// degrees of freedom: 12.706... for 1, 1.959... for many.
double StudentT975(std::size_t degrees);

}  // namespace junction::experiment
