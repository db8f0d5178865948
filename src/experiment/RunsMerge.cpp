/*
 * Merges the runs files of one sweep into a single aggregate, one row at a time. A first pass
 * peeks at the first run of each file to choose the reading order; the second opens the files
 * again, holds each header to the first file's columns, and holds each row to the first row's
 * identity, to the runs already seen and to the settings and seeds read so far. Rows that pass go
 * to the aggregator and the sink. Duplicates and missing runs are judged after the last file, so
 * the sink may already have received rows and points when the merge throws.
 */
#include "experiment/RunsMerge.h"

#include "experiment/ExperimentError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <algorithm>
#include <limits>

namespace junction::experiment {

namespace {

// The first item in which two identities differ, as "ITEM A in FILE_A, B in
// FILE_B"; past the identity's items, the ticks the rows count and the seeds
// of their places, as firstRow and otherRow (a row of each) show them.
std::string IdentityDifference(const TSweepIdentity& first, const TRunRow& firstRow, const std::string& firstName,
                               const TSweepIdentity& other, const TRunRow& otherRow, const std::string& otherName,
                               const TRunsLayout& layout)
{
    // Both lists have the same length and order, so one index walks the two. The sweep's own
    // identity is not among the items; it is the last resort at the end.
    const auto a = IdentityItems(first);
    const auto b = IdentityItems(other);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second)
            return a[i].first + " is " + a[i].second + " in " + firstName + " and " + b[i].second + " in " + otherName;
    // Reached when the listed items agree. The ticks are one of the figures, and a layout need not
    // have that key.
    const auto ticks = std::find(layout.Keys.begin(), layout.Keys.end(), "ticks");
    if (ticks != layout.Keys.end()) {
        // A key's index in the layout is also the index of its value in a row.
        const auto k = static_cast<std::size_t>(ticks - layout.Keys.begin());
        if (k < firstRow.Values.size() && k < otherRow.Values.size() && firstRow.Values[k] != otherRow.Values[k])
            return "ticks is " + firstRow.Values[k].Text + " in " + firstName + " and " + otherRow.Values[k].Text
                   + " in " + otherName;
    }
    // The items agreed, so both sweeps have the same number of seeds and a place means the same in
    // both. With 10 seeds, runs 7 and 37 are both in place 7, and two seeds there mean two seed
    // lists.
    if (firstRow.Run % first.Seeds == otherRow.Run % other.Seeds && firstRow.Seed != otherRow.Seed)
        return "the seed of run " + std::to_string(otherRow.Run) + "'s place is " + std::to_string(firstRow.Seed)
               + " in " + firstName + " and " + std::to_string(otherRow.Seed) + " in " + otherName;
    return "sweep is " + first.Sweep + " in " + firstName + " and " + other.Sweep + " in " + otherName
           + " (they differ in the grid, the seeds, the timeline, the detectors or the decimal separator)";
}

// The column of name in layout's runs file, counted from 1.
std::size_t ColumnOf(const TRunsLayout& layout, const std::string& name)
{
    // A name that is no column would give one past the last; RowMisfit asks only for columns the
    // layout has.
    const auto columns = RunsColumns(layout);
    return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin()) + 1;
}

// Why row does not fit the runs of its sweep read before it: its settings
// must be those of the point's other runs (first), its seed that of its
// place in every point (seedAt, known: what the rows read so far say).
// Empty when it fits.
std::string RowMisfit(const TRunsLayout& layout, const TRunRow& row, const TRunRow* first, std::uint64_t seeds,
                      std::vector<std::uint32_t>& seedAt, std::vector<std::uint64_t>& seedFrom)
{
    // Without another run of the point to compare with, only the seed is checked.
    if (first)
        for (std::size_t s = 0; s < SettingCount; ++s) {
            // Without a text column the reader copies the number into Settings, so comparing the
            // numbers is enough. Both comparisons are of text: 1 and 1.0 differ. When number and
            // text both differ, the message speaks of the text column.
            const bool text = layout.TextColumns[s] && row.Settings[s] != first->Settings[s];
            if (row.Numbers[s] != first->Numbers[s] || text) {
                const std::string key = std::string(SettingKey(s)) + (text ? "_text" : "");
                const std::string& mine = text ? row.Settings[s] : row.Numbers[s];
                const std::string& theirs = text ? first->Settings[s] : first->Numbers[s];
                // Integer division finds the point's runs: with 10 seeds, run 37 gives 37 / 10 *
                // 10 = 30 and (3 + 1) * 10 - 1 = 39, hence "runs 30..39".
                return "column " + std::to_string(ColumnOf(layout, key)) + " (" + key + "): run "
                       + std::to_string(row.Run) + " has " + key + " " + mine + ", where run "
                       + std::to_string(first->Run) + " of the same settings point (runs "
                       + std::to_string(row.Run / seeds * seeds) + ".." + std::to_string((row.Run / seeds + 1) * seeds - 1)
                       + ") has " + theirs;
            }
        }
    // With 10 seeds, run 37 is in place 7 and must have the seed of runs 7, 17 and 27. Whichever
    // is read first sets the seed and the others are held to it, so this step records as well as
    // checks.
    const auto place = static_cast<std::size_t>(row.Run % seeds);
    if (seedFrom[place] == 0) {
        seedAt[place] = row.Seed;
        seedFrom[place] = row.Run + 1;
    } else if (seedAt[place] != row.Seed)
        return "column " + std::to_string(ColumnOf(layout, "seed")) + " (seed): run " + std::to_string(row.Run)
               + " has seed " + std::to_string(row.Seed) + ", where run " + std::to_string(seedFrom[place] - 1)
               + ", in the same place of another settings point, has seed " + std::to_string(seedAt[place]);
    return {};
}

// Where the columns of two files first differ.
std::string ColumnsDifference(const TRunsLayout& a, const std::string& aName, const TRunsLayout& b,
                              const std::string& bName)
{
    const auto x = RunsColumns(a);
    const auto y = RunsColumns(b);
    // The two lists must differ: the messages below read x[i] or y[i], which needs at least one
    // list to go on past the common part.
    std::size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i])
        ++i;
    const std::string column = "column " + std::to_string(i + 1);
    if (i == y.size())
        return column + " is '" + x[i] + "' in " + aName + " and absent from " + bName;
    if (i == x.size())
        return column + " is '" + y[i] + "' in " + bName + " and absent from " + aName;
    return column + " is '" + x[i] + "' in " + aName + " and '" + y[i] + "' in " + bName;
}

}  // namespace

// Expects ascending indices without repeats; a repeated index would end one stretch and begin
// another. An empty list gives an empty text.
std::string RunStretches(const std::vector<std::uint64_t>& sorted, std::size_t most)
{
    std::vector<std::string> parts;
    std::size_t stretches = 0;
    for (std::size_t i = 0; i < sorted.size();) {
        // j moves to the last index that follows without a gap: from 30 it stops at 39 when 52
        // comes next, and the next stretch then starts at 52.
        std::size_t j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
            ++j;
        // Stretches beyond most are not written but still counted, so that the text can end with
        // how many were left out.
        if (stretches < most)
            parts.push_back(i == j ? std::to_string(sorted[i])
                                   : std::to_string(sorted[i]) + ".." + std::to_string(sorted[j]));
        ++stretches;
        i = j + 1;
    }
    std::string text;
    // The last part is joined with "and" only when nothing is left out. Seven stretches with most
    // at 5 give five parts joined by commas, then "and 2 more stretches".
    for (std::size_t p = 0; p < parts.size(); ++p)
        text += (p == 0 ? "" : p + 1 == parts.size() && stretches <= most ? " and " : ", ") + parts[p];
    if (stretches > most)
        text += " and " + std::to_string(stretches - most) + " more stretches";
    return text;
}

TMergedRuns MergeRunsFiles(const std::vector<std::string>& sources, bool partial, const TMergeSink& sink,
                           const TMergeInput& input)
{
    std::istream& standardInput = input.Stream ? *input.Stream : std::cin;
    TMergedRuns merged;
    std::optional<TRunsLayout> layout;
    std::string layoutName;
    std::optional<TSweepIdentity> identity;
    TRunRow identityRow;
    std::string identityName;
    // Each place's seed, and the run it was read from (+ 1; 0: none yet).
    std::vector<std::uint32_t> seedAt;
    std::vector<std::uint64_t> seedFrom;
    std::vector<std::string> names;
    // Index for index with sources, so that a file number kept in from leads back to a name.
    for (const std::string& source : sources)
        names.push_back(source == "-" ? input.Name : source);
    std::unique_ptr<TAggregator> aggregator;
    // The file (1-based, in sources) each run came from; 0 for none.
    std::vector<std::uint32_t> from;
    std::uint64_t duplicates = 0;
    std::vector<std::string> duplicateExamples;

    // The files in the order of their first runs, so that the shards of a
    // sweep, named in any order, are read in grid order and each point is
    // done and written as soon as it is read (standard input stays where it
    // is named). A file that cannot be read is left for the loop to report.
    std::vector<std::pair<std::uint64_t, std::size_t>> order;
    for (std::size_t f = 0; f < sources.size(); ++f) {
        // A file with a header but no rows keeps this largest value too, and so is read after
        // those that have runs.
        std::uint64_t first = std::numeric_limits<std::uint64_t>::max();
        if (sources[f] != "-")
            try {
                // Closed again at the end of the block, so this pass holds one file open at a time
                // however many shards there are.
                std::ifstream file(sources[f], std::ios::binary);
                if (file) {
                    TRunsReader reader(file, sources[f]);
                    TRunRow row;
                    TSweepIdentity rowIdentity;
                    if (reader.Next(row, rowIdentity))
                        first = row.Run;
                }
            } catch (const EExperimentError&) {
            }
        // Pairs compare by their first member: shards that begin at runs 20, 0 and 10 are read as
        // 0, 10, 20. Equal first runs fall back to the order in which the files were named.
        order.emplace_back(first, f);
    }
    if (std::find(sources.begin(), sources.end(), "-") == sources.end())
        std::stable_sort(order.begin(), order.end());

    for (const auto& [first, f] : order) {
        const std::string& source = sources[f];
        const std::string& name = names[f];
        // Declared before the reader because the reader goes on using the stream; for standard
        // input it stays unopened.
        std::ifstream file;
        if (source != "-") {
            file.open(source, std::ios::binary);
            if (!file)
                throw EExperimentError("cannot read " + source + ": " + std::strerror(errno));
        }
        TRunsReader reader(source == "-" ? standardInput : file, name);
        // The first file read, which after sorting need not be the first named, sets the columns
        // for the rest. Start is called here, before a row or point can reach the sink.
        if (!layout) {
            layout = reader.Layout();
            layoutName = name;
            if (sink.Start)
                sink.Start(*layout);
        } else if (reader.Layout() != *layout)
            throw EExperimentError("the runs files differ in their columns: "
                                   + ColumnsDifference(*layout, layoutName, reader.Layout(), name));
        TRunRow row;
        TSweepIdentity rowIdentity;
        std::string line;
        while (reader.Next(row, rowIdentity, sink.Row ? &line : nullptr)) {
            // The first row of the whole merge sizes the tables: an entry per run in from, an
            // entry per place for the seeds. The reader has already refused a sweep_seeds of 0, so
            // the divisions by Seeds below are defined.
            if (!identity) {
                identity = rowIdentity;
                identityRow = row;
                identityName = name;
                aggregator = std::make_unique<TAggregator>(*layout, identity->Seeds, sink.Point);
                from.assign(static_cast<std::size_t>(identity->Runs), 0);
                seedAt.assign(static_cast<std::size_t>(identity->Seeds), 0);
                seedFrom.assign(static_cast<std::size_t>(identity->Seeds), 0);
            } else if (!(rowIdentity == *identity))
                throw EExperimentError("runs of two sweeps: " + name + ": line " + std::to_string(reader.Line()) + ": "
                                       + IdentityDifference(*identity, identityRow, identityName, rowIdentity, row,
                                                            name, *layout));
            // The index relies on two earlier tests: the reader refuses a Run at or above the
            // row's own sweep_runs, and the row's identity equals the first row's.
            std::uint32_t& seen = from[static_cast<std::size_t>(row.Run)];
            if (seen != 0) {
                // Counted rather than thrown at once, so that the message can give the total with
                // the first three as examples. A duplicate reaches neither the aggregator nor
                // sink.Row and does not count as present.
                if (++duplicates <= 3)
                    duplicateExamples.push_back("run " + std::to_string(row.Run) + " in " + names[seen - 1] + " and "
                                                + name);
                continue;
            }
            // Run / Seeds is the run's settings point. The test comes before the row is marked as
            // seen and added, so a misfit never enters the aggregate.
            if (const std::string misfit = RowMisfit(*layout, row, aggregator->FirstOf(row.Run / identity->Seeds),
                                                     identity->Seeds, seedAt, seedFrom);
                !misfit.empty())
                throw EExperimentError(name + ": line " + std::to_string(reader.Line()) + ", " + misfit);
            // The file's place in sources, not in the reading order, since names is indexed by it.
            seen = static_cast<std::uint32_t>(f + 1);
            ++merged.Present;
            aggregator->Add(row);
            if (sink.Row)
                sink.Row(row, line);
        }
    }
    // Each source either sets the layout or throws, so only an empty list of sources ends here.
    if (!layout)
        throw EExperimentError("--from-runs: no runs file to read");
    // Tested before completeness and whatever partial says: allowing missing runs does not allow
    // repeated ones.
    if (duplicates > 0) {
        std::string examples;
        for (const std::string& example : duplicateExamples)
            examples += (examples.empty() ? "" : "; ") + example;
        throw EExperimentError(std::to_string(duplicates) + (duplicates == 1 ? " run is" : " runs are")
                               + " there twice (" + examples + (duplicates > 3 ? "; ..." : "")
                               + "): a runs file given twice, or shards that overlap");
    }
    // The aggregator is made with the first row, so there is none to finish here and the empty
    // aggregate is built directly.
    if (!identity) {
        // Header-only files: a sweep of no run read.
        merged.Aggregate = TAggregate{*layout, {}};
        merged.Missing = "every run (the files hold none)";
        if (!partial)
            throw EExperimentError("the runs files hold no run; --allow-partial aggregates them anyway");
        return merged;
    }
    merged.Identity = *identity;
    if (merged.Present < identity->Runs) {
        std::vector<std::uint64_t> missing;
        // The list stops at a million indices to bound its memory. It serves only the stretches in
        // the message; the number of missing runs comes from Present.
        for (std::uint64_t r = 0; r < identity->Runs && missing.size() < 1000000; ++r)
            if (from[static_cast<std::size_t>(r)] == 0)
                missing.push_back(r);
        // With 80 of 100 runs read, lacking is 20 and Missing may read "20 of 100 runs missing
        // (runs 30..39 and 70..79)".
        const std::uint64_t lacking = identity->Runs - merged.Present;
        merged.Missing = std::to_string(lacking) + " of " + std::to_string(identity->Runs) + " runs missing (runs "
                         + RunStretches(missing) + ")";
        if (!partial)
            throw EExperimentError("the sweep is incomplete: " + merged.Missing
                                   + "; run the shards that hold them, or aggregate what is there with "
                                     "--allow-partial");
    }
    // Only a complete sweep or a partial merge comes this far, and the aggregator exists because
    // it was made together with the identity.
    merged.Aggregate = aggregator->Finish(partial);
    return merged;
}

}  // namespace junction::experiment
