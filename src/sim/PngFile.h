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
    // With a group, the file gets its name with the group's. Raises
    // EOutputError naming the file.
    explicit TPngFile(const std::string& path, TCommitGroup* group = nullptr);

    // Encodes image as PNG straight into the file, and gives the file its
    // name; once. A null image is a picture that memory could not be found
    // for. Raises EOutputError naming the file.
    void Write(const QImage& image);

private:
    std::string Path;
    TOutputFile File;
};

// Opens, writes and names one PNG file.
void WritePng(const std::string& path, const QImage& image);

}  // namespace junction::sim
