/*
 * Holds the selected car and the detectors' log, and keeps the overlays and companion windows in
 * step with them. During a tick, BeginTick, AfterTrafficStep and AddTick run in that order to
 * gather what the log needs; ShowTick then makes the state current and refreshes what is visible.
 * Clicks, keys, menu entries and window signals end in the same few methods, which change the
 * selection or the detectors and then refresh. The windows are made when first opened and kept
 * afterwards.
 */
#include "app/inspect/Inspection.h"
#include "app/form/SharedTexts.h"

#include "app/form/TImage.h"
#include "app/inspect/CarPanelWindow.h"
#include "app/inspect/DetectorsWindow.h"
#include "app/inspect/InterventionLines.h"
#include "app/inspect/PlotsView.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "modules/ProgramModule.h"
#include "render/SpaceTimeLiveView.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <utility>
#include <vector>

namespace junction {

namespace {

// Brings a companion window up: restored when minimised, shown and raised.
void Present(QWidget& window)
{
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

}  // namespace

TInspection::TInspection(TImage& image, TSpaceTimeLiveView& spaceTime, QWidget& owner)
    : Image(image), SpaceTime(spaceTime), Owner(owner)
{
    connect(&Image, &TImage::FrameClicked, this, &TInspection::FrameClicked);
}

TInspection::~TInspection()
{
    // The overlays are members of this object, so the image has to let go of them before they are
    // destroyed. The image must therefore outlive the inspection.
    Image.RemoveOverlay(&Ring);
    Image.RemoveOverlay(&Marks);
}

void TInspection::ShowTime(const TTrafficState& state)
{
    Log.ShowTime(state);
    // A restart numbers the cars anew: no car of the old run stays selected.
    Slot = 0;
    Number = 0;
    SpaceTime.SetHighlighted(0);
    // Added again at each restart, with the ring after the marks.
    Image.AddOverlay(&Marks);
    Image.AddOverlay(&Ring);
    // The log has to take the new state before this, since the refresh reads from it.
    ShowTick(0, state, true);
}

void TInspection::BeginTick(const TTrafficState& state)
{
    // Placed detectors read the speeds the cars moved with from the record.
    Recording = Slot != 0 || (Panel && Panel->isVisible()) || !Log.Detectors().empty();
    Watch.BeginTick(state);
}

void TInspection::AfterTrafficStep(const TTrafficState& state)
{
    Watch.AfterTrafficStep(state, Recording ? &Step : nullptr);
}

void TInspection::AddTick(std::uint64_t tick, const TTrafficState& state)
{
    // Logs the result of Watch together with the step filled in AfterTrafficStep; a null step
    // tells the log that none was recorded.
    Log.AddTick(tick, Watch.EndTick(state), state, Recording ? &Step : nullptr);
    // Cleared so that an AddTick without its own BeginTick cannot log the step of an earlier tick.
    Recording = false;
}

void TInspection::ShowTick(std::uint64_t tick, const TTrafficState& state, bool force)
{
    // Keeps the address, not a copy: the state must stay alive while it is shown, as clicks and
    // keys between ticks read it too.
    Shown = &state;
    Tick = tick;
    Refresh(force);
}

void TInspection::Refresh(bool force)
{
    // Both overlays are set before the early return, so with no state they are told so as well.
    Marks.Set(Shown, &Log);
    UpdateRing();
    if (Shown == nullptr)
        return;
    if (Panel && Panel->isVisible()) {
        Panel->Show(*Shown, Log, Tick, Slot, Number);
        Panel->ShowInterventions(Plan != nullptr && Number != 0 ? InterventionLines(*Plan, Number, Tick) : QString());
    }
    if (DetectorsList && DetectorsList->isVisible())
        DetectorsList->Show(Log, Tick);
    // force reaches the plots alone; the other windows are filled at every refresh while visible.
    if (PlotsView && PlotsView->Window().isVisible())
        PlotsView->Show(Log, Tick, Slot, Number, force);
}

// Repaints where the ring was and where it is now, instead of the whole image. The old area is
// needed to wipe the ring from its last position, and an unchanged area asks for no repaint.
void TInspection::UpdateRing()
{
    Ring.Set(Shown, Slot, Number);
    const QRect area = Ring.Area();
    if (area == RingArea)
        return;
    if (!RingArea.isEmpty())
        Image.update(RingArea);
    if (!area.isEmpty())
        Image.update(area);
    RingArea = area;
}

void TInspection::FrameClicked(QPoint point)
{
    if (Shown == nullptr)
        return;
    // A click that hits no car clears the selection, as SelectSlot does for a slot outside 1 to
    // CarSlots.
    SelectSlot(measure::CarAtPoint(*Shown, point.x(), point.y()));
}

void TInspection::SelectSlot(int slot)
{
    // The range is tested before the slot is used as an index. Slot 0 stands for no car, which is
    // why loops over the cars start at 1.
    if (Shown == nullptr || slot < 1 || slot > CarSlots
        || Shown->Cars[static_cast<std::size_t>(slot)].Kind <= KindFree) {
        Slot = 0;
        Number = 0;
    } else {
        Slot = slot;
        // The number is kept beside the slot because a slot can be taken by another car later;
        // SelectedCarOnRoad compares the two.
        Number = Shown->Cars[static_cast<std::size_t>(slot)].Number;
        OpenCarPanel();
    }
    // Number is 0 after a cleared selection, which takes the highlight away.
    SpaceTime.SetHighlighted(Number);
    if (DiagramWindow != nullptr && DiagramWindow->isVisible())
        DiagramWindow->update();
    Refresh(true);
}

// Looks among the cars on the road first, then among those that have left. A number found in
// neither place leaves the selection as it was.
void TInspection::SelectNumber(std::int32_t number)
{
    if (Shown == nullptr)
        return;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = Shown->Cars[static_cast<std::size_t>(slot)];
        if (car.Kind > KindFree && car.Number == number) {
            SelectSlot(slot);
            return;
        }
    }
    // A car that has left: its slot as it left it, for its last values.
    const auto fate = Log.FateOf(number, Tick);
    if (!fate)
        return;
    // Set directly, not through SelectSlot: that slot may now be free, which would clear the
    // selection, or hold another car, which would be selected instead.
    Slot = fate->Slot;
    Number = number;
    OpenCarPanel();
    SpaceTime.SetHighlighted(Number);
    if (DiagramWindow != nullptr && DiagramWindow->isVisible())
        DiagramWindow->update();
    Refresh(true);
}

void TInspection::SelectAlong(int step)
{
    if (Shown == nullptr)
        return;
    std::vector<std::pair<std::int32_t, int>> onRoad;  // number, slot
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = Shown->Cars[static_cast<std::size_t>(slot)];
        if (car.Kind > KindFree)
            onRoad.emplace_back(car.Number, slot);
    }
    if (onRoad.empty())
        return;
    // Pairs sort by number first, so steps go through the cars by number and not by slot.
    std::sort(onRoad.begin(), onRoad.end());
    const auto selected = std::find_if(onRoad.begin(), onRoad.end(),
                                       [this](const auto& car) { return Slot != 0 && car.first == Number; });
    if (selected == onRoad.end()) {
        // The car that entered last: it stays on the road longest.
        SelectSlot(onRoad.back().second);
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(onRoad.size());
    // Wraps round at both ends. In C++ the remainder of a negative step is negative, so count is
    // added before the second remainder: with 5 cars, the first selected and step -7, this is (0 -
    // 2 + 5) % 5 = 3.
    const std::ptrdiff_t at = ((selected - onRoad.begin()) + step % count + count) % count;
    SelectSlot(onRoad[static_cast<std::size_t>(at)].second);
}

bool TInspection::PlaceDetectorByKey()
{
    if (Shown == nullptr)
        return false;
    std::optional<measure::TDetectorPlace> place;
    if (SelectedCarOnRoad() != 0) {
        const TCar& car = Shown->Cars[static_cast<std::size_t>(Slot)];
        // Empty when the car is further from both roads than a mark's reach; the place chosen by
        // keys is used then, as it is with no car selected.
        place = TDetectorMarks::PlaceAt(*Shown, QPoint(car.X, car.Y));
    }
    if (!place)
        place = KeyPlace();
    return PlaceDetector(*place);
}

// Gives 0 once the selected car has left, even if its slot holds a new car, since the numbers then
// differ. The selection itself stays, so the panel can go on showing the last values.
std::int32_t TInspection::SelectedCarOnRoad() const
{
    if (Shown == nullptr || Slot == 0)
        return 0;
    const TCar& car = Shown->Cars[static_cast<std::size_t>(Slot)];
    return car.Kind > KindFree && car.Number == Number ? Number : 0;
}

measure::TDetectorPlace TInspection::KeyPlace() const
{
    if (ChosenPlace)
        return *ChosenPlace;
    // Until a place is chosen, the default is the main road halfway to the junction, in whole
    // pixels: a junction at 301 gives 150.
    const std::int32_t junction = Shown != nullptr ? Shown->JunctionX : 0;
    return measure::TDetectorPlace{measure::TRoad::Main, static_cast<double>(junction / 2)};
}

void TInspection::MoveKeyPlace(int step)
{
    if (Shown == nullptr)
        return;
    measure::TDetectorPlace place = KeyPlace();
    // Along its road, as far as the road goes (measure::PlaceError): the
    // main road from the entry to the right edge, the branch from past the
    // junction to its end.
    const double from = place.Road == measure::TRoad::Main ? 0.0 : static_cast<double>(Shown->JunctionX) + 1.0;
    // std::clamp needs its lower bound not above the upper one; the max keeps that true when the
    // junction lies at or beyond the field's edge.
    const double to = std::max(from, static_cast<double>(Shown->FieldW));
    place.At = std::clamp(place.At + step, from, to);
    ChosenPlace = place;
    Marks.SetKeyPlace(ChosenPlace);
    Image.update();
}

void TInspection::SwitchKeyPlaceRoad()
{
    if (Shown == nullptr)
        return;
    measure::TDetectorPlace place = KeyPlace();
    place.Road = place.Road == measure::TRoad::Main ? measure::TRoad::Branch : measure::TRoad::Main;
    // The branch begins one pixel past the junction, so a place before it moves there: with the
    // junction at 300, 150 becomes 301. Going back to the main road keeps 301.
    if (place.Road == measure::TRoad::Branch)
        place.At = std::max(place.At, static_cast<double>(Shown->JunctionX) + 1.0);
    ChosenPlace = place;
    // A step of 0 keeps the place, clamps it to the new road, hands it to the marks and repaints.
    // ChosenPlace must be set first, because MoveKeyPlace starts from it.
    MoveKeyPlace(0);
}

// Follows the same preference as PlaceDetectorByKey: the selected car while it is on the road,
// otherwise the place chosen by keys.
QPoint TInspection::KeyPoint() const
{
    if (Shown == nullptr)
        return {};
    if (SelectedCarOnRoad() != 0) {
        const TCar& car = Shown->Cars[static_cast<std::size_t>(Slot)];
        return QPoint(car.X, car.Y);
    }
    return TDetectorMarks::RoadPoint(*Shown, KeyPlace()).toPoint();
}

bool TInspection::PlaceDetector(const measure::TDetectorPlace& place)
{
    // PlaceError yields a value when the place is not on its road; nothing is changed or announced
    // then.
    if (Shown == nullptr || measure::PlaceError(place, Shown->FieldW, Shown->JunctionX))
        return false;
    Log.AddDetector(place);
    Image.update();
    OpenDetectors();
    Refresh(true);
    // Emitted last, so listeners find the log and the visible windows already up to date.
    // RemoveDetector keeps the same order.
    emit DetectorsChanged();
    return true;
}

bool TInspection::RemoveDetector(int id)
{
    if (!Log.RemoveDetector(id))
        return false;
    Image.update();
    Refresh(true);
    emit DetectorsChanged();
    return true;
}

TCarPanelWindow& TInspection::OpenCarPanel()
{
    if (!Panel) {
        Panel = std::make_unique<TCarPanelWindow>();
        // The hook runs once per window, after it is made and before it is first shown.
        // OpenDetectors and OpenPlots do the same.
        if (WindowMade)
            WindowMade(*Panel);
    }
    Present(*Panel);
    // Hidden windows are skipped by Refresh, so the panel may hold old values and is filled at
    // once.
    if (Shown != nullptr)
        Panel->Show(*Shown, Log, Tick, Slot, Number);
    return *Panel;
}

TDetectorsWindow& TInspection::OpenDetectors()
{
    if (!DetectorsList) {
        DetectorsList = std::make_unique<TDetectorsWindow>();
        if (WindowMade)
            WindowMade(*DetectorsList);
        connect(DetectorsList.get(), &TDetectorsWindow::RemoveRequested, this, [this](int id) { RemoveDetector(id); });
    }
    Present(*DetectorsList);
    DetectorsList->Show(Log, Tick);
    return *DetectorsList;
}

TPlotsView& TInspection::OpenPlots()
{
    if (!PlotsView) {
        // If this throws, PlotsView stays empty and the next call tries again.
        PlotsView = MakePlotsView();
        if (WindowMade)
            WindowMade(PlotsView->Window());
    }
    Present(PlotsView->Window());
    PlotsView->Show(Log, Tick, Slot, Number, true);
    return *PlotsView;
}

void TInspection::WatchSpaceTimeWindow(TSpaceTimeWindow& window)
{
    // A second connection to the same window would run SelectNumber twice for one click.
    if (DiagramWindow == &window)
        return;
    DiagramWindow = &window;
    connect(&window, &TSpaceTimeWindow::CarClicked, this, &TInspection::SelectNumber);
}

void TInspection::AddMenuEntries(QMenu& menu, QAction* before)
{
    PlaceAction = new QAction(tr("Place detector here"), &menu);
    RemoveAction = new QAction(tr("Remove detector"), &menu);
    auto* panel = new QAction(tr("Car panel"), &menu);
    auto* detectors = new QAction(SharedWords("Detectors"), &menu);
    auto* plots = new QAction(SharedWords("Plots"), &menu);
    PlotsEntry = plots;
    // Inserted ahead of before. The menu is the parent of the actions and deletes them.
    menu.insertActions(before, {PlaceAction, RemoveAction, panel, detectors, plots});
    connect(PlaceAction, &QAction::triggered, this, [this] {
        // Acts on what PrepareMenu found when the menu was opened, not on where the mouse is now.
        if (MenuPlace)
            PlaceDetector(*MenuPlace);
    });
    connect(RemoveAction, &QAction::triggered, this, [this] {
        if (MenuDetector)
            RemoveDetector(*MenuDetector);
    });
    connect(panel, &QAction::triggered, this, [this] { OpenCarPanel(); });
    connect(detectors, &QAction::triggered, this, [this] { OpenDetectors(); });
    connect(plots, &QAction::triggered, this, [this] {
        try {
            // The failure is caught here because an exception must not travel out of a slot into
            // Qt's event loop.
            OpenPlots();
        } catch (const modules::EModuleError& failure) {
            QMessageBox::warning(&Owner, SharedWords("Plots"), QString::fromStdString(failure.what()));
        }
    });
}

// Call it with the clicked point before the menu is shown, and after AddMenuEntries, which makes
// the actions used here. Results of the previous opening are cleared first, so a stale place or id
// cannot be acted on.
void TInspection::PrepareMenu(QPoint point)
{
    MenuPlace.reset();
    MenuDetector.reset();
    if (Shown != nullptr) {
        MenuDetector = TDetectorMarks::DetectorAt(*Shown, Log, point);
        // A detector under the point rules out placing another there, so at most one of the two
        // entries is enabled.
        if (!MenuDetector)
            MenuPlace = TDetectorMarks::PlaceAt(*Shown, point);
    }
    PlaceAction->setEnabled(MenuPlace.has_value());
    PlaceAction->setText(
        MenuPlace ? tr("Place detector here (%1)").arg(QString::fromStdString(measure::DetectorName(*MenuPlace)))
                  : tr("Place detector here"));
    RemoveAction->setEnabled(MenuDetector.has_value());
    QString removeText = tr("Remove detector");
    if (MenuDetector)
        for (const auto& detector : Log.Detectors())
            if (detector->Id == *MenuDetector)
                removeText = tr("Remove detector D%1 (%2)")
                                 .arg(detector->Id)
                                 .arg(QString::fromStdString(measure::DetectorName(detector->Log.Place())));
    RemoveAction->setText(removeText);
}

}  // namespace junction
