#pragma once

#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace junction {

class TRunControl;

// The Controls window: a companion of the main window that puts the run in
// the user's hands. Run/pause (the state of "Pause"), one tick back and
// forward, the speed, the tick and its simulated time, a timeline over the
// ticks kept, Restart and Restart with seed, the clock the run starts on, and
// "Copy as junction-sim command". It follows the run through its signals.
// Closing it only hides it; it does not keep the program running once the
// main window has closed.
class TControlsWindow final : public QWidget {
    Q_OBJECT

public:
    // run must outlive the window.
    explicit TControlsWindow(TRunControl& run, QWidget* parent = nullptr);

    // The controls, for tests.
    QPushButton* RunButton() const { return RunPause; }
    QPushButton* BackButton() const { return Back; }
    QPushButton* ForwardButton() const { return Forward; }
    QComboBox* SpeedBox() const { return Speed; }
    QSlider* Timeline() const { return Slider; }
    QLineEdit* SeedBox() const { return SeedEdit; }
    QPushButton* RestartButton() const { return RestartPlain; }
    QPushButton* RestartSeedButton() const { return RestartSeed; }
    QRadioButton* SteadyButton() const { return SteadyClock; }
    QPushButton* CopyButton() const { return Copy; }
    QLabel* TickLabel() const { return TickText; }
    QLabel* ClockLabel() const { return ClockText; }

    // "Copy as junction-sim command": the command on the clipboard.
    void CopyCommand();
    // "Restart with seed": the seed box's number, or a message beside it.
    void RestartWithSeed();

public:
    // Asked before either restart button restarts; a restart goes ahead
    // when it is unset or returns true.
    std::function<bool()> ConfirmRestart;

private:
    // The parts of the window, made in this order by the constructor: the
    // run/pause, step and speed controls; the tick, the clock and the
    // timeline; the restarts and the seed; the start clock and the copy.
    void MakeTransport();
    void MakeTimeline();
    void MakeRestart();
    void MakeClockAndCopy();
    void LayOut();
    // What each control does to the run.
    void ConnectControls();
    void UpdateControls();
    void UpdateTick();

    TRunControl& Run;
    QPushButton* RunPause = nullptr;
    QPushButton* Back = nullptr;
    QPushButton* Forward = nullptr;
    QComboBox* Speed = nullptr;
    QLabel* TickText = nullptr;
    QLabel* ClockText = nullptr;
    QSlider* Slider = nullptr;
    QLabel* KeptText = nullptr;
    QPushButton* RestartPlain = nullptr;
    QPushButton* RestartSeed = nullptr;
    QLineEdit* SeedEdit = nullptr;
    QLabel* SeedMessage = nullptr;
    QRadioButton* SystemClock = nullptr;
    QRadioButton* SteadyClock = nullptr;
    QPushButton* Copy = nullptr;
    QLabel* CopyNote = nullptr;
    bool Updating = false;
};

}  // namespace junction
