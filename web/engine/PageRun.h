#pragma once

#include "run/ModelRun.h"
#include "run/TickObserver.h"
#include "run/TypedText.h"
#include "traffic/Boxes.h"
#include "traffic/StepRecord.h"
#include "traffic/TrafficState.h"

#include "measure/TickMoves.h"
#include "measure/TrafficRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace junction::web {

// One run of the traffic for the web page: the run layer's TModelRun on the
// steady clock (tick t reads 50 ms x t after show time) with its ten-minute
// history, its record of settings reads and its plan of typed texts, and
// beside it the measured record of the last fifteen minutes for the closer
// look. The page types texts, asks for ticks and reads what it shows.
class TPageRun final : private TTickObserver {
public:
    // Ticks of history kept: ten minutes back from the newest, and the newest.
    static constexpr std::size_t HistoryTicks = 12001;

    TPageRun();
    // A twin of other from the tick it shows: the same past (history, record,
    // plan and interventions), its own future. Ticked alike it runs alike.
    TPageRun(const TPageRun& other);
    TPageRun& operator=(const TPageRun&) = delete;

    // Show time afresh: the boxes keep their texts, the turning generator
    // starts from seed, the history and the record start at tick 0, nothing
    // is planned.
    void Restart(std::uint32_t seed);

    // The text of a box, and typing into it between two ticks.
    std::string Text(TBox box) const { return Run->Boxes().Text(box); }
    void Type(TBox box, std::string_view text) { Run->Type(box, text); }
    // The decimal separator that the run's texts are read with, UTF-8. A run
    // reads with one separator from show time on, so setting another one
    // restarts the run with the same seed.
    void SetDecimalSeparator(const std::string& separator);
    const std::string& DecimalSeparator() const { return Run->Boxes().Separator; }

    // Runs the tick after the one shown; from a tick in the past, the run
    // goes on from it and forgets what came after (a new branch). Returns
    // the error box's text of the tick's failure, or "" when it went well.
    std::string Tick();

    // Shows a kept tick again; false when the history does not hold it.
    bool ShowTick(std::uint64_t tick) { return Run->Seek(tick); }
    std::uint64_t ShownTick() const { return Run->CurrentTick(); }
    std::uint64_t FirstTick() const { return Run->History().FirstTick(); }
    std::uint64_t LastTick() const { return Run->History().LastTick(); }

    // The state after the tick shown, and the error box's text of its
    // failure ("" when it went well).
    const TTrafficState& State() const { return Run->State(); }
    const std::string& Failure() const { return Run->Error(); }
    std::uint32_t Seed() const { return Setup.Seed; }

    // Texts typed just before later ticks, as a scenario's timeline; added
    // to what is planned.
    void Plan(const std::vector<TTypedText>& texts) { Run->Plan(texts); }

    // A car made to drive at a speed from a later tick on, as junction-sim's
    // --intervene; added to the run's plan.
    void Intervene(const TIntervention& intervention) { Run->Intervene(intervention); }
    const TInterventionPlan& Interventions() const { return Run->Interventions(); }
    const TRunHistory& History() const { return Run->History(); }

    // What junction-sim needs to replay the run up to the tick shown.
    TSimCommandRun CommandRun() const { return Run->CommandRun(); }
    // junction-sim's arguments that replay the run up to the tick shown.
    std::vector<std::string> SimCommandArguments() const { return Run->SimCommandArguments(); }
    const TBoxTexts& Boxes() const { return Run->Boxes(); }

    const measure::TTrafficRecord& Record() const { return Log; }
    measure::TTrafficRecord& Record() { return Log; }

private:
    // The measurements follow the run's ticks.
    void ShowTime(const TTickView& view) override;
    void BeforeTick(const TTrafficState& state) override { Moves.BeginTick(state); }
    TStepRecord* StepRecordToWrite() override { return &Step; }
    void AfterTrafficStep(const TTrafficState& state) override { Moves.AfterTrafficStep(state); }
    void AfterTick(const TTickView& view) override;

    TModelRunSetup Setup;
    std::unique_ptr<TModelRun> Run;
    measure::TTrafficRecord Log;
    measure::TTickMoveWatch Moves;
    TStepRecord Step;
};

}  // namespace junction::web
