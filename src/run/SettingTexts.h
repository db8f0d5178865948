#pragma once

#include "run/Message.h"
#include "traffic/Settings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace junction {

// The number of settings boxes; SettingBoxes (traffic/Settings.h) gives
// them in the order the model reads them, which is also the order of their
// columns in the runs and aggregate files.
inline constexpr std::size_t SettingCount = std::size(SettingBoxes);

// The texts of the five settings boxes, in SettingBoxes order.
using TSettingTexts = std::array<std::string, SettingCount>;

// The form's default texts.
TSettingTexts DefaultSettingTexts();

// A box's name as the command line spells it ("min-speed", "max-speed",
// "turn", "min-interval", "min-group"), and as a column or JSON key spells it
// ("min_speed", ...).
std::string_view SettingOptionName(std::size_t setting);
std::string_view SettingKey(std::size_t setting);
// Its keyword in the Python module ("min_speed", ...).
std::string_view SettingKeyword(std::size_t setting);

// The index (0..4) of the setting that the command-line name names; none for
// any other text.
std::optional<std::size_t> SettingByOptionName(std::string_view name);
// The index of the setting that the Python keyword names; none for any other
// text.
std::optional<std::size_t> SettingByKeyword(std::string_view keyword);

// "min-speed, max-speed, turn, min-interval or min-group", for messages.
std::string SettingOptionNames();
// The same as a message of the five option names (TMessageKind::BoxList).
TMessage SettingOptionNamesMessage();

// Converts text as the model's settings read converts the setting's box, with
// the given decimal separator; returns the error box's text when it does not
// convert ("'x' is not a valid floating point value."), nothing when it does.
std::optional<std::string> SettingTextError(std::size_t setting, std::string_view text,
                                            std::string_view decimalSeparator = ".");

// The value that text (which must convert, see SettingTextError) gives the
// setting, as a plain number: km/h for the speeds, per cent for turn, the
// integer for min interval and min group, in the shortest form that reads
// back to the same double with '.' as the point ("12.5" for "12,5" typed
// with ',').
std::string SettingNumber(std::size_t setting, std::string_view text, std::string_view decimalSeparator = ".");

}  // namespace junction
