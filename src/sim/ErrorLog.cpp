/*
 * Prints a line for each failed tick and nothing for the others.
 */
#include "ErrorLog.h"

namespace junction::sim {

void TErrorLog::AfterTick(const TTickView& view)
{
    if (!view.Failed)
        return;
    // The error text is a view, which need not end in a null, so its length is passed.
    std::fprintf(Stream, "tick %llu: %.*s\n", static_cast<unsigned long long>(view.Tick),
                 static_cast<int>(view.Error.size()), view.Error.data());
}

}  // namespace junction::sim
