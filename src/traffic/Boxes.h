#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace junction {

// The edit boxes that the model reads or writes, named after the window's
// components. Edit6 ("car on screen") is never read or written.
enum class TBox : std::size_t {
    Edit1,  // "car number": written on every entry
    Edit2,  // "red car speed": written on every settings read
    Edit3,  // "Min Speed": read
    Edit4,  // "Max Speed": read
    Edit5,  // "turn > (0-100%)": read
    Edit7,  // "min interval": read
    Edit8,  // "min group": read
    Edit9,  // "car per hour": written on every entry into slot 1
};
inline constexpr std::size_t BoxCount = 8;

// The model's view of the window's boxes. Texts are UTF-8.
class TBoxes {
public:
    virtual ~TBoxes() = default;
    virtual std::string Text(TBox box) const = 0;
    virtual void SetText(TBox box, std::string_view text) = 0;
    // The decimal separator of the user's regional settings, UTF-8.
    virtual std::string DecimalSeparator() const = 0;
};

// Boxes held as plain strings, with the form's default texts; used by the
// headless runner and by tests.
class TBoxTexts final : public TBoxes {
public:
    TBoxTexts();
    std::string Text(TBox box) const override { return Texts[Index(box)]; }
    void SetText(TBox box, std::string_view text) override { Texts[Index(box)].assign(text); }
    std::string DecimalSeparator() const override { return Separator; }

    const std::string& operator[](TBox box) const { return Texts[Index(box)]; }
    std::string Separator = ".";

private:
    static constexpr std::size_t Index(TBox box) { return static_cast<std::size_t>(box); }
    std::array<std::string, BoxCount> Texts;
};

// The form's default text of a box.
constexpr std::string_view DefaultText(TBox box)
{
    switch (box) {
    case TBox::Edit1: return "0";
    case TBox::Edit2: return "0";
    case TBox::Edit3: return "10";
    case TBox::Edit4: return "100";
    case TBox::Edit5: return "15";
    case TBox::Edit7: return "14";
    case TBox::Edit8: return "3";
    case TBox::Edit9: return "0";
    }
    return {};
}

}  // namespace junction
