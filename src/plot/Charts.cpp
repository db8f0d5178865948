/*
 * Resolves the library's entry once and hands out the same table on each later call.
 */
#include "plot/Charts.h"

#include "modules/ProgramModule.h"

namespace junction::plot {

const TCharts& Charts()
{
    using TEntry = const TCharts* (*)();
    // If the lookup throws, the static stays uninitialised and the next call tries again.
    static const TCharts* const charts =
        reinterpret_cast<TEntry>(modules::ModuleSymbol("junction_charts", JUNCTION_CHARTS_ENTRY))();
    return *charts;
}

}  // namespace junction::plot
