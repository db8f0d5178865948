/*
 * Adds two actions to a menu that make one car brake or hold a speed, and passes the choice to a
 * callback as car number, km/h and ticks. The menu's opener first calls one of the prepare
 * methods, which stores the car and enables or disables both actions; the triggered handlers read
 * that stored car later. Braking is a hold at 0 km/h for a fixed time, while the other action
 * first asks for speed and time.
 */
#include "app/teach/InterventionMenu.h"
#include "app/form/SharedTexts.h"

#include "measure/CarFigures.h"
#include "traffic/Units.h"

#include <QCoreApplication>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QMenu>

#include <cmath>

namespace junction {

namespace {

// "Brake to a stop for 3 s".
constexpr double BrakeSeconds = 3.0;

}  // namespace

std::uint64_t HoldTicks(double seconds)
{
    const double ticks = std::nearbyint(seconds * TicksPerSecond);
    // Testing before the cast keeps zero and negative times away from the unsigned conversion; at
    // 50 ms a tick, 3 s gives 60 and 0.01 s gives 1.
    return ticks < 1.0 ? 1 : static_cast<std::uint64_t>(ticks);
}

TInterventionMenu::TInterventionMenu(QMenu& menu, QAction* before, QWidget& owner, TChosen chosen)
    : QObject(&menu), Owner(owner), Chosen(std::move(chosen))
{
    Brake = new QAction(QCoreApplication::translate("TInterventionMenu", "Brake to a stop for 3 s"), &menu);
    Hold = new QAction(QCoreApplication::translate("TInterventionMenu", "Hold at … km/h for … s"), &menu);
    Brake->setObjectName(QStringLiteral("BrakeAction"));
    Hold->setObjectName(QStringLiteral("HoldAction"));
    menu.insertActions(before, {Brake, Hold});
    connect(Brake, &QAction::triggered, this, [this] {
        // Both actions start out enabled with Car at 0, so a trigger before any prepare call ends
        // here.
        if (Car > 0)
            Chosen(Car, 0.0, HoldTicks(BrakeSeconds));
    });
    connect(Hold, &QAction::triggered, this, [this] {
        if (Car <= 0)
            return;
        // The modal dialog runs its own event loop, in which Car may change; the copy keeps the
        // request with the car named in the dialog's title.
        const std::int32_t car = Car;
        if (const auto request = Ask ? Ask(car) : AskHold(car))
            Chosen(car, request->Kmh, HoldTicks(request->Seconds));
    });
}

void TInterventionMenu::PrepareMenu(const TTrafficState& state, QPoint point)
{
    const int slot = measure::CarAtPoint(state, point.x(), point.y());
    // Slot 0 counts as no car. The number is kept, not the slot, so nothing refers to state after
    // the call.
    PrepareMenuForCar(slot > 0 ? state.Cars[static_cast<std::size_t>(slot)].Number : 0);
}

void TInterventionMenu::PrepareMenuForCar(std::int32_t car)
{
    Car = car;
    Brake->setEnabled(Car > 0);
    Hold->setEnabled(Car > 0);
    const QString tip = Car > 0 ? tr("Car %1, from the next tick on; the model's step does the rest").arg(Car)
                                : tr("Right-click on a car, or select one with the arrow keys, to make it "
                                     "brake or hold a speed");
    Brake->setToolTip(tip);
    Hold->setToolTip(tip);
}

std::optional<THoldRequest> TInterventionMenu::AskHold(std::int32_t car)
{
    QDialog dialog(&Owner);
    dialog.setWindowTitle(tr("Hold car %1").arg(car));
    auto* layout = new QFormLayout(&dialog);
    auto* kmh = new QDoubleSpinBox(&dialog);
    kmh->setRange(0.0, 300.0);
    kmh->setDecimals(1);
    kmh->setSuffix(tr(" km/h"));
    kmh->setValue(Last.Kmh);
    auto* seconds = new QDoubleSpinBox(&dialog);
    seconds->setRange(0.05, 600.0);
    // Two decimals are needed to enter the minimum of 0.05 s, which is one tick.
    seconds->setDecimals(2);
    seconds->setSingleStep(0.5);
    seconds->setSuffix(tr(" s"));
    seconds->setValue(Last.Seconds);
    layout->addRow(tr("Hold at"), kmh);
    layout->addRow(SharedWords("for"), seconds);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Reached only on OK, so cancelling leaves the earlier values for the next dialog.
    Last = {kmh->value(), seconds->value()};
    return Last;
}

}  // namespace junction
