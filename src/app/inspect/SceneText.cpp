/*
 * Puts the scene into one text of fixed order, its parts joined by semicolons and closed with a
 * full stop. The cars, the red car and the selected car are read from the state, while the time
 * and the queue come from the record's last tick, so the parts agree only when both are of the
 * same moment. Held cars are left out when there are none; a missing red or selected car is said
 * in words.
 */
#include "app/inspect/SceneText.h"
#include "app/form/SharedTexts.h"

#include "measure/Units.h"

#include <QCoreApplication>

namespace junction {

namespace {

QString Kmh(double pixelsPerTick, const QLocale& locale)
{
    return locale.toString(measure::Kmh(pixelsPerTick), 'f', 0) + QCoreApplication::translate("TSceneText", " km/h");
}

}  // namespace

QString SceneText(const TTrafficState& state, const measure::TTrafficRecord& record, int slot, std::int32_t number,
                  std::uint32_t held, const QLocale& locale)
{
    int onRoad = 0;
    int turning = 0;
    for (int s = 1; s <= CarSlots; ++s) {
        const TCar& car = state.Cars[static_cast<std::size_t>(s)];
        if (car.Kind <= KindFree)
            continue;
        ++onRoad;
        if (car.Kind == KindTurning)
            ++turning;
    }
    QStringList parts;
    // Without ticks there is no last tick to read, so the time and the queue are dropped and the
    // counts stand alone.
    if (record.HasTicks()) {
        const std::uint64_t tick = record.LastTick();
        parts << SharedWords("%1 s", "seconds")
                     .arg(locale.toString(measure::Seconds(static_cast<double>(tick)), 'f', 0));
        parts << QCoreApplication::translate("TSceneText", "%1 cars on the road, %2 turning").arg(onRoad).arg(turning);
        parts << QCoreApplication::translate("TSceneText", "queue %1").arg(record.At(tick).Road.Queue);
    } else {
        parts << QCoreApplication::translate("TSceneText", "%1 cars on the road, %2 turning").arg(onRoad).arg(turning);
    }
    const TCar& red = state.Cars[1];
    parts << (red.Kind > KindFree ? QCoreApplication::translate("TSceneText", "red car %1").arg(Kmh(red.Speed, locale))
                                  : QCoreApplication::translate("TSceneText", "red car not on the road"));
    QStringList heldCars;
    for (int s = 1; s <= CarSlots; ++s) {
        const TCar& car = state.Cars[static_cast<std::size_t>(s)];
        // Bit s - 1 stands for slot s: held = 5 (binary 101) names the cars in slots 1 and 3. A
        // bit over a free slot is passed over.
        if ((held >> (s - 1) & 1U) != 0 && car.Kind > KindFree)
            heldCars
                << QCoreApplication::translate("TSceneText", "car %1 at %2").arg(car.Number).arg(Kmh(car.Speed, locale));
    }
    if (!heldCars.isEmpty())
        parts << QCoreApplication::translate("TSceneText", "held: %1").arg(heldCars.join(QStringLiteral(", ")));
    if (slot > 0 && slot <= CarSlots) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        // The slot may hold another car by now, so the number must match too before its car is
        // described as the selected one.
        if (car.Kind > KindFree && car.Number == number)
            parts << QCoreApplication::translate("TSceneText", "selected car %1 (%2) at %3, %4 m along the road")
                         .arg(number)
                         .arg(car.Kind == KindTurning ? QCoreApplication::translate("TSceneText", "turning") : QCoreApplication::translate("TSceneText", "through"))
                         .arg(Kmh(car.Speed, locale), locale.toString(measure::Metres(car.Pos), 'f', 0));
        else
            parts << QCoreApplication::translate("TSceneText", "selected car %1 has left the road").arg(number);
    } else {
        parts << QCoreApplication::translate("TSceneText", "no car selected");
    }
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

}  // namespace junction
