/*
 * Carries the points of a sweep or merge into a wide CSV, a long CSV and a plot, none of which is
 * committed until Finish. Start stores the layout and writes the column lines, so it must come
 * before Add, which formats its lines with that layout. Finish draws the picture first and commits
 * the CSVs after it, so a refused plot leaves them uncommitted.
 */
#include "sim/sweep/AggregateOutputs.h"

#include "experiment/ExperimentError.h"
#include "sim/outputs/PngFile.h"
#include "sim/runner/Interruption.h"
#include "sim/sweep/SweepPlot.h"

#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace junction::sim {

void Write(TOutputFile& file, const std::string& text) { file.Sink().Write(text.data(), text.size()); }

TWholeOutput::TWholeOutput(const std::string& path, std::FILE* out) : Path(path), File(path, out)
{
    // A null Spool marks the direct case: Write and Commit then go straight to File.
    if (!File.IsStream())
        return;
    errno = 0;
    Spool = std::tmpfile();
    if (!Spool)
        throw EOutputError("cannot hold " + (Path == "-" ? std::string("standard output") : Path)
                           + " back until it is complete: " + std::strerror(errno));
}

// Without a Commit the spooled text is dropped here, as closing a tmpfile deletes it.
TWholeOutput::~TWholeOutput()
{
    if (Spool)
        std::fclose(Spool);
}

void TWholeOutput::Write(const std::string& text)
{
    if (!Spool) {
        sim::Write(File, text);
        return;
    }
    if (std::fwrite(text.data(), 1, text.size(), Spool) != text.size())
        throw EOutputError("cannot hold " + (Path == "-" ? std::string("standard output") : Path)
                           + " back until it is complete: " + std::strerror(errno));
}

void TWholeOutput::Commit()
{
    if (Spool) {
        // The spool was being written; C requires a repositioning before the same stream is read.
        std::rewind(Spool);
        char block[1 << 16];
        std::size_t size = 0;
        while ((size = std::fread(block, 1, sizeof block, Spool)) > 0)
            File.Sink().Write(block, size);
        std::fclose(Spool);
        // Keeps the destructor from closing the spool a second time.
        Spool = nullptr;
    }
    File.Commit();
}

TAggregateOutputs::TAggregateOutputs(const experiment::TRunOptions& options, std::FILE* out, bool runsFile)
    : Metric(options.Metric)
{
    // With only --plot given, wide is false; with no output option and no runs file it is true,
    // and the path becomes "-".
    const bool wide =
        !options.AggregatePath.empty() || (!runsFile && options.PlotPath.empty() && options.AggregateLongPath.empty());
    if (wide)
        Wide = std::make_unique<TWholeOutput>(options.AggregatePath.empty() ? std::string("-") : options.AggregatePath,
                                              out);
    if (!options.AggregateLongPath.empty())
        Long = std::make_unique<TWholeOutput>(options.AggregateLongPath, out);
    PlotPath = options.PlotPath;
}

void TAggregateOutputs::Start(const experiment::TRunsLayout& layout)
{
    Plotted.Layout = layout;
    // The metric is checked only for a plot, and before any column line is written.
    if (!PlotPath.empty() && std::find(layout.Keys.begin(), layout.Keys.end(), Metric) == layout.Keys.end())
        throw experiment::EExperimentError(PlotError(Plotted, Metric));
    if (Wide)
        Wide->Write(experiment::AggregateCsvHeader(layout));
    if (Long)
        Long->Write(experiment::AggregateLongCsvHeader(layout));
}

void TAggregateOutputs::Add(experiment::TPointStatistics&& point)
{
    // Both CSV lines are made before the point is moved from below.
    if (Wide)
        Wide->Write(experiment::AggregateCsvLine(Plotted.Layout, point));
    if (Long)
        Long->Write(experiment::AggregateLongCsvLines(Plotted.Layout, point));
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
    const TSignalsHeld held;
    // Checked once signals are held, so an earlier interruption still ends the work with nothing
    // committed.
    ThrowIfInterrupted();
    if (Wide)
        Wide->Commit();
    if (Long)
        Long->Commit();
    if (picture) {
        TPngFile plot(PlotPath, ProvenancePngTexts(provenance));
        plot.Write(*picture);
    }
    // Empty means success; callers take any other text as a refusal.
    return {};
}

}  // namespace junction::sim
