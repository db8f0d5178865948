// The module _junction: the engine's runs and sweeps for Python, with numpy
// arrays out. The package junction (junction/__init__.py) re-exports it and
// adds what needs pandas.

#include "experiment/Aggregate.h"
#include "experiment/Csv.h"
#include "experiment/ExperimentError.h"
#include "experiment/RunsTable.h"
#include "run/SettingTexts.h"
#include "run/SweepAxis.h"
#include "PythonRun.h"
#include "PythonSweep.h"
#include "sim/options/Options.h"
#include "traffic/Boxes.h"
#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace junction::python {

namespace {

// Ticks run between two looks at the run from outside while a step goes on:
// the tick count that another thread reads and the check for Ctrl+C.
constexpr std::uint64_t StepChunk = 4096;
constexpr int ChunksPerSignalCheck = 16;

PyObject* SettingErrorType = nullptr;

// Raises junction.SettingError(message) with its tick (None for an initial text).
[[noreturn]] void RaiseSettingError(const std::string& message, std::optional<std::uint64_t> tick)
{
    py::object error = py::reinterpret_borrow<py::object>(SettingErrorType)(message);
    error.attr("message") = message;
    error.attr("tick") = tick ? py::object(py::int_(*tick)) : py::object(py::none());
    PyErr_SetObject(SettingErrorType, error.ptr());
    throw py::error_already_set();
}

// The setting (an index into the settings boxes) of a name as junction-sim's
// --set spells it ("min-speed"), or as a keyword or a column does
// ("min_speed"); what names the name in the message of a name of none.
std::size_t SettingNamed(const std::string& name, const std::string& what)
{
    std::string option = name;
    for (char& c : option)
        if (c == '_')
            c = '-';
    const auto setting = SettingByOptionName(option);
    if (!setting)
        throw py::value_error(what + "'" + name + "' is not a setting: " + SettingOptionNames());
    return *setting;
}

TBox SettingBox(const std::string& name) { return SettingBoxes[SettingNamed(name, "")]; }

// A box text from Python: a str as it is; an int in decimal; a float as its
// shortest plain decimal, with the run's decimal separator.
std::string BoxText(const py::handle& value, const std::string& separator)
{
    if (py::isinstance<py::str>(value))
        return value.cast<std::string>();
    if (py::isinstance<py::bool_>(value))
        throw py::type_error("a box text is a str, an int or a float, not a bool");
    if (py::isinstance<py::int_>(value))
        return py::str(value).cast<std::string>();
    if (py::isinstance<py::float_>(value)) {
        const double number = value.cast<double>();
        if (!std::isfinite(number))
            throw py::value_error("a box text cannot be " + py::str(value).cast<std::string>());
        std::string text = ShortestDecimal(number);
        if (const auto moved = TextForSeparator(text, ".", separator))
            text = *moved;
        return text;
    }
    throw py::type_error("a box text is a str, an int or a float, not "
                         + py::str(py::type::of(value).attr("__name__")).cast<std::string>());
}

// A run and what keeps two threads from using it at once. Stepping releases
// the GIL; Busy is set while the GIL is held, so a thread that holds the GIL
// and finds Busy clear has the run to itself until it lets the GIL go.
struct TRunHandle {
    explicit TRunHandle(const std::vector<std::string>& args) : Run(args), Ticks(Run.Tick()) {}
    explicit TRunHandle(const TPythonRun& other) : Run(other), Ticks(Run.Tick()) {}

    TPythonRun Run;
    std::atomic<bool> Busy = false;
    std::atomic<std::uint64_t> Ticks;
};

void CheckIdle(const TRunHandle& handle)
{
    if (handle.Busy.load())
        throw py::value_error("the run is stepping in another thread; wait for its step to return");
}

// Steps of at most this many ticks (some 50 us) keep the GIL: letting it go
// and taking it back again would cost a short step more than its ticks do,
// and no other thread waits long for it.
constexpr std::uint64_t StepKeepingGil = 32;

// Steps the run with the GIL released. Ctrl+C ends the step after the tick
// that is running and raises KeyboardInterrupt; the run keeps its ticks.
void Step(TRunHandle& handle, std::uint64_t ticks, bool strict)
{
    CheckIdle(handle);
    if (ticks <= StepKeepingGil) {
        // No other thread runs Python meanwhile, so none finds the run busy.
        const std::optional<TTickError> failure = handle.Run.Step(ticks, strict);
        handle.Ticks.store(handle.Run.Tick());
        if (failure)
            RaiseSettingError(failure->Message, failure->Tick);
        return;
    }
    handle.Busy.store(true);
    std::optional<TTickError> failure;
    bool interrupted = false;
    {
        py::gil_scoped_release release;
        std::uint64_t left = ticks;
        int chunks = 0;
        while (left > 0) {
            const std::uint64_t chunk = std::min(left, StepChunk);
            failure = handle.Run.Step(chunk, strict);
            handle.Ticks.store(handle.Run.Tick());
            if (failure)
                break;
            left -= chunk;
            if (left > 0 && ++chunks % ChunksPerSignalCheck == 0) {
                py::gil_scoped_acquire acquire;
                if (PyErr_CheckSignals() != 0) {
                    interrupted = true;
                    break;
                }
            }
        }
    }
    handle.Busy.store(false);
    if (interrupted)
        throw py::error_already_set();
    if (failure)
        RaiseSettingError(failure->Message, failure->Tick);
}

// The numpy dtype of junction-sim's trace rows after the tick column.
py::dtype CarDtype()
{
    py::list fields;
    for (const char* name : {"slot", "number", "kind", "x", "y"})
        fields.append(py::make_tuple(name, "<i4"));
    fields.append(py::make_tuple("pos", "<f8"));
    fields.append(py::make_tuple("speed", "<f8"));
    fields.append(py::make_tuple("leader", "<i4"));
    // Kept for the life of the process: a Python object must not be released
    // after the interpreter has ended.
    static const py::dtype* dtype = new py::dtype(py::dtype::from_args(fields));
    return *dtype;
}

py::array Cars(const TRunHandle& handle)
{
    CheckIdle(handle);
    const TTrafficState& state = handle.Run.State();
    py::ssize_t count = 0;
    for (int slot = 1; slot <= CarSlots; ++slot)
        count += state.Cars[static_cast<std::size_t>(slot)].Kind > KindFree ? 1 : 0;
    py::array cars(CarDtype(), std::vector<py::ssize_t>{count});
    auto* row = static_cast<char*>(cars.mutable_data());
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        const std::int32_t ints[5] = {slot, car.Number, car.Kind, car.X, car.Y};
        std::memcpy(row, ints, sizeof ints);
        std::memcpy(row + 20, &car.Pos, 8);
        std::memcpy(row + 28, &car.Speed, 8);
        std::memcpy(row + 36, &car.Leader, 4);
        row += 40;
    }
    return cars;
}

py::array_t<std::uint8_t> Frame(const TRunHandle& handle)
{
    CheckIdle(handle);
    const QImage frame = handle.Run.Frame();
    const py::ssize_t height = frame.height();
    const py::ssize_t width = frame.width();
    py::array_t<std::uint8_t> pixels({height, width, py::ssize_t(3)});
    std::uint8_t* out = pixels.mutable_data();
    for (int y = 0; y < frame.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            *out++ = static_cast<std::uint8_t>(qRed(line[x]));
            *out++ = static_cast<std::uint8_t>(qGreen(line[x]));
            *out++ = static_cast<std::uint8_t>(qBlue(line[x]));
        }
    }
    return pixels;
}

py::array Passages(const TRunHandle& handle)
{
    CheckIdle(handle);
    const auto& rows = handle.Run.Passages();
    const auto& names = handle.Run.DetectorNames();
    std::size_t longest = 1;
    for (const std::string& name : names)
        longest = std::max(longest, name.size());
    const py::module_ numpy = py::module_::import("numpy");
    py::list fields;
    fields.append(py::make_tuple("tick", "<u8"));
    fields.append(py::make_tuple("detector", "<U" + std::to_string(longest)));
    fields.append(py::make_tuple("number", "<i4"));
    fields.append(py::make_tuple("kind", "<i4"));
    fields.append(py::make_tuple("speed", "<f8"));
    py::array passages = numpy.attr("zeros")(rows.size(), fields);
    py::array_t<std::uint64_t> ticks(static_cast<py::ssize_t>(rows.size()));
    py::array_t<std::int32_t> numbers(static_cast<py::ssize_t>(rows.size()));
    py::array_t<std::int32_t> kinds(static_cast<py::ssize_t>(rows.size()));
    py::array_t<double> speeds(static_cast<py::ssize_t>(rows.size()));
    py::array_t<std::int64_t> detectors(static_cast<py::ssize_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ticks.mutable_at(i) = rows[i].Passage.Tick;
        numbers.mutable_at(i) = rows[i].Passage.Number;
        kinds.mutable_at(i) = rows[i].Passage.Kind;
        speeds.mutable_at(i) = rows[i].Passage.Speed;
        detectors.mutable_at(i) = static_cast<std::int64_t>(rows[i].Detector);
    }
    passages["tick"] = ticks;
    passages["number"] = numbers;
    passages["kind"] = kinds;
    passages["speed"] = speeds;
    if (!names.empty())
        passages["detector"] = numpy.attr("array")(py::cast(names)).attr("__getitem__")(detectors);
    return passages;
}

template <typename T>
py::array_t<T> Array(const std::vector<T>& values)
{
    py::array_t<T> array(static_cast<py::ssize_t>(values.size()));
    if (!values.empty())
        std::memcpy(array.mutable_data(), values.data(), values.size() * sizeof(T));
    return array;
}

py::dict Series(const TRunHandle& handle)
{
    CheckIdle(handle);
    const auto& series = handle.Run.Series();
    if (!series)
        throw py::value_error("the run records no series: call record() before the ticks to record");
    py::dict columns;
    columns["tick"] = Array(series->Tick);
    columns["red_car_speed_kmh"] = Array(series->RedCarSpeedKmh);
    columns["mean_speed_kmh"] = Array(series->MeanSpeedKmh);
    columns["cars_on_road"] = Array(series->CarsOnRoad);
    columns["queue"] = Array(series->Queue);
    const auto& names = handle.Run.DetectorNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        columns[py::str("flow_" + names[i] + "_veh_h")] = Array(series->Flow[i]);
    return columns;
}

py::dict Texts(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::dict texts;
    for (std::size_t i = 0; i < SettingCount; ++i)
        texts[py::str(std::string(SettingOptionName(i)))] = handle.Run.Boxes()[SettingBoxes[i]];
    return texts;
}

py::dict Displays(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::dict displays;
    displays["car_number"] = handle.Run.Boxes()[TBox::Edit1];
    displays["red_car_speed"] = handle.Run.Boxes()[TBox::Edit2];
    displays["cars_per_hour"] = handle.Run.Boxes()[TBox::Edit9];
    return displays;
}

py::list Errors(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::list errors;
    for (const TTickError& error : handle.Run.Errors())
        errors.append(py::make_tuple(error.Tick, error.Message));
    return errors;
}

// The command line of a run with these keywords.
std::vector<std::string> RunArguments(const py::object& minSpeed, const py::object& maxSpeed, const py::object& turn,
                                      const py::object& minInterval, const py::object& minGroup, std::uint32_t seed,
                                      std::int64_t width, std::int64_t height, std::uint32_t tickMs,
                                      std::uint32_t clockStart, const std::string& separator)
{
    return {"--decimal-separator",
            separator,
            "--min-speed",
            BoxText(minSpeed, separator),
            "--max-speed",
            BoxText(maxSpeed, separator),
            "--turn",
            BoxText(turn, separator),
            "--min-interval",
            BoxText(minInterval, separator),
            "--min-group",
            BoxText(minGroup, separator),
            "--seed",
            std::to_string(seed),
            "--width",
            std::to_string(width),
            "--height",
            std::to_string(height),
            "--tick-ms",
            std::to_string(tickMs),
            "--clock-start",
            std::to_string(clockStart)};
}

std::unique_ptr<TRunHandle> MakeRun(const std::vector<std::string>& args)
{
    try {
        return std::make_unique<TRunHandle>(args);
    } catch (const ESettingText& error) {
        RaiseSettingError(error.what(), std::nullopt);
    } catch (const sim::EUsageError& error) {
        throw py::value_error(error.what());
    }
}

// Pickling: the run's command line, what was done to it and its tick; the
// state is made again by running the same ticks (the model is deterministic).
py::tuple RunState(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::list actions;
    for (const TRunAction& action : handle.Run.Actions())
        actions.append(py::make_tuple(static_cast<int>(action.Kind), action.Tick, static_cast<int>(action.Box),
                                      action.Text, action.Every));
    return py::make_tuple(1, handle.Run.Arguments(), actions, handle.Run.Tick());
}

std::unique_ptr<TRunHandle> RunFromState(const py::tuple& state)
{
    if (state.size() != 4 || state[0].cast<int>() != 1)
        throw py::value_error("not the state of a junction.Run of this version");
    auto handle = MakeRun(state[1].cast<std::vector<std::string>>());
    TPythonRun& run = handle->Run;
    const auto ticks = state[3].cast<std::uint64_t>();
    for (const py::handle item : state[2].cast<py::list>()) {
        const auto action = item.cast<py::tuple>();
        const auto kind = static_cast<TRunAction::TKind>(action[0].cast<int>());
        const auto tick = action[1].cast<std::uint64_t>();
        {
            py::gil_scoped_release release;
            run.Step(tick - run.Tick(), false);
        }
        switch (kind) {
        case TRunAction::TKind::Set:
            run.SetText(static_cast<TBox>(action[2].cast<int>()), action[3].cast<std::string>());
            break;
        case TRunAction::TKind::Detector: run.AddDetector(action[3].cast<std::string>()); break;
        case TRunAction::TKind::Record: run.Record(action[4].cast<std::uint64_t>()); break;
        }
    }
    {
        py::gil_scoped_release release;
        run.Step(ticks - run.Tick(), false);
    }
    handle->Ticks.store(run.Tick());
    return handle;
}

bool IsNumber(const std::string& text, bool& integral)
{
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    if (const auto [at, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && at == end)
        return true;
    double number = 0.0;
    const auto [at, ec] = std::from_chars(text.data(), end, number);
    integral = false;
    return ec == std::errc() && at == end;
}

// The columns of a CSV file's text as numpy arrays, each read as pandas
// reads it: integers where every field is an integer, floats where every
// field is a number or empty (NaN), else a list of str; a column of quoted
// fields, and each column named in texts, is always str. Raises
// experiment::EExperimentError for a text that is not CSV.
py::dict CsvColumns(const std::string& text, const std::vector<std::string>& texts)
{
    std::vector<experiment::TCsvRecord> records;
    std::size_t errorLine = 0;
    if (!experiment::ParseCsv(text, records, errorLine))
        throw experiment::EExperimentError("line " + std::to_string(errorLine) + ": not CSV");
    py::dict columns;
    if (records.empty())
        return columns;
    const auto& header = records.front().Fields;
    for (std::size_t c = 0; c < header.size(); ++c) {
        bool textual = std::find(texts.begin(), texts.end(), header[c].Text) != texts.end();
        bool integral = true;
        bool empty = false;
        for (std::size_t r = 1; r < records.size() && !textual; ++r) {
            const experiment::TCsvField& field = records[r].Fields.at(c);
            if (field.Quoted)
                textual = true;
            else if (field.Text.empty())
                empty = true;
            else if (!IsNumber(field.Text, integral))
                textual = true;
        }
        const std::size_t rows = records.size() - 1;
        py::str name(header[c].Text);
        if (textual) {
            py::list column;
            for (std::size_t r = 1; r < records.size(); ++r)
                column.append(records[r].Fields[c].Text);
            columns[name] = column;
        } else if (integral && !empty) {
            std::vector<std::int64_t> values(rows);
            for (std::size_t r = 0; r < rows; ++r) {
                const std::string& field = records[r + 1].Fields[c].Text;
                std::from_chars(field.data(), field.data() + field.size(), values[r]);
            }
            columns[name] = Array(values);
        } else {
            std::vector<double> values(rows, std::numeric_limits<double>::quiet_NaN());
            for (std::size_t r = 0; r < rows; ++r) {
                const std::string& field = records[r + 1].Fields[c].Text;
                if (!field.empty())
                    std::from_chars(field.data(), field.data() + field.size(), values[r]);
            }
            columns[name] = Array(values);
        }
    }
    return columns;
}

// The columns of a runs file's text: the settings, the seeds and the figures
// as numbers; the sweep's hash, the typed texts and the version as str.
py::dict RunsFileColumns(const std::string& text)
{
    std::vector<std::string> texts{"sweep", "version"};
    for (std::size_t s = 0; s < SettingCount; ++s)
        texts.push_back(std::string(SettingKey(s)) + "_text");
    return CsvColumns(text, texts);
}

template <typename TWork>
auto Refusing(TWork&& work)
{
    try {
        return work();
    } catch (const ESettingText& error) {
        RaiseSettingError(error.what(), std::nullopt);
    } catch (const sim::EUsageError& error) {
        throw py::value_error(error.what());
    } catch (const experiment::EExperimentError& error) {
        throw py::value_error(error.what());
    }
}

// junction.sweep: the runs file of the sweep, as columns.
py::dict Sweep(const std::vector<std::string>& args, const std::vector<std::pair<std::string, py::object>>& grid)
{
    std::vector<TSweepValues> axes;
    for (const auto& [name, values] : grid) {
        TSweepValues axis{SettingNamed(name, "the grid's "), {}};
        for (const py::handle value : values)
            axis.Values.push_back(BoxText(value, "."));
        axes.push_back(std::move(axis));
    }
    const std::string runs = Refusing([&] {
        py::gil_scoped_release release;
        return RunSweep(args, axes);
    });
    return RunsFileColumns(runs);
}

py::dict ReadRunsFiles(const std::vector<std::string>& paths)
{
    return RunsFileColumns(Refusing([&] { return ReadRuns(paths); }));
}

// junction.aggregate: the long aggregate of a runs file's text, as columns.
py::dict AggregateColumns(const std::string& runs)
{
    const std::string aggregate = Refusing([&] { return AggregateRuns(runs); });
    std::vector<std::string> texts{"metric"};
    for (std::size_t s = 0; s < SettingCount; ++s)
        texts.push_back(std::string(SettingKey(s)) + "_text");
    return CsvColumns(aggregate, texts);
}

}  // namespace

}  // namespace junction::python

PYBIND11_MODULE(_junction, m)
{
    using namespace junction::python;
    using junction::TBox;
    m.doc() = "The engine of the junction traffic: runs and sweeps, bit for bit those of junction-sim.";

    // Kept for the life of the process, as the module is.
    auto* settingError = new py::exception<ESettingText>(m, "SettingError", PyExc_ValueError);
    SettingErrorType = settingError->ptr();
    settingError->doc() =
        "A box text that does not convert: an initial text, a sweep's value, or (with step(strict=True)) "
        "a settings read that failed its tick. .message is the text the window's error box shows; .tick "
        "the failed tick, None for an initial text.";

    py::class_<TRunHandle, std::unique_ptr<TRunHandle>>(m, "Run",
                                                        R"(One run of the junction traffic, as junction-sim runs it.

Run(min_speed="10", max_speed="100", turn="15", min_interval="14",
    min_group="3", seed=0, width=500, height=408, tick_ms=50,
    clock_start=0, decimal_separator=".")

The five settings are the texts of their boxes (an int or a float is
written as its decimal text); the run starts at show time, tick 0, with the
first car in slot 1. An initial text that does not convert raises
SettingError; a refused size, clock or separator raises ValueError with
junction-sim's message.)")
        .def(py::init([](const py::object& min_speed, const py::object& max_speed, const py::object& turn,
                         const py::object& min_interval, const py::object& min_group, std::uint32_t seed,
                         std::int64_t width, std::int64_t height, std::uint32_t tick_ms, std::uint32_t clock_start,
                         const std::string& decimal_separator) {
                 return MakeRun(RunArguments(min_speed, max_speed, turn, min_interval, min_group, seed, width, height,
                                             tick_ms, clock_start, decimal_separator));
             }),
             py::kw_only(), py::arg("min_speed") = "10", py::arg("max_speed") = "100", py::arg("turn") = "15",
             py::arg("min_interval") = "14", py::arg("min_group") = "3", py::arg("seed") = 0, py::arg("width") = 500,
             py::arg("height") = 408, py::arg("tick_ms") = 50, py::arg("clock_start") = 0,
             py::arg("decimal_separator") = ".")
        .def("step", &Step, py::arg("n") = 1, py::kw_only(), py::arg("strict") = false,
             R"(Runs n ticks, as junction-sim runs them, with the GIL released.

A settings read that fails fails its tick (its cars do not move) and the run
goes on; the tick and its message go into errors. With strict=True the step
ends after the first failed tick and raises SettingError with its message.
Ctrl+C ends the step between ticks with KeyboardInterrupt.)")
        .def_property_readonly(
            "tick", [](const TRunHandle& handle) { return handle.Ticks.load(); },
            "The ticks run since show time (0 at show time); readable while another thread steps.")
        .def(
            "set",
            [](TRunHandle& handle, const std::string& box, const py::object& text) {
                CheckIdle(handle);
                handle.Run.SetText(SettingBox(box), BoxText(text, handle.Run.Boxes().Separator));
            },
            py::arg("box"), py::arg("text"),
            R"(Types text into a settings box, as if typed into the window's box now.

box is named as junction-sim's --set names it: "min-speed", "max-speed",
"turn", "min-interval" or "min-group" (or with '_'). The text is not checked:
the next settings read takes it, and fails its tick if it does not convert.)")
        .def_property_readonly("texts", &Texts, "The five settings boxes' texts, by box name.")
        .def_property_readonly("displays", &Displays,
                               "The three display boxes' texts: car_number, red_car_speed, cars_per_hour.")
        .def_property_readonly("errors", &Errors,
                               "Every failed tick so far as (tick, message), message as the error box shows it.")
        .def("cars", &Cars, R"(The occupied slots after the last tick, as a numpy structured array.

Fields slot, number, kind (1 through, 2 turning), x, y, pos, speed (pixels per
tick), leader (-1 none): the rows of junction-sim's --trace for this tick.)")
        .def("frame", &Frame, R"(The frame after the last tick, as the window shows it.

A (height, width, 3) uint8 RGB array, pixel for pixel junction-sim's --frame.
After a failed tick it shows the roads without cars, as the window does.)")
        .def(
            "copy",
            [](const TRunHandle& handle) {
                CheckIdle(handle);
                return std::make_unique<TRunHandle>(handle.Run);
            },
            "An independent run in the same state, whose future is this run's.")
        .def("__copy__",
             [](const TRunHandle& handle) {
                 CheckIdle(handle);
                 return std::make_unique<TRunHandle>(handle.Run);
             })
        .def(
            "__deepcopy__",
            [](const TRunHandle& handle, const py::object&) {
                CheckIdle(handle);
                return std::make_unique<TRunHandle>(handle.Run);
            },
            py::arg("memo"))
        .def(
            "add_detector",
            [](TRunHandle& handle, const std::string& detector) {
                CheckIdle(handle);
                try {
                    handle.Run.AddDetector(detector);
                } catch (const junction::sim::EUsageError& error) {
                    throw py::value_error(error.what());
                }
            },
            py::arg("detector"), R"(Places a loop detector, "main:D" or "branch:D", counting from the next tick.

D is a car's Pos (pixels from the entry), as junction-sim's --detector takes it.)")
        .def("passages", &Passages, R"(Every passage of the run's detectors so far, as a numpy structured array.

Fields tick, detector (as given), number, kind, speed (pixels per tick): the
rows of junction-sim's --detectors, in the same order.)")
        .def(
            "record",
            [](TRunHandle& handle, std::uint64_t every) {
                CheckIdle(handle);
                try {
                    handle.Run.Record(every);
                } catch (const std::invalid_argument& error) {
                    throw py::value_error(error.what());
                }
            },
            py::arg("every") = 1,
            R"(Records the plotted series after every tick that is a multiple of every, from the next tick.

series() returns them.)")
        .def("series", &Series, R"(The recorded series as a dict of numpy arrays.

tick, red_car_speed_kmh, mean_speed_kmh, cars_on_road, queue, then
flow_<detector>_veh_h for each detector: junction-sim's --timeseries as
numbers, NaN where it leaves a field empty.)")
        .def(py::pickle(&RunState, &RunFromState))
        .def("__repr__", [](const TRunHandle& handle) {
            std::string text = "<junction.Run at tick " + std::to_string(handle.Ticks.load());
            if (!handle.Busy.load()) {
                for (std::size_t i = 0; i < junction::SettingCount; ++i)
                    text += std::string(i == 0 ? ": " : ", ") + std::string(junction::SettingKey(i)) + "="
                            + handle.Run.Boxes()[junction::SettingBoxes[i]];
            }
            return text + ">";
        });

    m.def("_run_arguments", &RunArguments);
    m.def("_sweep", &Sweep, py::arg("args"), py::arg("grid"));
    m.def("_read_runs", &ReadRunsFiles, py::arg("paths"));
    m.def("_aggregate", &AggregateColumns, py::arg("runs"));
}
