/*
 * Turns the rows of a sweep, one per run, into statistics per settings point and writes them as
 * CSV, wide or long. Add sorts each row into its point by run number; the row that completes a
 * point has Statistics take its figures, which wait in Done until Flush can hand them on in grid
 * order. Finish clears out what is left, so it comes after the last Add. The header and line
 * functions build their columns separately and have to keep the same order.
 */
#include "experiment/Aggregate.h"

#include "experiment/Csv.h"
#include "experiment/ExperimentError.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace junction::experiment {

namespace {

// Marks a figure that does not exist: an absent value in TPending::Values, and a statistic with
// too few runs behind it. NumberText turns it into an empty field.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double NumberOf(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// to_chars without a precision gives the shortest text that reads back to the same double, at most
// 24 characters, so 32 are enough. It writes no terminating zero; the string ends at the pointer
// it returns.
std::string NumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The mean -/+ the half width of its 95% confidence interval.
void Bounds(TStatistic& s)
{
    // Needs a Count of 2 or more, since Count - 1 is the degrees of freedom. For the values 1, 2
    // and 3 the mean is 2, Sd is 1 and t for 2 degrees is 4.303, so half is 4.303 / 1.732 = 2.484
    // and the bounds are -0.484 and 4.484.
    const double half = StudentT975(s.Count - 1) * s.Sd / std::sqrt(static_cast<double>(s.Count));
    s.Low = s.Mean - half;
    s.High = s.Mean + half;
}

// Expects the absent values to be left out already, as one NaN would spread to the mean and
// everything after it. No value leaves all four figures NaN; a single one gives a mean only.
TStatistic Statistic(const std::vector<double>& values)
{
    TStatistic s;
    s.Count = values.size();
    s.Mean = s.Sd = s.Low = s.High = NaN;
    if (values.empty())
        return s;
    const double n = static_cast<double>(values.size());
    // Summed as differences from the first value, so that equal values give
    // their own value as the mean and a spread of exactly 0.
    const double shift = values.front();
    double differences = 0.0;
    for (double v : values)
        differences += v - shift;
    s.Mean = shift + differences / n;
    if (values.size() < 2)
        return s;
    double squares = 0.0;
    for (double v : values)
        squares += (v - s.Mean) * (v - s.Mean);
    s.Sd = std::sqrt(squares / (n - 1.0));
    Bounds(s);
    return s;
}

// "point,min_speed,...,min_group" and the text columns, and a point's fields.
std::string SettingsHeader(const TRunsLayout& layout)
{
    std::string csv = "point";
    for (std::size_t i = 0; i < SettingCount; ++i)
        csv += ',' + std::string(SettingKey(i));
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (layout.TextColumns[i])
            csv += ',' + std::string(SettingKey(i)) + "_text";
    return csv;
}

// The numbers go in as they stand, but a setting as typed may hold a comma or a quote and so
// passes through CsvField. The text columns follow all five number columns, as in SettingsHeader.
std::string SettingsFields(const TRunsLayout& layout, const TPointStatistics& point)
{
    std::string csv = std::to_string(point.Point);
    for (const std::string& number : point.Numbers)
        csv += ',' + number;
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (layout.TextColumns[i])
            csv += ',' + CsvField(point.Settings[i]);
    return csv;
}

}  // namespace

// An interval of 95% leaves 2.5% at either end, hence the quantile 0.975. Boost's default policy
// throws a domain error for 0 degrees, so callers ask only with two or more values.
double StudentT975(std::size_t degrees)
{
    const boost::math::students_t distribution(static_cast<double>(degrees));
    return boost::math::quantile(distribution, 0.975);
}

TAggregator::TAggregator(TRunsLayout layout, std::uint64_t seeds, TEmit emit, TExpected expected, std::uint64_t first,
                         std::uint64_t exactSeeds)
    : Layout(std::move(layout)), Seeds(seeds), Emit(std::move(emit)), Expected(std::move(expected)), NextPoint(first),
      Exact(seeds <= exactSeeds)
{
    // Add divides each run number by Seeds.
    if (Seeds == 0)
        throw EExperimentError("a sweep needs at least one seed");
}

// The pointer leads into Pending and dies when the point's last run is added or Finish is called.
// The row's Values are empty, as Add clears them.
const TRunRow* TAggregator::FirstOf(std::uint64_t point) const
{
    const auto it = Pending.find(point);
    return it == Pending.end() ? nullptr : &it->second.First;
}

void TAggregator::Add(const TRunRow& row)
{
    const std::uint64_t point = row.Run / Seeds;
    const std::size_t keys = Layout.Keys.size();
    auto [it, added] = Pending.try_emplace(point);
    TPending& pending = it->second;
    if (added) {
        pending.First = row;
        pending.First.Values.clear();
        if (!Exact)
            pending.Running.assign(keys, {});
    }
    // With 5 seeds, run 13 is place 3 of point 2. Growth below at least doubles the size, up to
    // the room for all seeds: with 2 keys, places 0, 1 and 2 in turn bring it to 2, 4 and 8
    // entries.
    const auto place = static_cast<std::size_t>(row.Run % Seeds);
    // The figures of the places up to this one, grown as the runs come (in
    // grid order, mostly), so that a point takes the memory of its runs in.
    if (Exact && pending.Values.size() < (place + 1) * keys)
        pending.Values.resize(
            std::min(static_cast<std::size_t>(Seeds) * keys, std::max((place + 1) * keys, 2 * pending.Values.size())),
            NaN);
    for (std::size_t k = 0; k < keys && k < row.Values.size(); ++k) {
        // A figure the run lacks stays NaN, or uncounted in Running, so a key's Count can be lower
        // than the point's number of runs.
        if (row.Values[k].Kind != TRunValue::TKind::Number)
            continue;
        const double v = NumberOf(row.Values[k].Text);
        if (Exact) {
            pending.Values[place * keys + k] = v;
            continue;
        }
        TRunning& r = pending.Running[k];
        if (r.Count == 0)
            r.Shift = v;
        const double d = v - r.Shift;
        ++r.Count;
        r.Differences += d;
        // Welford's step needs the distance from the old mean and from the new one, so delta is
        // taken before Mean moves. The values 10, 12 and 14 give d = 0, 2, 4, means 0, 1, 2 and
        // Squares 0, 2, 8, hence a deviation of sqrt(8 / 2) = 2.
        const double delta = d - r.Mean;
        r.Mean += delta / static_cast<double>(r.Count);
        r.Squares += delta * (d - r.Mean);
    }
    // Counts rows, whether or not they have figures. A row added twice would complete the point
    // too early. The statistics are taken before the erase, which destroys what pending refers to.
    if (++pending.Count == (Expected ? Expected(point) : Seeds)) {
        Done.emplace(point, Statistics(point, pending));
        Pending.erase(it);
        Flush();
    }
}

void TAggregator::Flush()
{
    if (!Emit)
        return;
    // Stops at the first gap: if point 1 is done before point 0, it waits in Done and both go out
    // once 0 is done.
    while (!Done.empty() && Done.begin()->first == NextPoint) {
        Emit(std::move(Done.begin()->second));
        Done.erase(Done.begin());
        ++NextPoint;
    }
}

TPointStatistics TAggregator::Statistics(std::uint64_t point, const TPending& pending) const
{
    TPointStatistics statistics{point, pending.First.Numbers, pending.First.Settings, pending.Count, {}};
    const std::size_t keys = Layout.Keys.size();
    if (!Exact) {
        for (const TRunning& r : pending.Running) {
            TStatistic s;
            s.Count = r.Count;
            s.Mean = s.Sd = s.Low = s.High = NaN;
            // Uses the plain sum of differences rather than Welford's r.Mean, to match the
            // arithmetic of Statistic. Squares needs no shift back, since moving all values
            // equally leaves their spread unchanged.
            if (r.Count > 0)
                s.Mean = r.Shift + r.Differences / static_cast<double>(r.Count);
            if (r.Count > 1) {
                s.Sd = std::sqrt(r.Squares / static_cast<double>(r.Count - 1));
                Bounds(s);
            }
            statistics.Figures.push_back(s);
        }
        return statistics;
    }
    std::vector<double> values;
    for (std::size_t k = 0; k < keys; ++k) {
        values.clear();
        // Values may end before the last seed's place, so its size sets the limit. Walking by
        // place makes the order of summing that of the seeds, however the runs came in.
        for (std::size_t place = 0; place * keys < pending.Values.size(); ++place)
            if (const double v = pending.Values[place * keys + k]; !std::isnan(v))
                values.push_back(v);
        statistics.Figures.push_back(Statistic(values));
    }
    return statistics;
}

TAggregate TAggregator::Finish(bool partial)
{
    TAggregate aggregate{Layout, {}};
    // Unfinished points join Done, whose key order puts them among the finished ones; without
    // partial they are dropped. Points held back behind a gap go out here too.
    if (partial)
        for (const auto& [point, pending] : Pending)
            Done.emplace(point, Statistics(point, pending));
    Pending.clear();
    for (auto& [point, statistics] : Done) {
        if (Emit)
            Emit(std::move(statistics));
        else
            aggregate.Points.push_back(std::move(statistics));
    }
    Done.clear();
    return aggregate;
}

// Without an emit function Flush leaves everything in Done, so Finish returns all the points.
TAggregate Aggregate(const TRunsTable& runs, std::uint64_t seeds, bool partial)
{
    TAggregator aggregator(runs.Layout, seeds);
    for (const TRunRow& row : runs.Rows)
        aggregator.Add(row);
    return aggregator.Finish(partial);
}

std::string AggregateCsvHeader(const TRunsLayout& layout)
{
    std::string csv = SettingsHeader(layout) + ",runs";
    for (const std::string& key : layout.Keys)
        for (const char* suffix : {"_n", "_mean", "_sd", "_ci95_low", "_ci95_high"})
            csv += ',' + CsvField(key + suffix);
    return csv + '\n';
}

// Relies on Figures having one entry per key in the order of Layout.Keys, as Statistics fills it.
std::string AggregateCsvLine(const TRunsLayout& layout, const TPointStatistics& point)
{
    std::string csv = SettingsFields(layout, point) + ',' + std::to_string(point.Runs);
    for (const TStatistic& s : point.Figures) {
        csv += ',' + std::to_string(s.Count);
        for (double value : {s.Mean, s.Sd, s.Low, s.High})
            csv += ',' + NumberText(value);
    }
    return csv + '\n';
}

std::string AggregateCsv(const TAggregate& aggregate)
{
    std::string csv = AggregateCsvHeader(aggregate.Layout);
    for (const TPointStatistics& point : aggregate.Points)
        csv += AggregateCsvLine(aggregate.Layout, point);
    return csv;
}

std::string AggregateLongCsvHeader(const TRunsLayout& layout)
{
    return SettingsHeader(layout) + ",metric,n,mean,sd,ci95_low,ci95_high\n";
}

// A key without any value still gets its row, with n 0 and four empty fields.
std::string AggregateLongCsvLines(const TRunsLayout& layout, const TPointStatistics& point)
{
    std::string csv;
    const std::string settings = SettingsFields(layout, point);
    for (std::size_t k = 0; k < point.Figures.size(); ++k) {
        const TStatistic& s = point.Figures[k];
        csv += settings + ',' + CsvField(layout.Keys[k]) + ',' + std::to_string(s.Count);
        for (double value : {s.Mean, s.Sd, s.Low, s.High})
            csv += ',' + NumberText(value);
        csv += '\n';
    }
    return csv;
}

std::string AggregateLongCsv(const TAggregate& aggregate)
{
    std::string csv = AggregateLongCsvHeader(aggregate.Layout);
    for (const TPointStatistics& point : aggregate.Points)
        csv += AggregateLongCsvLines(aggregate.Layout, point);
    return csv;
}

}  // namespace junction::experiment
