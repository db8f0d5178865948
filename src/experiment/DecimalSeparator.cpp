#include "experiment/DecimalSeparator.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace junction::experiment {

bool IsDecimalSeparator(std::string_view separator)
{
    const QByteArray bytes(separator.data(), static_cast<qsizetype>(separator.size()));
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not UTF-8 decode to replacement characters and do not come back the same.
    if (text.toUtf8() != bytes)
        return false;
    const QList<uint> characters = text.toUcs4();
    return characters.size() == 1
           && QChar::category(static_cast<char32_t>(characters.front())) == QChar::Punctuation_Other;
}

std::string WithSeparator(std::string_view plain, std::string_view separator)
{
    std::string text(plain);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

}  // namespace junction::experiment
