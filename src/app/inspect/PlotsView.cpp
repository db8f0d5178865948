/*
 * Looks up the library's entry once; if the lookup throws, make stays uninitialised and the next
 * call tries again.
 */
#include "app/inspect/PlotsView.h"

#include "modules/ProgramModule.h"

namespace junction {

std::unique_ptr<TPlotsView> MakePlotsView()
{
    using TEntry = TPlotsView* (*)();
    static const TEntry make =
        reinterpret_cast<TEntry>(modules::ModuleSymbol("junction_plots_window", JUNCTION_PLOTS_VIEW_ENTRY));
    return std::unique_ptr<TPlotsView>(make());
}

}  // namespace junction
