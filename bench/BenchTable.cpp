// Prints the one table of script/bench, in Markdown, from the JSON output of
// model_bench, window_tick_bench and runner_bench (run with repetitions; the
// medians are used) and from a file of the measurements under X:
//
//   startup_ms N N N ...         first frame of the program, one per start
//   startup_floor_ms N N N ...   first frame of startup_floor, one per start
//   cpu_percent P                share of one core while animating
//   cpu_seconds S                the span that share was measured over
//   startup_kib, startup_floor_kib K K ...   peak memory at those first frames
//   sim_ticks1_ms, sim_default_ms T T ...     junction-sim --ticks 1 and a default run, start to exit
//   sim_ticks1_kib, sim_default_kib K K ...   their peak memory
//
// Usage: bench_table MODEL.json WINDOW.json RUNNER.json X.txt
// A figure that is missing is shown as "n/a", and its goal as not met.

#include "traffic/Units.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The median of each benchmark of one program's output, by run name.
class TResults {
public:
    explicit TResults(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // Aggregates of a counter that is zero on every repetition come out
        // as NaN, which is not JSON.
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QRegularExpression(R"(:\s*-?(NaN|nan|inf|Infinity)\b)"), ": null");
        const QJsonArray benchmarks = QJsonDocument::fromJson(text.toUtf8()).object().value("benchmarks").toArray();
        for (const QJsonValue& value : benchmarks) {
            const QJsonObject entry = value.toObject();
            if (entry.value("run_type").toString() == "iteration" && entry.contains("repetition_index"))
                Repetitions[entry.value("run_name").toString().toStdString()][entry.value("repetition_index").toInt()] =
                    RealNanoseconds(entry);
            const QString aggregate = entry.value("aggregate_name").toString();
            // Without repetitions there are no aggregates: the run itself.
            if (!aggregate.isEmpty() && aggregate != "median")
                continue;
            Entries[entry.value("run_name").toString(entry.value("name").toString()).toStdString()] = entry;
        }
    }

    // Nanoseconds per iteration.
    std::optional<double> Nanoseconds(const std::string& name) const
    {
        const auto found = Entries.find(name);
        if (found == Entries.end())
            return std::nullopt;
        return RealNanoseconds(found->second);
    }

    // The ratios a / b of the repetitions of a and b with the same index:
    // with --benchmark_enable_random_interleaving, the two ran in the same
    // round of repetitions, close together in time, so that a drift of the
    // machine's speed moves both.
    std::vector<double> PairedRatios(const std::string& a, const std::string& b) const
    {
        std::vector<double> ratios;
        const auto first = Repetitions.find(a);
        const auto second = Repetitions.find(b);
        if (first == Repetitions.end() || second == Repetitions.end())
            return ratios;
        for (const auto& [index, time] : first->second) {
            const auto other = second->second.find(index);
            if (other != second->second.end() && other->second > 0.0)
                ratios.push_back(time / other->second);
        }
        return ratios;
    }

    std::optional<double> Counter(const std::string& name, const char* counter) const
    {
        const auto found = Entries.find(name);
        if (found == Entries.end() || !found->second.contains(counter))
            return std::nullopt;
        return found->second.value(counter).toDouble();
    }

private:
    static double RealNanoseconds(const QJsonObject& entry)
    {
        const QString unit = entry.value("time_unit").toString();
        const double scale = unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1.0;
        return entry.value("real_time").toDouble() * scale;
    }

    std::map<std::string, QJsonObject> Entries;
    std::map<std::string, std::map<int, double>> Repetitions;  // by run name, then repetition
};

// The measurements under X, by key.
std::map<std::string, std::vector<double>> ReadMeasurements(const QString& path)
{
    std::map<std::string, std::vector<double>> measurements;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return measurements;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList words = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        std::vector<double>& values = measurements[words.front().toStdString()];
        for (qsizetype i = 1; i < words.size(); ++i) {
            bool ok = false;
            const double value = words[i].toDouble(&ok);
            if (ok)
                values.push_back(value);
        }
    }
    return measurements;
}

std::optional<double> Median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The median of paired ratios with their spread: "1.62 × (1.55–1.70, 12 pairs)".
std::string PairedText(const std::vector<double>& ratios)
{
    if (ratios.empty())
        return "n/a";
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.2f × (%.2f–%.2f, %zu pairs)", *Median(ratios), *low, *high, ratios.size());
    return text;
}

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Time(std::optional<double> ns)
{
    if (!ns)
        return "n/a";
    if (*ns < 1e3)
        return Format("%.0f ns", *ns);
    if (*ns < 1e6)
        return Format(*ns < 1e4 ? "%.2f µs" : *ns < 1e5 ? "%.1f µs" : "%.0f µs", *ns / 1e3);
    return Format("%.1f ms", *ns / 1e6);
}

std::string Rate(std::optional<double> nsPerTick)
{
    if (!nsPerTick || *nsPerTick <= 0.0)
        return "n/a";
    return Format("%.0fk ticks/s", 1e6 / *nsPerTick);
}

std::string Ratio(std::optional<double> measured, std::optional<double> limit)
{
    if (!measured || !limit || *limit <= 0.0)
        return "n/a";
    return Format("%.1f ×", *measured / *limit);
}

std::string Count(std::optional<double> value)
{
    if (!value)
        return "n/a";
    return value == 0.0 ? "0" : Format("%.2f", *value);
}

std::string Met(bool met) { return met ? "yes" : "**no**"; }

std::optional<double> Sum(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

std::optional<double> Scaled(std::optional<double> value, std::optional<double> factor)
{
    if (!value || !factor)
        return std::nullopt;
    return *value * *factor;
}

// 1 / value, nothing for nothing or 0.
std::optional<double> Inverse(std::optional<double> value)
{
    if (!value || *value == 0.0)
        return std::nullopt;
    return 1.0 / *value;
}

// value in format, "n/a" for nothing.
std::string Figure(std::optional<double> value, const char* format)
{
    return value ? Format(format, *value) : std::string("n/a");
}

struct TRow {
    std::string Figure, Measured, Limit, Ratio, Goal, Met;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr,
                     "usage: bench_table MODEL.json WINDOW.json RUNNER.json SPACETIME.json X.txt [MEASURE.json]\n");
        return 2;
    }
    const TResults measured(argc == 7 ? QString::fromLocal8Bit(argv[6]) : QString());
    const TResults model(QString::fromLocal8Bit(argv[1]));
    const TResults window(QString::fromLocal8Bit(argv[2]));
    const TResults runner(QString::fromLocal8Bit(argv[3]));
    const TResults spaceTime(QString::fromLocal8Bit(argv[4]));
    const auto x = ReadMeasurements(QString::fromLocal8Bit(argv[5]));
    const auto measurement = [&x](const char* key) -> std::vector<double> {
        const auto found = x.find(key);
        return found == x.end() ? std::vector<double>{} : found->second;
    };

    std::vector<TRow> rows;

    // The limit of a tick: its follow blends (counter "blends" of the
    // benchmark) times the latency of one dependent blend, measured by
    // BlendChain in the same program.
    constexpr double BlendChainLength = 1024.0;
    // Divisions of an iteration of DivisionThroughput and additions of one of
    // Cycle (DivisionsPerChain x DivisionChains and CycleChainLength in
    // bench/Limits.h).
    constexpr double DivisionsMeasured = 256.0 * 8.0;
    constexpr double CycleChainLength = 4096.0;
    const auto blendNs = [](const TResults& results) -> std::optional<double> {
        const auto chain = results.Nanoseconds("BlendChain");
        return chain ? std::optional<double>(*chain / BlendChainLength) : std::nullopt;
    };
    const auto chainLimit = [](std::optional<double> blends, std::optional<double> ns) {
        return blends && ns ? std::optional<double>(*blends * *ns) : std::nullopt;
    };
    const auto chainText = [](std::optional<double> blends, std::optional<double> ns, std::optional<double> limit) {
        return Time(limit) + " (" + (blends ? Format("%.0f", *blends) : "n/a") + " blends × "
               + (ns ? Format("%.2f ns", *ns) : "n/a") + ")";
    };
    const auto modelBlend = blendNs(model);

    // The model.
    {
        const auto full = model.Nanoseconds("Simulate/full_table");
        const auto fullBlends = model.Counter("Simulate/full_table", "blends");
        const auto fullLimit = chainLimit(fullBlends, modelBlend);
        const bool met = full && fullLimit && *full <= 3.0 * *fullLimit;
        rows.push_back({"`Simulate`, 30 occupied slots", Time(full), chainText(fullBlends, modelBlend, fullLimit),
                        Ratio(full, fullLimit), "≤ 3 × limit", Met(met)});
        const auto defaults = model.Nanoseconds("Simulate/defaults");
        const auto occupied = model.Counter("Simulate/defaults", "occupied");
        const auto blends = model.Counter("Simulate/defaults", "blends");
        const auto limit = chainLimit(blends, modelBlend);
        const std::string limitText = chainText(blends, modelBlend, limit);
        rows.push_back(
            {"`Simulate`, defaults after 2,000 ticks (" + (occupied ? Format("%.1f", *occupied) : "n/a") + " occupied)",
             Time(defaults), limitText, Ratio(defaults, limit), "—", "—"});
        // The dataflow floor of the same ticks: the longest dependency path
        // of their blends (see TDataflow in bench/Limits.h).
        const auto pathBlends = model.Counter("Simulate/defaults", "dataflow_blends");
        const auto floor = chainLimit(pathBlends, modelBlend);
        const std::string floorText = Time(floor) + " (a path of " + (pathBlends ? Format("%.1f", *pathBlends) : "n/a")
                                      + " blends × " + (modelBlend ? Format("%.2f ns", *modelBlend) : "n/a") + ")";
        rows.push_back({"dataflow floor of a step, defaults (longest dependency path of its blends; " +
                            [&model] {
                                const auto unchecked = model.Counter("Simulate/defaults", "dataflow_unchecked");
                                return unchecked ? Format("%.0f", *unchecked) : std::string("n/a");
                            }()
                            + " ticks unchecked)",
                        Time(floor), limitText, Ratio(floor, limit), "—", "—"});
        // The traffic steps side by side on the same ticks, each with the
        // entry step; the speed-up is the reference's time over the step's,
        // as the median of the paired repetitions' ratios.
        const auto reference = model.Nanoseconds("Step/defaults/reference");
        const struct {
            const char* Name;
            const char* Figure;
        } steps[] = {
            {"Step/defaults/reference", "reference step (readable), defaults"},
            {"Step/defaults/portable", "fast step, portable build, defaults"},
            {"Step/defaults/avx2", "fast step, AVX2 build, defaults"},
            {"Step/defaults/plain", "fast step as chosen, defaults"},
            {"Step/defaults/recorded", "fast step as chosen, writing a step record, defaults"},
        };
        for (const auto& step : steps) {
            const auto time = model.Nanoseconds(step.Name);
            const std::vector<double> paired = model.PairedRatios("Step/defaults/reference", step.Name);
            const std::string speedUp = !paired.empty()     ? PairedText(paired) + " the reference"
                                        : time && reference ? Format("%.2f", *reference / *time) + " × the reference"
                                                            : "n/a";
            rows.push_back({std::string(step.Figure) + " (" + speedUp + ")", Time(time),
                            limitText + "; floor " + Time(floor), Ratio(time, limit) + "; " + Ratio(time, floor), "—",
                            "—"});
        }
        // The throughput floors of the same ticks: the divider takes one
        // division a blend at its measured throughput, and the processor
        // issues the step's instructions (callgrind's count) at most
        // issue_width a cycle, the cycle measured by "Cycle".
        const auto chosen = model.Nanoseconds("Step/defaults/plain");
        const auto divisionNs = Scaled(model.Nanoseconds("DivisionThroughput"), 1.0 / DivisionsMeasured);
        const auto divisions = chainLimit(blends, divisionNs);
        rows.push_back({"throughput floor of a step, defaults: its divisions (one a blend, " + Figure(blends, "%.0f")
                            + " × " + Figure(divisionNs, "%.2f ns") + " at the divider's throughput)",
                        Time(divisions), "fast step as chosen: " + Time(chosen), Ratio(chosen, divisions), "—", "—"});
        const auto cycleNs = Scaled(model.Nanoseconds("Cycle"), 1.0 / CycleChainLength);
        const auto instructions = Median(measurement("step_instructions"));
        const auto width = Median(measurement("issue_width"));
        const auto issued = Scaled(Scaled(instructions, cycleNs), Inverse(width));
        rows.push_back({"throughput floor of a step, defaults: its instructions (" + Figure(instructions, "%.0f")
                            + " a tick, " + Figure(width, "%.0f") + " a cycle of " + Figure(cycleNs, "%.3f ns") + ")",
                        Time(issued), "fast step as chosen: " + Time(chosen), Ratio(chosen, issued), "—", "—"});
        const auto perCycle = Scaled(Scaled(instructions, cycleNs), Inverse(chosen));
        rows.push_back({"fast step as chosen: instructions a cycle", Figure(perCycle, "%.2f"),
                        Figure(width, "%.0f") + " (issue width)", "—", "—", "—"});
    }

    // The window: the chain of its model's blends and one fill and copy,
    // measured in window_tick_bench itself.
    const auto fillAndCopy = window.Nanoseconds("FillAndCopy/500x408");
    const auto windowBlend = blendNs(window);
    const auto windowLimit = Sum(chainLimit(window.Counter("WindowTick", "blends"), windowBlend), fillAndCopy);
    const std::string windowLimitText = Time(windowLimit) + " (blend chain + fill + copy: " + Time(fillAndCopy) + ")";
    {
        const auto tick = window.Nanoseconds("WindowTick");
        rows.push_back({"window tick, offscreen (`DrawRoad`, `Simulate`, cars, both copies)", Time(tick),
                        windowLimitText, Ratio(tick, windowLimit), "< 500 µs", Met(tick && *tick < 500e3)});
        const auto painted = window.Nanoseconds("WindowTick/painted");
        rows.push_back({"window tick and its repaint, offscreen", Time(painted), windowLimitText,
                        Ratio(painted, windowLimit), "—", "—"});
        const auto diagram = window.Nanoseconds("WindowTick/diagram_open");
        rows.push_back({"window tick, space-time diagram open", Time(diagram), windowLimitText,
                        Ratio(diagram, windowLimit), "< 500 µs", Met(diagram && *diagram < 500e3)});
        const auto diagramPainted = window.Nanoseconds("WindowTick/diagram_open/painted");
        rows.push_back({"window tick and both repaints, space-time diagram open", Time(diagramPainted), windowLimitText,
                        Ratio(diagramPainted, windowLimit), "—", "—"});
        // A selected car and three detectors: with their panels open, and
        // with the plots window too, against the plain tick.
        const auto panels = window.Nanoseconds("WindowTick/panels_open");
        rows.push_back({"window tick, car panel and detectors open", Time(panels), Time(tick) + " (plain window tick)",
                        Ratio(panels, tick), "—", "—"});
        const auto plots = window.Nanoseconds("WindowTick/plots_open");
        rows.push_back({"window tick, plots window open (and the panels)", Time(plots),
                        Time(tick) + " (plain window tick)", Ratio(plots, tick), "≤ 2 × plain tick",
                        Met(plots && tick && *plots <= 2.0 * *tick)});
        // The plots' own redraw, twice a second apart from the ticks: its
        // share of a second against that of the 20 ticks.
        const auto redraw = window.Nanoseconds("Plots/redraw");
        rows.push_back({"plots window's redraw (twice a second, 5 minutes plotted)", Time(redraw),
                        Time(tick ? std::optional<double>(*tick * 10.0) : std::nullopt) + " (10 plain window ticks)",
                        Ratio(redraw, tick ? std::optional<double>(*tick * 10.0) : std::nullopt), "—", "—"});
    }

    // The measurements' share of a model tick (moves, record, detectors).
    {
        const auto plain = measured.Nanoseconds("Measure/simulate");
        const auto recorded = measured.Nanoseconds("Measure/simulate_and_record");
        rows.push_back({"`Simulate` and the window's record of the tick (3 detectors)", Time(recorded),
                        Time(plain) + " (`Simulate` alone)", Ratio(recorded, plain), "—", "—"});
    }

    // The window at "as fast as it goes": the ticks of its timer events, the
    // last of each drawn, and the history ring's record of a tick.
    {
        const auto rate = window.Counter("FastForward/real_time", "ticks_per_second");
        const auto longest = window.Counter("FastForward/real_time", "event_ms_max");
        rows.push_back({"window at \"as fast as it goes\", offscreen (longest event "
                            + (longest ? Format("%.0f ms", *longest) : std::string("n/a")) + ")",
                        rate ? Format("%.0fk ticks/s", *rate / 1e3) : "n/a", "—", "—", "≥ 50k ticks/s",
                        Met(rate && *rate >= 50e3)});
        const auto ring = window.Counter("History/record", "ring_bytes");
        const auto allocations = window.Counter("History/record", "allocs_per_iteration");
        const auto growth = window.Counter("History/record", "growth_allocs_per_tick");
        const auto first = window.Counter("History/record", "first_tick_bytes");
        rows.push_back({"history ring, full: heap allocations per tick recorded (ring of "
                            + (ring ? Format("%.1f MB", *ring / 1048576.0) : std::string("n/a"))
                            + ", ≤ 64 MB; while it grows: " + (growth ? Format("%.4f", *growth) : std::string("n/a"))
                            + " a tick, " + (first ? Format("%.0f KB", *first / 1024.0) : std::string("n/a"))
                            + " at the first tick)",
                        Count(allocations), "0", "—", "0",
                        Met(allocations && *allocations == 0.0 && ring && *ring <= 64.0 * 1048576.0)});
    }

    // The runner: ticks per second against the blend chain of its ticks.
    {
        const auto limit = chainLimit(runner.Counter("Runner/no_output", "blends"), modelBlend);
        const auto none = runner.Nanoseconds("Runner/no_output");
        const auto trace = runner.Nanoseconds("Runner/trace/displays:0");
        rows.push_back(
            {"`junction-sim`, no output", Rate(none), Rate(limit) + " (blend chain)", Ratio(none, limit), "—", "—"});
        rows.push_back({"`junction-sim`, trace written", Rate(trace), Rate(limit) + " (blend chain)",
                        Ratio(trace, limit), "—", "—"});
        // Writing: the rate with the files against the rate without, paired.
        for (const char* files : {"Runner/trace/displays:0", "Runner/trace/displays:1"}) {
            const std::vector<double> paired = runner.PairedRatios("Runner/no_output", files);
            const auto share = Median(paired);
            rows.push_back({std::string("`junction-sim`, ") + (files[22] == '0' ? "trace" : "trace and displays")
                                + " written: its speed against no output",
                            PairedText(paired), "1 × (no output)", "—", "≥ 0.5 ×", Met(share && *share >= 0.5)});
        }
    }

    // Sweeps: 8 jobs against 1 on the same 32 runs, and the heap of one run
    // over its length.
    {
        const auto one = runner.Nanoseconds("Sweep/32_runs/jobs:1/real_time");
        const auto cores = runner.Counter("Sweep/32_runs/jobs:1/real_time", "cores");
        const std::string coresText = cores ? Format("%.0f", *cores) : "n/a";
        for (int jobs : {2, 4, 8}) {
            const auto time = runner.Nanoseconds("Sweep/32_runs/jobs:" + std::to_string(jobs) + "/real_time");
            const bool goal = jobs == 8;
            const bool met = one && time && *one >= 5.0 * *time;
            rows.push_back({"sweep of 32 runs of 10,000 ticks, " + std::to_string(jobs) + " jobs (" + coresText
                                + " hardware threads)",
                            Time(time), Time(one) + " (1 job)",
                            one && time ? Format("%.1f × faster", *one / *time) : "n/a", goal ? "≥ 5 × faster" : "—",
                            goal ? Met(met) : "—"});
        }
        const auto plain = runner.Nanoseconds("Sweep/32_runs/jobs:4/real_time");
        const auto detectors = runner.Nanoseconds("Sweep/32_runs_2_detectors/jobs:4/real_time");
        rows.push_back({"sweep of 32 runs of 10,000 ticks, 4 jobs, two detectors measured in every run",
                        Time(detectors), Time(plain) + " (no detector)", Ratio(detectors, plain), "—", "—"});
        const auto shortRun = runner.Counter("Sweep/run_heap/ticks:2000/iterations:1", "run_bytes");
        const auto longRun = runner.Counter("Sweep/run_heap/ticks:200000/iterations:1", "run_bytes");
        const auto kb = [](std::optional<double> bytes) {
            return bytes ? Format("%.1f KB", *bytes / 1024.0) : std::string("n/a");
        };
        rows.push_back({"memory of one job of a sweep at its peak (runner, counter, heap): 200,000 ticks", kb(longRun),
                        kb(shortRun) + " (2,000 ticks)", Ratio(longRun, shortRun), "flat",
                        Met(shortRun && longRun && *longRun <= *shortRun + 4096.0)});
    }

    // The space-time diagrams: their share of a tick, and the live view's
    // repaint, which follows each tick while its window is visible.
    {
        const auto share = [&spaceTime](const std::string& name) {
            return Time(spaceTime.Nanoseconds(name)) + " (" + Count(spaceTime.Counter(name, "allocs_per_tick"))
                   + " allocations)";
        };
        rows.push_back(
            {"space-time diagram window: its share of a tick", share("LiveView/AddTick"), "—", "—", "—", "—"});
        rows.push_back({"space-time diagram window: its repaint at 1200 × 450",
                        Time(spaceTime.Nanoseconds("LiveView/Paint/1200x450")), "—", "—", "—", "—"});
        rows.push_back({"`junction-sim --spacetime`: the picture's share of a tick",
                        share("RunPicture/AddTick/1600x600"), "—", "—", "—", "—"});
    }

    // Allocations per tick without a settings read.
    const auto allocationRow = [&rows](const std::string& figure, const TResults& results, const std::string& name) {
        const auto perTick = results.Counter(name, "allocs_per_tick");
        const auto plain = results.Counter(name, "allocs_per_plain_tick");
        const auto entry = results.Counter(name, "allocs_per_entry");
        std::string measured = Count(perTick);
        if (perTick && *perTick != 0.0)
            measured += " (" + Count(plain) + " without an entry, " + Count(entry) + " with one)";
        rows.push_back({"heap allocations per tick without a settings read: " + figure, measured, "0", "—", "0",
                        Met(perTick && *perTick == 0.0)});
    };
    allocationRow("`Simulate`, 30 occupied slots", model, "Simulate/full_table");
    allocationRow("`Simulate`, defaults", model, "Simulate/defaults");
    allocationRow("window tick", window, "WindowTick");
    {
        const auto allocations = measured.Counter("Measure/simulate_and_record", "allocs_per_iteration");
        rows.push_back({"heap allocations per tick of the window's record and detectors", Count(allocations), "0", "—",
                        "0", Met(allocations && *allocations == 0.0)});
    }
    allocationRow("`junction-sim`, no output", runner, "Runner/no_output");
    allocationRow("`junction-sim`, trace written", runner, "Runner/trace/displays:0");
    rows.push_back({"heap allocations per settings read: `Simulate` / window tick",
                    Count(model.Counter("Simulate/defaults", "allocs_per_read")) + " / "
                        + Count(window.Counter("WindowTick", "allocs_per_read")),
                    "—", "—", "texts only", "—"});

    // Start-up and CPU, measured under Xvfb.
    {
        const std::vector<double> starts = measurement("startup_ms");
        const auto startup = Median(starts);
        const auto floor = Median(measurement("startup_floor_ms"));
        rows.push_back({"start-up: process start to first frame (median of " + std::to_string(starts.size()) + ")",
                        startup ? Format("%.0f ms", *startup) : "n/a",
                        (floor ? Format("%.0f ms", *floor) : "n/a") + " (an empty Qt window's first frame)",
                        Ratio(startup, floor), "< 300 ms", Met(startup && *startup < 300.0)});
        // Peak memory (VmHWM) at the first frame, and junction-sim's whole
        // runs, from start to exit, against the same floor.
        const auto floorKib = Median(measurement("startup_floor_kib"));
        const auto mib = [](std::optional<double> kib) {
            return kib ? Format("%.1f MiB", *kib / 1024.0) : std::string("n/a");
        };
        const std::string floorMib = mib(floorKib) + " (the empty Qt window's)";
        rows.push_back({"start-up: peak memory at the first frame", mib(Median(measurement("startup_kib"))), floorMib,
                        Ratio(Median(measurement("startup_kib")), floorKib), "—", "—"});
        const struct {
            const char* Key;
            const char* Figure;
        } runs[] = {
            {"sim_ticks1", "`junction-sim --ticks 1`"},
            {"sim_default", "`junction-sim` at the defaults (1,200 ticks)"},
        };
        for (const auto& run : runs) {
            const std::vector<double> times = measurement((std::string(run.Key) + "_ms").c_str());
            const auto time = Median(times);
            rows.push_back(
                {std::string(run.Figure) + ": start to exit (median of " + std::to_string(times.size()) + ")",
                 time ? Format("%.1f ms", *time) : "n/a",
                 (floor ? Format("%.0f ms", *floor) : "n/a") + " (the empty Qt window's first frame)",
                 Ratio(time, floor), "—", "—"});
            const auto kib = Median(measurement((std::string(run.Key) + "_kib").c_str()));
            rows.push_back(
                {std::string(run.Figure) + ": peak memory", mib(kib), floorMib, Ratio(kib, floorKib), "—", "—"});
        }
        const auto cpu = Median(measurement("cpu_percent"));
        const auto seconds = Median(measurement("cpu_seconds"));
        const auto cpuLimit = Scaled(windowLimit, junction::TicksPerSecond * 100.0 / 1e9);
        rows.push_back({"CPU while animating, Xvfb (" + (seconds ? Format("%.0f s", *seconds) : "n/a") + ")",
                        cpu ? Format("%.2f %% of one core", *cpu) : "n/a",
                        (cpuLimit ? Format("%.2f %%", *cpuLimit) : "n/a") + " (20 × window tick limit)",
                        Ratio(cpu, cpuLimit), "< 2 %", Met(cpu && *cpu < 2.0)});
    }

    std::printf("| figure | measured | limit | ratio | goal | met? |\n");
    std::printf("| --- | ---: | ---: | ---: | --- | --- |\n");
    for (const TRow& row : rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.Figure.c_str(), row.Measured.c_str(), row.Limit.c_str(),
                    row.Ratio.c_str(), row.Goal.c_str(), row.Met.c_str());
    return 0;
}
