/*
 * Lets a resumed sweep take up runs that earlier files already hold. The constructor opens each
 * source and has Index read it through once, checking every row and noting in Where the place of
 * each run, not its figures. Read later goes back to such a place and loads that one row into Row.
 * Any row that does not belong to this sweep and range ends the resume with an error naming file
 * and line.
 */
#include "experiment/EarlierRuns.h"

#include "experiment/ExperimentError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace junction::experiment {

namespace {

// Whether the file at path holds a whole line: a journal cut short before
// the end of its header holds no run and is started anew.
bool HoldsLine(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    // getline also succeeds on a last line without a line break, but then sets eof; only a line
    // that ends in a break counts as whole.
    return std::getline(file, line) && !file.eof();
}

}  // namespace

// The first line is the header, so a whole second line is needed. A file that cannot be opened
// gives false.
bool JournalHoldsRows(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    return std::getline(file, line) && std::getline(file, line) && !file.eof();
}

TEarlierRuns::TEarlierRuns(std::vector<TSource> sources, const TRunsLayout& layout,
                           const TSweepIdentity& identity, TRunRange range,
                           const TMisfit& misfit)
    : Where(static_cast<std::size_t>(range.End - range.Begin), None), Begin(range.Begin), End(range.End),
      Next(range.Begin)
{
    for (TSource& source : sources) {
        if (source.Journal && !HoldsLine(source.Path))
            continue;
        // Held by pointer so that the stream stays at one address while Sources grows; Reader goes
        // on reading from it in Read.
        auto open = std::make_unique<TOpen>();
        open->Path = std::move(source.Path);
        open->Journal = source.Journal;
        open->File = std::ifstream(open->Path, std::ios::binary);
        if (!open->File)
            throw EExperimentError("--resume: cannot read " + open->Path + ": " + std::strerror(errno));
        open->Reader = std::make_unique<TRunsReader>(open->File, open->Path);
        if (open->Journal)
            open->Reader->DropTornEnd();
        if (!(open->Reader->Layout() == layout))
            throw EExperimentError("--resume: " + open->Path
                                               + " has other columns than this sweep's runs file (other detectors?)");
        Sources.push_back(std::move(open));
        // Comes after the push, since Index finds the file through Sources. Where two sources hold
        // the same run, the earlier one in the list provides it.
        Index(Sources.size() - 1, identity, range, misfit);
    }
}

void TEarlierRuns::Index(std::size_t source, const TSweepIdentity& identity, TRunRange range,
                         const TMisfit& misfit)
{
    TOpen& open = *Sources[source];
    TRunsReader& reader = *open.Reader;
    TRunRow row;
    TSweepIdentity rowIdentity;
    std::uint64_t last = 0;
    bool first = true;
    while (reader.Next(row, rowIdentity)) {
        const std::string where = open.Path + ": line " + std::to_string(reader.Line()) + ": ";
        if (!(rowIdentity == identity)) {
            // Stands if no single item differs; otherwise the loop replaces it with the first one
            // that does, which tells the user more than the sweep's identity.
            std::string item = "sweep " + rowIdentity.Sweep + " where this sweep is " + identity.Sweep;
            const auto mine = IdentityItems(identity);
            const auto theirs = IdentityItems(rowIdentity);
            for (std::size_t i = 0; i < mine.size(); ++i)
                if (mine[i].second != theirs[i].second) {
                    item = mine[i].first + " " + theirs[i].second + " where this sweep has " + mine[i].second;
                    break;
                }
            throw EExperimentError(where + "a run of another sweep (" + item + ")");
        }
        // The range is half open: with Begin 10 and End 20, runs 10 to 19 pass, and the message
        // names 19 as the last.
        if (row.Run < range.Begin || row.Run >= range.End)
            throw EExperimentError(where + "run " + std::to_string(row.Run)
                                               + " is not one of this shard's runs " + std::to_string(range.Begin)
                                               + ".." + std::to_string(range.End - 1));
        // Run numbers in a runs file must rise strictly, which also rules out repeats; a journal
        // may hold them in any order. The flag first is needed because last starts at 0, which
        // would turn away run 0.
        if (!open.Journal && !first && row.Run <= last)
            throw EExperimentError(where + "run " + std::to_string(row.Run) + " comes after run "
                                               + std::to_string(last) + ", not in grid order as a sweep writes them");
        if (const std::string fault = misfit ? misfit(row) : std::string(); !fault.empty())
            throw EExperimentError(open.Path + ": line " + std::to_string(reader.Line()) + ", " + fault);
        first = false;
        last = row.Run;
        // Packs the source's index above SourceShift and the row's offset below it, so an offset
        // has to stay under 2 to the power SourceShift. A run met again keeps its first place and
        // is not counted twice in Present.
        std::uint64_t& place = Where[static_cast<std::size_t>(row.Run - range.Begin)];
        if (place == None) {
            place = static_cast<std::uint64_t>(source) << SourceShift | reader.RecordOffset();
            ++Present;
        }
    }
    if (open.Journal)
        Keep = reader.EndOffset();
}

// Takes an entry of Where that is not None and overwrites Row, so a caller must be done with the
// previous row.
void TEarlierRuns::Read(std::uint64_t where)
{
    TOpen& open = *Sources[static_cast<std::size_t>(where >> SourceShift)];
    const auto offset = static_cast<std::streamoff>(where & ((std::uint64_t{1} << SourceShift) - 1));
    // Index read to the end and left the stream in a failed state, in which tellg gives -1 and
    // seekg does nothing.
    open.File.clear();
    // A file read in grid order goes on from where it is, keeping its buffer.
    if (open.File.tellg() != offset)
        open.File.seekg(offset);
    TSweepIdentity identity;
    // Index found a row at this very offset, so finding none now means the file is no longer the
    // same. The identity was compared there and is not looked at again.
    if (!open.Reader->Next(Row, identity, &Line))
        throw EExperimentError("--resume: " + open.Path + " changed while it was read");
}

}  // namespace junction::experiment
