#pragma once

#include "app/teach/TwinMeasurements.h"
#include "render/SpaceTimeLiveView.h"
#include "run/ModelRun.h"
#include "traffic/TrafficState.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QTimer;
class QLineEdit;
class QVBoxLayout;

namespace junction {

struct TCompareSpan;
class TForm1;
class TInspection;
class TRunControl;

// What a run did from the branch on, as the Compare window sets the two
// side by side.
struct TCompareFigures {
    std::int64_t CarsThrough = 0;  // cars that left the road since the branch
    double FlowPerHour = 0.0;      // of them, per hour of simulated time
    double MeanSpeedKmh = 0.0;     // the road's mean speed, averaged over the ticks since the branch
    std::int32_t Queue = 0;        // cars before the junction slower than 5 km/h, now
};

// The figures of the ticks after from up to to of history (both kept).
TCompareFigures CompareFiguresOf(const TRunHistory& history, std::uint64_t from, std::uint64_t to);

// Two runs side by side: the window's run and a twin branched from it at the
// tick shown when the window opened (TRunControl::Twin: the same state, seed,
// clock, plan and history). The twin has five settings boxes of its own,
// typed into as the form's are, and its figures; both frames, both
// space-time diagrams one above the other on one time axis, the road's flow,
// mean speed and queue of both overlaid, each detector's flow and speed of
// both overlaid (the twin measures at the places of the window's
// detectors, TTwinMeasurements), and what differs since the branch.
//
// The twin follows the window's run tick for tick: whatever runs, steps or
// rewinds the window's run (Pause, the Controls window, the keys) does the
// same to the twin, which runs its ticks as the window's are shown. A
// restart of the window's run ends the comparison; the window then says so.
// The window redraws ten times a second at most, on a timer of its own, so
// that a tick costs the twin's tick and no drawing.
class TCompareWindow final : public QWidget {
    Q_OBJECT

public:
    // form, its run, the run's space-time diagram spaceTime and its closer
    // look inspection (whose detectors the twin measures too) must outlive
    // the window.
    TCompareWindow(TForm1& form, TRunControl& run, TSpaceTimeLiveView& spaceTime, TInspection& inspection,
                   QWidget* parent = nullptr);

    const TModelRun& Twin() const { return TwinRun; }
    std::uint64_t BranchTick() const { return Branch; }
    bool Ended() const { return Over; }
    // Types text into the twin's box, as the user would.
    void TypeIntoTwin(TBox box, const QString& text);
    QLineEdit* TwinBox(std::size_t setting) const { return Boxes[setting]; }
    // The junction-sim command lines that replay each side.
    QString OriginalCommand() const;
    QString TwinCommand() const;
    // The figures since the branch, of each side.
    TCompareFigures OriginalFigures() const;
    TCompareFigures TwinFigures() const;
    // What the twin measures, its detectors at the window's places.
    const TTwinMeasurements& TwinMeasurements() const { return Measured; }
    // Each detector's passages since the branch on both sides, in the order
    // of the window's detectors.
    std::vector<TDetectorComparison> DetectorFigures() const;
    // Where the canvas last painted the two space-time diagrams, this run's
    // and the twin's, in the canvas's coordinates.
    const std::array<QRect, 2>& DiagramRects() const { return DiagramAreas; }
    // A text for screen readers of what the canvas shows: both runs' tick,
    // cars on the road, flow and queue.
    QString CanvasSummary() const;

public slots:
    // The window's run shows another tick: the twin goes to it, running the
    // ticks between or going back to it.
    void Follow();
    // The window's run restarted: the comparison ends.
    void RunRestarted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The window's parts, made in the order of its focus chain.
    QWidget* MakeCanvas();
    QGridLayout* MakeTwinRow();
    void AddDifferences(QVBoxLayout& layout);
    QHBoxLayout* MakeCopyButtons();
    QLabel* MakeStatus();
    void MakeRedrawTimer();
    // Adds to the twin's diagram the ticks of history up to tick that it
    // spans, as the window's diagram keeps them.
    void AddKeptMinute(const TRunHistory& history, std::uint64_t tick);
    void RunTwinTo(std::uint64_t tick);
    void ShowFigures();
    // The frames and the plots across the top, the diagrams one above the
    // other below them.
    void PaintCanvas(QPainter& painter, const QRect& area);
    void PaintPlots(QPainter& painter, const QRect& roadArea, const QRect& detectorArea);
    void PaintDetectorPlots(QPainter& painter, const QRect& area, const TCompareSpan& span);
    // The window's run placed or removed a detector: the twin does the same.
    void DetectorsChanged();

    TForm1& Form;
    TRunControl& Run;
    TSpaceTimeLiveView& SpaceTime;
    TInspection& Inspection;  // the window's detectors, which the twin measures at the same places
    TModelRun TwinRun;
    TTwinMeasurements Measured;  // observes TwinRun
    std::uint64_t Branch = 0;
    bool Over = false;
    TSpaceTimeLiveView TwinView;
    QImage OriginalFrame;
    QImage TwinFrame;
    std::array<QLineEdit*, 5> Boxes{};
    std::array<QLabel*, 3> TwinDisplays{};
    QLabel* Differences = nullptr;
    QLabel* DetectorDifferences = nullptr;
    QLabel* Status = nullptr;
    QTimer* Redraw = nullptr;  // single shot, 100 ms after a tick shown
    std::array<QRect, 2> DiagramAreas{};
    QWidget* CanvasWidget = nullptr;  // a child of the window
};

}  // namespace junction
