#pragma once

#include "run/Intervention.h"
#include "run/RunClock.h"
#include "run/RunHistory.h"
#include "run/SettingsTimeline.h"
#include "run/SimCommand.h"
#include "run/SteadyTickClock.h"
#include "run/TickDriver.h"
#include "run/TickHooks.h"
#include "traffic/Boxes.h"
#include "traffic/Settings.h"
#include "traffic/TrafficState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace junction {

// What a run starts from at show time besides its texts: what junction-sim
// needs, with the timeline, to replay it from there.
struct TRunOrigin {
    std::uint32_t Seed = 0;        // the turning generator's state after show time
    std::uint32_t ClockStart = 0;  // the clock's reading at show time
    std::int32_t FieldW = 500;     // drawing area, pixels
    std::int32_t FieldH = 408;
};

// Where a run stands, as a face that runs it itself (the window) holds it:
// what TModelRun::Resume goes on from.
struct TRunPoint {
    TTrafficState State{};
    TBoxTexts Boxes;  // all eight texts as they stand, and the separator
    TRunClock Clock{SystemTickClock()};
    TTickDriver Driver;                    // with what is left of the plan
    TSettingsTimeline Timeline;            // what the settings reads saw
    const TRunHistory* History = nullptr;  // copied when given
    std::uint64_t Tick = 0;                // the current tick
    std::uint64_t Completed = 0;           // ticks completed from show time to it
    bool Failed = false;                   // the current tick failed
};

// A face's boxes as a run's ticks read them: every settings read is told to
// the run's record of reads with the tick it belongs to.
template <class TFaceBoxes>
class TTimelineBoxes final : public TBoxes {
public:
    TTimelineBoxes(TFaceBoxes& boxes, TSettingsTimeline& reads, std::uint64_t tick)
        : Boxes(boxes), Reads(reads), Tick(tick)
    {
    }
    std::string Text(TBox box) const override
    {
        std::string text = Boxes.Text(box);
        if (std::find(std::begin(SettingBoxes), std::end(SettingBoxes), box) != std::end(SettingBoxes))
            Reads.Read(Tick, box, text);
        return text;
    }
    void SetText(TBox box, std::string_view text) override { Boxes.SetText(box, text); }
    std::string DecimalSeparator() const override { return Boxes.DecimalSeparator(); }

private:
    TFaceBoxes& Boxes;
    TSettingsTimeline& Reads;
    std::uint64_t Tick;
};

// The course of a run over a state and boxes that its face holds (TModelRun
// its own, the window its form's): the tick count, the clock, the tick
// driver with its plan and interventions, the record of what the settings
// reads saw, and the history of the last ticks with the error texts of
// those that failed. It runs the ticks, keeps
// their records, goes back to a kept tick (Seek) and branches from it: a
// tick run from a past tick forgets the ticks kept after it, what their
// reads saw and the interventions that began after it.
//
// Every call that runs or shows a tick is given the face's state and boxes,
// always the same ones; the course holds neither. A copy is an independent
// course with the same past.
class TRunCourse {
public:
    // system: the clock of the system's milliseconds, outliving the course
    // and its copies; msPerTick: the steady clock's tick. historyTicks: the
    // ticks kept for Seek (show time counts as one); 0 keeps none.
    TRunCourse(TTickClock& system, std::uint32_t msPerTick, std::size_t historyTicks);

    // Show time has set state up (tick 0): the reads start with the settings
    // boxes' texts, the history with tick 0's record.
    void Start(const TTrafficState& state, const TBoxes& boxes, const TRunOrigin& origin);
    // Goes on from point (its clock, plan, reads, tick and history when it
    // brings one); the state and the boxes are the face's to set.
    void Resume(const TRunPoint& point, const TRunOrigin& origin);

    // Runs the tick after the current one over state and boxes (see
    // TTickDriver::Tick, the settings reads told to the record of reads), then
    // keeps its record. From a kept tick in the past it goes on from there, as
    // a new branch. An exception other than the model's error leaves the
    // course without the tick, the branch made (see EndFailed).
    template <class TFaceBoxes>
    TTickOutcome Tick(TTrafficState& state, TFaceBoxes& boxes, std::span<TTickHooks* const> hooks = {})
    {
        Branch();
        const std::uint64_t tick = Current + 1;
        TTimelineBoxes<TFaceBoxes> reading(boxes, Reads, tick);
        TTickOutcome outcome = Driver.Tick(tick, {state, reading, RunClock}, hooks);
        Ended(tick, outcome.Failed, outcome.ErrorText(), state, boxes);
        return outcome;
    }
    // Ends tick as failed for an error of the face's (one that Tick raised
    // in, or one after the current tick completed): it becomes the current
    // tick, recorded as failed with the error box's text error.
    void EndFailed(std::uint64_t tick, std::string_view error, const TTrafficState& state, const TBoxes& boxes);

    // Shows a kept tick again: its state and display texts into state and
    // boxes, the clock going on from its reading on the steady clock, its
    // outcome. The settings boxes keep the texts they hold now, and what is
    // left of the plan stays planned. Returns false, changing nothing, for a
    // tick the history does not hold.
    bool Seek(std::uint64_t tick, TTrafficState& state, TBoxes& boxes);
    // Puts the clock onto the steady clock from the current tick's reading
    // on; false when it was steady already or the tick is not kept.
    bool MoveOntoSteady();

    std::uint64_t CurrentTick() const { return Current; }
    // Ticks completed (not failed) from show time to the current one.
    std::uint64_t CompletedTicks() const { return Completed; }
    bool Failed() const { return LastFailed; }
    // The error box's text of the current tick's failure: empty when it did
    // not fail, and for a failed tick that a resumed run did not see.
    const std::string& Error() const { return LastError; }
    // Every tick up to the current one ran on the steady clock.
    bool SteadyFromStart() const { return AllSteady; }
    const TRunOrigin& Origin() const { return Start0; }

    TRunClock& Clock() { return RunClock; }
    const TRunClock& Clock() const { return RunClock; }
    TTickDriver& Ticks() { return Driver; }
    const TTickDriver& Ticks() const { return Driver; }
    TInterventionPlan& Interventions() { return Driver.Interventions(); }
    const TInterventionPlan& Interventions() const { return Driver.Interventions(); }
    const TRunHistory& History() const { return Records; }
    const TSettingsTimeline& Timeline() const { return Reads; }
    // For a step outside the run's ticks (the form's own), whose settings
    // reads the face tells to the record of reads itself.
    TSettingsTimeline& Timeline() { return Reads; }

    // What junction-sim needs to replay the run up to the current tick;
    // separator: the one its texts are read with.
    TSimCommandRun CommandRun(const std::string& separator) const;

private:
    void Branch();
    // The current tick is tick, with the error box's text error when it failed.
    void Ended(std::uint64_t tick, bool failed, std::string error, const TTrafficState& state, const TBoxes& boxes);
    void Record(const TTrafficState& state, const TBoxes& boxes, std::uint32_t reading);
    void KeepError();

    TRunClock RunClock;
    TTickDriver Driver;
    TSettingsTimeline Reads;
    TRunHistory Records;
    bool Keeping;  // Records holds the ticks
    TRunOrigin Start0;
    std::uint64_t Current = 0;
    std::uint64_t Completed = 0;
    bool LastFailed = false;
    std::string LastError;
    // The error texts of the failed ticks that the history holds, in the
    // order of their ticks.
    std::deque<std::pair<std::uint64_t, std::string>> Errors;
    bool AllSteady = true;
};

}  // namespace junction
