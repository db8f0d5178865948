#pragma once

#include "OutputFile.h"

#include <QImage>

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace junction::sim {

// A PNG output of a run, written as the CSVs are: under a temporary name
// beside the target, renamed over it once complete. Opening it first checks
// that the file can be written, before the run.
// Text chunks of a PNG: keyword and text.
using TPngTexts = std::vector<std::pair<QString, QString>>;

class TPngFile {
public:
    // texts become the PNG's text chunks (keyword, text). Raises
    // EOutputError naming the file.
    explicit TPngFile(const std::string& path, TPngTexts texts = {});

    // Encodes image as PNG, writes it and gives the file its name; once.
    // Raises EOutputError naming the file.
    void Write(const QImage& image);

private:
    std::string Path;
    TPngTexts Texts;
    TOutputFile File;
};

// Opens, writes and names one PNG file.
void WritePng(const std::string& path, const QImage& image, const TPngTexts& texts = {});

}  // namespace junction::sim
