#pragma once

#include "OutputFile.h"

#include <QImage>

#include <string>

namespace junction::sim {

// A PNG output of a run, written as the CSVs are: under a temporary name
// beside the target, renamed over it once complete. Opening it first checks
// that the file can be written, before the run.
class TPngFile {
public:
    // Raises EOutputError naming the file.
    explicit TPngFile(const std::string& path);

    // Encodes image as PNG, writes it and gives the file its name; once.
    // Raises EOutputError naming the file.
    void Write(const QImage& image);

private:
    std::string Path;
    TOutputFile File;
};

// Opens, writes and names one PNG file.
void WritePng(const std::string& path, const QImage& image);

}  // namespace junction::sim
