// OpenStandardDescriptors for Windows' C library: a descriptor 0, 1 or 2
// without a handle (the program started with that handle closed) is opened
// on NUL for reading only, as on POSIX on /dev/null.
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
}

}  // namespace junction::sim
