#pragma once

#include "measure/CarFigures.h"
#include "measure/TrafficRecord.h"
#include "traffic/TrafficState.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace junction {

// A sparkline of one car's speed since it entered, in km/h, 0 at the bottom.
class TSpeedSparkline final : public QWidget {
    Q_OBJECT

public:
    explicit TSpeedSparkline(QWidget* parent = nullptr);
    // speeds in km/h, one a tick, oldest first; the buffer is reused.
    std::vector<float>& Speeds() { return Values; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<float> Values;
};

// The car panel: the figures of the selected car, live each tick, in a window
// of its own. When the car has left, it says how and when and keeps its last
// values. "Copy" (or Ctrl+C) puts the figures on the clipboard as text.
// Closing it only hides it.
class TCarPanelWindow final : public QWidget {
    Q_OBJECT

public:
    explicit TCarPanelWindow(QWidget* parent = nullptr);

    // Shows the car of number last seen in slot, as of tick, with state the
    // state after that tick; slot 0 shows that no car is selected.
    void Show(const TTrafficState& state, const measure::TTrafficRecord& record, std::uint64_t tick, int slot,
              std::int32_t number);

    // What interventions did to the car, one line each ("held at 0 km/h
    // from tick 601 for 60 ticks (3 s), now"); empty hides the lines.
    void ShowInterventions(const QString& text);
    QString InterventionsText() const;

    // The figures as lines of "name: value", as Copy puts them on the
    // clipboard: in full precision, with "." for the decimal point.
    QString FiguresText() const;
    // The value of a row as Copy gives it, by its name ("speed", "leader",
    // ...).
    QString Value(const QString& name) const;
    // The value of a row as the panel shows it: rounded for reading, in the
    // panel's locale.
    QString ShownValue(const QString& name) const;

private:
    // A row: shown is what the panel shows, copied what Copy gives (the
    // same when empty).
    void SetRow(int row, const QString& shown, const QString& copied = QString());
    // The rows of Show: the tick; the car, its slot, kind, speed, place; its
    // leader; its rule, time on the road and how it left; and the
    // sparkline of its speeds since it entered.
    void ShowTickRow(std::uint64_t tick);
    void ShowMotion(const TTrafficState& state, const measure::TCarFigures& figures, int slot);
    void ShowLeader(const measure::TCarFigures& figures);
    void ShowHistory(const measure::TCarFigures& figures);
    void ShowSpeeds(const measure::TTrafficRecord& record, const measure::TCarFigures& figures, std::uint64_t tick,
                    int slot);

    QLabel* Heading;
    QLabel* Interventions;
    std::vector<QLabel*> Names;
    std::vector<QLabel*> Values;
    std::vector<QString> Copied;
    TSpeedSparkline* Sparkline;
    QPushButton* CopyButton;
    // The car whose values the rows last showed and the tick they were of:
    // once the record no longer knows the car (its fate has gone from the
    // record's ring), a later tick keeps them, marked as left.
    std::int32_t ShownNumber = 0;
    std::uint64_t ShownTick = 0;
    bool ShownLeft = false;  // those values are of the tick it left in
};

// How a car left, in words: "right edge", "branch road", "backwards".
QString LeavingText(measure::TLeaving how);

// The rule that set a speed, in words: "free acceleration", "follow blend",
// "held to the leader's speed", "junction braking", "released by a turning
// leader", "none".
QString SpeedRuleText(TSpeedRule rule);

}  // namespace junction
