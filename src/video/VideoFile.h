#pragma once

#include <string>

namespace junction::video {

// The file that a recording fills. A regular file (or a name not yet taken)
// is written under a temporary name beside it, path.tmp-XXXXXXXX, and renamed
// over it by Commit, so a recording that fails or is abandoned leaves no file
// that looks complete: the temporary is removed when the object is destroyed
// uncommitted. A target that exists and is not a regular file (a device such
// as /dev/null) is written directly.
//
// A target that is a symbolic link is written through it: the file it leads
// to (through any chain of links) is replaced and the link stays. A file that
// exists keeps its permission bits; a new one gets 0666 less the umask.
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
    const std::string& WrittenPath() const { return Temp.empty() ? Resolved : Temp; }
    // Whether WrittenPath is a regular file that can be read back.
    bool Regular() const { return !Temp.empty(); }

    // Gives the written file its name. Raises EVideoError.
    void Commit();
    // Removes the temporary file now; Commit is then refused.
    void Discard() noexcept;

private:
    std::string Target;    // as given, for messages
    std::string Resolved;  // the file replaced: Target with its links followed
    std::string Temp;      // empty when written directly, committed or discarded
    bool Direct = false;
    bool Committed = false;
};

}  // namespace junction::video
