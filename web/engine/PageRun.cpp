/*
 * Wraps a run and observes it: each tick's callbacks feed the move watch and step record, which
 * end up in the log.
 */
#include "PageRun.h"

namespace junction::web {

TPageRun::TPageRun()
{
    Setup.HistoryTicks = HistoryTicks;
    Restart(0);
}

TPageRun::TPageRun(const TPageRun& other)
    : Setup(other.Setup),
      Run(std::make_unique<TModelRun>(*other.Run)),
      Log(other.Log),
      Moves(other.Moves),
      Step(other.Step)
{
    Run->AddObserver(*this);
}

void TPageRun::Restart(std::uint32_t seed)
{
    // No run exists during construction or after SetDecimalSeparator drops it; Setup then already
    // holds the texts.
    if (Run) {
        // The settings boxes keep their texts; the display boxes start from
        // the form's.
        for (const TBox box : SettingBoxes)
            Setup.Boxes.SetText(box, Run->Boxes().Text(box));
    }
    Setup.Seed = seed;
    Run = std::make_unique<TModelRun>(Setup);
    // Observing must start before ShowTime, or the log would miss the starting state.
    Run->AddObserver(*this);
    Run->ShowTime();
}

void TPageRun::SetDecimalSeparator(const std::string& separator)
{
    for (const TBox box : SettingBoxes)
        Setup.Boxes.SetText(box, Run->Boxes().Text(box));
    // Copied before the reset, since separator may refer into the run's own boxes.
    Setup.Boxes.Separator = separator;
    Run.reset();
    Restart(Setup.Seed);
}

std::string TPageRun::Tick()
{
    Run->Tick();
    return Run->Error();
}

void TPageRun::ShowTime(const TTickView& view)
{
    Log.ShowTime(view.State);
}

void TPageRun::AfterTick(const TTickView& view)
{
    // EndTick closes the measurement that BeforeTick began.
    Log.AddTick(view.Tick, Moves.EndTick(view.State), view.State, &Step);
}

}  // namespace junction::web
