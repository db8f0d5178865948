/*
 * Opens an output as standard output, a file written in place or a temporary, and completes it on
 * Commit. A temporary is renamed at once or, with a group, in CommitAll, which renames the files
 * in the order they were completed.
 */
#include "sim/outputs/OutputFile.h"

#include "sim/runner/Interruption.h"

#include <cerrno>
#include <cstring>

namespace junction::sim {

namespace {

std::string Failure(const std::string& path, int error)
{
    return "cannot write " + path + (error != 0 ? ": " + std::string(std::strerror(error)) : std::string());
}

EOutputError Failure(const std::string& path, const files::EFileError& error)
{
    const std::string reason = error.what();
    return EOutputError("cannot write " + path + (reason.empty() ? std::string() : ": " + reason));
}

}  // namespace

std::string FollowLinks(const std::string& path)
{
    try {
        return files::FollowLinks(path);
    } catch (const files::EFileError& error) {
        throw Failure(path, error);
    }
}

void TCommitGroup::CommitAll()
{
    // The signals are held before the check, so that one arriving after it cannot stop the renames
    // halfway.
    const TSignalsHeld held;
    ThrowIfInterrupted();
    for (TOutputFile* file : Completed)
        file->Rename();
    Completed.clear();
    for (const auto& rename : Renames)
        rename();
    Renames.clear();
}

TOutputFile::TOutputFile(std::string path, std::FILE* standardOutput, TCommitGroup* group)
    : Path(std::move(path)), Group(group)
{
    // Owned stays false for standard output, so neither Commit nor Discard closes the caller's
    // stream.
    if (Path == "-") {
        Stream = standardOutput;
        StreamSink.emplace(Stream, "standard output");
        return;
    }

    try {
        File.emplace(Path);
        if (File->InPlace()) {
            errno = 0;
            Stream = std::fopen(File->Target().c_str(), "wb");
            if (Stream == nullptr)
                throw EOutputError(Failure(Path, errno));
        } else {
            Stream = File->CreateTemporary();
        }
    } catch (const files::EFileError& error) {
        throw Failure(Path, error);
    }
    Owned = true;
    StreamSink.emplace(Stream, Path);
}

TOutputFile::~TOutputFile() { Discard(); }

void TOutputFile::Commit()
{
    // When the flush throws, Owned is still true, and the destructor closes the stream and
    // discards the file.
    StreamSink->Flush();
    if (!Owned)
        return;
    // Ownership is given up before fclose, since the stream may not be used again even when
    // closing fails, and Discard must not close it twice.
    Owned = false;
    errno = 0;
    const bool closed = std::fclose(Stream) == 0;
    Stream = nullptr;
    if (!closed) {
        // Saved before Discard, whose own calls may change errno.
        const int error = errno;
        Discard();
        throw EOutputError(Failure(Path, error));
    }
    // A file written in place has no temporary, so there is nothing to rename.
    if (File->Temporary().empty())
        return;
    // The group keeps a pointer to this object, which must therefore live until CommitAll.
    if (Group)
        Group->Add(*this);
    else
        Rename();
}

void TOutputFile::Rename()
{
    try {
        File->Rename();
    } catch (const files::EFileError& error) {
        throw Failure(Path, error);
    }
}

void TOutputFile::Discard() noexcept
{
    if (Owned && Stream != nullptr)
        std::fclose(Stream);
    Owned = false;
    Stream = nullptr;
    if (File)
        File->Discard();
}

}  // namespace junction::sim
