/*
 * Picks out one car's entries from an intervention plan and writes each as a translated line, in
 * the order the plan lists them.
 */
#include "app/inspect/InterventionLines.h"

#include "traffic/Units.h"

#include <QCoreApplication>
#include <QStringList>

namespace junction {

QString InterventionLines(const TInterventionPlan& plan, std::int32_t car, std::uint64_t tick)
{
    QStringList lines;
    const TIntervention* now = plan.HoldOf(car, tick);
    for (const TIntervention& item : plan.List()) {
        if (item.Car != car)
            continue;
        QString line =
            QCoreApplication::translate("TInterventionLines", "held at %1 km/h from tick %2 for %3 ticks (%4 s)")
                .arg(item.Kmh)
                .arg(item.Tick)
                .arg(item.Ticks)
                .arg(static_cast<double>(item.Ticks) / TicksPerSecond);
        // Compared by address, not by value: of several holds on this car, just the entry that
        // HoldOf returned gets the mark.
        if (&item == now)
            line += QCoreApplication::translate("TInterventionLines", ", now");
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace junction
