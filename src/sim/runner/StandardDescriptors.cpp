#include "sim/runner/StandardDescriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace junction::sim {

void OpenStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is the one just found closed.
        const int opened = open("/dev/null", O_RDONLY);
        if (opened != descriptor && opened >= 0)
            close(opened);
    }
}

}  // namespace junction::sim
