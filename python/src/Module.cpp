// The module _junction: the engine's runs and sweeps for Python, with numpy
// arrays out. The package junction (junction/__init__.py) re-exports it and
// adds what needs pandas.

#include "experiment/Aggregate.h"
#include "experiment/Csv.h"
#include "experiment/ExperimentError.h"
#include "experiment/RunsTable.h"
#include "run/DescriptionError.h"
#include "run/ScenarioFile.h"
#include "run/SettingNames.h"
#include "run/SettingTexts.h"
#include "run/SweepAxis.h"
#include "PythonRun.h"
#include "PythonSweep.h"
#include "measure/Units.h"
#include "run/Intervention.h"
#include "run/SimCommand.h"
#include "experiment/RunOptions.h"
#include "traffic/Boxes.h"
#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"
#include "Version.h"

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

// While a step goes on, every look at the run from outside (TicksPerLook
// ticks apart) gives the tick count that another thread reads, and every
// 16th the check for Ctrl+C (which takes the GIL).
constexpr int LooksPerSignalCheck = 16;

// Null until the module's initialisation sets it. It is a borrowed pointer: the exception object
// allocated there is not deleted, which keeps the type alive for RaiseSettingError.
PyObject* SettingErrorType = nullptr;

// Raises junction.SettingError(message) with its tick (None for an initial text).
[[noreturn]] void RaiseSettingError(const std::string& message, std::optional<std::uint64_t> tick)
{
    // Calling the type makes an ordinary exception instance, so message and tick can be set as
    // attributes before it is raised. The borrow adds a reference that is dropped on leaving, so
    // the global pointer's own count stays balanced. The caller must hold the GIL.
    py::object error = py::reinterpret_borrow<py::object>(SettingErrorType)(message);
    error.attr("message") = message;
    error.attr("tick") = tick ? py::object(py::int_(*tick)) : py::object(py::none());
    PyErr_SetObject(SettingErrorType, error.ptr());
    // error_already_set takes over the Python error set just before it. Without PyErr_SetObject
    // first there would be no error for it to fetch.
    throw py::error_already_set();
}

// The name of a value's type, for a message.
std::string TypeName(const py::handle& value)
{
    return py::str(py::type::of(value).attr("__name__")).cast<std::string>();
}

bool IsBool(const py::handle& value)
{
    // numpy's bool_ is no int for numpy, nor for this module.
    return PyBool_Check(value.ptr()) || TypeName(value) == "bool_";
}

// An integer from Python: an int or anything with __index__ (numpy's
// integers, 0-d integer arrays), never a bool or a float. name is the
// Python argument in the messages ("seed: an int, not str").
py::int_ Integer(const py::handle& value, const std::string& name)
{
    if (IsBool(value) || !PyIndex_Check(value.ptr()))
        throw py::type_error(name + ": an int, not " + TypeName(value));
    return py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
}

// An integer from Python within minimum..maximum: "ticks must be >= 0".
std::uint64_t Count(const py::handle& value, const std::string& name, std::uint64_t minimum = 0,
                    std::uint64_t maximum = std::numeric_limits<std::uint64_t>::max())
{
    // A plain int in range, as step(1) gives it, without the general path's cost.
    if (PyLong_CheckExact(value.ptr())) {
        int overflow = 0;
        const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
        if (overflow == 0 && number >= 0 && static_cast<std::uint64_t>(number) >= minimum
            && static_cast<std::uint64_t>(number) <= maximum)
            return static_cast<std::uint64_t>(number);
    }
    const py::int_ number = Integer(value, name);
    if (number < py::int_(minimum))
        throw py::value_error(name + " must be >= " + std::to_string(minimum));
    if (number > py::int_(maximum))
        throw py::value_error(name + " must be <= " + std::to_string(maximum));
    return number.cast<std::uint64_t>();
}

std::string IntText(const py::int_& number) { return py::str(static_cast<py::handle>(number)).cast<std::string>(); }

std::int64_t SignedInteger(const py::handle& value, const std::string& name)
{
    const py::int_ number = Integer(value, name);
    if (number < py::int_(std::numeric_limits<std::int64_t>::min())
        || number > py::int_(std::numeric_limits<std::int64_t>::max()))
        throw py::value_error(name + " is out of range: " + IntText(number));
    return number.cast<std::int64_t>();
}

bool IsFloating(const py::handle& value)
{
    if (PyFloat_Check(value.ptr()))
        return true;
    // numpy's floating scalars of every width (float32, float16, longdouble).
    const py::object numpy = py::module_::import("sys").attr("modules").attr("get")("numpy");
    return !numpy.is_none() && py::isinstance(value, numpy.attr("floating"));
}

// A float from Python: a float, an int or a numpy number (not a bool), as
// the double nearest to its shortest text (numpy's float32(0.1) is 0.1).
double Real(const py::handle& value, const std::string& name)
{
    if (IsBool(value))
        throw py::type_error(name + ": a number, not bool");
    if (PyFloat_Check(value.ptr()))
        return value.cast<double>();
    if (IsFloating(value))
        return py::float_(py::str(value)).cast<double>();
    if (PyIndex_Check(value.ptr()))
        return py::float_(Integer(value, name)).cast<double>();
    throw py::type_error(name + ": a number, not " + TypeName(value));
}

std::string Text(const py::handle& value, const std::string& name)
{
    if (!py::isinstance<py::str>(value))
        throw py::type_error(name + ": a str, not " + TypeName(value));
    return value.cast<std::string>();
}

// The setting (an index into the settings boxes) of a name as junction-sim's
// --set spells it ("min-speed"), or as a keyword or a column does
// ("min_speed"); what names the name in the message of a name of none.
std::size_t SettingNamed(const std::string& name, const std::string& what)
{
    auto setting = SettingByKeyword(name);
    if (!setting)
        setting = SettingByOptionName(name);
    if (!setting)
        throw py::value_error(what + "'" + name + "' is not a setting: " + SettingOptionNames());
    return *setting;
}

TBox SettingBox(const std::string& name) { return SettingBoxes[SettingNamed(name, "box: ")]; }

// A number's text as a box takes it: an int in decimal, a float as its
// shortest plain decimal, with the run's decimal separator.
std::string NumberText(double number, const std::string& separator, const std::string& name)
{
    if (!std::isfinite(number))
        throw py::value_error(name + ": " + py::repr(py::float_(number)).cast<std::string>() + " is not a finite number");
    std::string text = ShortestDecimal(number);
    if (const auto moved = TextForSeparator(text, ".", separator))
        text = *moved;
    return text;
}

// A box text from Python: a str as it is; an int (numpy's too) in decimal;
// a float (numpy's too) as its shortest plain decimal, with the run's
// decimal separator. name is the Python argument in the messages.
std::string BoxText(const py::handle& value, const std::string& separator, const std::string& name = "text")
{
    if (py::isinstance<py::str>(value))
        return value.cast<std::string>();
    if (IsBool(value))
        throw py::type_error(name + ": a str, an int or a float, not bool");
    if (IsFloating(value))
        return NumberText(Real(value, name), separator, name);
    if (PyIndex_Check(value.ptr()))
        return IntText(Integer(value, name));
    throw py::type_error(name + ": a str, an int or a float, not " + TypeName(value));
}

// junction-sim's message of a refused option in Python's words: the option
// ("--min-speed: ...") becomes the keyword ("min_speed: ...").
std::string PythonMessage(const std::string& message)
{
    if (message.rfind("--", 0) != 0)
        return message;
    std::size_t end = 2;
    while (end < message.size() && (std::isalnum(static_cast<unsigned char>(message[end])) || message[end] == '-'))
        ++end;
    std::string name = message.substr(2, end - 2);
    for (char& c : name)
        if (c == '-')
            c = '_';
    if (name == "detector")
        name = "detectors";
    else if (name == "sweep")
        name = "grid";
    return name + message.substr(end);
}

// A run and what keeps two threads from using it at once. Stepping releases
// the GIL; Busy is set while the GIL is held, so a thread that holds the GIL
// and finds Busy clear has the run to itself until it lets the GIL go.
struct TRunHandle {
    explicit TRunHandle(const std::vector<std::string>& args) : Run(args), Ticks(Run.Tick()) {}
    TRunHandle(const std::vector<std::string>& args, const TPythonRunPoint& point)
        : Run(args, point), Ticks(Run.Tick())
    {
    }
    TRunHandle(const std::vector<std::string>& args, TPythonRun::TSaved saved) : Run(args, saved), Ticks(Run.Tick())
    {
    }
    TRunHandle(const TPythonRun& other, std::string description)
        : Run(other), Description(std::move(description)), Ticks(Run.Tick())
    {
    }

    TPythonRun Run;
    std::string Description;  // the scenario's, or the keyword's
    std::atomic<bool> Busy = false;
    // A copy of Run.Tick() that may be read while another thread is stepping, when Run itself must
    // not be touched. Whatever steps Run has to store the new tick here afterwards, as Step and
    // RunFromState do.
    std::atomic<std::uint64_t> Ticks;
};

// To be called with the GIL held, before touching Run. The answer holds until the caller releases
// the GIL, so a binding that keeps it throughout needs one check at its start.
void CheckIdle(const TRunHandle& handle)
{
    if (handle.Busy.load())
        throw py::value_error("the run is stepping in another thread; wait for its step to return");
}

// The numpy dtype of junction-sim's trace rows, with the tick column or without.
py::dtype CarDtype(bool withTick)
{
    const auto make = [](bool tick) {
        py::list fields;
        if (tick)
            fields.append(py::make_tuple("tick", "<u8"));
        for (const char* name : {"slot", "number", "kind", "x", "y"})
            fields.append(py::make_tuple(name, "<i4"));
        fields.append(py::make_tuple("pos", "<f8"));
        fields.append(py::make_tuple("speed", "<f8"));
        fields.append(py::make_tuple("leader", "<i4"));
        return new py::dtype(py::dtype::from_args(fields));
    };
    // Kept for the life of the process: a Python object must not be released
    // after the interpreter has ended.
    static const py::dtype* cars = make(false);
    static const py::dtype* trace = make(true);
    return withTick ? *trace : *cars;
}

// Steps of at most this many ticks (some 50 us) keep the GIL: letting it go
// and taking it back again would cost a short step more than its ticks do,
// and no other thread waits long for it.
constexpr std::uint64_t StepKeepingGil = 32;

// Steps the run with the GIL released. Ctrl+C ends the step after the tick
// that is running and raises KeyboardInterrupt; the run keeps its ticks.
// With trace, returns every tick's cars as a structured array.
py::object Step(TRunHandle& handle, const py::object& n, bool strict, bool trace)
{
    const std::uint64_t ticks = Count(n, "n");
    CheckIdle(handle);
    TTraceRows rows;
    // Room for a full road every tick, up to 16 Mi rows (768 MiB, which the
    // kernel gives only as it is written); beyond that the block grows.
    if (trace)
        rows.Reserve(static_cast<std::size_t>(std::min<std::uint64_t>(std::min<std::uint64_t>(ticks, 1 << 24) * CarSlots,
                                                                      std::uint64_t(1) << 24)));
    TStepOutcome outcome;
    if (ticks <= StepKeepingGil) {
        // No other thread runs Python meanwhile, so none finds the run busy.
        outcome = handle.Run.Step(ticks, strict, trace ? &rows : nullptr);
        handle.Ticks.store(handle.Run.Tick());
    } else {
        handle.Busy.store(true);
        {
            py::gil_scoped_release release;
            int looks = 0;
            const auto interrupted = [&handle, &looks] {
                handle.Ticks.store(handle.Run.Tick());
                if (++looks % LooksPerSignalCheck != 0)
                    return false;
                py::gil_scoped_acquire acquire;
                return PyErr_CheckSignals() != 0;
            };
            outcome = handle.Run.Step(ticks, strict, trace ? &rows : nullptr, interrupted);
            handle.Ticks.store(handle.Run.Tick());
        }
        handle.Busy.store(false);
        if (outcome.Interrupted)
            throw py::error_already_set();
    }
    if (outcome.Failure)
        RaiseSettingError(outcome.Failure->Message, outcome.Failure->Tick);
    if (!trace)
        return py::none();
    // The rows go to numpy as they are, their memory freed with the array.
    const auto count = static_cast<py::ssize_t>(rows.Rows());
    char* data = rows.Release();
    if (data == nullptr)
        return py::array(CarDtype(true), std::vector<py::ssize_t>{0});
    const py::capsule owner(data, [](void* block) { std::free(block); });
    return py::array(CarDtype(true), std::vector<py::ssize_t>{count},
                     std::vector<py::ssize_t>{static_cast<py::ssize_t>(TraceRowBytes)}, data, owner);
}

py::array Cars(const TRunHandle& handle)
{
    CheckIdle(handle);
    const TTrafficState& state = handle.Run.State();
    py::ssize_t count = 0;
    for (int slot = 1; slot <= CarSlots; ++slot)
        count += state.Cars[static_cast<std::size_t>(slot)].Kind > KindFree ? 1 : 0;
    py::array cars(CarDtype(false), std::vector<py::ssize_t>{count});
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

// Returns a copy of the pixels in rows from top to bottom, three bytes to a pixel, with the alpha
// of the image dropped.
py::array_t<std::uint8_t> Frame(const TRunHandle& handle)
{
    CheckIdle(handle);
    const QImage frame = handle.Run.Frame();
    const py::ssize_t height = frame.height();
    const py::ssize_t width = frame.width();
    py::array_t<std::uint8_t> pixels({height, width, py::ssize_t(3)});
    std::uint8_t* out = pixels.mutable_data();
    for (int y = 0; y < frame.height(); ++y) {
        // The cast reads each pixel as one 32-bit QRgb, so the run's frame must be in a 32-bit
        // format. Asking for the start of each line keeps the loop independent of how many bytes a
        // line of the image takes.
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            *out++ = static_cast<std::uint8_t>(qRed(line[x]));
            *out++ = static_cast<std::uint8_t>(qGreen(line[x]));
            *out++ = static_cast<std::uint8_t>(qBlue(line[x]));
        }
    }
    return pixels;
}

// Fills one plain array per numeric field and then assigns it to the field of that name, which
// leaves the byte offsets inside the structured array to numpy.
py::array Passages(const TRunHandle& handle)
{
    CheckIdle(handle);
    const auto& rows = handle.Run.Passages();
    const auto& names = handle.Run.DetectorNames();
    // Starts at 1 so that the string field has a width even when the run has no detectors. size()
    // counts bytes, and UTF-8 needs at least one byte per character, so the width is enough for
    // names outside ASCII too.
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
        // The row holds the index of its detector in names, not the name; the indices are turned
        // into names in one go below.
        detectors.mutable_at(i) = static_cast<std::int64_t>(rows[i].Detector);
    }
    passages["tick"] = ticks;
    passages["number"] = numbers;
    passages["kind"] = kinds;
    passages["speed"] = speeds;
    // Indexing the array of names with the array of indices gives one name per row: names
    // "main:100" and "branch:50" with indices 1, 0, 1 give "branch:50", "main:100", "branch:50".
    // Without names there is nothing to index, and the field keeps the empty strings that zeros
    // gave it.
    if (!names.empty())
        passages["detector"] = numpy.attr("array")(py::cast(names)).attr("__getitem__")(detectors);
    return passages;
}

// Copies the values into an array that owns its memory, so the result outlives the vector. T has
// to be trivially copyable, because the bytes are copied as they are.
template <typename T>
py::array_t<T> Array(const std::vector<T>& values)
{
    py::array_t<T> array(static_cast<py::ssize_t>(values.size()));
    // The data pointer of an empty vector may be null, which memcpy does not allow even for a
    // length of 0.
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
    // A detector's flow is named as a sweep's runs name it.
    const auto& stems = handle.Run.DetectorStems();
    for (std::size_t i = 0; i < stems.size(); ++i)
        columns[py::str(stems[i] + "_flow_per_hour")] = Array(series->Flow[i]);
    return columns;
}

py::dict Texts(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::dict texts;
    for (std::size_t i = 0; i < SettingCount; ++i)
        texts[py::str(std::string(SettingKeyword(i)))] = handle.Run.Boxes()[SettingBoxes[i]];
    return texts;
}

// Reads the texts the display boxes hold, not numbers computed anew, so the values in the dict are
// str.
py::dict Displays(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::dict displays;
    displays["car_number"] = handle.Run.Boxes()[TBox::Edit1];
    displays["red_car_speed"] = handle.Run.Boxes()[TBox::Edit2];
    displays["cars_per_hour"] = handle.Run.Boxes()[TBox::Edit9];
    return displays;
}

// The whole number a display box's text starts with ("42 km/h": 42), or None.
py::object DisplayNumber(const std::string& text)
{
    std::int64_t number = 0;
    const auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || (at != text.data() + text.size() && *at != ' '))
        return py::none();
    return py::int_(number);
}

py::dict Figures(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::dict figures;
    figures["car_number"] = DisplayNumber(handle.Run.Boxes()[TBox::Edit1]);
    figures["red_car_speed_kmh"] = DisplayNumber(handle.Run.Boxes()[TBox::Edit2]);
    figures["cars_per_hour"] = DisplayNumber(handle.Run.Boxes()[TBox::Edit9]);
    return figures;
}

// Makes a new list with each call; changing it in Python does not touch the run's own errors.
py::list Errors(const TRunHandle& handle)
{
    CheckIdle(handle);
    py::list errors;
    for (const TTickError& error : handle.Run.Errors())
        errors.append(py::make_tuple(error.Tick, error.Message));
    return errors;
}

// The keywords of a run, in the order of Run's signature; the first five are
// the settings, in the order of the settings table.
const std::vector<std::string>& RunKeywords()
{
    static const std::vector<std::string> keywords = [] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < SettingCount; ++i)
            names.emplace_back(SettingKeyword(i));
        for (const char* name : {"seed", "width", "height", "tick_ms", "clock_start", "decimal_separator", "set",
                                 "intervene", "detectors", "ticks", "description"})
            names.emplace_back(name);
        return names;
    }();
    return keywords;
}

// Refuses a keyword that a run does not take, naming the nearest.
void CheckKeywords(const py::dict& keywords, const std::string& call, const std::vector<std::string>& taken)
{
    for (const auto& [key, value] : keywords) {
        const std::string name = py::str(key).cast<std::string>();
        if (std::find(taken.begin(), taken.end(), name) != taken.end())
            continue;
        const py::list near = py::module_::import("difflib").attr("get_close_matches")(name, py::cast(taken), 1);
        std::string message = call + " got an unexpected keyword argument '" + name + "'";
        if (!near.empty())
            message += " (did you mean '" + near[0].cast<std::string>() + "'?)";
        throw py::type_error(message);
    }
}

// Items of a list keyword (set, intervene): each a mapping with the
// scenario file's keys or a tuple in their order.
std::vector<py::object> Fields(const py::handle& item, const std::string& name, const std::vector<std::string>& keys,
                               std::size_t required)
{
    std::vector<py::object> fields;
    if (py::isinstance<py::dict>(item)) {
        const auto map = py::reinterpret_borrow<py::dict>(item);
        for (const auto& [key, value] : map)
            if (std::find(keys.begin(), keys.end(), py::str(key).cast<std::string>()) == keys.end())
                throw py::value_error(name + ": '" + py::str(key).cast<std::string>() + "' is not one of its keys");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (map.contains(keys[i]))
                fields.push_back(map[py::str(keys[i])]);
            else if (i < required)
                throw py::value_error(name + ": it has no " + keys[i]);
        }
        return fields;
    }
    if (py::isinstance<py::str>(item) || !py::isinstance<py::sequence>(item))
        throw py::type_error(name + ": a tuple or a dict, not " + TypeName(item));
    const auto sequence = py::reinterpret_borrow<py::sequence>(item);
    if (sequence.size() < required || sequence.size() > keys.size())
        throw py::value_error(name + ": (" + [&] {
            std::string list;
            for (std::size_t i = 0; i < keys.size(); ++i)
                list += (i ? ", " : "") + std::string(i >= required ? "[" : "") + keys[i] + (i >= required ? "]" : "");
            return list;
        }() + "), not " + std::to_string(sequence.size()) + " values");
    for (const py::handle field : sequence)
        fields.push_back(py::reinterpret_borrow<py::object>(field));
    return fields;
}

std::vector<py::object> Items(const py::handle& value, const std::string& name)
{
    if (py::isinstance<py::str>(value) || py::isinstance<py::dict>(value) || !py::hasattr(value, "__iter__"))
        throw py::type_error(name + ": a list, not " + TypeName(value));
    std::vector<py::object> items;
    for (const py::handle item : value)
        items.push_back(py::reinterpret_borrow<py::object>(item));
    return items;
}

// An intervention's text as --intervene takes it.
std::string InterventionArgument(const std::vector<py::object>& fields, const std::string& name)
{
    std::string text = IntText(Integer(fields[0], name + ".tick")) + ":"
                       + IntText(Integer(fields[1], name + ".car")) + "="
                       + NumberText(Real(fields[2], name + ".kmh"), ".", name + ".kmh");
    if (fields.size() > 3)
        text += ":" + IntText(Integer(fields[3], name + ".ticks"));
    return text;
}

// junction-sim's command line of a run with these keywords (see Run); a
// keyword not given is no option, so that a scenario's key or junction-sim's
// default stands. separator: the scenario's, for a keyword that gives none.
std::vector<std::string> RunArguments(const py::dict& keywords, const std::string& call,
                                      const std::string& scenarioSeparator = ".")
{
    CheckKeywords(keywords, call, RunKeywords());
    const auto given = [&](const char* name) { return keywords.contains(name); };
    const auto get = [&](const char* name) { return keywords[py::str(name)]; };
    std::vector<std::string> args;
    std::string separator = scenarioSeparator;
    if (given("decimal_separator")) {
        separator = Text(get("decimal_separator"), "decimal_separator");
        args.insert(args.end(), {"--decimal-separator", separator});
    }
    for (std::size_t i = 0; i < SettingCount; ++i) {
        const std::string key(SettingKeyword(i));
        if (given(key.c_str()))
            args.insert(args.end(), {"--" + std::string(SettingOptionName(i)),
                                     BoxText(get(key.c_str()), separator, key)});
    }
    const std::pair<const char*, const char*> numbers[] = {
        {"seed", "--seed"}, {"tick_ms", "--tick-ms"}, {"clock_start", "--clock-start"}, {"ticks", "--ticks"}};
    for (const auto& [name, option] : numbers)
        if (given(name))
            args.insert(args.end(), {option, std::to_string(Count(get(name), name))});
    for (const auto& [name, option] : {std::pair{"width", "--width"}, std::pair{"height", "--height"}})
        if (given(name))
            args.insert(args.end(), {option, std::to_string(SignedInteger(get(name), name))});
    if (given("set")) {
        for (const py::object& item : Items(get("set"), "set")) {
            const auto fields = Fields(item, "set", {"tick", "box", "text"}, 3);
            const std::string box(SettingOptionName(SettingNamed(Text(fields[1], "set.box"), "set.box: ")));
            args.insert(args.end(), {"--set", IntText(Integer(fields[0], "set.tick")) + ":" + box
                                                  + "=" + BoxText(fields[2], separator, "set.text")});
        }
    }
    if (given("intervene"))
        for (const py::object& item : Items(get("intervene"), "intervene"))
            args.insert(args.end(),
                        {"--intervene", InterventionArgument(Fields(item, "intervene", {"tick", "car", "kmh", "ticks"}, 3),
                                                             "intervene")});
    if (given("detectors")) {
        const py::object detectors = get("detectors");
        if (py::isinstance<py::str>(detectors))
            args.insert(args.end(), {"--detector", detectors.cast<std::string>()});
        else
            for (const py::object& item : Items(detectors, "detectors"))
                args.insert(args.end(), {"--detector", Text(item, "detectors")});
    }
    if (given("description"))
        Text(get("description"), "description");
    return args;
}

template <typename TWork>
auto Refusing(TWork&& work)
{
    try {
        return work();
    } catch (const ESettingText& error) {
        RaiseSettingError(PythonMessage(error.what()), std::nullopt);
    } catch (const experiment::EUsageError& error) {
        throw py::value_error(PythonMessage(error.what()));
    } catch (const EDescriptionError& error) {
        // A scenario's and a study's refusals (experiment::EExperimentError is one).
        throw py::value_error(PythonMessage(error.what()));
    } catch (const std::invalid_argument& error) {
        throw py::value_error(error.what());
    }
}

// A run of these arguments. One of a study (a sweep or seeds, from a
// scenario) is refused: junction.sweep runs those.
std::unique_ptr<TRunHandle> MakeRun(const std::vector<std::string>& args, std::string description = {})
{
    auto handle = Refusing([&] { return std::make_unique<TRunHandle>(args); });
    const experiment::TRunOptions& options = handle->Run.RunOptions();
    if (!options.Sweeps.empty() || options.Seeds)
        throw py::value_error(options.ScenarioPath + ": its sweep and seeds make a study, not a run: "
                              + "junction.sweep runs a grid of seeds");
    handle->Description = std::move(description);
    return handle;
}

std::unique_ptr<TRunHandle> RunOfKeywords(const py::kwargs& keywords)
{
    std::string description;
    if (keywords.contains("description"))
        description = Text(keywords["description"], "description");
    return MakeRun(RunArguments(keywords, "Run()"), description);
}

// A run of a scenario file, with keywords that override its keys.
std::unique_ptr<TRunHandle> RunOfScenario(const py::object& path, const py::kwargs& keywords)
{
    const std::string file = py::str(py::module_::import("os").attr("fspath")(path)).cast<std::string>();
    // A folder or an unreadable file is the reader's to refuse, with its words.
    if (!py::module_::import("os.path").attr("exists")(file).cast<bool>()) {
        const py::object error = py::module_::import("builtins").attr("FileNotFoundError")(
            py::int_(2), "no such scenario file", file);
        PyErr_SetObject(PyExc_FileNotFoundError, error.ptr());
        throw py::error_already_set();
    }
    // The separator that the file's texts are read with, for the keywords'
    // numbers; the file is read by junction-sim's options, as --scenario.
    const TRunDescription scenario = Refusing([&] { return ReadScenarioFile(file); });
    std::vector<std::string> args{"--scenario", file};
    const auto more = RunArguments(keywords, "Run.from_scenario()", scenario.DecimalSeparator.value_or("."));
    args.insert(args.end(), more.begin(), more.end());
    std::string description = scenario.Description;
    if (keywords.contains("description"))
        description = Text(keywords["description"], "description");
    return MakeRun(args, description);
}

// junction-sim's command line of a run's traffic: the arguments that replay
// it up to the current tick, then what is planned after it (texts typed at
// later ticks, interventions that begin later), with the run's planned
// length as --ticks.
std::vector<std::string> ReplayArguments(const TPythonRun& run)
{
    std::vector<std::string> args = run.ReplayArguments();
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--ticks") {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + 2));
            break;
        }
    for (const TTypedText& text : run.PendingTexts()) {
        const auto setting = std::find(std::begin(SettingBoxes), std::end(SettingBoxes), text.Box);
        args.insert(args.end(), {"--set", std::to_string(text.Tick) + ":"
                                              + std::string(SettingOptionName(static_cast<std::size_t>(
                                                  setting - std::begin(SettingBoxes))))
                                              + "=" + text.Text});
    }
    for (const TIntervention& intervention : run.PendingInterventions())
        args.insert(args.end(), {"--intervene", InterventionText(intervention)});
    args.insert(args.end(), {"--ticks", std::to_string(run.PlannedTicks())});
    return args;
}

std::vector<TTypedText> TypedTextsOf(const py::handle& list)
{
    std::vector<TTypedText> texts;
    for (const py::handle item : list) {
        const auto text = item.cast<py::tuple>();
        texts.push_back({text[0].cast<std::uint64_t>(), static_cast<TBox>(text[1].cast<int>()),
                         text[2].cast<std::string>()});
    }
    return texts;
}

std::vector<TIntervention> InterventionsOf(const py::handle& list)
{
    std::vector<TIntervention> interventions;
    for (const py::handle item : list) {
        const auto i = item.cast<py::tuple>();
        interventions.push_back(
            {i[0].cast<std::uint64_t>(), i[1].cast<std::int32_t>(), i[2].cast<double>(), i[3].cast<std::uint64_t>()});
    }
    return interventions;
}

// The CRC-32 of a pickle's saved state (zlib's), which tells a damaged one.
std::uint32_t Checksum(const py::bytes& saved)
{
    return py::module_::import("zlib").attr("crc32")(saved).cast<std::uint32_t>();
}

// Whether every text of a loaded run that Python reads is UTF-8, as every
// text a run takes from Python is.
bool TextsAreUtf8(const TPythonRun& run)
{
    const auto utf8 = [](const std::string& text) {
        PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "strict");
        if (decoded == nullptr) {
            PyErr_Clear();
            return false;
        }
        Py_DECREF(decoded);
        return true;
    };
    std::vector<std::string> texts = ReplayArguments(run);
    for (std::size_t box = 0; box < BoxCount; ++box)
        texts.push_back(run.Boxes()[static_cast<TBox>(box)]);
    for (const TTickError& error : run.Errors())
        texts.push_back(error.Message);
    texts.insert(texts.end(), run.Notes().begin(), run.Notes().end());
    texts.insert(texts.end(), run.DetectorNames().begin(), run.DetectorNames().end());
    return std::all_of(texts.begin(), texts.end(), utf8);
}

// Pickling: a run is pickled as where it stands (state 4): the arguments
// that make its run, its description, and the bytes of its whole state
// (TPythonRun::SaveState) with their checksum. It loads without running a
// tick again, whatever its ticks, detectors, series and interventions, and
// its size is that of the run's history (its settings timeline, passages
// and series), not of the texts typed that no read saw. The states that
// earlier versions pickled (1 to 3) still load.
py::tuple RunState(const TRunHandle& handle)
{
    CheckIdle(handle);
    const TPythonRun& run = handle.Run;
    const py::bytes saved(run.SaveState());
    return py::make_tuple(4, ReplayArguments(run), handle.Description, saved, Checksum(saved));
}

// Runs the ticks of a run being loaded, as step() runs them: Ctrl+C ends
// the load with KeyboardInterrupt.
void StepQuietly(TRunHandle& handle, std::uint64_t ticks) { Step(handle, py::int_(ticks), false, false); }

std::unique_ptr<TRunHandle> RunFromState(const py::tuple& state)
{
    const int version = state.size() > 0 && PyLong_Check(state[0].ptr()) ? state[0].cast<int>() : 0;
    if (version == 4 && state.size() == 5 && py::isinstance<py::bytes>(state[3])) {
        const auto saved = state[3].cast<py::bytes>();
        if (!PyLong_Check(state[4].ptr()) || !py::int_(Checksum(saved)).equal(state[4]))
            throw py::value_error("cannot unpickle this junction.Run: its saved state is damaged "
                                  "(its checksum does not match)");
        const auto args = state[1].cast<std::vector<std::string>>();
        const std::string_view bytes(saved);
        auto handle = Refusing([&] {
            try {
                return std::make_unique<TRunHandle>(args, TPythonRun::TSaved{bytes});
            } catch (const EStateError& error) {
                throw py::value_error(std::string("cannot unpickle this junction.Run: ") + error.what());
            }
        });
        if (!TextsAreUtf8(handle->Run))
            throw py::value_error("cannot unpickle this junction.Run: a saved text is not UTF-8");
        handle->Description = state[2].cast<std::string>();
        return handle;
    }
    if (version == 2 && state.size() == 15) {
        TPythonRunPoint point;
        const auto bytes = state[3].cast<std::string>();
        if (bytes.size() != sizeof point.State)
            throw py::value_error("not the state of a junction.Run of this build");
        std::memcpy(&point.State, bytes.data(), sizeof point.State);
        const auto texts = state[4].cast<std::vector<std::string>>();
        const auto starts = state[8].cast<std::vector<std::string>>();
        if (texts.size() != point.Texts.size() || starts.size() != point.TimelineStarts.size())
            throw py::value_error("not the state of a junction.Run of this build");
        std::copy(texts.begin(), texts.end(), point.Texts.begin());
        std::copy(starts.begin(), starts.end(), point.TimelineStarts.begin());
        point.Tick = state[5].cast<std::uint64_t>();
        point.Completed = state[6].cast<std::uint64_t>();
        point.Failed = state[7].cast<bool>();
        point.FirstRead = state[9].cast<std::uint64_t>();
        point.TimelineChanges = TypedTextsOf(state[10]);
        point.Planned = TypedTextsOf(state[11]);
        point.Interventions = InterventionsOf(state[12]);
        for (const py::handle item : state[13]) {
            const auto error = item.cast<py::tuple>();
            point.Errors.push_back({error[0].cast<std::uint64_t>(), error[1].cast<std::string>()});
        }
        point.Notes = state[14].cast<std::vector<std::string>>();
        const auto args = state[1].cast<std::vector<std::string>>();
        auto handle = Refusing([&] { return std::make_unique<TRunHandle>(args, point); });
        handle->Description = state[2].cast<std::string>();
        return handle;
    }
    if (version == 3 && state.size() == 6) {
        auto handle = MakeRun(state[1].cast<std::vector<std::string>>(), state[2].cast<std::string>());
        TPythonRun& run = handle->Run;
        for (const py::handle item : state[3]) {
            const auto action = item.cast<py::tuple>();
            StepQuietly(*handle, action[1].cast<std::uint64_t>() - run.Tick());
            if (static_cast<TRunAction::TKind>(action[0].cast<int>()) == TRunAction::TKind::Detector)
                run.AddDetector(action[2].cast<std::string>());
            else
                run.Record(action[3].cast<std::uint64_t>());
        }
        StepQuietly(*handle, state[5].cast<std::uint64_t>() - run.Tick());
        const auto texts = state[4].cast<std::vector<std::string>>();
        for (std::size_t box = 0; box < BoxCount && box < texts.size(); ++box)
            run.SetText(static_cast<TBox>(box), texts[box]);
        handle->Ticks.store(run.Tick());
        return handle;
    }
    // State 1, of the module's first version: the command line, everything
    // typed, placed and recorded with its tick, and the tick.
    if (version == 1 && state.size() == 4) {
        auto handle = MakeRun(state[1].cast<std::vector<std::string>>());
        TPythonRun& run = handle->Run;
        for (const py::handle item : state[2].cast<py::list>()) {
            const auto action = item.cast<py::tuple>();
            StepQuietly(*handle, action[1].cast<std::uint64_t>() - run.Tick());
            switch (action[0].cast<int>()) {
            case 0: run.SetText(static_cast<TBox>(action[2].cast<int>()), action[3].cast<std::string>()); break;
            case 1: run.AddDetector(action[3].cast<std::string>()); break;
            default: run.Record(action[4].cast<std::uint64_t>()); break;
            }
        }
        StepQuietly(*handle, state[3].cast<std::uint64_t>() - run.Tick());
        handle->Ticks.store(run.Tick());
        return handle;
    }
    throw py::value_error("not the state of a junction.Run of this version");
}

// Tells whether the whole text is a number, and clears integral if it does not fit a 64-bit
// integer. integral is not set to true here, so one flag can be carried through a column and stays
// cleared after the first fraction.
bool IsNumber(const std::string& text, bool& integral)
{
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    // Both tests are needed: for "1.5" from_chars succeeds with 1 but stops at the point, so at is
    // not the end. An integer too large for 64 bits fails with a range error and is tried as a
    // double next.
    if (const auto [at, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && at == end)
        return true;
    double number = 0.0;
    const auto [at, ec] = std::from_chars(text.data(), end, number);
    integral = false;
    // "12abc" stops before the end and is no number. Neither is "+5", because from_chars does not
    // accept a leading plus sign.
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
    // A text that does not parse gives no columns at all, rather than those of the lines before
    // the error.
    if (!experiment::ParseCsv(text, records, errorLine))
        throw experiment::EExperimentError("line " + std::to_string(errorLine) + ": not CSV");
    py::dict columns;
    if (records.empty())
        return columns;
    const auto& header = records.front().Fields;
    for (std::size_t c = 0; c < header.size(); ++c) {
        // A column named in texts skips the scan below, so its fields stay as written even if they
        // look like numbers: "010" remains "010" instead of becoming 10.
        bool textual = std::find(texts.begin(), texts.end(), header[c].Text) != texts.end();
        bool integral = true;
        bool empty = false;
        // Record 0 is the header, so the data begins at 1. The scan stops at the first field that
        // makes the column text, since nothing after it can change that.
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
            // A name that occurs twice in the header keeps its last column, as the later
            // assignment replaces the earlier one. The same holds for the numeric branches.
            columns[name] = column;
        } else if (integral && !empty) {
            // A column of "1", "2" comes here and becomes integers; "1", "" goes to the branch
            // below as 1.0 and NaN, because an integer array has no value for a missing field. A
            // file with a header but no rows gives integer arrays of length 0.
            std::vector<std::int64_t> values(rows);
            for (std::size_t r = 0; r < rows; ++r) {
                const std::string& field = records[r + 1].Fields[c].Text;
                // The result needs no check, because the scan has already read this field as a
                // 64-bit integer up to its end.
                std::from_chars(field.data(), field.data() + field.size(), values[r]);
            }
            columns[name] = Array(values);
        } else {
            // Starting from NaN lets empty fields simply be skipped. A column whose fields are all
            // empty comes here too and is NaN throughout.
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

// A grid value as the sweep takes it: a number written with '.', as
// junction-sim's --sweep writes its numbers whatever the separator, and a
// text that is a number's shortest decimal with the sweep's separator ("7,5"
// with ",") as that number, so that 7.5 and "7,5" make the same sweep, of
// the same identity. Any other text stays as typed.
std::string GridText(const py::handle& value, const std::string& separator, const std::string& name)
{
    std::string text = BoxText(value, ".", name);
    if (!py::isinstance<py::str>(value) || separator == ".")
        return text;
    const auto moved = TextForSeparator(text, separator, ".");
    if (!moved)
        return text;
    double number = 0.0;
    const char* end = moved->data() + moved->size();
    const auto [at, ec] = std::from_chars(moved->data(), end, number);
    if (ec == std::errc() && at == end && std::isfinite(number) && ShortestDecimal(number) == *moved)
        return *moved;
    return text;
}

// junction.sweep: the runs file of the sweep, as columns, the runs done and
// of the sweep, and what stopped it (a KeyboardInterrupt, what progress
// raised) or None. progress(done, total), unless None, is called about every
// 0.1 s on this thread with the GIL; so are the signals' handlers, so that
// Ctrl-C stops the sweep within about a second.
py::tuple Sweep(const std::vector<std::string>& args, const std::vector<std::pair<std::string, py::object>>& grid,
                const py::object& progress)
{
    std::string separator = ".";
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--decimal-separator")
            separator = args[i + 1];
    std::vector<TSweepValues> axes;
    for (const auto& [name, values] : grid) {
        TSweepValues axis{SettingNamed(name, "the grid's "), {}};
        for (const py::handle value : values)
            axis.Values.push_back(GridText(value, separator, "grid['" + name + "']"));
        axes.push_back(std::move(axis));
    }
    py::object stopped = py::none();
    // Never raises: the pool's threads are still running when it is asked.
    const TSweepPoll poll = [&](std::uint64_t done, std::uint64_t total) {
        const py::gil_scoped_acquire gil;
        try {
            if (PyErr_CheckSignals() != 0)
                throw py::error_already_set();
            if (!progress.is_none())
                progress(done, total);
        } catch (py::error_already_set& error) {
            stopped = error.value();
            return false;
        }
        return true;
    };
    const TSweepResult result = Refusing([&] {
        const py::gil_scoped_release release;
        return RunSweep(args, axes, poll);
    });
    return py::make_tuple(RunsFileColumns(result.Runs), result.Done, result.Total, stopped);
}

py::dict ReadRunsFiles(const std::vector<std::string>& paths, bool partial)
{
    return RunsFileColumns(Refusing([&] { return ReadRuns(paths, partial); }));
}

// junction.aggregate: the long aggregate of a runs file's text, as columns.
py::dict AggregateColumns(const std::string& runs, bool partial)
{
    const std::string aggregate = Refusing([&] { return AggregateRuns(runs, "runs", partial); });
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
    // Has to be set before a binding can raise SettingError, so it is done ahead of the
    // definitions below.
    SettingErrorType = settingError->ptr();
    settingError->doc() =
        "A box text that does not convert: an initial text, a sweep's value, or (with step(strict=True)) "
        "a settings read that failed its tick. .message is the text the window's error box shows; .tick "
        "the failed tick, None for an initial text.";

    // The unique_ptr holder lets MakeRun, RunFromState and the copy bindings hand a new handle
    // straight to Python, which then owns it.
    py::class_<TRunHandle, std::unique_ptr<TRunHandle>>(m, "Run",
                                                        R"(One run of the junction traffic, as junction-sim runs it.

Run(*, min_speed="10", max_speed="100", turn="15", min_interval="14",
    min_group="3", seed=0, width=500, height=408, tick_ms=50,
    clock_start=0, decimal_separator=".", set=(), intervene=(),
    detectors=(), ticks=1200, description="")

The keywords are a scenario file's keys (Run.from_scenario reads one). The
five settings are the texts of their boxes (an int or a float, numpy's too,
is written as its decimal text); set is the timeline of typed texts, each
(tick, box, text) or {"tick": .., "box": .., "text": ..}; intervene the cars
made to drive at a speed, each (tick, car, kmh[, ticks]) or a dict of those
keys; detectors loop detectors ("main:400") counted from show time; ticks
the run's planned length (planned_ticks). The run starts at show time, tick
0, with the first car in slot 1. An initial text that does not convert
raises SettingError; a refused value raises ValueError naming the keyword
("width: ..."), a value of the wrong type TypeError ("seed: an int, not
str").)")
        .def(py::init([](const py::args& args, const py::kwargs& keywords) {
                 if (!args.empty())
                     throw py::type_error("Run() takes keywords only (Run(turn=40)), not " +
                                          std::to_string(args.size()) + " positional arguments");
                 return RunOfKeywords(keywords);
             }),
             "Run(*, min_speed=\"10\", max_speed=\"100\", turn=\"15\", min_interval=\"14\", min_group=\"3\", "
             "seed=0, width=500, height=408, tick_ms=50, clock_start=0, decimal_separator=\".\", set=(), "
             "intervene=(), detectors=(), ticks=1200, description=\"\"): the run at show time.")
        .def_static(
            "from_scenario",
            [](const py::object& path, const py::kwargs& keywords) { return RunOfScenario(path, keywords); },
            py::arg("path"),
            R"(The run of a scenario file, as junction-sim --scenario reads it.

Keywords (those of Run) override the file's keys. A sweep or seeds in the
file make a study, which a run refuses (junction.sweep runs a grid). A
missing file raises FileNotFoundError, a refused one ValueError with
junction-sim's message ("x.json: turn: ...").)")
        .def(
            "step",
            [](TRunHandle& handle, const py::object& n, bool strict, bool trace) {
                return Step(handle, n, strict, trace);
            },
            py::arg("n") = 1, py::kw_only(), py::arg("strict") = false, py::arg("trace") = false,
            R"(Runs n ticks, as junction-sim runs them, with the GIL released.

A settings read that fails fails its tick (its cars do not move) and the run
goes on; the tick and its message go into errors. With strict=True the step
ends after the first failed tick and raises SettingError with its message.
With trace=True it returns every tick's occupied slots, a structured array
of the fields tick (uint64) and those of cars(): junction-sim's --trace rows
of those ticks. Ctrl+C ends the step between ticks with KeyboardInterrupt.)")
        .def(
            "trajectory",
            [](TRunHandle& handle, const py::object& n, bool strict) { return Step(handle, n, strict, true); },
            py::arg("n"), py::kw_only(), py::arg("strict") = false,
            "Runs n ticks and returns their cars: step(n, trace=True).")
        .def_property_readonly(
            "tick", [](const TRunHandle& handle) { return handle.Ticks.load(); },
            "The ticks run since show time (0 at show time); readable while another thread steps.")
        .def(
            "set",
            [](TRunHandle& handle, const py::object& box, const py::object& text) {
                CheckIdle(handle);
                handle.Run.SetText(SettingBox(Text(box, "box")), BoxText(text, handle.Run.Boxes().Separator, "text"));
            },
            py::arg("box"), py::arg("text"),
            R"(Types text into a settings box, as if typed into the window's box now.

box is a setting's keyword ("min_speed", "max_speed", "turn",
"min_interval", "min_group") or its junction-sim name ("min-speed"). The
text is not checked: the next settings read takes it, and fails its tick if
it does not convert.)")
        .def(
            "intervene",
            [](TRunHandle& handle, const py::object& car, const py::object& kmh, const py::object& ticks,
               const py::object& tick) {
                CheckIdle(handle);
                const std::uint64_t at = tick.is_none() ? handle.Run.Tick() + 1 : Count(tick, "tick");
                std::vector<py::object> fields{py::int_(at), car, kmh, ticks};
                const std::string text = InterventionArgument(fields, "intervene");
                const junction::TInterventionParse parsed = junction::ParseIntervention(text);
                if (!parsed.Value)
                    throw py::value_error("intervene: " + parsed.Error);
                Refusing([&] {
                    handle.Run.Intervene(*parsed.Value);
                    return 0;
                });
            },
            py::arg("car"), py::arg("kmh"), py::arg("ticks") = 1, py::kw_only(), py::arg("tick") = py::none(),
            R"(Makes the car numbered car drive at kmh km/h for ticks ticks, from tick on (the next tick by default).

junction-sim's --intervene TICK:CAR=KMH:TICKS, with its semantics and
messages: just before each of those ticks, once the texts due are typed, the
car gets the speed, and the model's step goes on from it; a car not on the
road at the first tick is skipped, and that goes into notes. It is part of
the run's command.)")
        .def_property_readonly(
            "texts", &Texts,
            "The five settings boxes' texts, by keyword (min_speed, ...): Run(**run.texts) makes a run of them.")
        .def_property_readonly("displays", &Displays,
                               "The three display boxes' texts: car_number, red_car_speed, cars_per_hour.")
        .def_property_readonly(
            "figures", &Figures,
            "The display boxes' figures as numbers (int, None while the box is empty): car_number, "
            "red_car_speed_kmh, cars_per_hour.")
        .def_property_readonly("errors", &Errors,
                               "Every failed tick so far as (tick, message), message as the error box shows it.")
        .def_property_readonly(
            "notes",
            [](const TRunHandle& handle) {
                CheckIdle(handle);
                return handle.Run.Notes();
            },
            "What the interventions found so far (\"tick 601: car 156 is not on the road\"), as junction-sim "
            "writes it on stderr.")
        .def_property_readonly(
            "command",
            [](const TRunHandle& handle) {
                CheckIdle(handle);
                return ReplayArguments(handle.Run);
            },
            "junction-sim's arguments that replay this run's traffic: its options, every change its settings "
            "reads saw and its interventions (--set, --intervene), with --ticks of planned_ticks.")
        .def_property_readonly(
            "_detector_stems",
            [](const TRunHandle& handle) {
                py::dict stems;
                for (std::size_t i = 0; i < handle.Run.DetectorNames().size(); ++i)
                    stems[py::str(handle.Run.DetectorNames()[i])] = handle.Run.DetectorStems()[i];
                return stems;
            })
        .def_property_readonly(
            "planned_ticks", [](const TRunHandle& handle) { return handle.Run.PlannedTicks(); },
            "The run's length as junction-sim would run it: the keyword ticks or the scenario's, else 1200.")
        .def_property_readonly(
            "description", [](const TRunHandle& handle) { return handle.Description; },
            "The scenario's description (or the keyword's); empty for none.")
        .def("cars", &Cars, R"(The occupied slots after the last tick, as a numpy structured array.

Fields slot, number, kind (1 through, 2 turning), x, y (int32), pos, speed
(float64, pixels and pixels per tick), leader (int32, -1 none): the rows of
junction-sim's --trace for this tick.)")
        .def("frame", &Frame, R"(The frame after the last tick, as the window shows it.

A (height, width, 3) uint8 RGB array, pixel for pixel junction-sim's --frame.
After a failed tick it shows the roads without cars, as the window does.)")
        .def(
            "copy",
            [](const TRunHandle& handle) {
                CheckIdle(handle);
                return std::make_unique<TRunHandle>(handle.Run, handle.Description);
            },
            "An independent run in the same state, whose future is this run's.")
        .def("__copy__",
             [](const TRunHandle& handle) {
                 CheckIdle(handle);
                 return std::make_unique<TRunHandle>(handle.Run, handle.Description);
             })
        .def(
            "__deepcopy__",
            [](const TRunHandle& handle, const py::object&) {
                CheckIdle(handle);
                return std::make_unique<TRunHandle>(handle.Run, handle.Description);
            },
            py::arg("memo"))
        .def(
            "add_detector",
            [](TRunHandle& handle, const py::object& detector) {
                CheckIdle(handle);
                const std::string name = Text(detector, "detector");
                try {
                    handle.Run.AddDetector(name);
                } catch (const junction::experiment::EUsageError& error) {
                    // junction-sim's --detector is the argument detector here.
                    const std::string message = PythonMessage(error.what());
                    throw py::value_error(message.rfind("detectors", 0) == 0 ? "detector" + message.substr(9) : message);
                }
            },
            py::arg("detector"), R"(Places a loop detector, "main:D" or "branch:D", counting from the next tick.

D is a car's Pos (pixels from the entry), as junction-sim's --detector takes it.)")
        .def("passages", &Passages, R"(Every passage of the run's detectors so far, as a numpy structured array.

Fields tick (uint64), detector (str, as given), number, kind (int32), speed
(float64, pixels per tick): the rows of junction-sim's --detectors, in the
same order.)")
        .def(
            "record",
            [](TRunHandle& handle, const py::object& every) {
                CheckIdle(handle);
                const std::uint64_t ticks = Count(every, "every", 1);
                Refusing([&] {
                    handle.Run.Record(ticks);
                    return 0;
                });
            },
            py::arg("every") = 1,
            R"(Records the plotted series after every tick that is a multiple of every, from the next tick.

series() returns them.)")
        .def("series", &Series, R"(The recorded series as a dict of numpy arrays.

tick (uint64), red_car_speed_kmh, mean_speed_kmh (float64), cars_on_road,
queue (int32), then DETECTOR_flow_per_hour (float64) for each detector,
named as a sweep's runs name its flow (detector_main_400_flow_per_hour):
junction-sim's --timeseries as numbers, NaN where it leaves a field empty.)")
        .def(py::pickle(&RunState, &RunFromState))
        .def("__repr__", [](const TRunHandle& handle) {
            std::string text = "<junction.Run at tick " + std::to_string(handle.Ticks.load());
            if (!handle.Busy.load()) {
                for (std::size_t i = 0; i < junction::SettingCount; ++i)
                    text += std::string(i == 0 ? ": " : ", ") + std::string(junction::SettingKeyword(i)) + "="
                            + handle.Run.Boxes()[junction::SettingBoxes[i]];
            }
            return text + ">";
        });

    m.attr("__version__") = junction::ProjectVersion;
    // Units for people, as the engine declares them (traffic/Units.h).
    m.attr("KMH_PER_PIXEL_TICK") = junction::KmhPerPixelTick;
    m.attr("METRES_PER_PIXEL") = junction::MetresPerPixel;
    m.attr("TICKS_PER_SECOND") = static_cast<double>(junction::TicksPerSecond);
    m.def("_count", [](const py::object& value, const std::string& name, std::uint64_t minimum) {
        return Count(value, name, minimum);
    });
    m.def("_run_arguments", [](const py::dict& keywords, const std::string& call) {
        return RunArguments(keywords, call);
    });
    m.def("_sweep", &Sweep, py::arg("args"), py::arg("grid"), py::arg("progress"));
    m.def("_read_runs", &ReadRunsFiles, py::arg("paths"), py::arg("partial"));
    m.def("_aggregate", &AggregateColumns, py::arg("runs"), py::arg("partial"));
    m.def("_runs_columns", &RunsFileColumnsOf, py::arg("columns"));
    // The settings' table (run/SettingNames.h): each setting's keyword, its
    // junction-sim option and its default text, in the order of the settings
    // boxes; the package's keywords and stubs are held to it.
    m.def("_settings", [] {
        py::list settings;
        for (const junction::TSettingName& setting : junction::SettingNames)
            settings.append(py::make_tuple(std::string(setting.Keyword), std::string(setting.Option),
                                           std::string(setting.Default)));
        return settings;
    });
}
