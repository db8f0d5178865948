/*
 * Finds settings names in a fixed table by box or by exact option text; an unknown box raises,
 * while an unknown option gives no value.
 */
#include "run/SettingNames.h"

#include <stdexcept>

namespace junction {

const TSettingName& SettingName(TBox box)
{
    for (const TSettingName& name : SettingNames)
        if (name.Box == box)
            return name;
    throw std::invalid_argument("not a settings box");
}

std::optional<TBox> BoxByOptionName(std::string_view option)
{
    for (const TSettingName& name : SettingNames)
        if (name.Option == option)
            return name.Box;
    return std::nullopt;
}

}  // namespace junction
