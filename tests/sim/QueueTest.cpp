// The queue of the time series on the shipped scenarios: the jam that one
// sees in the turning jam is counted, free flow has next to none.
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace junction::sim::test {
namespace {

struct TQueueFigures {
    double MeanQueue = 0.0;
    double MeanBeforeJunction = 0.0;  // cars on the road before the junction
    int Rows = 0;
};

// The series of a scenario every 100 ticks from tick 600 on (the jam has
// formed by then), with the trace's count of cars before the junction.
TQueueFigures QueueOf(const std::string& scenario)
{
    TScratchDir dir;
    const auto path = std::filesystem::path(JUNCTION_SOURCE_DIR) / "data" / "scenarios" / scenario;
    const TProgramResult result = RunProgram({"--scenario", path.string(), "--ticks", "2000", "--timeseries",
                                              (dir.Path() / "series.csv").string(), "--every", "100", "--trace",
                                              (dir.Path() / "trace.csv").string()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    const auto series = ParseCsv(ReadFile(dir.Path() / "series.csv"));
    const auto trace = ParseCsv(ReadFile(dir.Path() / "trace.csv"));
    TQueueFigures figures;
    for (std::size_t row = 1; row < series.size(); ++row) {
        const std::string& tick = series[row][0];
        if (std::stoi(tick) < 600)
            continue;
        figures.MeanQueue += std::stod(series[row][4]);
        // trace: tick,slot,number,kind,x,y,pos,speed,leader
        for (std::size_t t = 1; t < trace.size(); ++t)
            if (trace[t][0] == tick && std::stod(trace[t][6]) < 250.0)
                figures.MeanBeforeJunction += 1.0;
        ++figures.Rows;
    }
    figures.MeanQueue /= figures.Rows;
    figures.MeanBeforeJunction /= figures.Rows;
    return figures;
}

TEST(QueueTest, TheTurningJamIsCountedAndFreeFlowIsNot)
{
    const TQueueFigures jam = QueueOf("turning-jam.json");
    ASSERT_EQ(jam.Rows, 15);
    // About twenty cars crawl before the junction at 4 to 16 km/h: nearly all
    // of them are in the queue.
    EXPECT_GT(jam.MeanBeforeJunction, 15.0);
    EXPECT_GT(jam.MeanQueue, 0.8 * jam.MeanBeforeJunction) << jam.MeanQueue << " of " << jam.MeanBeforeJunction;

    const TQueueFigures free = QueueOf("free-flow.json");
    ASSERT_EQ(free.Rows, 15);
    EXPECT_LT(free.MeanQueue, 1.0);
}

}  // namespace
}  // namespace junction::sim::test
