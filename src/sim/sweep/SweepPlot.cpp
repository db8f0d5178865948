/*
 * Draws an aggregate of sweep runs as a band chart over one varying setting or a heatmap over two.
 * PlotError judges whether that is possible and SweepPlot draws; both find the metric and the
 * varying settings through the same helpers. SweepPlot repeats none of the checks: it dereferences
 * the parsed numbers and indexes the figures directly, so PlotError must first have returned an
 * empty text for the same aggregate and metric.
 */
#include "sim/sweep/SweepPlot.h"

#include "run/SettingTexts.h"
#include "modules/ProgramModule.h"
#include "plot/Charts.h"
#include "experiment/RunFields.h"
#include "sim/outputs/OutputBuffer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace junction::sim {

namespace {

// A setting's plain number (the runs' and the aggregate's, '.' for the point).
std::optional<double> Number(const std::string& plain, std::string_view = ".")
{
    double value = 0.0;
    const char* end = plain.data() + plain.size();
    const auto [ptr, ec] = std::from_chars(plain.data(), end, value);
    // from_chars stops without an error at the first character it cannot use, so ptr must reach
    // the end: "12px" is refused although 12 was read. It also accepts "inf" and "nan", which have
    // no place on an axis.
    if (plain.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A setting as an axis names it.
QString AxisTitle(std::size_t setting)
{
    static const char* const Titles[SettingCount] = {"Min Speed (km/h)", "Max Speed (km/h)", "turn (%)",
                                                     "min interval (px)", "min group (cars)"};
    return QString::fromUtf8(Titles[setting]);
}

QString MetricTitle(const std::string& metric)
{
    if (metric == "flow_per_hour")
        return QStringLiteral("flow (cars leaving per hour)");
    if (metric == "mean_speed_kmh")
        return QStringLiteral("mean speed (km/h)");
    // A detector figure that is neither passages nor a flow is titled as a mean speed; a key that
    // does not parse as a detector's stands as its own title.
    if (const auto detector = experiment::ParseDetectorKey(metric)) {
        const QString name = QString::fromStdString(measure::DetectorName(detector->Place));
        if (detector->Figure == "passages")
            return QStringLiteral("passages at ") + name;
        if (detector->Figure == "flow_per_hour")
            return QStringLiteral("flow at ") + name + QStringLiteral(" (cars per hour)");
        return QStringLiteral("mean speed at ") + name + QStringLiteral(" (km/h)");
    }
    return QString::fromStdString(metric);
}

// Gives Keys.size() for a metric that is not there, which PlotError tests for; otherwise the index
// also finds the metric in a point's Figures.
std::size_t KeyIndex(const experiment::TAggregate& aggregate, const std::string& metric)
{
    const auto& keys = aggregate.Layout.Keys;
    return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), metric) - keys.begin());
}

// "flow (cars leaving per hour), mean of 10 seeds; Min Speed 10, Max Speed 100, min interval 14"
QString Title(const experiment::TAggregate& aggregate, const std::string& metric,
              const std::vector<std::size_t>& varying)
{
    // Needs at least one point. Points may hold different numbers of runs: 8 and 10 read "mean of
    // 8 to 10 seeds", equal counts a single number.
    std::size_t least = aggregate.Points.front().Runs;
    std::size_t most = least;
    for (const auto& point : aggregate.Points) {
        least = std::min(least, point.Runs);
        most = std::max(most, point.Runs);
    }
    QString title = MetricTitle(metric) + QStringLiteral(", mean of ") + QString::number(least);
    if (most != least)
        title += QStringLiteral(" to ") + QString::number(most);
    title += most == 1 ? QStringLiteral(" seed") : QStringLiteral(" seeds");
    QStringList fixed;
    static const char* const Names[SettingCount] = {"Min Speed", "Max Speed", "turn", "min interval", "min group"};
    // A setting outside varying has the same number in all points, so the first point's text
    // speaks for them all.
    for (std::size_t s = 0; s < SettingCount; ++s)
        if (std::find(varying.begin(), varying.end(), s) == varying.end())
            fixed << QString::fromUtf8(Names[s]) + QLatin1Char(' ')
                         + QString::fromStdString(aggregate.Points.front().Settings[s]);
    return title + QStringLiteral("; ") + fixed.join(QStringLiteral(", "));
}

// The charts' library; a failure to load it is a failure to write the plot.
const plot::TCharts& Charts()
{
    try {
        return plot::Charts();
    } catch (const modules::EModuleError& failure) {
        throw EOutputError(failure.what());
    }
}

}  // namespace

std::vector<std::size_t> VaryingSettings(const experiment::TAggregate& aggregate)
{
    std::vector<std::size_t> varying;
    for (std::size_t s = 0; s < SettingCount; ++s) {
        // Compares texts, not values, so "10" and "10.0" count as two. Indices come out in
        // increasing order, which puts the lower one on the horizontal axis.
        std::set<std::string> texts;
        for (const auto& point : aggregate.Points)
            texts.insert(point.Numbers[s]);
        if (texts.size() > 1)
            varying.push_back(s);
    }
    return varying;
}

std::string PlotError(const experiment::TAggregate& aggregate, const std::string& metric,
                      std::string_view decimalSeparator)
{
    // An index equal to the size means not found; leaving here keeps Figures[key] below within
    // range.
    if (KeyIndex(aggregate, metric) == aggregate.Layout.Keys.size()) {
        std::string keys;
        for (const std::string& key : aggregate.Layout.Keys)
            keys += (keys.empty() ? "" : ", ") + key;
        return "--metric: '" + metric + "' is not a numeric key of the runs (" + keys + ")";
    }
    const std::vector<std::size_t> varying = VaryingSettings(aggregate);
    // An aggregate without points ends here too, since nothing varies in it; Title relies on there
    // being a first point.
    if (varying.empty() || varying.size() > 2)
        return "--plot draws one swept setting or two, and these runs vary "
               + (varying.empty() ? std::string("none") : std::to_string(varying.size()));
    for (std::size_t s : varying)
        for (const auto& point : aggregate.Points)
            if (!Number(point.Numbers[s], decimalSeparator))
                return "--plot: the " + std::string(SettingKey(s)) + " value '" + point.Numbers[s]
                       + "' is not a number to put on an axis";
    const std::size_t key = KeyIndex(aggregate, metric);
    // Points that have no Figures yet skip this check, so the metric and the settings can be
    // judged before there are results.
    if (!aggregate.Points.empty() && !aggregate.Points.front().Figures.empty()
        && std::none_of(aggregate.Points.begin(), aggregate.Points.end(),
                        [key](const auto& point) { return point.Figures[key].Count > 0; }))
        return "--plot: " + metric + " has no value in any run (every run's field is empty), nothing to draw";
    return {};
}

QImage SweepPlot(const experiment::TAggregate& aggregate, const std::string& metric, QSize size, std::string_view)
{
    const std::size_t key = KeyIndex(aggregate, metric);
    const std::vector<std::size_t> varying = VaryingSettings(aggregate);
    plot::TChartLabels labels{Title(aggregate, metric, varying), AxisTitle(varying[0]), MetricTitle(metric),
                              MetricTitle(metric)};
    if (varying.size() == 1) {
        std::vector<plot::TBandPoint> points;
        std::pair<double, double> span{std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity()};
        for (const auto& point : aggregate.Points) {
            const double x = *Number(point.Numbers[varying[0]]);
            // The span also takes in points without a value: with speeds 10, 20 and 30 and no
            // figure at 30, the points end at 20 but the span is 10 to 30.
            span = {std::min(span.first, x), std::max(span.second, x)};
            const experiment::TStatistic& s = point.Figures[key];
            if (s.Count > 0)
                points.push_back({*Number(point.Numbers[varying[0]]), s.Mean, s.Low, s.High});
        }
        std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
        return Charts().BandChart(points, labels, size, span);
    }

    // Two settings: the distinct values of each, in increasing order, and each
    // point's mean in its cell.
    std::map<double, QString> xs;
    std::map<double, QString> ys;
    for (const auto& point : aggregate.Points) {
        // The maps order by value, so 5 comes before 10 as it would not in text order. A grid
        // repeats each value, and emplace keeps the first label met.
        xs.emplace(*Number(point.Numbers[varying[0]]), QString::fromStdString(point.Settings[varying[0]]));
        ys.emplace(*Number(point.Numbers[varying[1]]), QString::fromStdString(point.Settings[varying[1]]));
    }
    plot::THeatmap map;
    for (const auto& [value, text] : xs) {
        map.Xs.push_back(value);
        map.XLabels.push_back(text);
    }
    for (const auto& [value, text] : ys) {
        map.Ys.push_back(value);
        map.YLabels.push_back(text);
    }
    // Cells start as NaN, so a pair of settings without a run or a value stays distinct from a
    // true mean of 0.
    map.Values.assign(map.Xs.size() * map.Ys.size(), std::nan(""));
    for (const auto& point : aggregate.Points) {
        // The distance from the map's start is the column or row, as Xs and Ys were filled in the
        // same order. Cells lie row by row: with 3 columns, x = 1 and y = 1 give 1 * 3 + 1 = 4.
        const auto x = static_cast<std::size_t>(std::distance(xs.begin(), xs.find(*Number(point.Numbers[varying[0]]))));
        const auto y = static_cast<std::size_t>(std::distance(ys.begin(), ys.find(*Number(point.Numbers[varying[1]]))));
        const experiment::TStatistic& s = point.Figures[key];
        if (s.Count > 0)
            map.Values[y * map.Xs.size() + x] = s.Mean;
    }
    // The vertical axis, the metric in the band chart, is the second setting here.
    labels.YTitle = AxisTitle(varying[1]);
    return Charts().HeatmapChart(map, labels, size);
}

}  // namespace junction::sim
