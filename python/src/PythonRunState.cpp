// Where a Python run stands, saved and restored whole: what a pickle of a
// run holds, so that loading one runs no tick again.

#include "PythonRun.h"

#include "measure/Passages.h"
#include "traffic/Simulate.h"

#include <algorithm>
#include <iterator>

namespace junction::python {

namespace {

// The layouts below hold no field names and are read by position, so a save function and its
// reader must change together, field for field. Each layout has its own tag and format number,
// given alike to writer and reader.
constexpr std::string_view RunTag = "JPYR";
constexpr std::uint32_t RunFormat = 1;
constexpr std::string_view PointTag = "JPYP";
constexpr std::uint32_t PointFormat = 1;
constexpr std::string_view MeasuredTag = "JPYM";
constexpr std::uint32_t MeasuredFormat = 1;

// The count goes first, then tick, box and text of each entry, the order in which ReadTexts takes
// them.
void SaveTexts(TStateWriter& out, const std::vector<TTypedText>& texts)
{
    out.U64(texts.size());
    for (const TTypedText& text : texts) {
        out.U64(text.Tick);
        out.U8(static_cast<std::uint8_t>(text.Box));
        out.Text(text.Text);
    }
}

std::vector<TTypedText> ReadTexts(TStateReader& in)
{
    std::vector<TTypedText> texts(in.Count(17));
    for (TTypedText& text : texts) {
        text.Tick = in.U64();
        const std::uint8_t box = in.U8();
        // The byte is looked up among SettingBoxes before it is stored, so a number that is no
        // box, or a box that is no setting, fails the check and never reaches the timeline or the
        // planned texts.
        in.Check(std::find(std::begin(SettingBoxes), std::end(SettingBoxes), static_cast<TBox>(box))
                 != std::end(SettingBoxes));
        text.Box = static_cast<TBox>(box);
        text.Text = in.Text();
    }
    return texts;
}

// Interventions is the one list of the point left out here: ReadPoint derives it from PlanState,
// so the two cannot disagree after loading.
std::string SavePoint(const TPythonRunPoint& point)
{
    TStateWriter out(PointTag, PointFormat);
    SaveTraffic(out, point.State);
    // No count goes ahead of these texts, nor of TimelineStarts: ReadPoint walks the same members
    // of a newly made point, so both sides must find the same number of elements there.
    for (const std::string& text : point.Texts)
        out.Text(text);
    out.U64(point.Tick);
    out.U64(point.Completed);
    out.Bool(point.Failed);
    for (const std::string& text : point.TimelineStarts)
        out.Text(text);
    out.U64(point.FirstRead);
    SaveTexts(out, point.TimelineChanges);
    SaveTexts(out, point.Planned);
    out.Text(point.PlanState);
    out.U64(point.Errors.size());
    for (const TTickError& error : point.Errors) {
        out.U64(error.Tick);
        out.Text(error.Message);
    }
    out.U64(point.Notes.size());
    for (const std::string& note : point.Notes)
        out.Text(note);
    return out.Take();
}

TPythonRunPoint ReadPoint(std::string_view saved)
{
    TStateReader in(saved, PointTag, PointFormat, "run");
    TPythonRunPoint point;
    point.State = ReadTraffic(in);
    for (std::string& text : point.Texts)
        text = in.Text();
    point.Tick = in.U64();
    point.Completed = in.U64();
    // CurrentPoint takes Completed as the ticks run less the failed ones, so it cannot exceed
    // Tick: 100 ticks with 3 failed save as 97, while a saved 101 would be refused.
    in.Check(point.Completed <= point.Tick);
    point.Failed = in.Bool();
    for (std::string& text : point.TimelineStarts)
        text = in.Text();
    point.FirstRead = in.U64();
    point.TimelineChanges = ReadTexts(in);
    point.Planned = ReadTexts(in);
    point.PlanState = in.Text();
    // The plan's list, for what reads it before the run does.
    TInterventionPlan plan;
    // The list is not in the saved bytes, so a throwaway plan is restored from the plan's state
    // and asked for it. PlanState itself stays in the point as it was read.
    plan.RestoreState(point.PlanState);
    point.Interventions = plan.List();
    point.Errors.resize(in.Count(16));
    for (TTickError& error : point.Errors) {
        error.Tick = in.U64();
        error.Message = in.Text();
    }
    point.Notes.resize(in.Count(8));
    for (std::string& note : point.Notes)
        note = in.Text();
    in.End();
    return point;
}

// The parts of a saved run: the model's point, then the measurements.
struct TRunParts {
    // Views own no bytes, so the saved string must outlive the parts taken from it.
    std::string_view Point;
    std::string_view Measured;
};

// Splits what SaveState joined, without looking inside either part; each part has a tag and format
// of its own, which its own reader is given.
TRunParts Parts(std::string_view saved)
{
    TStateReader in(saved, RunTag, RunFormat, "run");
    TRunParts parts;
    parts.Point = in.Part();
    parts.Measured = in.Part();
    in.End();
    return parts;
}

}  // namespace

// Gathers the point from the model and from what the run keeps beside it, the failed ticks and the
// notes. It changes nothing, so a run can be saved and then go on.
TPythonRunPoint TPythonRun::CurrentPoint() const
{
    TPythonRunPoint point;
    point.State = Model.State();
    // Texts is indexed by the box's own number, from 0 to BoxCount - 1.
    for (std::size_t box = 0; box < BoxCount; ++box)
        point.Texts[box] = Model.Boxes()[static_cast<TBox>(box)];
    point.Tick = Tick();
    // Completed ticks: the ticks run less the failed ones, as TModelRun counts them.
    point.Completed = Tick() - FailedTicks.size();
    point.Failed = Model.Failed();
    const TSettingsTimeline& timeline = Model.Timeline();
    // Here the index is a position in SettingBoxes, not a box's number as in Texts: start i
    // belongs to SettingBoxes[i]. Reordering SettingBoxes would therefore give the starts of an
    // earlier save to other settings.
    for (std::size_t i = 0; i < point.TimelineStarts.size(); ++i)
        point.TimelineStarts[i] = timeline.StartText(SettingBoxes[i]);
    point.FirstRead = timeline.FirstReadTick();
    point.TimelineChanges = timeline.Changes();
    point.Planned = PendingTexts();
    point.Interventions = Model.Interventions().List();
    point.PlanState = Model.Interventions().SaveState();
    point.Errors = FailedTicks;
    point.Notes = NoteLog.Lines;
    return point;
}

// The detectors are written first because the rest leans on them: a passage row names its detector
// by index, and the recorded series have one flow column for each.
std::string TPythonRun::SaveMeasurements() const
{
    TStateWriter out(MeasuredTag, MeasuredFormat);
    out.U64(Detectors.size());
    for (std::size_t i = 0; i < Detectors.size(); ++i) {
        out.Text(Names[i]);
        // The placing tick is saved apart from the detector's state, since RestoreMeasurements
        // must place the detector again before it has anything to restore that state into.
        out.U64(Detectors[i]->Log(0).PlacedTick());
        out.Text(Detectors[i]->SaveState());
    }
    out.U64(PassageRows.size());
    for (const TPassageRow& row : PassageRows) {
        out.U64(row.Detector);
        measure::SavePassage(out, row.Passage);
    }
    out.Bool(Recorded.has_value());
    // Road is used here with only Recorded tested, so a run that has a recording must have its
    // Road too.
    if (Recorded) {
        out.Text(Road->SaveState());
        out.U64(Recorded->Every);
        out.Values(Recorded->Tick);
        out.Values(Recorded->RedCarSpeedKmh);
        out.Values(Recorded->MeanSpeedKmh);
        out.Values(Recorded->CarsOnRoad);
        out.Values(Recorded->Queue);
        // The number of flow columns is not written. The reader takes one for each detector, so
        // Flow must hold exactly as many as Detectors.
        for (const std::vector<double>& flow : Recorded->Flow)
            out.Values(flow);
    }
    out.U64(Done.size());
    for (const TRunAction& action : Done) {
        out.U8(static_cast<std::uint8_t>(action.Kind));
        out.U64(action.Tick);
        out.Text(action.Text);
        out.U64(action.Every);
    }
    return out.Take();
}

// Reads in the order SaveMeasurements wrote. The model must already stand at its saved tick,
// because Tick() bounds the detectors' placing and sets up the road's measurements.
void TPythonRun::RestoreMeasurements(std::string_view saved)
{
    TStateReader in(saved, MeasuredTag, MeasuredFormat, "run");
    const std::size_t detectors = in.Count(24);
    for (std::size_t i = 0; i < detectors; ++i) {
        const std::string name = in.Text();
        const std::uint64_t placed = in.U64();
        // A detector cannot have been placed later than the run has come: at tick 500 a placing at
        // 500 passes and one at 501 is refused.
        in.Check(placed <= Tick());
        try {
            MeasureDetector(name, placed);
        } catch (const std::exception&) {
            // A detector the run took once reads again; one that does not
            // was never the run's.
            in.Check(false);
        }
        // This counts on MeasureDetector having added the new detector at the end, so that back()
        // is the one whose state comes next.
        Detectors.back()->RestoreState(in.Part());
    }
    PassageRows.resize(in.Count(32));
    for (TPassageRow& row : PassageRows) {
        row.Detector = static_cast<std::size_t>(in.U64());
        in.Check(row.Detector < Detectors.size());
        row.Passage = measure::ReadPassage(in);
    }
    if (in.Bool()) {
        // The road's measurements are made without detectors, as the run keeps those in Detectors,
        // and then take over their saved state.
        Road = std::make_unique<measure::TMeasurements>(std::vector<measure::TNamedDetector>{}, true, Tick());
        Road->RestoreState(in.Part());
        TSeries& series = Recorded.emplace();
        series.Every = in.U64();
        in.Check(series.Every > 0);
        series.Tick = in.Values<std::uint64_t>();
        series.RedCarSpeedKmh = in.Values<double>();
        series.MeanSpeedKmh = in.Values<double>();
        series.CarsOnRoad = in.Values<std::int32_t>();
        series.Queue = in.Values<std::int32_t>();
        // The tick column sets the number of rows, and every other column must match it, so that
        // index i means the same row in all of them: with 40 ticks, a queue of 39 values is
        // refused.
        const std::size_t rows = series.Tick.size();
        in.Check(series.RedCarSpeedKmh.size() == rows && series.MeanSpeedKmh.size() == rows
                 && series.CarsOnRoad.size() == rows && series.Queue.size() == rows);
        for (std::size_t i = 0; i < Detectors.size(); ++i) {
            series.Flow.push_back(in.Values<double>());
            in.Check(series.Flow.back().size() == rows);
        }
    }
    Done.resize(in.Count(25));
    for (TRunAction& action : Done) {
        const std::uint8_t kind = in.U8();
        // Record is taken as the highest kind, so a kind declared after it would be refused here
        // until this bound is moved.
        in.Check(kind <= static_cast<std::uint8_t>(TRunAction::TKind::Record));
        action.Kind = static_cast<TRunAction::TKind>(kind);
        action.Tick = in.U64();
        action.Text = in.Text();
        action.Every = in.U64();
    }
    in.End();
    // The model tells the measurements each tick from now on, in the order
    // the run had them.
    for (const auto& detector : Detectors)
        Model.AddObserver(*detector);
    if (Road)
        Model.AddObserver(*Road);
}

std::string TPythonRun::SaveState() const
{
    TStateWriter out(RunTag, RunFormat);
    out.Text(SavePoint(CurrentPoint()));
    out.Text(SaveMeasurements());
    return out.Take();
}

// The point is restored first, by the constructor this one delegates to, and the measurements only
// in the body, when the model stands at the saved tick. The saved bytes are split once for each,
// so they must not be moved away in between.
TPythonRun::TPythonRun(const std::vector<std::string>& args, TSaved saved)
    : TPythonRun(args, ReadPoint(Parts(saved.Bytes).Point))
{
    // The road is the run's field, as its show time set it up.
    TTrafficState field{};
    // The geometry is worked out afresh in a blank state from the width and height in the options,
    // then compared with the restored one. Arguments that give another field would otherwise go
    // unnoticed beside a road saved for a different size.
    SetUpGeometry(field, Options.Width, Options.Height);
    const TTrafficState& state = Model.State();
    if (state.FieldW != field.FieldW || state.FieldH != field.FieldH || state.JunctionX != field.JunctionX
        || state.RoadY != field.RoadY)
        throw EStateError("the saved run's road is not that of its field");
    RestoreMeasurements(Parts(saved.Bytes).Measured);
}

}  // namespace junction::python
