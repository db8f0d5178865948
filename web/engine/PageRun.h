#pragma once

#include "Boxes.h"
#include "RunHistory.h"
#include "SettingsTimeline.h"
#include "StepRecord.h"
#include "TickClock.h"
#include "TickMoves.h"
#include "TrafficRecord.h"
#include "TrafficState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace junction::web {

// One run of the traffic for the web page: the model with the form's boxes
// held as texts, on the steady clock (tick t reads 50 ms x t after show
// time), with its ten-minute history, the settings timeline that replays it
// and the measured record of its last fifteen minutes. The page only types
// texts, asks for ticks and reads what it shows from here.
class TPageRun {
public:
    // Frame size of the form's drawing area.
    static constexpr std::int32_t FieldW = 500;
    static constexpr std::int32_t FieldH = 408;
    static constexpr std::uint32_t TickMs = 50;

    TPageRun();

    // Show time afresh: the boxes keep their texts, the turning generator
    // starts from seed, the history and the record start at tick 0.
    void Restart(std::uint32_t seed);

    // The text of a box (Edit1..Edit9 as TBox) and typing into it.
    std::string Text(TBox box) const;
    void SetText(TBox box, const std::string& text);
    // The decimal separator that the settings boxes are read with, UTF-8.
    void SetDecimalSeparator(const std::string& separator);
    const std::string& DecimalSeparator() const { return Boxes.Separator; }

    // Runs the tick after the one shown. When the one shown lies in the
    // past, the run goes on from it and forgets what came after (a new
    // branch). Returns the message of the error the tick raised, or "" when it
    // went well.
    std::string Tick();

    // Shows an earlier or later tick that the history holds: the state, the
    // display texts and the failure as they were after it. False when the
    // history does not hold it.
    bool ShowTick(std::uint64_t tick);
    std::uint64_t ShownTick() const { return Shown; }
    std::uint64_t FirstTick() const { return History.FirstTick(); }
    std::uint64_t LastTick() const { return History.LastTick(); }

    // The state after the tick shown.
    const TTrafficState& State() const { return History.At(Shown).State; }
    // The display texts after the tick shown: 0 "car number", 1 "red car
    // speed", 2 "car per hour".
    std::string_view DisplayText(int which) const { return History.At(Shown).Displays[static_cast<std::size_t>(which)].View(); }
    // The message of the shown tick's failure; "" when it went well.
    const std::string& Failure() const;
    std::uint32_t Seed() const { return RunSeed; }

    // Texts to type before given ticks, as a scenario's timeline: each goes
    // into its box just before its tick runs, in order. Replaces any plan.
    void Plan(std::vector<TSettingChange> changes);
    // Whether a planned text went into a box in the last tick run.
    bool PlannedTyped() const { return PlanTyped; }

    const TSettingsTimeline& Timeline() const { return Settings; }
    const TBoxTexts& BoxTexts() const { return Boxes; }
    const measure::TTrafficRecord& Record() const { return Log; }
    measure::TTrafficRecord& Record() { return Log; }

private:
    // The form's boxes as the model sees them: a settings read of a box goes
    // into the timeline under the tick that reads it.
    class TReadingBoxes final : public TBoxes {
    public:
        TReadingBoxes(TBoxTexts& texts, TSettingsTimeline& timeline) : Texts(texts), Timeline(timeline) {}
        std::string Text(TBox box) const override;
        void SetText(TBox box, std::string_view text) override { Texts.SetText(box, text); }
        std::string DecimalSeparator() const override { return Texts.DecimalSeparator(); }
        std::uint64_t TickRunning = 0;

    private:
        TBoxTexts& Texts;
        TSettingsTimeline& Timeline;
    };

    void RecordTick(std::uint64_t tick, const std::string& failure);

    TBoxTexts Boxes;
    TSettingsTimeline Settings;
    TReadingBoxes ModelBoxes{Boxes, Settings};
    TManualClock Clock;
    TTrafficState Live{};
    TRunHistory History;
    // The failures of the ticks the history holds, by tick modulo its capacity.
    std::vector<std::string> Failures;
    measure::TTrafficRecord Log;
    measure::TTickMoveWatch Moves;
    TStepRecord Step;
    std::uint32_t RunSeed = 0;
    std::uint32_t ShowTimeReading = 0;
    std::uint64_t Shown = 0;
    // The tick that Live and the display boxes stand after.
    std::uint64_t LiveTick = 0;
    std::vector<TSettingChange> Planned;
    std::size_t NextPlanned = 0;
    bool PlanTyped = false;
};

}  // namespace junction::web
