#pragma once

#include "OutputBuffer.h"

#include <cstdio>
#include <optional>
#include <string>

namespace junction::sim {

// One output file of a run. A regular file is written under a temporary name
// beside it and renamed over it by Commit(), so a run that fails leaves no
// file that looks complete; the temporary is removed when the file is
// destroyed uncommitted. "-" is standard output, and a target that exists and
// is not a regular file (a device such as /dev/null, a pipe) is written
// directly.
class TOutputFile {
public:
    // Opens the file; "-" stands for standardOutput. Raises EOutputError
    // naming the file.
    TOutputFile(std::string path, std::FILE* standardOutput);
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;
    ~TOutputFile();

    TByteSink& Sink() { return *StreamSink; }

    // Closes the file and gives it its name; raises EOutputError.
    void Commit();

private:
    void Discard() noexcept;

    std::string Path;
    std::string TempPath;  // empty when written directly
    std::FILE* Stream = nullptr;
    bool Owned = false;    // Stream is ours to close
    std::optional<TStreamSink> StreamSink;
};

}  // namespace junction::sim
