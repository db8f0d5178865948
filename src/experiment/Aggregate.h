#pragma once

#include "RunsTable.h"
#include "SettingTexts.h"

#include <cstddef>
#include <string>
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
    TSettingTexts Settings;
    std::size_t Runs = 0;
    std::vector<TStatistic> Figures;  // one per numeric key
};

struct TAggregate {
    std::vector<std::string> Keys;         // the numeric keys: those of the runs table holding no text
    std::vector<TPointStatistics> Points;  // in the order the runs first show each point
};

// Groups the runs by their five texts and takes each numeric key's mean,
// standard deviation and 95% confidence bounds of the mean (Student's t)
// over the seeds. Within a point the runs are taken in order of their seed,
// so the figures do not depend on the order of the rows: the shards of a
// sweep give the same figures, bit for bit, as the whole. Raises
// EExperimentError when one point has one seed twice (a shard given twice).
TAggregate Aggregate(const TRunsTable& runs);

// The aggregate file: the five settings columns, "runs", then for each
// numeric key KEY_mean, KEY_sd, KEY_ci95_low and KEY_ci95_high; each number
// in the shortest form that reads back to the same double, a figure that does
// not exist as an empty field. Lines end in "\n".
std::string AggregateCsv(const TAggregate& aggregate);

// The 0.975 quantile of Student's t distribution with degrees (1 or more)
// degrees of freedom: 12.706... for 1, 1.959... for many.
double StudentT975(std::size_t degrees);

}  // namespace junction::experiment
