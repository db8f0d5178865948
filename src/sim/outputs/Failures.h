#pragma once

#include "run/ExitStatus.h"

#include <string>

namespace junction::sim {

// The kinds of failure that end junction-sim early, each raised as its own
// exception.
enum class TFailureKind : std::uint8_t {
    Usage,        // EUsageError: a refused command line
    Scenario,     // EScenarioError: a refused scenario file
    Study,        // EDescriptionError: a refused sweep, runs file or merge
    Interrupted,  // EInterrupted: SIGINT, SIGTERM or SIGHUP
    BrokenPipe,   // EBrokenPipe: standard output's reader went away
    Output,       // EOutputError: a file or standard output could not be written
    OutOfMemory,  // std::bad_alloc
};

// A failure that ends junction-sim: its kind, its words (what(); "out of
// memory" for memory that could not be had) and, for an interruption, the
// signal's number.
struct TFailure {
    TFailureKind Kind;
    std::string Text;
    int Signal = 0;

    TEnding Ending() const;
    int Status() const { return ExitStatus(Ending(), Signal); }
};

// The failure the exception being handled stands for; to be called in a
// catch block. Any other exception is raised again, as it was.
TFailure CurrentFailure();
// As CurrentFailure, but a reader of standard output that went away is an
// output that failed, told and ended as one: what junction-sim writes before
// a run starts (its help, a sweep's plan) ends so.
TFailure CurrentFailureBeforeRun();

}  // namespace junction::sim
