#pragma once

namespace junction::sim {

// Makes sure that descriptors 0, 1 and 2 are open before the program opens
// any file, so that no output file can become standard output or standard
// error (a program started with 2>&- would otherwise write its messages into
// the first file it opens). A closed one is opened on /dev/null for reading
// only: it stays occupied, and writing to it fails with EBADF as it did while
// it was closed, so a closed stdout is still reported as unwritable and
// messages to a closed stderr go nowhere. On Windows the three are also put
// in binary mode (StandardDescriptorsWindows.cpp).
void OpenStandardDescriptors();

}  // namespace junction::sim
