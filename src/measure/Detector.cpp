/*
 * Turns detector text such as "main:400" into a road and a position, and back again, checks that
 * position against the field, and decides whether a car's move crosses it. Parsing checks syntax
 * alone, so a place that parses may still lie off its road until PlaceProblem has been asked.
 * PlaceProblem yields a structured message, and PlaceError renders that same message as text, so
 * the two agree on what is valid.
 */
#include "measure/Detector.h"

#include "traffic/PlainNumbers.h"

#include <cmath>

namespace junction::measure {

namespace {

constexpr double LeftEnd = -10.0;

// A decimal number as the C locale writes it: an optional sign, digits with
// at most one '.', an optional exponent. No blanks, no "inf" or "nan".
std::optional<double> DecimalNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    bool digits = false;
    bool point = false;
    // Stops at the first character that does not fit, including a second '.': "1.2.3" ends here at
    // the second point and is then refused by the length check below.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    // Refuses a lone sign or point, while "5." and ".5" get past this test.
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        bool exponentDigits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponentDigits = true;
        // An 'e' must be followed by digits, so "1e" and "1e+" are refused.
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // The plain form takes no '+'.
    const std::string_view number = text[0] == '+' ? text.substr(1) : text;
    const std::optional<double> value = ReadPlainDouble(number);
    // The syntax sets no limit on the exponent, so the value itself must still be checked as
    // finite.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<TDetectorPlace> ParseDetectorPlace(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view road = text.substr(0, colon);
    TDetectorPlace place;
    if (road == "main")
        place.Road = TRoad::Main;
    else if (road == "branch")
        place.Road = TRoad::Branch;
    else
        return std::nullopt;
    const auto at = DecimalNumber(text.substr(colon + 1));
    if (!at)
        return std::nullopt;
    place.At = *at;
    return place;
}

std::string DetectorName(const TDetectorPlace& place)
{
    return (place.Road == TRoad::Main ? "main:" : "branch:") + ShortestText(place.At);
}

std::optional<TMessage> PlaceProblem(const TDetectorPlace& place, std::int32_t fieldW, std::int32_t junctionX)
{
    if (place.Road == TRoad::Main) {
        if (place.At < LeftEnd || place.At > fieldW)
            return Message(TMessageKind::OffMainRoad, {DetectorName(place), std::to_string(fieldW)});
        return std::nullopt;
    }
    if (place.At <= junctionX || place.At > fieldW)
        return Message(TMessageKind::OffBranchRoad,
                       {DetectorName(place), std::to_string(junctionX), std::to_string(fieldW)});
    return std::nullopt;
}

std::optional<std::string> PlaceError(const TDetectorPlace& place, std::int32_t fieldW, std::int32_t junctionX)
{
    const auto problem = PlaceProblem(place, fieldW, junctionX);
    return problem ? std::optional<std::string>(MessageText(*problem)) : std::nullopt;
}

bool Passes(const TDetectorPlace& place, const TCarMove& move, std::int32_t junctionX)
{
    // Strict on one side and inclusive on the other, so a car that stops exactly on the detector
    // counts once: with At 400, the move 398 to 400 counts and the next, 400 to 403, does not.
    if (!(move.PosBefore < place.At && move.PosAfter >= place.At))
        return false;
    if (place.Road == TRoad::Branch)
        return move.Kind == KindTurning && place.At > junctionX;
    // A turning car at exactly junctionX belongs to the main road, since the branch test above
    // demands a place beyond it.
    return move.Kind == KindThrough || (move.Kind == KindTurning && place.At <= junctionX);
}

}  // namespace junction::measure
