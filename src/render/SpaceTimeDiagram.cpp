/*
 * Fills the title's five placeholders in a single arg call, so a box text such as "%2" is inserted
 * as it stands.
 */
#include "render/SpaceTimeDiagram.h"

namespace junction {

QString SpaceTimeTitle(const TBoxes& boxes)
{
    auto text = [&](TBox box) { return QString::fromStdString(boxes.Text(box)); };
    return QStringLiteral("Min Speed %1 km/h, Max Speed %2 km/h, turn %3 %, min interval %4 px, min group %5")
        .arg(text(TBox::Edit3), text(TBox::Edit4), text(TBox::Edit5), text(TBox::Edit7), text(TBox::Edit8));
}

}  // namespace junction
