#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace junction {

// The engine's messages that a face may show in its reader's language: the
// scenario reader's refusals, a detector's place off the road, an
// intervention the page cannot take. Each kind has its English text, with
// Qt's placeholders %1, %2, ... for its arguments; the English is what
// junction-sim, the window and the Python module print, and the source text
// that translations/page_<lang>.ts translates (context "Engine") for the
// page, which is handed the kind and the arguments.
enum class TMessageKind : std::uint8_t {
    Text,
    At,
    JsonPosition,
    JsonLine,
    JsonIllegalValue,
    JsonIllegalNumber,
    JsonUnterminatedString,
    JsonUnterminatedObject,
    JsonUnterminatedArray,
    JsonNumberTermination,
    JsonMissingNameSeparator,
    JsonMissingValueSeparator,
    JsonMissingObject,
    JsonGarbageAtEnd,
    JsonInvalidUtf8,
    JsonInvalidEscape,
    NotAnObjectFile,
    AnArray,
    AnObject,
    KeyGivenTwice,
    NotAScenarioKey,
    NotAKeyHere,
    HasNoKey,
    NotAText,
    NotTextOrNumber,
    NotAnArray,
    NotAnObject,
    NotABox,
    BoxList,
    NotASeparator,
    NotASeed,
    NotAFieldSize,
    NotTickMs,
    NotAClockReading,
    NotScenarioTicks,
    NotATickNumber,
    NotACarNumber,
    NotASpeed,
    NotInterventionTicks,
    NotADetector,
    SweptTwice,
    NotASeedCount,
    NoSeeds,
    SeedTwice,
    SweepNotDecimal,
    SweepTooManyDigits,
    SweepStepNotAbove0,
    SweepFromAboveTo,
    SweepTooManyValues,
    SingleRunsOnly,
    PageField,
    PageTickMs,
    PageClockStart,
    PageSeparator,
    NotADetectorPlace,
    OffMainRoad,
    OffBranchRoad,
    BadInterventionTick,
    BadInterventionCar,
    BadInterventionSpeed,
    BadInterventionTicks,
};

struct TMessageKindText {
    TMessageKind Kind;
    std::string_view Name;     // as the page is handed it: "NotASeed"
    std::string_view English;  // "%1 is not a seed (0 to 4294967295)"
};

// Every kind, in the order of TMessageKind. An argument that quotes a value
// of a file or a command line stands as it was written there; one that is a
// message of its own (a place, a list of boxes) is worded in the language.
inline constexpr std::array MessageKinds = {
    // A text that no kind words, shown as it is in every language: a
    // refusal whose kind a face was not told.
    TMessageKindText{TMessageKind::Text, "Text", "%1"},
    // Where a message applies and what it says there: a file and a key, or
    // a key and what is wrong with its value ("x.json: seed: ...").
    TMessageKindText{TMessageKind::At, "At", "%1: %2"},

    // A text that is not JSON, where it goes wrong and why, in the words
    // of Qt's JSON reader, which read the scenario files first.
    TMessageKindText{TMessageKind::JsonPosition, "JsonPosition", "line %1, column %2"},
    TMessageKindText{TMessageKind::JsonLine, "JsonLine", "line %1"},
    TMessageKindText{TMessageKind::JsonIllegalValue, "JsonIllegalValue", "illegal value"},
    TMessageKindText{TMessageKind::JsonIllegalNumber, "JsonIllegalNumber", "illegal number"},
    TMessageKindText{TMessageKind::JsonUnterminatedString, "JsonUnterminatedString", "unterminated string"},
    TMessageKindText{TMessageKind::JsonUnterminatedObject, "JsonUnterminatedObject", "unterminated object"},
    TMessageKindText{TMessageKind::JsonUnterminatedArray, "JsonUnterminatedArray", "unterminated array"},
    TMessageKindText{TMessageKind::JsonNumberTermination, "JsonNumberTermination", "invalid termination by number"},
    TMessageKindText{TMessageKind::JsonMissingNameSeparator, "JsonMissingNameSeparator", "missing name separator"},
    TMessageKindText{TMessageKind::JsonMissingValueSeparator, "JsonMissingValueSeparator", "missing value separator"},
    TMessageKindText{TMessageKind::JsonMissingObject, "JsonMissingObject", "object is missing after a comma"},
    TMessageKindText{TMessageKind::JsonGarbageAtEnd, "JsonGarbageAtEnd", "garbage at the end of the document"},
    TMessageKindText{TMessageKind::JsonInvalidUtf8, "JsonInvalidUtf8", "invalid UTF8 string"},
    TMessageKindText{TMessageKind::JsonInvalidEscape, "JsonInvalidEscape", "invalid escape sequence"},

    // A scenario file's keys and values; a value that is an array or an
    // object is named in words.
    TMessageKindText{TMessageKind::NotAnObjectFile, "NotAnObjectFile",
                     "not a scenario: the file holds a JSON array, not an object"},
    TMessageKindText{TMessageKind::AnArray, "AnArray", "an array"},
    TMessageKindText{TMessageKind::AnObject, "AnObject", "an object"},
    TMessageKindText{TMessageKind::KeyGivenTwice, "KeyGivenTwice", "%1 is given twice (first on line %2)"},
    TMessageKindText{TMessageKind::NotAScenarioKey, "NotAScenarioKey", "not a key of a scenario file"},
    TMessageKindText{TMessageKind::NotAKeyHere, "NotAKeyHere", "not a key here (%1)"},
    TMessageKindText{TMessageKind::HasNoKey, "HasNoKey", "has no %1"},
    TMessageKindText{TMessageKind::NotAText, "NotAText", "%1 is not a text"},
    TMessageKindText{TMessageKind::NotTextOrNumber, "NotTextOrNumber", "%1 is not a text or a number"},
    TMessageKindText{TMessageKind::NotAnArray, "NotAnArray", "%1 is not an array"},
    TMessageKindText{TMessageKind::NotAnObject, "NotAnObject", "%1 is not an object"},
    TMessageKindText{TMessageKind::NotABox, "NotABox", "%1 is not a box (%2)"},
    // The five boxes' option names, for NotABox.
    TMessageKindText{TMessageKind::BoxList, "BoxList", "%1, %2, %3, %4 or %5"},
    TMessageKindText{TMessageKind::NotASeparator, "NotASeparator",
                     "%1 is not one punctuation character such as '.' or ','"},
    TMessageKindText{TMessageKind::NotASeed, "NotASeed", "%1 is not a seed (0 to 4294967295)"},
    TMessageKindText{TMessageKind::NotAFieldSize, "NotAFieldSize", "%1 is not a size from 2 to 16384"},
    TMessageKindText{TMessageKind::NotTickMs, "NotTickMs", "%1 is not a 32-bit unsigned number of milliseconds"},
    TMessageKindText{TMessageKind::NotAClockReading, "NotAClockReading", "%1 is not a 32-bit unsigned clock reading"},
    TMessageKindText{TMessageKind::NotScenarioTicks, "NotScenarioTicks", "%1 is not a number of ticks (0 to 2^53)"},
    TMessageKindText{TMessageKind::NotATickNumber, "NotATickNumber", "%1 is not a tick number (1 or more)"},
    TMessageKindText{TMessageKind::NotACarNumber, "NotACarNumber", "%1 is not a car's number (1 or more)"},
    TMessageKindText{TMessageKind::NotASpeed, "NotASpeed", "%1 is not a speed in km/h (0 or more)"},
    TMessageKindText{TMessageKind::NotInterventionTicks, "NotInterventionTicks",
                     "%1 is not a number of ticks (1 or more)"},
    TMessageKindText{TMessageKind::NotADetector, "NotADetector",
                     "%1 is not a detector (\"main:D\" or \"branch:D\", D in pixels)"},
    TMessageKindText{TMessageKind::SweptTwice, "SweptTwice", "the box %1 is swept twice"},
    TMessageKindText{TMessageKind::NotASeedCount, "NotASeedCount",
                     "%1 is not a number of seeds (1 to 1000000) or a list of seeds"},
    TMessageKindText{TMessageKind::NoSeeds, "NoSeeds", "an empty list of seeds"},
    TMessageKindText{TMessageKind::SeedTwice, "SeedTwice", "seed %1 is given twice"},

    // A sweep's axis: %1 of SweepNotDecimal and SweepTooManyDigits is the
    // part's name, FROM, TO or STEP, as the command line writes it.
    TMessageKindText{TMessageKind::SweepNotDecimal, "SweepNotDecimal",
                     "%1 %2 is not a decimal number (digits, an optional '-' and '.', no exponent)"},
    TMessageKindText{TMessageKind::SweepTooManyDigits, "SweepTooManyDigits",
                     "%1 %2 has too many digits (at most %3 with the decimals of all three)"},
    TMessageKindText{TMessageKind::SweepStepNotAbove0, "SweepStepNotAbove0", "STEP %1 is not above 0"},
    TMessageKindText{TMessageKind::SweepFromAboveTo, "SweepFromAboveTo", "FROM %1 is above TO %2"},
    TMessageKindText{TMessageKind::SweepTooManyValues, "SweepTooManyValues", "%1 values, more than the %2 an axis may have"},

    // What the page, which runs one run on the form's field, refuses of a
    // scenario it reads.
    TMessageKindText{TMessageKind::SingleRunsOnly, "SingleRunsOnly",
                     "a sweep scenario runs in junction-sim or Python; the page runs single runs"},
    TMessageKindText{TMessageKind::PageField, "PageField", "the page's drawing area is 500 x 408 pixels"},
    TMessageKindText{TMessageKind::PageTickMs, "PageTickMs", "the page's ticks read 50 ms of its clock each"},
    TMessageKindText{TMessageKind::PageClockStart, "PageClockStart", "the page's clock starts at 0"},
    TMessageKindText{TMessageKind::PageSeparator, "PageSeparator",
                     "'%1' does not read with the page's decimal separator '%2' as it does with the file's '%3'"},

    // A detector's place.
    TMessageKindText{TMessageKind::NotADetectorPlace, "NotADetectorPlace", "'%1' is not main:D or branch:D"},
    TMessageKindText{TMessageKind::OffMainRoad, "OffMainRoad", "%1 is off the main road, which runs from -10 to %2"},
    TMessageKindText{TMessageKind::OffBranchRoad, "OffBranchRoad",
                     "%1 is off the branch road, which runs from above %2 to %3"},

    // An intervention the page was handed as numbers.
    TMessageKindText{TMessageKind::BadInterventionTick, "BadInterventionTick",
                     "the tick is not a tick number (1 or more)"},
    TMessageKindText{TMessageKind::BadInterventionCar, "BadInterventionCar", "the car is not a car's number (1 or more)"},
    TMessageKindText{TMessageKind::BadInterventionSpeed, "BadInterventionSpeed", "the speed is not 0 km/h or more"},
    TMessageKindText{TMessageKind::BadInterventionTicks, "BadInterventionTicks",
                     "the ticks are not a number of ticks (1 or more)"},
};

constexpr bool MessageKindsInOrder()
{
    for (std::size_t i = 0; i < MessageKinds.size(); ++i)
        if (static_cast<std::size_t>(MessageKinds[i].Kind) != i)
            return false;
    return true;
}
static_assert(MessageKindsInOrder(), "MessageKinds lists every kind once, in the order of TMessageKind");
static_assert(static_cast<std::size_t>(TMessageKind::BadInterventionTicks) + 1 == MessageKinds.size());

constexpr const TMessageKindText& MessageKindText(TMessageKind kind) { return MessageKinds[static_cast<std::size_t>(kind)]; }

struct TMessage;

// An argument of a message: a text that reads the same in every language (a
// file's name, a key, a value quoted from a file, a number), or a message
// of its own.
struct TMessageArg {
    TMessageArg(std::string text) : Text(std::move(text)) {}
    TMessageArg(const char* text) : Text(text) {}
    TMessageArg(TMessage message);

    std::string Text;                         // when Message is null
    std::shared_ptr<const TMessage> Message;  // never changed once made
};

struct TMessage {
    TMessageKind Kind = TMessageKind::Text;
    std::vector<TMessageArg> Args;
};

inline TMessageArg::TMessageArg(TMessage message) : Message(std::make_shared<const TMessage>(std::move(message))) {}

inline TMessage Message(TMessageKind kind, std::vector<TMessageArg> args = {}) { return {kind, std::move(args)}; }

// "PLACE: WHAT".
inline TMessage At(TMessageArg place, TMessageArg what) { return Message(TMessageKind::At, {std::move(place), std::move(what)}); }

// text with %1..%9 replaced by args' texts, in one pass, as Qt's
// QString::arg does with several arguments: a placeholder inside an
// argument's text stays as it is. A placeholder without an argument stays.
inline std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& args)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = i + 1 < text.size() && text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9'
                                  ? static_cast<std::size_t>(text[i + 1] - '1')
                                  : args.size();
        if (n < args.size()) {
            filled.append(args[n]);
            ++i;
        } else
            filled.push_back(text[i]);
    }
    return filled;
}

// The message in English.
inline std::string MessageText(const TMessage& message)
{
    std::vector<std::string> args;
    args.reserve(message.Args.size());
    for (const TMessageArg& arg : message.Args)
        args.push_back(arg.Message ? MessageText(*arg.Message) : arg.Text);
    return FillPlaceholders(MessageKindText(message.Kind).English, args);
}

}  // namespace junction
