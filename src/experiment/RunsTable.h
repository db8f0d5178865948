#pragma once

#include "run/SettingTexts.h"

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::experiment {

// One figure of a run as the runs file holds it.
struct TRunValue {
    enum class TKind {
        Null,    // a figure that does not exist (JSON null): an empty field
        Number,  // a finite number, kept as the text it was written as
        Text,    // a text: always a quoted field (no figure of a run is one now)
    };
    TKind Kind = TKind::Null;
    std::string Text;

    bool operator==(const TRunValue&) const = default;
};

// What defines the runs of a sweep, as every row of its runs file repeats it:
// Sweep is a short hash of all of it (the grid, the seeds, the ticks, the
// field, the tick's length, the clock's start, the decimal separator, the
// timeline, the detectors and the program's version, see SweepIdentityText),
// the others are the items that a person or a merge may want to read back.
struct TSweepIdentity {
    std::string Sweep;          // 16 hexadecimal digits
    std::uint64_t Runs = 0;     // runs of the whole sweep, all shards
    std::uint64_t Seeds = 0;    // seeds of every settings point
    std::uint32_t TickMs = 50;  // virtual milliseconds a tick
    std::int32_t Width = 500;   // field, pixels
    std::int32_t Height = 408;
    std::uint32_t ClockStart = 0;
    std::string Version;

    bool operator==(const TSweepIdentity&) const = default;
};

// The items of an identity by name, in the order of their columns, for
// messages: {"sweep_runs", "60"}, ..., {"version", "1.2"}.
std::vector<std::pair<std::string, std::string>> IdentityItems(const TSweepIdentity& identity);

// The columns of a runs file besides the fixed ones: which settings carry
// their typed text beside their number (those whose typed text is not the
// number's own text anywhere in the sweep), and the figures' keys.
struct TRunsLayout {
    std::array<bool, SettingCount> TextColumns{};
    std::vector<std::string> Keys;  // the summary's, then the detectors', in order

    bool operator==(const TRunsLayout&) const = default;
};

// Whether the figure of key is a count (a whole number, 0 or more): the
// ticks, the cars_ counts (cars_per_hour is a rate), failed_ counts and a
// detector's passages.
bool IsCountKey(std::string_view key);

// One run.
struct TRunRow {
    std::uint64_t Run = 0;          // its index in grid order, 0..Runs - 1
    TSettingTexts Numbers;          // the five settings as plain numbers ("12.5")
    TSettingTexts Settings;         // the five initial texts as typed ("12,5")
    std::uint32_t Seed = 0;         // the sweep's seed
    std::uint32_t Start = 0;        // the turning generator's start, SeedStart(Seed)
    std::vector<TRunValue> Values;  // in the order of the layout's keys

    bool operator==(const TRunRow&) const = default;
};

// The runs file:
//   sweep,run,min_speed,max_speed,turn,min_interval,min_group[,SETTING_text...],
//   seed,start,KEYS...,tick_ms,width,height,clock_start,sweep_runs,sweep_seeds,version
// one line per run, each ending in "\n". The settings are plain decimal
// numbers (a '.' for the point, whatever the separator typed); a setting
// whose typed text differs from that has a SETTING_text column after the
// five, in the settings' order.
std::vector<std::string> RunsColumns(const TRunsLayout& layout);
std::string RunsCsvHeader(const TRunsLayout& layout);
std::string RunsCsvLine(const TRunsLayout& layout, const TSweepIdentity& identity, const TRunRow& row);

// Reads a runs file record by record, so that a file of any length takes
// the memory of one record. Each row must hold itself together: its start
// that of its seed (SeedStart), its counts (IsCountKey) whole numbers, 0 or
// more. A UTF-8 byte-order mark before the header is
// skipped, lines that repeat the header after the first are skipped (shards
// joined with cat read as one), a later header of other columns is refused.
// Raises EExperimentError ("FILE: line N: ..." or "FILE: line N, column
// NAME: ...").
class TRunsReader {
public:
    // Reads the header from input; name names it in messages.
    TRunsReader(std::istream& input, std::string name);
    TRunsReader(const TRunsReader&) = delete;
    TRunsReader& operator=(const TRunsReader&) = delete;

    const TRunsLayout& Layout() const { return FileLayout; }
    const std::string& Name() const { return FileName; }

    // The next run and its sweep's identity; false at the end. line, when
    // given, gets the record's text as the file holds it with its "\n".
    bool Next(TRunRow& row, TSweepIdentity& identity, std::string* line = nullptr);
    // The line of the record Next returned last.
    std::size_t Line() const { return RecordLine; }

    // For a journal, which a power loss may cut short: a last record that
    // does not end in a line feed is not read (Next returns false) and
    // TornEnd() says so, where otherwise it is read as a record.
    void DropTornEnd() { DropTorn = true; }
    bool TornEnd() const { return Torn; }
    // The offset in the input of the record Next returned last, and of the
    // end of that record (for a seekable input).
    std::uint64_t RecordOffset() const { return RecordStart; }
    std::uint64_t EndOffset() const { return RecordEnd; }

private:
    bool ReadRecord(std::vector<std::string>& fields, std::string& text);

    std::istream& Input;
    std::string FileName;
    TRunsLayout FileLayout;
    std::vector<std::string> Columns;
    std::size_t NextLine = 1;
    std::size_t RecordLine = 0;
    bool DropTorn = false;
    bool Torn = false;
    std::uint64_t RecordStart = 0;
    std::uint64_t RecordEnd = 0;
};

// Most bytes one record of a runs file may take.
inline constexpr std::size_t MaxRunsRecord = 1 << 20;

// The rows of a runs file's text, read as TRunsReader does, for tests and
// small files.
struct TRunsTable {
    TRunsLayout Layout;
    std::vector<TRunRow> Rows;
    std::vector<TSweepIdentity> Identities;  // each row's
};
TRunsTable ParseRunsCsv(std::string_view text, const std::string& name);

// The runs files that names name: a file, "-" for standard input, or a
// folder, which stands for the files in it whose names end in ".csv", in
// the order of their names. Raises EExperimentError for a folder without
// one and for a name that cannot be read.
std::vector<std::string> RunsSources(const std::vector<std::string>& names);

// The file names of a list file (one a line, blank lines skipped; "-" is
// standard input). Raises EExperimentError.
std::vector<std::string> ReadRunsList(const std::string& path);

}  // namespace junction::experiment
