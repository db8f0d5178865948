/*
 * Sorts the exception being handled into a TFailure and maps each kind of failure to the ending of
 * the process. A catch block calls one of the two functions, and the result's Status() then goes
 * through Ending().
 */
#include "sim/outputs/Failures.h"

#include "experiment/RunOptions.h"
#include "run/DescriptionError.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/runner/Interruption.h"

#include <new>

namespace junction::sim {

TEnding TFailure::Ending() const
{
    switch (Kind) {
    case TFailureKind::Usage:
    case TFailureKind::Scenario:
    case TFailureKind::Study: return TEnding::Refused;
    case TFailureKind::Interrupted: return TEnding::Interrupted;
    case TFailureKind::BrokenPipe: return TEnding::BrokenPipe;
    case TFailureKind::Output:
    case TFailureKind::OutOfMemory: return TEnding::OutputFailed;
    }
    // Reached only when Kind holds a value outside the enumerators.
    return TEnding::OutputFailed;
}

TFailure CurrentFailure()
{
    try {
        // Raises the exception in flight again so that its type picks the handler; with none in
        // flight this would terminate the program.
        throw;
    } catch (const experiment::EUsageError& error) {
        return {TFailureKind::Usage, error.what()};
    } catch (const experiment::EScenarioError& error) {
        return {TFailureKind::Scenario, error.what()};
    } catch (const EDescriptionError& error) {
        return {TFailureKind::Study, error.what()};
    } catch (const EInterrupted& error) {
        return {TFailureKind::Interrupted, error.what(), error.Signal()};
    } catch (const EBrokenPipe& error) {
        // EBrokenPipe derives from EOutputError, so its handler has to stand before that one,
        // which would otherwise take it as Output.
        return {TFailureKind::BrokenPipe, error.what()};
    } catch (const EOutputError& error) {
        return {TFailureKind::Output, error.what()};
    } catch (const std::bad_alloc&) {
        return {TFailureKind::OutOfMemory, "out of memory"};
    }
}

TFailure CurrentFailureBeforeRun()
{
    TFailure failure = CurrentFailure();
    // Only the kind changes, which turns the ending into OutputFailed; the text stays.
    if (failure.Kind == TFailureKind::BrokenPipe)
        failure.Kind = TFailureKind::Output;
    return failure;
}

}  // namespace junction::sim
