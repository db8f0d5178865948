/*
 * Copies the command line's options into the set-up of a model run, field by field, and constructs
 * the run from it, with no value checked or changed here.
 */
#include "sim/runner/Runner.h"

namespace junction::sim {

TModelRunSetup RunSetup(const TRunOptions& options)
{
    TModelRunSetup setup;
    setup.Boxes = options.InitialBoxes;
    setup.Texts = options.Sets;
    setup.Interventions = options.Interventions;
    setup.Width = options.Width;
    setup.Height = options.Height;
    setup.TickMs = options.TickMs;
    setup.ClockStart = options.ClockStart;
    setup.Seed = options.Seed;
    return setup;
}

TRunner::TRunner(const TRunOptions& options) : Ticks(RunSetup(options)) {}

}  // namespace junction::sim
