#include "PageRun.h"

namespace junction::web {

TPageRun::TPageRun() : Failures(HistoryTicks)
{
    Setup.HistoryTicks = HistoryTicks;
    Restart(0);
}

TPageRun::TPageRun(const TPageRun& other)
    : Setup(other.Setup),
      Run(std::make_unique<TModelRun>(*other.Run)),
      Failures(other.Failures),
      Log(other.Log),
      Moves(other.Moves),
      Step(other.Step)
{
    Run->AddObserver(*this);
}

void TPageRun::Restart(std::uint32_t seed)
{
    if (Run) {
        // The settings boxes keep their texts; the display boxes start from
        // the form's.
        for (const TBox box : SettingBoxes)
            Setup.Boxes.SetText(box, Run->Boxes().Text(box));
    }
    Setup.Seed = seed;
    Run = std::make_unique<TModelRun>(Setup);
    Run->AddObserver(*this);
    Run->ShowTime();
}

void TPageRun::SetDecimalSeparator(const std::string& separator)
{
    for (const TBox box : SettingBoxes)
        Setup.Boxes.SetText(box, Run->Boxes().Text(box));
    Setup.Boxes.Separator = separator;
    Run.reset();
    Restart(Setup.Seed);
}

std::string TPageRun::Tick()
{
    Run->Tick();
    return Run->Error();
}

const std::string& TPageRun::Failure() const { return Failures[Run->CurrentTick() % Failures.size()]; }

void TPageRun::ShowTime(const TTickView& view)
{
    Log.ShowTime(view.State);
    Failures[0].clear();
}

void TPageRun::AfterTick(const TTickView& view)
{
    Log.AddTick(view.Tick, Moves.EndTick(view.State), view.State, &Step);
    Failures[view.Tick % Failures.size()].assign(view.Error);
}

}  // namespace junction::web
