#pragma once

#include "SettingTexts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace junction::experiment {

// One figure of a run as the runs file holds it.
struct TRunValue {
    enum class TKind {
        Null,    // a figure that does not exist (JSON null): an empty field
        Number,  // a number, kept as the text it was written as
        Text,    // a text: always a quoted field, so that it reads back as a text
    };
    TKind Kind = TKind::Null;
    std::string Text;

    bool operator==(const TRunValue&) const = default;
};

// One run: the five initial texts, the seed and its figures in the order of
// the table's keys.
struct TRunRow {
    TSettingTexts Settings;
    std::uint32_t Seed = 0;
    std::vector<TRunValue> Values;

    bool operator==(const TRunRow&) const = default;
};

// The runs of a sweep, in grid order.
struct TRunsTable {
    std::vector<std::string> Keys;  // the figures' keys, the summary's then the detectors', in order
    std::vector<TRunRow> Rows;
};

// The runs file: the header "min_speed,max_speed,turn,min_interval,
// min_group,seed," and the keys, then one line per run, each ending in "\n".
std::string RunsCsvHeader(const std::vector<std::string>& keys);
std::string RunsCsvLine(const TRunRow& row);

// The rows of one runs file's text; name names it in errors. Lines that
// repeat the header after the first are skipped, so files of shards joined
// with cat read as one; a later header of other columns (a file of another
// sweep joined on) is refused. Raises EExperimentError ("FILE: line N: ...").
TRunsTable ParseRunsCsv(std::string_view text, const std::string& name);

// The rows of several runs files, one after another; every file must have the
// same columns. Raises EExperimentError naming the file and the first column
// that differs from the first file's.
TRunsTable ReadRunsFiles(const std::vector<std::string>& paths);

}  // namespace junction::experiment
