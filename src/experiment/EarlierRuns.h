#pragma once

#include "experiment/RunsTable.h"
#include "experiment/Shard.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace junction::experiment {

// The runs an earlier sweep left (--resume): its runs file (FILE, or the
// FILE.incomplete of a sweep that stopped), in grid order, and its journal
// (FILE.journal), in the order the runs finished, whose torn last line, if
// any, is dropped. Read once to learn which of the shard's runs are there and
// where, then, in step with the new runs, to copy them into the whole in grid
// order. A run that both hold is taken from the runs file. Takes 8 bytes a
// run of the shard, whatever the files' size.
class TEarlierRuns {
public:
    struct TSource {
        std::string Path;
        bool Journal = false;
    };

    // Why a row is not the run of its index in this sweep ("column 5
    // (turn): ..."); empty when it is.
    using TMisfit = std::function<std::string(const TRunRow& row)>;

    // Reads the sources, runs files of layout's columns whose rows must be
    // runs of the sweep identity and of range (in grid order, but for the
    // journal) that misfit finds no fault with. Raises EExperimentError
    // naming the file, and its line, when one cannot be read or is not such a
    // file.
    TEarlierRuns(std::vector<TSource> sources, const TRunsLayout& layout,
                 const TSweepIdentity& identity, TRunRange range, const TMisfit& misfit);

    // Whether run i (of the grid) is there.
    bool Has(std::uint64_t i, TRunRange range) const
    {
        return Where[static_cast<std::size_t>(i - range.Begin)] != None;
    }
    // How many of the shard's runs are there.
    std::uint64_t Count() const { return Present; }
    // The bytes of the journal up to its last complete row (a journal to go
    // on with); 0 when there is none or it holds not even its header whole.
    std::uint64_t JournalKeep() const { return Keep; }

    // Hands the earlier runs before run limit to take(row, line), in order.
    template <typename T>
    void CopyBefore(std::uint64_t limit, T&& take)
    {
        for (; Next < End && Next < limit; ++Next)
            if (Where[static_cast<std::size_t>(Next - Begin)] != None) {
                Read(Where[static_cast<std::size_t>(Next - Begin)]);
                take(Row, Line);
            }
    }

private:
    struct TOpen {
        std::string Path;
        bool Journal = false;
        std::ifstream File;
        std::unique_ptr<TRunsReader> Reader;
    };
    static constexpr std::uint64_t None = std::numeric_limits<std::uint64_t>::max();
    static constexpr int SourceShift = 62;  // the source's number above the offset

    void Index(std::size_t source, const TSweepIdentity& identity, TRunRange range,
               const TMisfit& misfit);
    void Read(std::uint64_t where);

    std::vector<std::unique_ptr<TOpen>> Sources;
    std::vector<std::uint64_t> Where;  // per run of the shard: source << SourceShift | offset, or None
    std::uint64_t Present = 0;
    std::uint64_t Keep = 0;
    std::uint64_t Begin = 0;
    std::uint64_t End = 0;
    std::uint64_t Next = 0;
    TRunRow Row;
    std::string Line;
};

// Whether the journal at path holds a whole row (not only its header).
bool JournalHoldsRows(const std::string& path);

}  // namespace junction::experiment
