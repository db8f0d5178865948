#pragma once

#include "sim/outputs/OutputFile.h"

#include <QImage>

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace junction::sim {

// Text chunks of a PNG: keyword and text.
using TPngTexts = std::vector<std::pair<QString, QString>>;

// A PNG output of a run, written as the CSVs are: under a temporary name
// beside the target, renamed over it once complete. Opening it first checks
// that the file can be written, before the run.

class TPngFile {
public:
    // texts become the PNG's text chunks (keyword, text). With a group, the
    // file gets its name with the group's. Raises EOutputError naming the file.
    explicit TPngFile(const std::string& path, TPngTexts texts = {}, TCommitGroup* group = nullptr);

    // Encodes image as PNG straight into the file, and gives the file its
    // name; once. A null image is a picture that memory could not be found
    // for. Raises EOutputError naming the file.
    void Write(QImage image);

private:
    std::string Path;
    TPngTexts Texts;
    TOutputFile File;
};

// Opens, writes and names one PNG file.
void WritePng(const std::string& path, QImage image, const TPngTexts& texts = {});

}  // namespace junction::sim
