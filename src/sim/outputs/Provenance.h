#pragma once

#include "experiment/RunOptions.h"

#include <QJsonObject>
#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace junction::sim {

// What made a run's outputs, so that a summary or a picture found later tells
// how to make it again: the program and its version, the seed, the five
// initial texts, the field's size, the tick's length, the clock's start, the
// ticks, and the command line (and the scenario file, when one was read).
struct TProvenance {
    // Keys and values in the order the text summary lists them; a value is a
    // JSON number or string.
    std::vector<std::pair<QString, QJsonValue>> Items;
};

// The provenance of a run, or of a sweep (whose texts are then the boxes'
// texts before the sweep sets its own). version is the program's version.
TProvenance MakeProvenance(const experiment::TRunOptions& options, std::string_view version);

// As an object of the JSON summary.
QJsonObject ProvenanceJson(const TProvenance& provenance);

// As lines of the text summary, "label: value", aligned as its other lines.
std::string ProvenanceText(const TProvenance& provenance);

// As the text chunks of a PNG file: one per item, keyed by the item's key,
// and "Software" with the program and its version, the PNG standard keyword.
std::vector<std::pair<QString, QString>> ProvenancePngTexts(const TProvenance& provenance);

// The arguments as one line that a POSIX shell reads back to the same
// arguments: a word with anything but letters, digits and -_./:=,+@% goes
// in single quotes.
std::string ShellLine(const std::vector<std::string>& words);

}  // namespace junction::sim
