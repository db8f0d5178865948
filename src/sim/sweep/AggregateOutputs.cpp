/*
 * Writes each settings point to the tables as it arrives and gathers the points in memory only
 * when a plot is wanted. Start must come first, since the layout it stores shapes the later lines;
 * Finish draws the plot, then commits the tables and saves the picture, or returns the reason why
 * it can't be drawn.
 */
#include "sim/sweep/AggregateOutputs.h"

#include "experiment/ExperimentError.h"
#include "sim/outputs/PngFile.h"
#include "sim/runner/Interruption.h"
#include "sim/sweep/SweepPlot.h"

#include <QImage>

#include <algorithm>
#include <optional>

namespace junction::sim {

void Write(TOutputFile& file, const std::string& text) { file.Sink().Write(text.data(), text.size()); }

TAggregateOutputs::TAggregateOutputs(const TRunOptions& options, std::FILE* out, bool runsFile) : Metric(options.Metric)
{
    // With no runs file, plot or long table asked for, the wide table is written even without a
    // path, under the name "-".
    const bool wide =
        !options.AggregatePath.empty() || (!runsFile && options.PlotPath.empty() && options.AggregateLongPath.empty());
    if (wide)
        Wide = std::make_unique<TOutputFile>(options.AggregatePath.empty() ? std::string("-") : options.AggregatePath,
                                             out);
    if (!options.AggregateLongPath.empty())
        Long = std::make_unique<TOutputFile>(options.AggregateLongPath, out);
    PlotPath = options.PlotPath;
}

void TAggregateOutputs::Start(const experiment::TRunsLayout& layout)
{
    Plotted.Layout = layout;
    // A metric missing from the layout's keys fails before a line is written, not after all the
    // points.
    if (!PlotPath.empty() && std::find(layout.Keys.begin(), layout.Keys.end(), Metric) == layout.Keys.end())
        throw experiment::EExperimentError(PlotError(Plotted, Metric));
    if (Wide)
        Write(*Wide, experiment::AggregateCsvHeader(layout));
    if (Long)
        Write(*Long, experiment::AggregateLongCsvHeader(layout));
}

void TAggregateOutputs::Add(experiment::TPointStatistics&& point)
{
    if (Wide)
        Write(*Wide, experiment::AggregateCsvLine(Plotted.Layout, point));
    if (Long)
        Write(*Long, experiment::AggregateLongCsvLines(Plotted.Layout, point));
    // Moved last, because both tables read the point first.
    if (!PlotPath.empty())
        Plotted.Points.push_back(std::move(point));
}

std::string TAggregateOutputs::Finish(const TProvenance& provenance)
{
    std::optional<QImage> picture;
    if (!PlotPath.empty()) {
        const std::string refusal =
            Plotted.Points.empty() ? "--plot: no settings point to draw" : PlotError(Plotted, Metric);
        if (!refusal.empty())
            return refusal;
        picture = SweepPlot(Plotted, Metric, QSize(PlotWidth, PlotHeight));
    }
    // Signals are held before the check: one recorded earlier is thrown by it, and a later one
    // waits until the files are written.
    const TSignalsHeld held;
    ThrowIfInterrupted();
    if (Wide)
        Wide->Commit();
    if (Long)
        Long->Commit();
    if (picture) {
        TPngFile plot(PlotPath, ProvenancePngTexts(provenance));
        plot.Write(*picture);
    }
    return {};
}

}  // namespace junction::sim
