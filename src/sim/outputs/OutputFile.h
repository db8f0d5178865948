#pragma once

#include "files/ReplacedFile.h"
#include "sim/outputs/OutputBuffer.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace junction::sim {

class TOutputFile;

// path with the symbolic link at its end followed, through any chain of
// links, to the file the chain leads to (which need not exist); path itself
// when it is no link. Raises EOutputError naming path on a loop.
std::string FollowLinks(const std::string& path);

// The files of one run that get their names together: each file's Commit
// only completes it under its temporary name, and CommitAll renames them all
// at once at the end of the run, so a run that fails or is interrupted before
// then leaves none of them, and one that gets there leaves all of them.
class TCommitGroup {
public:
    // Renames every completed file of the group over its target, with the
    // stopping signals held back; raises EInterrupted when one came before,
    // and EOutputError for a rename that fails.
    void CommitAll();
    // Adds a file of another kind (a video) that is complete under its
    // temporary name: rename gives it its name, raising EOutputError when it
    // cannot, and is called by CommitAll after the group's own files.
    void AddRename(std::function<void()> rename) { Renames.push_back(std::move(rename)); }

private:
    friend class TOutputFile;

    void Add(TOutputFile& file) { Completed.push_back(&file); }
    std::vector<TOutputFile*> Completed;
    std::vector<std::function<void()>> Renames;
};

// One output file of a run, replaced as files::TReplacedFile does: a
// temporary beside it renamed over it by Commit(), so a run that fails leaves
// no file that looks complete; the temporary is removed when the file is
// destroyed uncommitted. "-" is standard output, and a target that exists and
// is not a regular file (a device such as /dev/null, a pipe) is written
// directly.
class TOutputFile {
public:
    // Opens the file; "-" stands for standardOutput. With a group the rename
    // waits for the group's CommitAll. Raises EOutputError naming the file.
    TOutputFile(std::string path, std::FILE* standardOutput, TCommitGroup* group = nullptr);
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;
    ~TOutputFile();

    TByteSink& Sink() { return *StreamSink; }
    // Whether the file is written where a reader may see it before Commit:
    // standard output, a device or a pipe, rather than a temporary.
    bool IsStream() const { return !File || File->InPlace(); }

    // Closes the file and gives it its name, or with a group leaves the name
    // to the group; raises EOutputError.
    void Commit();

private:
    friend class TCommitGroup;
    // Renames the completed temporary over the target; raises EOutputError.
    void Rename();
    void Discard() noexcept;

    std::string Path;      // as given, for messages
    std::optional<files::TReplacedFile> File;  // none for standard output
    std::FILE* Stream = nullptr;
    bool Owned = false;  // Stream is ours to close
    TCommitGroup* Group = nullptr;
    std::optional<TStreamSink> StreamSink;
};

}  // namespace junction::sim
