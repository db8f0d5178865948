/*
 * Starts each box at the form's default text.
 */
#include "traffic/Boxes.h"

namespace junction {

TBoxTexts::TBoxTexts()
{
    // The cast relies on TBox running from 0 without gaps.
    for (std::size_t i = 0; i < BoxCount; ++i)
        Texts[i] = std::string(DefaultText(static_cast<TBox>(i)));
}

}  // namespace junction
