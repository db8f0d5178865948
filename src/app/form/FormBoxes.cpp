/*
 * Passes the model's texts to and from the line edits.
 */
#include "app/form/FormBoxes.h"

#include <QLocale>

namespace junction {

TFormBoxes::TFormBoxes(const std::array<QLineEdit*, BoxCount>& edits) : Edits(edits) {}

std::string TFormBoxes::Text(TBox box) const { return Edit(box)->text().toUtf8().toStdString(); }

void TFormBoxes::SetText(TBox box, std::string_view text)
{
    // The size is passed along because a string_view need not end in a null character.
    Edit(box)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string TFormBoxes::DecimalSeparator() const { return QLocale().decimalPoint().toUtf8().toStdString(); }

}  // namespace junction
