/*
 * Keeps a run's tick count, clock, plan, settings reads and history in step, over a state and
 * boxes that the caller passes in. A tick first branches off any kept future, then the driver runs
 * it, and its end updates the counters before they are written to the ring. Error texts live
 * beside the ring in a queue ordered by tick and are trimmed after each record, since the trimming
 * reads the ring's oldest tick. Seek reverses this, copying a record back into the state, boxes,
 * clock and counters.
 */
#include "run/RunCourse.h"

namespace junction {

namespace {

// In the order in which Record passes the texts, because Seek matches them by index.
constexpr TBox DisplayBoxes[DisplayCount] = {TBox::Edit1, TBox::Edit2, TBox::Edit9};

}  // namespace

// The ring has at least one slot even for 0 ticks; Keeping, not the ring's size, tells whether
// records are written.
TRunCourse::TRunCourse(TTickClock& system, std::uint32_t msPerTick, std::size_t historyTicks)
    : RunClock(system, msPerTick), Records(std::max<std::size_t>(1, historyTicks)), Keeping(historyTicks > 0)
{
}

void TRunCourse::Start(const TTrafficState& state, const TBoxes& boxes, const TRunOrigin& origin)
{
    Start0 = origin;
    TSettingTexts starts;
    for (std::size_t i = 0; i < starts.size(); ++i)
        starts[i] = boxes.Text(SettingBoxes[i]);
    Reads.Start(starts);
    Records.Clear();
    Errors.clear();
    Current = 0;
    Completed = 0;
    LastFailed = false;
    LastError.clear();
    // No tick has run yet; on the system clock the first one to end clears this.
    AllSteady = true;
    // Tick 0 stands for show time's reading.
    Record(state, boxes, origin.ClockStart);
}

void TRunCourse::Resume(const TRunPoint& point, const TRunOrigin& origin)
{
    Start0 = origin;
    RunClock = point.Clock;
    Driver = point.Driver;
    Reads = point.Timeline;
    if (point.History) {
        Records = *point.History;
        Keeping = true;
    }
    Errors.clear();
    Current = point.Tick;
    Completed = point.Completed;
    LastFailed = point.Failed;
    LastError.clear();
    // The kept record knows about the earlier ticks; without it only the clock's present mode can
    // be asked.
    AllSteady = Keeping && Records.Holds(Current) ? Records.At(Current).SteadyFromStart : RunClock.Steady();
}

void TRunCourse::Branch()
{
    // Current lies behind the newest record only after a Seek, so an ordinary tick discards
    // nothing.
    if (Keeping && Records.LastTick() > Current) {
        Records.DiscardAfter(Current);
        Reads.DiscardAfter(Current);
        Driver.Interventions().DiscardAfter(Current);
        while (!Errors.empty() && Errors.back().first > Current)
            Errors.pop_back();
    }
}

void TRunCourse::Ended(std::uint64_t tick, bool failed, std::string error, const TTrafficState& state,
                       const TBoxes& boxes)
{
    Current = tick;
    LastFailed = failed;
    LastError = std::move(error);
    // Counted before Record, so that a completed tick's record includes itself.
    if (!LastFailed)
        ++Completed;
    AllSteady = AllSteady && RunClock.Steady();
    Record(state, boxes, RunClock.EndTick());
    KeepError();
}

void TRunCourse::EndFailed(std::uint64_t tick, std::string_view error, const TTrafficState& state,
                           const TBoxes& boxes)
{
    if (tick == Current + 1) {
        // Tick raised before it ended: it ends now, not completed.
        Ended(tick, true, std::string(error), state, boxes);
        return;
    }
    // The current tick, kept as completed, ends as failed; it stays counted
    // as the face counted it.
    if (Keeping && Records.LastTick() == Current && Current > 0)
        Records.DiscardAfter(Current - 1);
    LastFailed = true;
    LastError.assign(error);
    Record(state, boxes, RunClock.EndTick());
    KeepError();
}

void TRunCourse::KeepError()
{
    if (!Keeping)
        return;
    // The texts of ticks that the ring has let go go too.
    while (!Errors.empty() && Errors.front().first < Records.FirstTick())
        Errors.pop_front();
    // A tick that is ended a second time replaces its text instead of adding another.
    if (!Errors.empty() && Errors.back().first == Current)
        Errors.pop_back();
    if (LastFailed)
        Errors.emplace_back(Current, LastError);
}

void TRunCourse::Record(const TTrafficState& state, const TBoxes& boxes, std::uint32_t reading)
{
    if (!Keeping)
        return;
    // Held in locals because Keep receives views, which must stay valid until it has copied them.
    const std::string car = boxes.Text(TBox::Edit1);
    const std::string speed = boxes.Text(TBox::Edit2);
    const std::string flow = boxes.Text(TBox::Edit9);
    Records.Append(Current).Keep(state, {car, speed, flow}, reading, LastFailed, AllSteady, Completed);
}

bool TRunCourse::Seek(std::uint64_t tick, TTrafficState& state, TBoxes& boxes)
{
    if (!Keeping || !Records.Holds(tick))
        return false;
    const TTickRecord& record = Records.At(tick);
    state = record.State;
    for (std::size_t i = 0; i < DisplayCount; ++i)
        boxes.SetText(DisplayBoxes[i], record.Displays[i].View());
    // The clock goes steady even if the tick ran on the system clock: at 50 ms, a tick 100 kept
    // with reading 5000 makes tick 101 read 5050.
    RunClock.ContinueSteady(tick, record.ClockReading);
    Current = tick;
    Completed = record.CompletedTicks;
    LastFailed = record.Failed;
    LastError.clear();
    if (LastFailed) {
        // Ordered by tick, so a binary search finds the text; when none is held the error stays
        // empty although the tick failed.
        const auto kept = std::lower_bound(Errors.begin(), Errors.end(), tick,
                                           [](const auto& error, std::uint64_t t) { return error.first < t; });
        if (kept != Errors.end() && kept->first == tick)
            LastError = kept->second;
    }
    AllSteady = record.SteadyFromStart;
    return true;
}

bool TRunCourse::MoveOntoSteady()
{
    // AllSteady is left alone, as ticks already run on the system clock still count.
    if (RunClock.Steady() || !Keeping || !Records.Holds(Current))
        return false;
    RunClock.ContinueSteady(Current, Records.At(Current).ClockReading);
    return true;
}

TSimCommandRun TRunCourse::CommandRun(const std::string& separator) const
{
    TSimCommandRun run;
    run.Ticks = Current;
    run.Seed = Start0.Seed;
    run.ClockStart = Start0.ClockStart;
    run.FieldW = Start0.FieldW;
    run.FieldH = Start0.FieldH;
    run.TickMs = RunClock.MsPerTick();
    // Points into this course, as does Interventions below, so the result must not outlive it.
    run.Timeline = &Reads;
    run.DecimalSeparator = separator;
    run.Interventions = &Driver.Interventions();
    return run;
}

}  // namespace junction
