// junction-sim's pictures: the frames are the window's, pixel for pixel, and
// the space-time diagram puts each car's line where the trace has the car,
// and the mark of an intervention where the trace has the car it held.

#include "render/FramePainter.h"
#include "render/SpaceTimeLayout.h"
#include "run/Intervention.h"
#include "sim/outputs/PictureApplication.h"
#include "sim/outputs/PictureWriters.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "SimTestSupport.h"
#include "TrackColourCheck.h"
#include "traffic/Simulate.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::Options;
using test::ParseCsv;
using test::ReadFile;
using test::RunProgram;
using test::TScratchDir;

// One trace row, by the columns of the header.
struct TRow {
    std::uint64_t Tick;
    int Slot;
    std::int32_t Number;
    std::int32_t Kind;
    std::int32_t X;
    std::int32_t Y;
    double Pos;
};

std::vector<TRow> ReadTrace(const std::filesystem::path& path)
{
    const auto csv = ParseCsv(ReadFile(path));
    std::vector<TRow> rows;
    for (std::size_t i = 1; i < csv.size(); ++i) {
        const auto& f = csv[i];
        rows.push_back({std::stoull(f[0]), std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]),
                        std::stoi(f[5]), std::stod(f[6])});
    }
    return rows;
}

// The ticks whose displays row names an error.
std::map<std::uint64_t, bool> FailedTicks(const std::filesystem::path& displays)
{
    std::map<std::uint64_t, bool> failed;
    const auto csv = ParseCsv(ReadFile(displays));
    for (std::size_t i = 1; i < csv.size(); ++i)
        failed[std::stoull(csv[i][0])] = !csv[i][4].empty();
    return failed;
}

// The window's frame of a tick, drawn from the trace's rows alone.
QImage FrameFromTrace(const std::vector<TRow>& rows, std::uint64_t tick, int width, int height, bool failed)
{
    TTrafficState state;
    SetUpGeometry(state, width, height);
    for (const TRow& row : rows)
        if (row.Tick == tick) {
            state.Cars[row.Slot].Kind = row.Kind;
            state.Cars[row.Slot].X = row.X;
            state.Cars[row.Slot].Y = row.Y;
        }
    return WindowFrame(state, failed);
}

QImage LoadPng(const std::filesystem::path& path)
{
    QImage image(QString::fromStdString(path.string()), "PNG");
    return image.isNull() ? image : image.convertToFormat(FrameFormat);
}

struct TFrameRun {
    const char* Name;
    std::vector<std::string> Args;  // besides the outputs
    bool LastTickFails;
};

void PrintTo(const TFrameRun& c, std::ostream* os) { *os << c.Name; }

class FrameTest : public ::testing::TestWithParam<TFrameRun> {};

TEST_P(FrameTest, IsTheWindowsFrameOfTheRunnersStateAndOfTheTrace)
{
    const TFrameRun& run = GetParam();
    TScratchDir dir;
    const auto frame = dir.Path() / "frame.png";
    const auto trace = dir.Path() / "trace.csv";
    const auto displays = dir.Path() / "displays.csv";
    std::vector<std::string> args = run.Args;
    for (const std::string& arg : {std::string("--frame"), frame.string(), std::string("--trace"), trace.string(),
                                   std::string("--displays"), displays.string()})
        args.push_back(arg);
    const auto result = RunProgram(args);
    ASSERT_EQ(result.Status, 0) << result.Err;
    const QImage saved = LoadPng(frame);
    ASSERT_FALSE(saved.isNull());

    // The runner's own state after the same ticks, drawn by the window's code.
    const std::vector<std::string_view> views(run.Args.begin(), run.Args.end());
    const experiment::TRunOptions options = Options(views);
    TModelRun runner(experiment::RunSetup(options));
    runner.ShowTime();
    bool lastFailed = false;
    for (std::uint64_t tick = 1; tick <= options.Ticks; ++tick)
        lastFailed = !runner.Tick();
    ASSERT_EQ(lastFailed, run.LastTickFails);
    QImage expected = RenderFrame(runner.State());
    if (lastFailed) {
        // The window drew the roads, then the step failed: no car.
        expected = QImage(options.Width, options.Height, FrameFormat);
        DrawRoadInto(expected, runner.State());
    }
    EXPECT_EQ(saved, expected);

    if (options.Ticks > 0) {
        const auto failed = FailedTicks(displays);
        EXPECT_EQ(saved, FrameFromTrace(ReadTrace(trace), options.Ticks, options.Width, options.Height,
                                        failed.at(options.Ticks)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PicturesTest, FrameTest,
    ::testing::Values(TFrameRun{"FirstTick", {"--ticks", "1"}, false},
                      TFrameRun{"AMinuteOfDefaults", {"--ticks", "1200"}, false},
                      TFrameRun{"SmallFieldManyTurns",
                                {"--ticks", "400", "--width", "300", "--height", "200", "--turn", "60"},
                                false},
                      TFrameRun{"LastTickFails", {"--ticks", "10", "--set", "10:min-group=x"}, true},
                      // With no tick there is only the traffic as show time set it up.
                      TFrameRun{"ShowTimeOnly", {"--ticks", "0"}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PicturesTest, FramesAreTheTracesFramesNamedByTick)
{
    TScratchDir dir;
    const auto frames = dir.Path() / "frames" / "run";
    const auto trace = dir.Path() / "trace.csv";
    const auto displays = dir.Path() / "displays.csv";
    const auto result = RunProgram({"--ticks", "35", "--frames", frames.string(), "--every", "10", "--set", "20:turn=?",
                                    "--trace", trace.string(), "--displays", displays.string()});
    ASSERT_EQ(result.Status, 0) << result.Err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(frames))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000010.png", "frame-000020.png", "frame-000030.png"}));

    const auto rows = ReadTrace(trace);
    const auto failed = FailedTicks(displays);
    ASSERT_TRUE(failed.at(20));  // tick 20 reads the settings, and "?" does not convert
    for (std::uint64_t tick : {10u, 20u, 30u}) {
        SCOPED_TRACE(tick);
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(tick));
        EXPECT_EQ(LoadPng(frames / name), FrameFromTrace(rows, tick, 500, 408, failed.at(tick)));
    }
}

TEST(PicturesTest, FrameNamesSortInTheOrderOfTheTicks)
{
    TScratchDir dir;
    const TFramesWriter shortRun(dir.Path().string(), 1, 999999);
    EXPECT_EQ(shortRun.FramePath(7), (dir.Path() / "frame-000007.png").string());
    EXPECT_EQ(shortRun.FramePath(999999), (dir.Path() / "frame-999999.png").string());
    const TFramesWriter longRun(dir.Path().string(), 1, 1000000);
    EXPECT_EQ(longRun.FramePath(7), (dir.Path() / "frame-0000007.png").string());
}

// Where a diagram of ticks 0..ticks puts tick and Pos: time across, tick 0
// at the centre of the left column and the last tick at the centre of the
// right one; Pos up, 0 at the centre of the bottom row and 500, the field's
// width, at the centre of the top row.
QPoint DiagramPixel(const QRect& plot, std::uint64_t ticks, double tick, double pos)
{
    return QPoint(static_cast<int>(std::floor(plot.left() + 0.5 + tick * (plot.width() - 1.0) / ticks)),
                  static_cast<int>(std::floor(plot.bottom() + 0.5 - pos * (plot.height() - 1.0) / 500.0)));
}

TEST(PicturesTest, SpaceTimeLinesLieWhereTheTraceHasTheCars)
{
    TScratchDir dir;
    const auto picture = dir.Path() / "spacetime.png";
    const auto trace = dir.Path() / "trace.csv";
    constexpr std::uint64_t Ticks = 300;
    const auto result = RunProgram({"--ticks", std::to_string(Ticks), "--turn", "40", "--spacetime", picture.string(),
                                    "--spacetime-size", "900x400", "--trace", trace.string()});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const QImage image = LoadPng(picture);
    ASSERT_EQ(image.size(), QSize(900, 400));

    const TPictureApplication application;  // the layout measures text
    const QRect plot = LayOutSpaceTime(image.rect()).Plot;
    const auto rows = ReadTrace(trace);
    std::map<std::uint64_t, std::vector<const TRow*>> byTick;
    for (const TRow& row : rows)
        byTick[row.Tick].push_back(&row);

    std::map<TTrackRole, int> checked;
    for (const TRow& row : rows) {
        if (row.Tick % 7 != 0 || row.Pos < 2 || row.Pos > 498)
            continue;
        // Only cars that no other line passes near.
        bool alone = true;
        for (std::uint64_t tick = row.Tick - 2; tick <= row.Tick + 2; ++tick)
            for (const TRow* other : byTick[tick])
                alone = alone && (other->Number == row.Number || std::abs(other->Pos - row.Pos) > 10.0);
        if (!alone)
            continue;
        const TTrackRole role = TCarTracks::RoleOf(row.Slot, row.Kind);
        const QPoint pixel = DiagramPixel(plot, Ticks, static_cast<double>(row.Tick), row.Pos);
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy)
            found = found || LooksLike(image.pixel(pixel.x(), pixel.y() + dy), role);
        EXPECT_TRUE(found) << "car " << row.Number << " at tick " << row.Tick << ", Pos " << row.Pos;
        ++checked[role];
    }
    for (TTrackRole role : {TTrackRole::Through, TTrackRole::Turning, TTrackRole::Red})
        EXPECT_GE(checked[role], 3) << static_cast<int>(role);

    // Where no car was: above the first car, before the second entered.
    for (double pos : {100.0, 300.0, 450.0}) {
        const QRgb pixel = image.pixel(DiagramPixel(plot, Ticks, 1.0, pos));
        EXPECT_EQ(qRed(pixel), qBlue(pixel)) << pos;
        EXPECT_EQ(qGreen(pixel), qBlue(pixel)) << pos;
    }
}

// A run with interventions, and what its space-time picture must mark.
struct TMarkedRun {
    const char* Name;
    std::vector<std::string> Args;             // besides the outputs and the interventions
    std::vector<TIntervention> Interventions;  // given as --intervene, in this order
    std::vector<std::string> Notes;            // the lines stderr must hold
};

void PrintTo(const TMarkedRun& c, std::ostream* os) { *os << c.Name; }

// The picture that the program's own writer paints of the run of args with
// no intervention marked: the same traffic, its interventions applied.
QImage UnmarkedPicture(const std::vector<std::string>& args, const std::filesystem::path& path)
{
    const std::vector<std::string_view> views(args.begin(), args.end());
    const experiment::TRunOptions options = Options(views);
    TSpaceTimeWriter writer(path.string(), QSize(options.SpaceTimeWidth, options.SpaceTimeHeight), options.Ticks);
    TModelRun runner(experiment::RunSetup(options));
    runner.AddObserver(writer);
    runner.Run(options.Ticks);
    runner.Finish();
    return LoadPng(path);
}

class SpaceTimeMarkTest : public ::testing::TestWithParam<TMarkedRun> {};

TEST_P(SpaceTimeMarkTest, MarksTheHeldCarsWhereTheTraceHasThemAndNothingElse)
{
    const TMarkedRun& run = GetParam();
    TScratchDir dir;
    const auto picture = dir.Path() / "spacetime.png";
    const auto trace = dir.Path() / "trace.csv";
    constexpr std::uint64_t Ticks = 400;
    std::vector<std::string> args = run.Args;
    for (const std::string& arg : {std::string("--ticks"), std::to_string(Ticks), std::string("--spacetime-size"),
                                   std::string("900x400"), std::string("--spacetime"), picture.string()})
        args.push_back(arg);
    std::vector<std::string> plain = args;  // the same run without its interventions
    for (const TIntervention& intervention : run.Interventions) {
        args.push_back("--intervene");
        args.push_back(InterventionText(intervention));
    }
    std::vector<std::string> traced = args;
    traced.push_back("--trace");
    traced.push_back(trace.string());
    const auto result = RunProgram(traced);
    ASSERT_EQ(result.Status, 0) << result.Err;
    for (const std::string& note : run.Notes)
        EXPECT_NE(result.Err.find(note + "\n"), std::string::npos) << note << " in " << result.Err;

    const TPictureApplication application;  // the layout measures text
    const QImage marked = LoadPng(picture);
    ASSERT_EQ(marked.size(), QSize(900, 400));
    const QImage unmarked = UnmarkedPicture(args, dir.Path() / "unmarked.png");
    ASSERT_EQ(unmarked.size(), marked.size());
    const QRect plot = LayOutSpaceTime(marked.rect()).Plot;

    // Where the trace has each held car: every tick of an intervention from
    // its first on, until the car is gone from the road.
    std::map<std::pair<std::uint64_t, std::int32_t>, double> posOf;
    for (const TRow& row : ReadTrace(trace))
        posOf[{row.Tick, row.Number}] = row.Pos;
    std::map<std::int32_t, std::set<std::uint64_t>> heldTicks;
    for (const TIntervention& intervention : run.Interventions)
        for (std::uint64_t tick = intervention.Tick;
             tick < intervention.Tick + intervention.Ticks && posOf.count({tick, intervention.Car}) != 0; ++tick)
            heldTicks[intervention.Car].insert(tick);
    std::vector<QPoint> held;
    std::vector<QPoint> starts;  // where each stretch begins
    for (const auto& [car, ticks] : heldTicks)
        for (std::uint64_t tick : ticks) {
            const QPoint pixel = DiagramPixel(plot, Ticks, static_cast<double>(tick), posOf.at({tick, car}));
            held.push_back(pixel);
            if (ticks.count(tick - 1) == 0)
                starts.push_back(pixel);
        }

    if (held.empty()) {
        // Nothing held, nothing marked: the picture of the run without them.
        EXPECT_EQ(marked, unmarked);
        ASSERT_EQ(RunProgram(plain).Status, 0);
        EXPECT_EQ(marked, LoadPng(picture));
    }
    // The band over every held tick's point, and above each stretch's start
    // the triangle in the mark's own orange.
    for (const QPoint& pixel : held) {
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy)
            found = found || LooksHeld(marked.pixel(pixel.x(), pixel.y() + dy));
        EXPECT_TRUE(found) << "held at " << pixel.x() << "," << pixel.y();
    }
    for (const QPoint& start : starts)
        EXPECT_EQ(marked.pixel(start + QPoint(0, -11)), qRgb(255, 140, 0)) << start.x() << "," << start.y();
    // Nothing else changed: a pixel that differs from the unmarked picture
    // lies within the band (3 pixels each side, smoothed, between two ticks'
    // points) or in a triangle; and without marks no pixel looks held.
    const auto inMark = [&](const QPoint& p) {
        for (const QPoint& h : held)
            if (std::hypot(p.x() - h.x(), p.y() - h.y()) <= 7.0)
                return true;
        for (const QPoint& s : starts)
            if (std::abs(p.x() - s.x()) <= 8 && p.y() >= s.y() - 18 && p.y() <= s.y() - 4)
                return true;
        return false;
    };
    int strays = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            EXPECT_FALSE(LooksHeld(unmarked.pixel(x, y))) << x << "," << y;
            if (marked.pixel(x, y) != unmarked.pixel(x, y) && !inMark(QPoint(x, y)) && strays++ < 5)
                ADD_FAILURE() << "changed outside the marks at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    PicturesTest, SpaceTimeMarkTest,
    ::testing::Values(
        TMarkedRun{"None", {}, {}, {}},
        // Car 9 is at Pos 174 after tick 100.
        TMarkedRun{"BrakeToAStop", {}, {{101, 9, 0.0, 60}}, {}},
        // A turning car held slow, and a through car held fast until it is
        // gone through the right edge, long before its 300 ticks are over.
        TMarkedRun{"TurningCarAndACarThatLeaves", {}, {{251, 41, 20.0, 40}, {150, 3, 100.0, 300}}, {}},
        // Ticks 85, 90 and 95 read the settings and fail: the car stands
        // still in them, held all the same.
        TMarkedRun{
            "ThroughFailedTicks",
            {"--set", "81:turn=x", "--set", "96:turn=15"},
            {{81, 9, 0.0, 20}},
            {"tick 85: 'x' is not a valid floating point value.", "tick 95: 'x' is not a valid floating point value."}},
        // Two that overlap on one car: one stretch.
        TMarkedRun{"OverlappingOnOneCar", {"--turn", "0"}, {{101, 9, 0.0, 30}, {121, 9, 40.0, 30}}, {}},
        TMarkedRun{"CarNotYetOnTheRoad", {}, {{50, 200, 0.0, 60}}, {"tick 50: car 200 is not on the road"}},
        TMarkedRun{"CarGoneFromTheRoad", {}, {{300, 2, 0.0, 60}}, {"tick 300: car 2 is not on the road"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PicturesTest, TitleGivesTheSettingsAsTypedAndWhatASetChanged)
{
    TBoxTexts start;
    TBoxTexts end;
    end.SetText(TBox::Edit4, "60");
    end.SetText(TBox::Edit2, "5 km/h");  // not a setting
    EXPECT_EQ(RunTitle(start, start).toStdString(),
              "Min Speed 10 km/h, Max Speed 100 km/h, turn 15 %, min interval 14 px, min group 3");
    EXPECT_EQ(RunTitle(start, end).toStdString(),
              "Min Speed 10 km/h, Max Speed 100 \u2192 60 km/h, turn 15 %, min interval 14 px, min group 3");
}

struct TUnwritable {
    const char* Name;
    std::vector<std::string> Args;  // "DIR" stands for the scratch directory
    std::string Named;              // the path the message names, "DIR" as above
};

void PrintTo(const TUnwritable& c, std::ostream* os) { *os << c.Name; }

class UnwritablePictureTest : public ::testing::TestWithParam<TUnwritable> {};

TEST_P(UnwritablePictureTest, ExitsOneNamingTheFileAndLeavesNothing)
{
    TScratchDir dir;
    std::ofstream(dir.Path() / "plain.txt") << "a file\n";
    auto expand = [&](std::string text) {
        if (const auto at = text.find("DIR"); at != std::string::npos)
            text.replace(at, 3, dir.Path().string());
        return text;
    };
    std::vector<std::string> args{"--ticks", "30", "--trace", (dir.Path() / "trace.csv").string()};
    for (const std::string& arg : GetParam().Args)
        args.push_back(expand(arg));
    const auto result = RunProgram(args);
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, "");
    const std::string expected = "junction-sim: cannot write " + expand(GetParam().Named) + ": ";
    EXPECT_EQ(result.Err.rfind(expected, 0), 0u) << result.Err;
    EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"plain.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    PicturesTest, UnwritablePictureTest,
    ::testing::Values(
        TUnwritable{"FrameInAMissingDirectory", {"--frame", "DIR/missing/frame.png"}, "DIR/missing/frame.png"},
        TUnwritable{"FrameOnADirectory", {"--frame", "DIR"}, "DIR"},
        TUnwritable{"SpaceTimeBelowAFile", {"--spacetime", "DIR/plain.txt/st.png"}, "DIR/plain.txt/st.png"},
        TUnwritable{"FramesIntoAFile", {"--frames", "DIR/plain.txt", "--every", "5"}, "DIR/plain.txt"},
        TUnwritable{"FramesBelowAFile", {"--frames", "DIR/plain.txt/frames"}, "DIR/plain.txt/frames"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace junction::sim
