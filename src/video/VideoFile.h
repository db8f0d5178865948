#pragma once

#include "files/ReplacedFile.h"

#include <optional>
#include <string>

namespace junction::video {

// The file that a recording fills, replaced as files::TReplacedFile does: a
// temporary beside it renamed over it by Commit, removed when the object is
// destroyed uncommitted; a device such as /dev/null is written directly.
class TVideoFile {
public:
    // Creates the temporary file. Raises EVideoError naming path.
    explicit TVideoFile(std::string path);
    TVideoFile(const TVideoFile&) = delete;
    TVideoFile& operator=(const TVideoFile&) = delete;
    ~TVideoFile();

    // The name the user gave.
    const std::string& Path() const { return Target; }
    // The file to write: the temporary, or the target itself when written
    // directly.
    const std::string& WrittenPath() const { return Regular() ? File->Temporary() : File->Target(); }
    // Whether WrittenPath is a regular file that can be read back.
    bool Regular() const { return !File->Temporary().empty(); }

    // Gives the written file its name. Raises EVideoError.
    void Commit();
    // Removes the temporary file now; Commit is then refused.
    void Discard() noexcept;

private:
    std::string Target;  // as given, for messages
    std::optional<files::TReplacedFile> File;
    bool Committed = false;
};

}  // namespace junction::video
