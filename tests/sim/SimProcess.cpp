/*
 * Opens an emptied, close-on-exec file for a started process's output.
 */
#include "SimProcess.h"

namespace junction::sim::test {

int OpenForOutput(const std::filesystem::path& path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace junction::sim::test
