#pragma once

#include "app/inspect/DetectorMarks.h"
#include "app/inspect/SelectionRing.h"
#include "measure/TickMoves.h"
#include "measure/TrafficRecord.h"
#include "app/form/FormWatcher.h"
#include "traffic/StepRecord.h"
#include "traffic/TrafficState.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace junction {

class TCarPanelWindow;
class TInterventionPlan;
class TDetectorsWindow;
class TImage;
class TPlotsView;
class TSpaceTimeLiveView;
class TSpaceTimeWindow;

// A closer look at the traffic, beside the form: the selected car with its
// ring over the frame and its panel, the detectors with their marks and
// their window, and the plots. It records every tick the run makes
// (TTrafficRecord, 15 minutes) and shows a tick: the last one, or an
// earlier one that the window shows again, with what led to it. It watches
// the form's ticks (TForm1::AddWatcher: before a tick's step, between its
// traffic step and its entry step, and once the tick has ended), and the
// window's wiring tells it of show time and restarts, of the tick shown,
// and of a right click on the drawing area before its menu pops up.
class TInspection final : public QObject, public TFormWatcher {
    Q_OBJECT

public:
    // image, spaceTime and owner must outlive the inspection; its windows
    // are top-level windows of their own, made when first opened, and go with
    // it.
    TInspection(TImage& image, TSpaceTimeLiveView& spaceTime, QWidget& owner);
    ~TInspection() override;

    // Show time, or a restart: the record starts afresh at tick 0 with state;
    // the detectors stay, without passages.
    void ShowTime(const TTrafficState& state);
    // Every tick: before its step, between its traffic step and its entry
    // step, and once it has run, failed or not, with the run's tick number.
    // A tick that the record holds already goes on from the one before it.
    void BeginTick(const TTrafficState& state);
    void AfterTrafficStep(const TTrafficState& state) override;
    void AddTick(std::uint64_t tick, const TTrafficState& state);
    // Shows a tick that the record holds, with state as it stood after that
    // tick: the last one run, or an earlier one the window shows again. The
    // plots redraw at once with force, else when a new point is due.
    void ShowTick(std::uint64_t tick, const TTrafficState& state, bool force);

    // Adds its entries to the drawing area's menu, before `before`.
    void AddMenuEntries(QMenu& menu, QAction* before);
    // The menu is about to pop up at point of the frame.
    void PrepareMenu(QPoint point);

    // Selects the car in slot of the state shown (0 clears the selection).
    void SelectSlot(int slot);
    // Selects the car of number: where the state shown holds it, or a car
    // that has left the road by then, while the record keeps it (15
    // minutes); its panel shows its last values.
    void SelectNumber(std::int32_t number);
    // Selects the car on the road that entered next after the selected one
    // (step 1) or just before it (step -1), round from the last to the first;
    // with none selected (or the selected one gone), the car that entered
    // last, which stays on the road longest.
    void SelectAlong(int step);
    // Places a detector on the road where the selected car is, else on the
    // main road halfway to the junction; false where one cannot be placed.
    bool PlaceDetectorByKey();
    // The place the keys choose for a detector, where no car is selected:
    // moved along its road by step pixels (MoveKeyPlace), or to the other
    // road at the same distance from the entry (SwitchKeyPlaceRoad); it
    // starts on the main road halfway to the junction and is drawn dashed
    // once moved.
    void MoveKeyPlace(int step);
    void SwitchKeyPlaceRoad();
    measure::TDetectorPlace KeyPlace() const;
    // The point of the frame that the keys point at, for the drawing area's
    // menu popped up by a key: the selected car where it is on the road,
    // else the key place.
    QPoint KeyPoint() const;
    // The selected car's number where it is on the road in the tick shown;
    // 0 otherwise.
    std::int32_t SelectedCarOnRoad() const;
    int SelectedSlot() const { return Slot; }
    std::int32_t SelectedNumber() const { return Number; }

    // Places a detector, or removes one; false for a place off the road or
    // an id not placed.
    bool PlaceDetector(const measure::TDetectorPlace& place);
    bool RemoveDetector(int id);

    TCarPanelWindow& OpenCarPanel();
    TDetectorsWindow& OpenDetectors();
    // Loads the plots' library on the first call: raises modules::EModuleError
    // when it cannot be loaded.
    TPlotsView& OpenPlots();
    TCarPanelWindow* CarPanel() const { return Panel.get(); }
    TDetectorsWindow* Detectors() const { return DetectorsList.get(); }
    TPlotsView* Plots() const { return PlotsView.get(); }

    // The space-time diagram's window, once it is made: a click on a line
    // selects that car.
    void WatchSpaceTimeWindow(TSpaceTimeWindow& window);

    // The run's interventions, whose marks the car panel shows; plan must
    // outlive the inspection.
    void SetInterventions(const TInterventionPlan* plan) { Plan = plan; }
    // The interventions changed: the panel shows them anew.
    void InterventionsChanged() { Refresh(false); }

    const measure::TTrafficRecord& Record() const { return Log; }

    // Called with each of its windows once made, before it is first shown:
    // to size and place it.
    std::function<void(QWidget&)> WindowMade;
    std::uint64_t ShownTick() const { return Tick; }

    // The record for the traffic step of the tick begun, while a car is
    // selected, its panel is open or a detector is placed; otherwise none,
    // and the step runs unrecorded.
    TStepRecord* StepRecordToWrite() override { return Recording ? &Step : nullptr; }
    // As a watcher of the form: BeginTick, and AddTick.
    void BeforeTick(const TTrafficState& state) override { BeginTick(state); }
    void TickEnded(std::uint64_t tick, const TTrafficState& state) override { AddTick(tick, state); }

    QAction* PlaceDetectorAction() const { return PlaceAction; }
    QAction* PlotsAction() const { return PlotsEntry; }
    QAction* RemoveDetectorAction() const { return RemoveAction; }

signals:
    // A detector was placed or removed.
    void DetectorsChanged();

private:
    void FrameClicked(QPoint point);
    // Shows Tick and Shown in the overlays and the open windows; force
    // redraws the plots at once.
    void Refresh(bool force);
    void UpdateRing();

    TImage& Image;
    TSpaceTimeLiveView& SpaceTime;
    QWidget& Owner;
    TSpaceTimeWindow* DiagramWindow = nullptr;

    measure::TTickMoveWatch Watch;
    TStepRecord Step;
    bool Recording = false;  // the tick begun has its traffic step recorded
    measure::TTrafficRecord Log;
    const TTrafficState* Shown = nullptr;
    const TInterventionPlan* Plan = nullptr;
    std::uint64_t Tick = 0;

    int Slot = 0;
    std::int32_t Number = 0;
    std::optional<measure::TDetectorPlace> ChosenPlace;  // moved by the keys

    TSelectionRing Ring;
    QRect RingArea;
    TDetectorMarks Marks;

    QAction* PlaceAction = nullptr;
    QAction* RemoveAction = nullptr;
    QAction* PlotsEntry = nullptr;
    std::optional<measure::TDetectorPlace> MenuPlace;
    std::optional<int> MenuDetector;

    std::unique_ptr<TCarPanelWindow> Panel;
    std::unique_ptr<TDetectorsWindow> DetectorsList;
    std::unique_ptr<TPlotsView> PlotsView;
};

}  // namespace junction
