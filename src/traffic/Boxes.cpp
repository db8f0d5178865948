/*
 * Gives each box its default text and fills a new TBoxTexts with them.
 */
#include "traffic/Boxes.h"

namespace junction {

std::string_view DefaultText(TBox box)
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

TBoxTexts::TBoxTexts()
{
    // The cast needs TBox's values to run from 0 to BoxCount - 1 without gaps.
    for (std::size_t i = 0; i < BoxCount; ++i)
        Texts[i] = std::string(DefaultText(static_cast<TBox>(i)));
}

}  // namespace junction
