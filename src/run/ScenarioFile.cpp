/*
 * Reads a scenario's JSON text into a TRunDescription and writes one back as JSON.
 * ReadScenarioFile loads a limited number of bytes for ParseScenario, which has ParseJson check
 * the syntax, looks for repeated keys and then gives each top key to a setting check or to a
 * handler from a table. The decimal separator is read before the other keys, as their texts depend
 * on it. Errors are thrown as EDescriptionError, naming the file first. ScenarioJson goes the
 * other way through WriteJson and leaves out what is unset.
 */
#include "run/ScenarioFile.h"

#include "run/DecimalSeparator.h"
#include "run/DescriptionError.h"
#include "run/DuplicateKeys.h"
#include "run/Message.h"
#include "run/SettingNames.h"
#include "run/SettingTexts.h"
#include "traffic/PlainNumbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace junction {

namespace {

using TJson = nlohmann::json;

static_assert(MessageKindText(TMessageKind::NotASeparator).English.ends_with(DecimalSeparatorRule),
              "a refused separator is worded as the command line words it");

// A JSON number as the reader takes it: a double, with no sign on zero ("-0"
// is the integer 0).
double Number(const TJson& value)
{
    // Integers pass through double as well, so a whole number above 2^53 is rounded:
    // 9007199254740993 is read as 9007199254740992.
    const double number = value.get<double>();
    return number == 0.0 ? 0.0 : number;
}

// A JSON value as a message shows it: as the file writes it, an array or an
// object in words.
TMessageArg ValueText(const TJson& value)
{
    switch (value.type()) {
    case TJson::value_t::null: return "null";
    case TJson::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case TJson::value_t::number_integer:
    case TJson::value_t::number_unsigned:
    case TJson::value_t::number_float: return ShortestText(Number(value));
    case TJson::value_t::string: return "\"" + value.get<std::string>() + "\"";
    case TJson::value_t::array: return Message(TMessageKind::AnArray);
    case TJson::value_t::object: return Message(TMessageKind::AnObject);
    default: return "nothing";  // a parsed document holds no other value
    }
}

// Reads the values of one file, naming the file and the key in its errors.
class TReader {
public:
    explicit TReader(std::string name) : Name(std::move(name)) {}

    [[noreturn]] void Fail(const std::string& key, TMessageArg what) const
    {
        // The inner At puts the key before the message, the outer one the file's name before both.
        throw EDescriptionError(At(Name, At(key, std::move(what))));
    }
    // The value at key is not what the kind says it must be ("%1 is not ...").
    [[noreturn]] void FailValue(const std::string& key, TMessageKind kind, const TJson& value) const
    {
        Fail(key, Message(kind, {ValueText(value)}));
    }

    // A whole number from min to max; what says what it must be.
    std::uint64_t Whole(const TJson& value, const std::string& key, std::uint64_t min, std::uint64_t max,
                        TMessageKind what) const
    {
        // The range is tested on the double before the cast, because casting a negative or too
        // large double to an unsigned integer is undefined. 3.0 passes as 3; 2.5 fails, as its
        // floor is 2.
        const double number = value.is_number() ? Number(value) : -1.0;
        if (!value.is_number() || std::floor(number) != number || number < static_cast<double>(min)
            || number > static_cast<double>(max))
            FailValue(key, what, value);
        return static_cast<std::uint64_t>(number);
    }

    // A text: a string as it is, or a number as its shortest decimal text,
    // written with separator.
    std::string Text(const TJson& value, const std::string& key, std::string_view separator = ".") const
    {
        // A string keeps its spelling, so "1.50" stays "1.50" and its separator is not touched.
        // The number 1.50 has lost its last zero by now and becomes 1.5, or 1,5 when the separator
        // is a comma.
        if (value.is_string())
            return value.get<std::string>();
        if (value.is_number())
            return WithSeparator(ShortestDecimal(Number(value)), separator);
        FailValue(key, TMessageKind::NotTextOrNumber, value);
    }

    std::size_t Box(const TJson& value, const std::string& key) const
    {
        // A value that is no string and a name that no setting has end in the same error, which
        // lists the names. The result is the setting's index, which also picks its box in
        // SettingBoxes.
        const auto setting = value.is_string() ? SettingByOptionName(value.get<std::string>()) : std::nullopt;
        if (!setting)
            Fail(key, Message(TMessageKind::NotABox, {ValueText(value), SettingOptionNamesMessage()}));
        return *setting;
    }

    const TJson& Array(const TJson& value, const std::string& key) const
    {
        if (!value.is_array())
            FailValue(key, TMessageKind::NotAnArray, value);
        return value;
    }

    // An object with exactly the keys it must have.
    const TJson& Object(const TJson& value, const std::string& key, std::initializer_list<const char*> keys) const
    {
        if (!value.is_object())
            FailValue(key, TMessageKind::NotAnObject, value);
        // Unknown keys are looked for before missing ones, so a misspelt "tik" in the first change
        // is reported as set[0].tik and not as a missing "tick". After both loops the callers'
        // at() finds each key they listed.
        for (auto it = value.begin(); it != value.end(); ++it)
            if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) == keys.end())
                Fail(key + "." + it.key(), Message(TMessageKind::NotAKeyHere, {KeyList(keys)}));
        for (const char* k : keys)
            if (!value.contains(k))
                Fail(key, Message(TMessageKind::HasNoKey, {k}));
        return value;
    }

private:
    static std::string KeyList(std::initializer_list<const char*> keys)
    {
        std::string list;
        for (const char* k : keys)
            list += (list.empty() ? "" : ", ") + std::string(k);
        return list;
    }

    std::string Name;
};

constexpr std::uint64_t Max32 = std::numeric_limits<std::uint32_t>::max();

TMessage Position(std::string_view json, std::size_t offset)
{
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset && i < json.size(); ++i) {
        if (json[i] == '\n') {
            ++line;
            column = 1;
        } else
            ++column;
    }
    return Message(TMessageKind::JsonPosition, {std::to_string(line), std::to_string(column)});
}

// These four are the only blanks JSON knows; std::isspace would also take a vertical tab and a
// form feed.
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where a text that is not JSON goes wrong, as the program has always told
// it: an offset into the text and what is wrong there ("unterminated
// object", "missing name separator", ...). The parse is the JSON library's;
// this follows it through its events to know, at its error, which object or
// array was open.
struct TJsonError {
    // The number of bytes before the place to report, so it may be as large as the text itself.
    std::size_t Offset = 0;
    TMessageKind What = TMessageKind::JsonIllegalValue;
};

// Builds no document: it keeps the stack of open brackets while the library parses, and turns the
// library's first error into a TJsonError.
class TErrorFinder : public nlohmann::json_sax<TJson> {
public:
    explicit TErrorFinder(std::string_view json) : Json(json) {}

    // Stays empty when the whole text parses, which is how ParseJson tells success.
    std::optional<TJsonError> Error;

    // Returning true makes the parser go on; the values themselves do not matter here.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        // Pushed at the opening bracket and popped at the closing one, so the last entry is the
        // innermost container still open when an error comes.
        Open.push_back('{');
        return true;
    }
    bool key(string_t&) override { return true; }
    bool end_object() override
    {
        // The stack cannot be empty here, as the library reports an end only for an object it has
        // started.
        Open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        Open.push_back('[');
        return true;
    }
    bool end_array() override
    {
        Open.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        // Returning false ends the parse, so a later error cannot replace this one.
        Error = Explain(position, token, error.what());
        return false;
    }

private:
    // Picks the kind and the offset by phrases in the library's error message. The order of the
    // tests matters, since a message names both what was being parsed and what was found, and so
    // can match several of them. A library version that words its errors differently would change
    // the results.
    TJsonError Explain(std::size_t read, const std::string& token, std::string_view message) const
    {
        const auto has = [&](std::string_view part) { return message.find(part) != std::string_view::npos; };
        const char open = Open.empty() ? '\0' : Open.back();
        // A number such as 1e999 is well formed, but no double can hold it.
        if (has("number overflow"))
            return {read, TMessageKind::JsonIllegalNumber};
        if (has("unexpected end of input")) {
            // The text stopped too early, and its last character decides what is told. An unclosed
            // array ending in "12" is reported as a number without an end; with a blank after the
            // 12 it is an unterminated array.
            const char last = Json.empty() ? '\0' : Json.back();
            if (last == '"')
                return {Json.size(), TMessageKind::JsonUnterminatedString};
            if (last >= '0' && last <= '9')
                return {Json.size(), TMessageKind::JsonNumberTermination};
            if (std::isalpha(static_cast<unsigned char>(last)) && has("while parsing value")) {
                // Goes back to the first letter of the last word, where LiteralEnd has to begin.
                std::size_t start = Json.size() - 1;
                while (start > 0 && std::isalpha(static_cast<unsigned char>(Json[start - 1])))
                    --start;
                return {LiteralEnd(start), TMessageKind::JsonIllegalValue};
            }
            return {Json.size(), open == '{' ? TMessageKind::JsonUnterminatedObject : open == '[' ? TMessageKind::JsonUnterminatedArray : TMessageKind::JsonIllegalValue};
        }
        // From here on the error lies at a token inside the text. Its first character tells
        // several of the cases below apart; it is NUL when the start is the text's end.
        const std::size_t start = TokenStart(read, token, message);
        const char first = start < Json.size() ? Json[start] : '\0';
        // Out of place, a separator is read with the blanks after it.
        std::size_t after = start + 1;
        if (first == ':' || first == ',')
            while (after < Json.size() && IsJsonSpace(Json[after]))
                ++after;
        // A name was read, but something other than a colon follows it.
        if (has("while parsing object separator"))
            return {after, TMessageKind::JsonMissingNameSeparator};
        // Where a value or a name was due, an unclosed string is the error itself. Where a comma
        // or a bracket was due, the string is already out of place, so the tests below report that
        // instead. The dash in the phrases keeps "object key" from matching.
        if (has("invalid string: missing closing quote") && !has("while parsing object -")
            && !has("while parsing array -"))
            return {Json.size(), TMessageKind::JsonUnterminatedString};
        // A closing brace here means a comma came before it, as in {"a":1,}. Any other token is no
        // name at all.
        if (has("while parsing object key"))
            return {after, first == '}' ? TMessageKind::JsonMissingObject : TMessageKind::JsonUnterminatedObject};
        if (has("while parsing object -"))
            return {after, TMessageKind::JsonUnterminatedObject};
        if (has("while parsing array -")) {
            // Looks whether anything but blanks follows the first character of the misplaced
            // token. In [1 2] the bracket follows the 2, so a separator is missing, at offset 4.
            // In [1} nothing follows the brace, so the array counts as unterminated.
            std::size_t rest = start + 1;
            while (rest < Json.size() && IsJsonSpace(Json[rest]))
                ++rest;
            return {after, rest == Json.size() ? TMessageKind::JsonUnterminatedArray : TMessageKind::JsonMissingValueSeparator};
        }
        // The document was complete, and this token comes after it.
        if (has("expected end of input"))
            return {start, TMessageKind::JsonGarbageAtEnd};
        // A value was due.
        if (has("invalid string: missing closing quote"))
            return {Json.size(), TMessageKind::JsonUnterminatedString};
        // The last character read is the one that broke the string or number, so its offset is
        // read - 1. The UTF-8 test stands before the plain "invalid string", which would match it
        // too.
        if (has("invalid string: ill-formed UTF-8"))
            return {read - 1, TMessageKind::JsonInvalidUtf8};
        if (has("invalid string"))
            return {read - 1, TMessageKind::JsonInvalidEscape};
        if (has("invalid number"))
            return {read - 1, TMessageKind::JsonIllegalNumber};
        // A closing bracket where a value was due, as in [1,].
        if (first == ']' || first == '}')
            return {start + 1, TMessageKind::JsonMissingObject};
        if (first == ',')
            return {start + 1, TMessageKind::JsonIllegalValue};
        if (first == 't' || first == 'f' || first == 'n')
            return {LiteralEnd(start), TMessageKind::JsonIllegalValue};
        // A number is read as far as it goes: a point or an exponent's
        // letter is taken before the digits it lacks.
        return {start + (first == '.' || first == 'e' || first == 'E' ? 1 : 0), TMessageKind::JsonIllegalNumber};
    }

    // Where reading true, false or null, which starts at start, ends at the
    // first letter that differs (or at once, when the text has too few
    // characters left).
    std::size_t LiteralEnd(std::size_t start) const
    {
        // Needs a start inside the text. A word that begins with neither t nor f is compared with
        // null, from its second letter on. In [trux, 1] the word starts at offset 1 and the x
        // differs from the e of true, so the result is 5, just after the x.
        const std::string_view word = Json[start] == 't' ? "true" : Json[start] == 'f' ? "false" : "null";
        // This test also keeps the loop below from indexing past the end of the text.
        if (Json.size() - start - 1 < word.size())
            return start + 1;
        std::size_t i = 1;
        while (i < word.size() && Json[start + i] == word[i])
            ++i;
        return start + i + 1;
    }

    // Where the token that the library stopped at, ending before read,
    // begins: a whole token that is out of place is the library's last
    // token; a word that is no token starts with its letters, a number that
    // is none with its sign or digits, a string that does not end with its
    // quote.
    std::size_t TokenStart(std::size_t read, const std::string& token, std::string_view message) const
    {
        // With nothing read, read - 1 would wrap round to a huge offset.
        if (read == 0)
            return 0;
        const auto has = [&](std::string_view part) { return message.find(part) != std::string_view::npos; };
        // The last character read; the branches below go back from it as far as the kind of token
        // asks.
        std::size_t start = read - 1;
        if (has("invalid literal")) {
            while (start > 0 && std::isalpha(static_cast<unsigned char>(Json[start - 1])))
                --start;
            return start;
        }
        if (has("invalid number")) {
            // The character that stopped the number may not belong to it. In [1.] the library
            // stops at the bracket, and this walks back over the point to the 1.
            while (start > 0 && std::string_view("0123456789.eE+-").find(Json[start - 1]) != std::string_view::npos)
                --start;
            return start;
        }
        if (has("invalid string")) {
            // The last quote before read that no backslash escapes.
            for (std::size_t i = read; i-- > 0;) {
                // Backslashes before a quote are counted: an even count means they escape each
                // other and the quote is real, an odd one that the quote is escaped. The limit
                // slashes < i keeps the index from going below 0.
                if (Json[i] != '"')
                    continue;
                std::size_t slashes = 0;
                while (slashes < i && Json[i - 1 - slashes] == '\\')
                    ++slashes;
                if (slashes % 2 == 0)
                    return i;
            }
            return 0;
        }
        // The library's last token is a whole string or number; a single
        // character or a word stands alone before read.
        if (has("unexpected number literal") || has("unexpected string literal"))
            return read - std::min(read, token.size());
        // A bracket, colon or comma is one character long, so the last character read is the whole
        // token.
        if (has("unexpected '"))
            return start;
        while (start > 0 && std::isalpha(static_cast<unsigned char>(Json[start - 1])))
            --start;
        return start;
    }

    // A view only: the text must outlive the finder, as escaped does in ParseJson.
    std::string_view Json;
    // One '{' or '[' for each container open at this point, the innermost last.
    std::vector<char> Open;
};

// The JSON document of a scenario file's text, which must be an object or
// an array.
TJson ParseJson(std::string_view json, const std::string& name)
{
    // Lines and columns are counted in the file's own text, so an offset found in the escaped copy
    // must be converted before it comes here. The call never returns, and the code after it relies
    // on that.
    const auto fail = [&](const TJsonError& error) {
        throw EDescriptionError(At(name, At(Position(json, error.Offset), Message(error.What))));
    };
    // A UTF-8 byte order mark is passed over only for this look at the first character. It stays
    // in the text, so offsets count its three bytes.
    std::size_t first = json.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (first < json.size() && IsJsonSpace(json[first]))
        ++first;
    // An empty or blank text is refused here, before the next test reads json[first].
    if (first == json.size())
        fail({json.size(), TMessageKind::JsonIllegalValue});
    if (json[first] != '{' && json[first] != '[')
        fail({first + 1, TMessageKind::JsonIllegalValue});
    // A control character (a tab, a line break) typed into a string, which
    // JSON wants escaped, is taken as it is: the library reads it escaped,
    // and an error's offset is moved back to the text's own.
    std::string escaped;
    std::vector<std::size_t> added;  // the offsets in escaped after which five characters were added
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString && static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            escaped += code;
            // The offset just after the escape is kept, so that errors from there on can be moved
            // back by five.
            added.push_back(escaped.size());
            continue;
        }
        // The library ends its text at a NUL byte outside a string, where
        // JSON has none: it is refused as any other stray character is.
        escaped += c == '\0' ? '\x01' : c;
        // A quote switches between inside and outside a string. The character after a backslash in
        // a string is copied at once, so an escaped quote does not switch.
        if (c == '"')
            inString = !inString;
        else if (c == '\\' && inString && i + 1 < json.size())
            escaped += json[++i];
    }
    TErrorFinder finder(escaped);
    // The first parse only looks for errors; its result is not needed, as finder.Error tells it.
    TJson::sax_parse(escaped, &finder);
    if (finder.Error) {
        TJsonError error = *finder.Error;
        // The comparison uses the unchanged offset while error.Offset shrinks. If a string's tab
        // was escaped up to offset 8 and the error lies at 11 in the copy, it lies at 6 in the
        // file.
        const std::size_t offset = error.Offset;
        for (const std::size_t after : added)
            if (after <= offset)
                error.Offset -= 5;
        fail(error);
    }
    // Parsed a second time, now to build the document; the text has just passed the first parse.
    return TJson::parse(escaped);
}

}  // namespace

bool IsDetectorText(std::string_view text)
{
    std::string_view distance;
    if (text.starts_with("main:"))
        distance = text.substr(5);
    else if (text.starts_with("branch:"))
        distance = text.substr(7);
    else
        return false;
    // The prefix is cut off and the rest must read as a plain number, so "main:12.5" passes and
    // "side:12.5" does not.
    return ReadPlainDouble(distance).has_value();
}

TRunDescription ParseScenario(std::string_view json, const std::string& name)
{
    const TJson document = ParseJson(json, name);
    // ParseJson lets an array through, so a syntax error inside one is still told with its
    // position; a well-formed array is refused here.
    if (!document.is_object())
        throw EDescriptionError(At(name, Message(TMessageKind::NotAnObjectFile)));
    // Searched in the text, because the parsed object holds just one value for each key and a
    // repetition can no longer be seen there.
    if (const auto duplicate = FindDuplicateKey(json))
        throw EDescriptionError(
            At(name, At(Message(TMessageKind::JsonLine, {std::to_string(duplicate->Line)}),
                        Message(TMessageKind::KeyGivenTwice, {duplicate->Key, std::to_string(duplicate->FirstLine)}))));

    const TReader read(name);
    TRunDescription scenario;
    const TJson& top = document;
    // The separator first: every text of the file is read with it.
    std::string separator(PlainSeparator);
    // The loop at the end meets the keys in alphabetical order, whatever their order in the file,
    // so clock_start, for one, would come before the separator.
    if (const auto found = top.find("decimal_separator"); found != top.end()) {
        const TJson& v = *found;
        if (!v.is_string() || !IsDecimalSeparator(v.get<std::string>()))
            read.FailValue("decimal_separator", TMessageKind::NotASeparator, v);
        separator = v.get<std::string>();
        scenario.DecimalSeparator = separator;
    }
    // A handler for each top key that is not a setting. The handlers hold references to read,
    // scenario and separator, which are declared earlier and so outlive the table.
    const std::map<std::string, std::function<void(const TJson&, const std::string&)>> keys = {
        {"description",
         [&](const TJson& v, const std::string& key) {
             if (!v.is_string())
                 read.FailValue(key, TMessageKind::NotAText, v);
             scenario.Description = v.get<std::string>();
         }},
        {"decimal_separator", [](const TJson&, const std::string&) {}},  // read above
        {"seed",
         [&](const TJson& v, const std::string& key) {
             // The cast loses nothing, because Whole has already refused what is above Max32.
             scenario.Seed = static_cast<std::uint32_t>(read.Whole(v, key, 0, Max32, TMessageKind::NotASeed));
         }},
        {"width",
         [&](const TJson& v, const std::string& key) {
             scenario.Width = static_cast<std::int32_t>(
                 read.Whole(v, key, MinFieldSize, MaxFieldSize, TMessageKind::NotAFieldSize));
         }},
        {"height",
         [&](const TJson& v, const std::string& key) {
             scenario.Height = static_cast<std::int32_t>(
                 read.Whole(v, key, MinFieldSize, MaxFieldSize, TMessageKind::NotAFieldSize));
         }},
        {"tick_ms",
         [&](const TJson& v, const std::string& key) {
             scenario.TickMs =
                 static_cast<std::uint32_t>(read.Whole(v, key, 0, Max32, TMessageKind::NotTickMs));
         }},
        {"clock_start",
         [&](const TJson& v, const std::string& key) {
             scenario.ClockStart =
                 static_cast<std::uint32_t>(read.Whole(v, key, 0, Max32, TMessageKind::NotAClockReading));
         }},
        {"ticks",
         [&](const TJson& v, const std::string& key) {
             scenario.Ticks = read.Whole(v, key, 0, MaxScenarioTicks, TMessageKind::NotScenarioTicks);
         }},
        {"set",
         [&](const TJson& v, const std::string& key) {
             const TJson& sets = read.Array(v, key);
             // The changes keep the file's order; they are not sorted by tick here.
             for (std::size_t i = 0; i < sets.size(); ++i) {
                 const std::string at = key + "[" + std::to_string(i) + "]";
                 const TJson& set = read.Object(sets[i], at, {"tick", "box", "text"});
                 TTypedText entry;
                 // Tick 0 is refused; the texts at the start have their own top keys.
                 entry.Tick = read.Whole(set.at("tick"), at + ".tick", 1, MaxScenarioTicks, TMessageKind::NotATickNumber);
                 entry.Box = SettingBoxes[read.Box(set.at("box"), at + ".box")];
                 // The text is not checked against its setting, unlike a start text. RunScenario
                 // depends on this: it stores a start text that fails the check as a change.
                 entry.Text = read.Text(set.at("text"), at + ".text", separator);
                 scenario.Sets.push_back(std::move(entry));
             }
         }},
        {"intervene",
         [&](const TJson& v, const std::string& key) {
             const TJson& items = read.Array(v, key);
             for (std::size_t i = 0; i < items.size(); ++i) {
                 const std::string at = key + "[" + std::to_string(i) + "]";
                 const TJson& item = read.Object(items[i], at, {"tick", "car", "kmh", "ticks"});
                 TIntervention entry;
                 entry.Tick = read.Whole(item.at("tick"), at + ".tick", 1, MaxInterventionTick, TMessageKind::NotATickNumber);
                 entry.Car = static_cast<std::int32_t>(read.Whole(item.at("car"), at + ".car", 1,
                                                                  std::numeric_limits<std::int32_t>::max(),
                                                                  TMessageKind::NotACarNumber));
                 // A speed may have a fraction, so Whole does not fit; 0 is allowed, and -0
                 // becomes 0.
                 const TJson& kmh = item.at("kmh");
                 if (!kmh.is_number() || Number(kmh) < 0.0)
                     read.FailValue(at + ".kmh", TMessageKind::NotASpeed, kmh);
                 entry.Kmh = Number(kmh);
                 entry.Ticks =
                     read.Whole(item.at("ticks"), at + ".ticks", 1, MaxInterventionTicks, TMessageKind::NotInterventionTicks);
                 scenario.Interventions.push_back(entry);
             }
         }},
        {"detectors",
         [&](const TJson& v, const std::string& key) {
             const TJson& detectors = read.Array(v, key);
             for (std::size_t i = 0; i < detectors.size(); ++i) {
                 // The empty text only stands in for a value of another type, which the next test
                 // refuses before looking at it. The detector is kept as text, not as a number.
                 const std::string text = detectors[i].is_string() ? detectors[i].get<std::string>() : std::string();
                 if (!detectors[i].is_string() || !IsDetectorText(text))
                     read.FailValue(key + "[" + std::to_string(i) + "]", TMessageKind::NotADetector, detectors[i]);
                 scenario.Detectors.push_back(text);
             }
         }},
        {"sweep",
         [&](const TJson& v, const std::string& key) {
             const TJson& sweeps = read.Array(v, key);
             for (std::size_t i = 0; i < sweeps.size(); ++i) {
                 const std::string at = key + "[" + std::to_string(i) + "]";
                 const TJson& sweep = read.Object(sweeps[i], at, {"box", "from", "to", "step"});
                 const std::size_t setting = read.Box(sweep.at("box"), at + ".box");
                 // A setting may have one axis only, so each new one is compared with those
                 // already stored.
                 for (const TSweepAxis& earlier : scenario.Sweeps)
                     if (earlier.Setting == setting)
                         read.Fail(at + ".box",
                                   Message(TMessageKind::SweptTwice, {std::string(SettingOptionName(setting))}));
                 // These three are read without the file's separator, so numbers among them are
                 // written with a point. Only the finished values get the separator, for the check
                 // below.
                 TSweepAxis axis =
                     MakeSweepAxis(setting, read.Text(sweep.at("from"), at + ".from"), read.Text(sweep.at("to"), at + ".to"),
                                   read.Text(sweep.at("step"), at + ".step"), At(name, at));
                 // Each value of the axis is checked as a text of its setting before the axis is
                 // stored; one bad value refuses the file.
                 for (const std::string& value : axis.Values)
                     if (const auto bad = SettingTextError(setting, WithSeparator(value, separator), separator))
                         read.Fail(at, *bad);
                 scenario.Sweeps.push_back(std::move(axis));
             }
         }},
        {"seeds",
         [&](const TJson& v, const std::string& key) {
             std::vector<std::uint32_t> seeds;
             // A number is a count and stands for the seeds from 0 up: 3 gives 0, 1 and 2. An
             // array names the seeds themselves, at least one and none twice.
             if (v.is_number()) {
                 const auto count =
                     read.Whole(v, key, 1, MaxSeedCount, TMessageKind::NotASeedCount);
                 for (std::uint64_t s = 0; s < count; ++s)
                     seeds.push_back(static_cast<std::uint32_t>(s));
             } else {
                 const TJson& list = read.Array(v, key);
                 if (list.empty())
                     read.Fail(key, Message(TMessageKind::NoSeeds));
                 for (std::size_t i = 0; i < list.size(); ++i) {
                     const std::string at = key + "[" + std::to_string(i) + "]";
                     const auto seed =
                         static_cast<std::uint32_t>(read.Whole(list[i], at, 0, Max32, TMessageKind::NotASeed));
                     if (std::find(seeds.begin(), seeds.end(), seed) != seeds.end())
                         read.Fail(at, Message(TMessageKind::SeedTwice, {std::to_string(seed)}));
                     seeds.push_back(seed);
                 }
             }
             scenario.Seeds = std::move(seeds);
         }},
    };

    // Settings are tried first, then the table. As the keys come in alphabetical order and the
    // first error is thrown, a file with several errors reports the one whose key sorts first.
    for (auto it = top.begin(); it != top.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (std::size_t s = 0; s < SettingCount; ++s)
            if (key == SettingKey(s)) {
                const std::string text = read.Text(it.value(), key, separator);
                // Checked with the file's separator, as the text is written with it.
                if (const auto bad = SettingTextError(s, text, separator))
                    read.Fail(key, *bad);
                scenario.Texts[s] = text;
                known = true;
            }
        if (known)
            continue;
        const auto handler = keys.find(key);
        // An unknown key is an error, so a misspelt one cannot be passed over silently.
        if (handler == keys.end())
            read.Fail(key, Message(TMessageKind::NotAScenarioKey));
        handler->second(it.value(), key);
    }
    return scenario;
}

TRunDescription ReadScenarioFile(const std::string& path)
{
    // Takes the error number as an argument, so errno is read before building the message can
    // change it.
    const auto cannot = [&](int error) {
        return EDescriptionError("cannot read " + path + ": " + std::strerror(error));
    };
    // The pointer closes the file on each way out, the throws included. Binary mode keeps the
    // bytes as they are, so that offsets match the file.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw cannot(errno);
    // On some systems fopen opens a directory and only reading it fails, so it is tested by
    // itself. With the error code given, a failed query does not throw and counts as no directory.
    std::error_code folder;
    if (std::filesystem::is_directory(path, folder))
        throw EDescriptionError("cannot read " + path + ": file to open is a directory");
    // At most one byte more than a scenario may hold, whatever the file is
    // (a pipe, a device that never ends).
    std::string content(MaxScenarioBytes + 1, '\0');
    std::size_t size = 0;
    // A pipe may deliver less than was asked for, so reading goes on until nothing comes. That
    // means the end or an error, and ferror tells which.
    while (size < content.size()) {
        const std::size_t part = std::fread(content.data() + size, 1, content.size() - size, file.get());
        if (part == 0)
            break;
        size += part;
    }
    if (std::ferror(file.get()))
        throw cannot(errno);
    // Only the extra byte can bring the size above the limit, so a file of exactly
    // MaxScenarioBytes is accepted.
    if (size > MaxScenarioBytes)
        throw EDescriptionError(path + ": not a scenario: it holds more than "
                                + std::to_string(MaxScenarioBytes / 1024 / 1024)
                                + " MiB, the most a scenario file may hold");
    // Cuts off the unused NUL bytes of the buffer, which would otherwise be parsed as part of the
    // text.
    content.resize(size);
    return ParseScenario(content, path);
}

namespace {

// A number as the scenario files have always written it: a whole number
// below 2^53 in digits, any other as the shorter of its shortest decimal
// ("0.1", "9223372036854776000") and its shortest exponent form ("1e-07",
// "1.5e+17"), the decimal one when both are as long.
std::string JsonNumber(double value)
{
    char buffer[64];
    // Also catches -0, which would otherwise get a sign further down.
    if (value == 0.0)
        return "0";
    // The limit also keeps the cast to a 64-bit integer in range.
    if (std::floor(value) == value && std::fabs(value) < 9007199254740992.0)
        return std::string(buffer,
                           std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value)).ptr);
    // The fewest digits that read back to value, in exponent form: as
    // printf rounds correctly, the first precision that reads back is the
    // shortest form's.
    std::string exponent;
    // 17 significant digits tell any two doubles apart, so the loop finds its match by precision
    // 16. For 0.1 the first try, 1e-01, already reads back.
    for (int precision = 0; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, std::fabs(value));
        exponent = buffer;
        std::replace(exponent.begin(), exponent.end(), ',', '.');  // a locale's decimal comma
        if (ReadPlainDouble(exponent) == std::fabs(value))
            break;
    }
    // The sign is kept apart because the digits were made from the absolute value; that way a
    // point is always the second character.
    const std::string sign = value < 0.0 ? "-" : "";
    const std::size_t e = exponent.find('e');
    const int power = std::stoi(exponent.substr(e + 1));
    const std::string mantissa = exponent.substr(0, e);
    // Without its point, the mantissa 1.25 gives the digits 125.
    std::string digits = mantissa;
    if (digits.size() > 1)
        digits.erase(1, 1);
    const int count = static_cast<int>(digits.size());
    std::string decimal;
    // Places the point by the power. 1.5e+17 has the digits 15 and gets 16 zeros after them;
    // 1.2e-04 gets three zeros after "0."; 1.25e+01 is split after two digits into 12.5.
    if (power >= count - 1)
        decimal = digits + std::string(static_cast<std::size_t>(power - (count - 1)), '0');
    else if (power < 0)
        decimal = "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
    else
        decimal = digits.substr(0, static_cast<std::size_t>(power) + 1) + "." + digits.substr(static_cast<std::size_t>(power) + 1);
    // The exponent has at least two digits, so 7 is written as 07.
    std::string magnitude = std::to_string(std::abs(power));
    if (magnitude.size() < 2)
        magnitude.insert(0, "0");
    const std::string scientific = mantissa + "e" + (power < 0 ? "-" : "+") + magnitude;
    // 0.00012 and 1.2e-04 both take seven characters, so the decimal form is written; 1.5e+17 is
    // shorter than its 18 digits and wins.
    return sign + (scientific.size() < decimal.size() ? scientific : decimal);
}

// A JSON string: quotes, backslashes and control characters escaped, the
// rest (UTF-8) as it is.
std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\b': quoted += "\\b"; break;
        case '\f': quoted += "\\f"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            // The cast keeps the bytes of UTF-8 letters, negative where char is signed, out of
            // this branch.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                quoted += escaped;
            } else
                quoted += c;
        }
    }
    return quoted + "\"";
}

// value indented by four spaces a level, an object's keys in order.
void WriteJson(std::string& out, const TJson& value, int level)
{
    const std::string indent(4 * static_cast<std::size_t>(level), ' ');
    // The layout that objects and arrays share; each writes one item, and calls WriteJson again
    // for the value in it.
    const auto container = [&](char open, char close, const auto& each) {
        out += open;
        out += '\n';
        // Counts down so that the last item gets no comma: with three items it is 2, 1 and then 0.
        std::size_t left = value.size();
        for (auto it = value.begin(); it != value.end(); ++it) {
            out += indent + "    ";
            each(it);
            out += --left ? ",\n" : "\n";
        }
        out += indent;
        out += close;
    };
    // What is no object, array or string is written as a number. That holds because ScenarioJson
    // puts no booleans or nulls into the document.
    if (value.is_object())
        container('{', '}', [&](const auto& it) {
            out += JsonString(it.key()) + ": ";
            WriteJson(out, it.value(), level + 1);
        });
    else if (value.is_array())
        container('[', ']', [&](const auto& it) { WriteJson(out, *it, level + 1); });
    else if (value.is_string())
        out += JsonString(value.get<std::string>());
    else
        out += JsonNumber(value.get<double>());
}

}  // namespace

std::string ScenarioJson(const TRunDescription& scenario)
{
    // The order of the assignments below does not show in the file, because the JSON object sorts
    // its keys.
    TJson top = TJson::object();
    if (!scenario.Description.empty())
        top["description"] = scenario.Description;
    if (scenario.DecimalSeparator)
        top["decimal_separator"] = *scenario.DecimalSeparator;
    for (std::size_t s = 0; s < SettingCount; ++s)
        if (scenario.Texts[s])
            top[std::string(SettingKey(s))] = *scenario.Texts[s];
    // Takes an optional and writes nothing when it is empty. The value is stored as a double, as
    // JsonNumber takes one.
    const auto number = [&top](const char* key, const auto& value) {
        if (value)
            top[key] = static_cast<double>(*value);
    };
    number("seed", scenario.Seed);
    number("width", scenario.Width);
    number("height", scenario.Height);
    number("tick_ms", scenario.TickMs);
    number("clock_start", scenario.ClockStart);
    number("ticks", scenario.Ticks);
    if (!scenario.Sets.empty()) {
        TJson& sets = top["set"] = TJson::array();
        // A list of pairs that each begin with a string becomes a JSON object. The text is written
        // as a string even if it looks like a number, so "1.50" keeps its zero when read again.
        for (const TTypedText& set : scenario.Sets)
            sets.push_back({{"tick", static_cast<double>(set.Tick)},
                            {"box", std::string(SettingName(set.Box).Option)},
                            {"text", set.Text}});
    }
    if (!scenario.Interventions.empty()) {
        TJson& items = top["intervene"] = TJson::array();
        for (const TIntervention& item : scenario.Interventions)
            items.push_back({{"tick", static_cast<double>(item.Tick)},
                             {"car", static_cast<double>(item.Car)},
                             {"kmh", item.Kmh},
                             {"ticks", static_cast<double>(item.Ticks)}});
    }
    if (!scenario.Detectors.empty())
        top["detectors"] = scenario.Detectors;
    if (!scenario.Sweeps.empty()) {
        TJson& sweeps = top["sweep"] = TJson::array();
        // Only from, to and step are written; ParseScenario makes the values from them again
        // through MakeSweepAxis.
        for (const TSweepAxis& axis : scenario.Sweeps)
            sweeps.push_back({{"box", std::string(SettingOptionName(axis.Setting))},
                              {"from", axis.From},
                              {"to", axis.To},
                              {"step", axis.Step}});
    }
    if (scenario.Seeds) {
        // Seeds that equal their own index are written as a count: 0, 1, 2 becomes 3, which reads
        // back as the same list. Others, such as 0, 2 or 1, 0, are written as an array.
        bool range = true;
        for (std::size_t i = 0; i < scenario.Seeds->size(); ++i)
            range = range && (*scenario.Seeds)[i] == i;
        if (range)
            top["seeds"] = static_cast<double>(scenario.Seeds->size());
        else {
            TJson& seeds = top["seeds"] = TJson::array();
            for (std::uint32_t seed : *scenario.Seeds)
                seeds.push_back(static_cast<double>(seed));
        }
    }
    std::string json;
    WriteJson(json, top, 0);
    return json + "\n";
}

}  // namespace junction
