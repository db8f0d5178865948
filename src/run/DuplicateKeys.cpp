#include "run/DuplicateKeys.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <vector>

namespace junction {

namespace {

// An object or array open at the scan's point.
struct TContainer {
    bool Object = false;
    std::string Path;                 // the key path that leads to it; empty at the top
    std::map<std::string, int> Keys;  // an object's keys so far, with their lines
    bool ExpectKey = true;            // an object's next string is a key
    std::string LastKey;
    int Index = 0;  // an array's element under way
};

// The key as JSON text reads it, from its text with the quotes.
std::string KeyText(std::string_view quoted)
{
    if (quoted.find('\\') == std::string_view::npos)
        return std::string(quoted.substr(1, quoted.size() - 2));
    // A control character typed into the key is taken as it is, as the
    // scenario reader takes it: escaped for the JSON library.
    std::string escaped;
    for (const char c : quoted) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            escaped += code;
        } else
            escaped += c;
    }
    return nlohmann::json::parse(escaped).get<std::string>();
}

std::string ChildPath(const std::vector<TContainer>& open)
{
    if (open.empty())
        return {};
    const TContainer& parent = open.back();
    if (parent.Object)
        return parent.Path.empty() ? parent.LastKey : parent.Path + "." + parent.LastKey;
    return parent.Path + "[" + std::to_string(parent.Index) + "]";
}

}  // namespace

std::optional<TDuplicateKey> FindDuplicateKey(std::string_view json)
{
    std::vector<TContainer> open;
    int line = 1;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        switch (c) {
        case '\n': ++line; break;
        case '{':
        case '[': {
            TContainer container;
            container.Object = c == '{';
            container.Path = ChildPath(open);
            open.push_back(std::move(container));
            break;
        }
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ',':
            if (!open.empty()) {
                open.back().ExpectKey = true;
                ++open.back().Index;
            }
            break;
        case '"': {
            // A string holds no line break in valid JSON; a backslash escapes
            // the character after it.
            const std::size_t start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (open.empty() || !open.back().Object || !open.back().ExpectKey)
                break;
            TContainer& object = open.back();
            std::string key = KeyText(json.substr(start, i + 1 - start));
            object.ExpectKey = false;
            if (const auto first = object.Keys.find(key); first != object.Keys.end()) {
                object.LastKey = key;
                return TDuplicateKey{ChildPath(open), line, first->second};
            }
            object.Keys.emplace(key, line);
            object.LastKey = std::move(key);
            break;
        }
        default: break;
        }
    }
    return std::nullopt;
}

}  // namespace junction
