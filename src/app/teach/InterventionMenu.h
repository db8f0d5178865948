#pragma once

#include "run/Intervention.h"
#include "traffic/TrafficState.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace junction {

// A speed to hold and for how long, as the "Hold at" dialog asks for them.
struct THoldRequest {
    double Kmh = 30.0;
    double Seconds = 3.0;
};

// Ticks of 50 ms in seconds, rounded to the nearest tick, at least 1.
std::uint64_t HoldTicks(double seconds);

// The drawing area's entries for a car made to brake on purpose: "Brake to a
// stop for 3 s" and "Hold at ... km/h for ... s". They act on the car under
// the point where the menu popped up, enabled only where there is one; the
// hold asks for its speed and its time in a small dialog first. A choice
// hands the car's number, the speed in km/h and the ticks to Chosen, which
// makes the intervention from the next tick on.
class TInterventionMenu final : public QObject {
    Q_OBJECT

public:
    using TChosen = std::function<void(std::int32_t car, double kmh, std::uint64_t ticks)>;
    using TAsker = std::function<std::optional<THoldRequest>(std::int32_t car)>;

    // Adds the entries to menu before before (at the end when null); the
    // dialog's parent is owner.
    TInterventionMenu(QMenu& menu, QAction* before, QWidget& owner, TChosen chosen);

    // The menu pops up at point of the frame of state.
    void PrepareMenu(const TTrafficState& state, QPoint point);
    // The menu pops up for car, chosen by the keys (0 for none).
    void PrepareMenuForCar(std::int32_t car);
    // The car the entries act on; 0 for none.
    std::int32_t MenuCar() const { return Car; }

    // Replaces the dialog, for tests: asker returns the request, or nothing
    // when the user cancels.
    void SetAsker(TAsker asker) { Ask = std::move(asker); }

    QAction* BrakeAction() const { return Brake; }
    QAction* HoldAction() const { return Hold; }

    // The dialog of "Hold at": a speed in km/h (0 to 300) and a time in
    // seconds (0.05 to 600), starting from what it asked for last; modal.
    std::optional<THoldRequest> AskHold(std::int32_t car);

private:
    QWidget& Owner;
    TChosen Chosen;
    TAsker Ask;
    THoldRequest Last;  // what the dialog asked for last
    QAction* Brake = nullptr;
    QAction* Hold = nullptr;
    std::int32_t Car = 0;
};

}  // namespace junction
