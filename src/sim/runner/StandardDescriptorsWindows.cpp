// OpenStandardDescriptors for Windows' C library: a descriptor 0, 1 or 2
// without a handle (the program started with that handle closed) is opened
// on NUL for reading only, as on POSIX on /dev/null. All three are then put
// in binary mode: a CSV or JSON written to stdout has the bytes it has in a
// file and on Linux (text mode would turn each \n into \r\n), and a runs
// file read from stdin is read as it is.
#include "sim/runner/StandardDescriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>

namespace junction::sim {

void OpenStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (_get_osfhandle(descriptor) != -1)
            continue;
        const int opened = _open("NUL", _O_RDONLY | _O_BINARY);
        if (opened >= 0 && opened != descriptor) {
            _dup2(opened, descriptor);
            _close(opened);
        }
    }
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        _setmode(descriptor, _O_BINARY);
}

}  // namespace junction::sim
