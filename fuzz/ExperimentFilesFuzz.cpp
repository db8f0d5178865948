// The two files a user hands to junction-sim as input, on any bytes: a
// scenario file (ParseScenario) and a runs file (ParseRunsCsv). Checked:
// - either reads or raises EDescriptionError (a scenario) or
//   EExperimentError (a runs file) with one line that begins with the
//   file's name; nothing else is ever thrown;
// - a scenario that reads is written back by ScenarioJson as one that reads
//   to the same scenario;
// - a runs file that reads is written back, header and rows, as one that
//   reads to the same rows, and its aggregate is made or refused with
//   EExperimentError.
// The first byte chooses the parser; the rest is the file.

#include "experiment/Aggregate.h"
#include "experiment/ExperimentError.h"
#include "experiment/RunsTable.h"
#include "run/DescriptionError.h"
#include "run/ScenarioFile.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace {

using junction::fuzz::Fail;
using namespace junction::experiment;

const std::string Name = "f.txt";

void CheckMessage(const std::exception& error, std::string_view text)
{
    const std::string message = error.what();
    if (message.rfind(Name + ": ", 0) != 0 || message.find('\n') != std::string::npos)
        Fail("a refusal is one line beginning with the file's name", text, message);
}

void Scenario(std::string_view text)
{
    junction::TRunDescription scenario;
    try {
        scenario = junction::ParseScenario(text, Name);
    } catch (const junction::EDescriptionError& error) {
        CheckMessage(error, text);
        return;
    }
    const std::string again = junction::ScenarioJson(scenario);
    try {
        if (!(junction::ParseScenario(again, Name) == scenario))
            Fail("a scenario written back reads to the same scenario", text, again);
    } catch (const junction::EDescriptionError& error) {
        Fail("a scenario written back reads", text, error.what());
    }
}

void Runs(std::string_view text)
{
    TRunsTable table;
    try {
        table = ParseRunsCsv(text, Name);
    } catch (const EExperimentError& error) {
        CheckMessage(error, text);
        return;
    }
    std::string again = RunsCsvHeader(table.Layout);
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        again += RunsCsvLine(table.Layout, table.Identities[i], table.Rows[i]);
    try {
        const TRunsTable read = ParseRunsCsv(again, Name);
        if (read.Layout != table.Layout || read.Rows != table.Rows || read.Identities != table.Identities)
            Fail("a runs file written back reads to the same rows", text, again);
    } catch (const EExperimentError& error) {
        Fail("a runs file written back reads", text, error.what());
    }
    if (table.Identities.empty())
        return;
    try {
        AggregateCsv(Aggregate(table, table.Identities.front().Seeds, true));
    } catch (const EExperimentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        Scenario(text);
    else
        Runs(text);
    return 0;
}
