#pragma once

#include <string>

namespace junction::video {

// The file that a recording fills. A regular file (or a name not yet taken)
// is written under a temporary name beside it, path.tmp-XXXXXXXX, and renamed
// over it by Commit, so a recording that fails or is abandoned leaves no file
// that looks complete: the temporary is removed when the object is destroyed
// uncommitted. A target that exists and is not a regular file (a device such
// as /dev/null) is written directly.
class TVideoFile {
public:
    // Creates the temporary file. Raises EVideoError naming path.
    explicit TVideoFile(std::string path);
    TVideoFile(const TVideoFile&) = delete;
    TVideoFile& operator=(const TVideoFile&) = delete;
    ~TVideoFile();

    // The name the user gave.
    const std::string& Path() const { return Target; }
    // The file to write: the temporary, or Path itself when written directly.
    const std::string& WrittenPath() const { return Temp.empty() ? Target : Temp; }
    // Whether WrittenPath is a regular file that can be read back.
    bool Regular() const { return !Temp.empty(); }

    // Gives the written file its name. Raises EVideoError.
    void Commit();
    // Removes the temporary file now; Commit is then refused.
    void Discard() noexcept;

private:
    std::string Target;
    std::string Temp;  // empty when written directly, committed or discarded
    bool Direct = false;
    bool Committed = false;
};

}  // namespace junction::video
