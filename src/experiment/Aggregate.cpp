#include "Aggregate.h"

#include "Csv.h"
#include "ExperimentError.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace junction::experiment {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double NumberOf(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string NumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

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
    const double half = StudentT975(values.size() - 1) * s.Sd / std::sqrt(n);
    s.Low = s.Mean - half;
    s.High = s.Mean + half;
    return s;
}

}  // namespace

double StudentT975(std::size_t degrees)
{
    const boost::math::students_t distribution(static_cast<double>(degrees));
    return boost::math::quantile(distribution, 0.975);
}

TAggregate Aggregate(const TRunsTable& runs)
{
    TAggregate aggregate;
    std::vector<std::size_t> numeric;
    for (std::size_t k = 0; k < runs.Keys.size(); ++k) {
        const bool text = std::any_of(runs.Rows.begin(), runs.Rows.end(),
                                      [k](const TRunRow& row) { return row.Values[k].Kind == TRunValue::TKind::Text; });
        if (!text) {
            numeric.push_back(k);
            aggregate.Keys.push_back(runs.Keys[k]);
        }
    }

    // The rows of each point, in order of first appearance.
    std::map<TSettingTexts, std::size_t> pointIndex;
    std::vector<std::vector<const TRunRow*>> pointRows;
    for (const TRunRow& row : runs.Rows) {
        const auto [it, added] = pointIndex.try_emplace(row.Settings, pointRows.size());
        if (added) {
            pointRows.emplace_back();
            aggregate.Points.push_back({row.Settings, 0, {}});
        }
        pointRows[it->second].push_back(&row);
    }

    for (std::size_t p = 0; p < pointRows.size(); ++p) {
        auto& rows = pointRows[p];
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TRunRow* a, const TRunRow* b) { return a->Seed < b->Seed; });
        for (std::size_t r = 1; r < rows.size(); ++r)
            if (rows[r]->Seed == rows[r - 1]->Seed) {
                std::string settings;
                for (std::size_t i = 0; i < SettingCount; ++i)
                    settings += std::string(SettingKey(i)) + " " + rows[r]->Settings[i] + ", ";
                throw EExperimentError("the run of " + settings + "seed " + std::to_string(rows[r]->Seed)
                                       + " is there twice (a runs file given twice?)");
            }
        TPointStatistics& point = aggregate.Points[p];
        point.Runs = rows.size();
        for (std::size_t k : numeric) {
            std::vector<double> values;
            for (const TRunRow* row : rows)
                if (row->Values[k].Kind == TRunValue::TKind::Number)
                    values.push_back(NumberOf(row->Values[k].Text));
            point.Figures.push_back(Statistic(values));
        }
    }
    return aggregate;
}

std::string AggregateCsv(const TAggregate& aggregate)
{
    std::string csv;
    for (std::size_t i = 0; i < SettingCount; ++i)
        csv += std::string(SettingKey(i)) + ',';
    csv += "runs";
    for (const std::string& key : aggregate.Keys)
        for (const char* suffix : {"_mean", "_sd", "_ci95_low", "_ci95_high"})
            csv += ',' + CsvField(key + suffix);
    csv += '\n';
    for (const TPointStatistics& point : aggregate.Points) {
        for (const std::string& text : point.Settings)
            csv += CsvField(text) + ',';
        csv += std::to_string(point.Runs);
        for (const TStatistic& s : point.Figures)
            for (double value : {s.Mean, s.Sd, s.Low, s.High})
                csv += ',' + NumberText(value);
        csv += '\n';
    }
    return csv;
}

}  // namespace junction::experiment
