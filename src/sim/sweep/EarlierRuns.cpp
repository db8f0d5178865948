/*
 * Reads a runs file twice through the same stream member. The constructor's first pass checks
 * every row and marks its run in Done, which Has then answers from. The second pass starts again
 * at the top and stays one row ahead: Row and Line hold the next row to hand out, and Pending
 * tells whether there is one. CopyBefore consumes that row and calls Advance for the next, so
 * copying never holds more than one row.
 */
#include "sim/sweep/EarlierRuns.h"

#include "experiment/ExperimentError.h"

#include <cerrno>
#include <cstring>

namespace junction::sim {

TEarlierRuns::TEarlierRuns(std::string path, const experiment::TRunsLayout& layout,
                           const experiment::TSweepIdentity& identity, experiment::TRunRange range)
    : Path(std::move(path)), Done(static_cast<std::size_t>(range.End - range.Begin), 0)
{
    Open(layout);
    experiment::TRunRow row;
    experiment::TSweepIdentity rowIdentity;
    std::uint64_t last = 0;
    bool first = true;
    while (Reader->Next(row, rowIdentity)) {
        Check(row, rowIdentity, identity, range, last, first);
        first = false;
        last = row.Run;
        // Check has already thrown for a run outside the range, which keeps this index inside
        // Done: with a range of 100..150, run 120 marks entry 20.
        Done[static_cast<std::size_t>(row.Run - range.Begin)] = 1;
    }
    Open(layout);
    Advance();
}

void TEarlierRuns::Check(const experiment::TRunRow& row, const experiment::TSweepIdentity& rowIdentity,
                         const experiment::TSweepIdentity& identity, experiment::TRunRange range, std::uint64_t last,
                         bool first) const
{
    const std::string where = Path + ": line " + std::to_string(Reader->Line()) + ": ";
    if (!(rowIdentity == identity)) {
        std::string item = "sweep " + rowIdentity.Sweep + " where this sweep is " + identity.Sweep;
        const auto mine = experiment::IdentityItems(identity);
        const auto theirs = experiment::IdentityItems(rowIdentity);
        // The first differing item replaces the general text; the sweep's name stands when no
        // listed item differs.
        for (std::size_t i = 0; i < mine.size(); ++i)
            if (mine[i].second != theirs[i].second) {
                item = mine[i].first + " " + theirs[i].second + " where this sweep has " + mine[i].second;
                break;
            }
        throw experiment::EExperimentError(where + "a run of another sweep (" + item + ")");
    }
    if (row.Run < range.Begin || row.Run >= range.End)
        throw experiment::EExperimentError(where + "run " + std::to_string(row.Run)
                                           + " is not one of this shard's runs " + std::to_string(range.Begin) + ".."
                                           + std::to_string(range.End - 1));
    // Runs must strictly ascend, so a repeated run is refused too. CopyBefore relies on this, as
    // it stops at the first row not below its limit.
    if (!first && row.Run <= last)
        throw experiment::EExperimentError(where + "run " + std::to_string(row.Run) + " comes after run "
                                           + std::to_string(last) + ", not in grid order as a sweep writes them");
}

void TEarlierRuns::Open(const experiment::TRunsLayout& layout)
{
    // The reader was made from File, so it goes before File is replaced.
    Reader.reset();
    File = std::ifstream(Path, std::ios::binary);
    if (!File)
        throw experiment::EExperimentError("--resume: cannot read " + Path + ": " + std::strerror(errno));
    Reader = std::make_unique<experiment::TRunsReader>(File, Path);
    if (!(Reader->Layout() == layout))
        throw experiment::EExperimentError("--resume: " + Path
                                           + " has other columns than this sweep's runs file (other detectors?)");
}

void TEarlierRuns::Advance()
{
    experiment::TSweepIdentity identity;
    // The identity is dropped here because the first pass has checked it on every row; only this
    // pass asks for the row's text.
    Pending = Reader->Next(Row, identity, &Line);
}

}  // namespace junction::sim
