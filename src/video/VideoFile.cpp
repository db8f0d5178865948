/*
 * Puts files::TReplacedFile behind the recorder's own error type, so each failure names the path
 * as the user gave it.
 */
#include "video/VideoFile.h"

#include "video/VideoError.h"

#include <cstdio>

namespace junction::video {

namespace {

EVideoError Failure(const std::string& path, const files::EFileError& error)
{
    const std::string reason = error.what();
    return EVideoError("write", path, reason.empty() ? "the file cannot be created" : reason);
}

}  // namespace

TVideoFile::TVideoFile(std::string path) : Target(std::move(path))
{
    try {
        File.emplace(Target);
        if (!File->InPlace())
            std::fclose(File->CreateTemporary());
    } catch (const files::EFileError& error) {
        throw Failure(Target, error);
    }
}

TVideoFile::~TVideoFile() { Discard(); }

void TVideoFile::Commit()
{
    // A target written in place has no temporary to rename, and a repeated call after success does
    // nothing.
    if (File->InPlace() || Committed)
        return;
    // Discard leaves no temporary name, which is how a Commit after it is recognised.
    if (File->Temporary().empty())
        throw EVideoError("write", Target, "the recording was abandoned");
    try {
        File->Rename();
    } catch (const files::EFileError& error) {
        throw Failure(Target, error);
    }
    Committed = true;
}

void TVideoFile::Discard() noexcept
{
    if (File)
        File->Discard();
}

}  // namespace junction::video
