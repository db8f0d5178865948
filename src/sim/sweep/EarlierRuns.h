#pragma once

#include "experiment/RunsTable.h"
#include "experiment/Shard.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace junction::sim {

// The runs an earlier, interrupted sweep left (--resume): read once to learn
// which of the shard's runs are there, then again, in step with the new
// runs, to copy them into the whole.
class TEarlierRuns {
public:
    // Reads path, a runs file of layout's columns whose rows must be runs of
    // the sweep identity and of range, in grid order. Raises
    // EExperimentError naming the file, and its line, when it cannot be read
    // or is not such a file.
    TEarlierRuns(std::string path, const experiment::TRunsLayout& layout, const experiment::TSweepIdentity& identity,
                 experiment::TRunRange range);

    // Whether run i (of the grid) is there.
    bool Has(std::uint64_t i, experiment::TRunRange range) const
    {
        return Done[static_cast<std::size_t>(i - range.Begin)] != 0;
    }

    // Hands the earlier runs before run limit to take(row, line), in order.
    template <typename T>
    void CopyBefore(std::uint64_t limit, T&& take)
    {
        while (Pending && Row.Run < limit) {
            take(Row, Line);
            Advance();
        }
    }

private:
    // Checks one row read on the first pass; last: the run of the row
    // before, if first is false.
    void Check(const experiment::TRunRow& row, const experiment::TSweepIdentity& rowIdentity,
               const experiment::TSweepIdentity& identity, experiment::TRunRange range, std::uint64_t last,
               bool first) const;
    void Open(const experiment::TRunsLayout& layout);
    void Advance();

    std::string Path;
    std::ifstream File;
    std::unique_ptr<experiment::TRunsReader> Reader;
    std::vector<char> Done;
    bool Pending = false;
    experiment::TRunRow Row;
    std::string Line;
};

}  // namespace junction::sim
