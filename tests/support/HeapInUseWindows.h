#pragma once

#include <cstddef>

#include <malloc.h>

namespace junction {

// Bytes of the C library's heap in blocks in use, walked block by block
// (Windows' C library keeps no running count).
inline std::size_t HeapInUseWindows()
{
    _HEAPINFO entry{};
    entry._pentry = nullptr;
    std::size_t used = 0;
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY)
            used += entry._size;
    return used;
}

}  // namespace junction
