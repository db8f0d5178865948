#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace junction::files {

// A file that cannot be written. what() is the reason alone, as the system
// words it ("Permission denied"), or empty when the system gave none; the
// caller puts it after the name it reports.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// path with the symbolic link at its end followed, through any chain of
// links, to the file the chain leads to (which need not exist); path itself
// when it is no link. Raises EFileError on a loop or a link that cannot be
// read.
std::string FollowLinks(const std::string& path);

// The replacement of one file by a complete new one. A regular file, or a
// name not yet taken, is written under a temporary name beside it,
// path.tmp-XXXXXXXX, and renamed over it at the end, so a writer that fails
// or is abandoned leaves no file that looks complete: the temporary is
// removed when the object is destroyed before Rename. A target that exists
// and is not a regular file (a device such as /dev/null, a pipe) is written
// in place.
//
// The temporary is entered in the table of TemporaryFiles.h while it exists,
// so that a handler of a signal that ends the program removes it too.
//
// A target that is a symbolic link is written through it: the file it leads
// to (through any chain of links) is replaced and the link stays. A file that
// exists keeps its permission bits; a new one gets 0666 less the umask.
class TReplacedFile {
public:
    // Follows path's links. Raises EFileError when they lead to a folder.
    explicit TReplacedFile(const std::string& path);
    TReplacedFile(const TReplacedFile&) = delete;
    TReplacedFile& operator=(const TReplacedFile&) = delete;
    ~TReplacedFile() { Discard(); }

    // Whether the target is written in place, with no temporary.
    bool InPlace() const { return Direct; }
    // The file replaced: the path with its links followed.
    const std::string& Target() const { return Resolved; }
    // The temporary file; empty before CreateTemporary, when written in
    // place, and after Rename or Discard.
    const std::string& Temporary() const { return Temp; }

    // Creates the temporary file, with the permission bits of the file it
    // replaces, and returns it open for writing. Raises EFileError.
    std::FILE* CreateTemporary();
    // Renames the temporary over the target; on failure the temporary is
    // removed and EFileError raised.
    void Rename();
    // Removes the temporary file, if there is one.
    void Discard() noexcept;

private:
    std::string Resolved;
    std::string Temp;
    int Entry = -1;  // Temp's entry among the temporary files
    bool Direct = false;
};

}  // namespace junction::files
