#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace junction::web {

// A small JSON writer for the page's answers: an object or array at a time,
// numbers with 17 significant digits, so that JavaScript reads back the very
// double; NaN and the infinities as null.
class TJsonText {
public:
    TJsonText& Open(char bracket)
    {
        Comma();
        Text.push_back(bracket);
        First = true;
        return *this;
    }
    TJsonText& Close(char bracket)
    {
        Text.push_back(bracket);
        First = false;
        return *this;
    }
    TJsonText& Key(std::string_view key)
    {
        String(key);
        Text.push_back(':');
        First = true;
        return *this;
    }
    TJsonText& Number(double value)
    {
        Comma();
        if (value != value || value - value != 0.0) {
            Text.append("null");
            return *this;
        }
        char buffer[32];
        const int length = std::snprintf(buffer, sizeof buffer, "%.17g", value);
        // A locale's decimal comma would not be JSON.
        for (int i = 0; i < length; ++i)
            Text.push_back(buffer[i] == ',' ? '.' : buffer[i]);
        return *this;
    }
    TJsonText& Number(std::optional<double> value)
    {
        if (value)
            return Number(*value);
        Comma();
        Text.append("null");
        return *this;
    }
    TJsonText& Bool(bool value)
    {
        Comma();
        Text.append(value ? "true" : "false");
        return *this;
    }
    TJsonText& String(std::string_view value)
    {
        Comma();
        Text.push_back('"');
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                Text.push_back('\\');
                Text.push_back(c);
            } else if (byte < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                Text.append(escape);
            } else {
                Text.push_back(c);
            }
        }
        Text.push_back('"');
        return *this;
    }
    const std::string& Result() const { return Text; }

private:
    void Comma()
    {
        if (!First)
            Text.push_back(',');
        First = false;
    }
    std::string Text;
    bool First = true;
};

}  // namespace junction::web
