#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace junction {

// The languages the window speaks besides English ("de", "fr", "es"), as
// the program's translations built into it hold them, sorted.
QStringList WindowLanguages();

// The language code that language names ("de", "de_DE", "fr-FR", "en"),
// where the window speaks it: "en" for English, else one of
// WindowLanguages(); empty where it does not.
QString WindowLanguage(const QString& language);

// Installs the translations of language (a WindowLanguage(); empty: the
// system's locale's, or English where the window does not speak it) into
// application: the window's own texts, the texts it shares with the page
// and Qt's own (its dialogs' buttons), where Qt's are installed. Returns the
// language chosen. The form has no translatable texts and keeps
// its own.
QString InstallTranslations(QCoreApplication& application, const QString& language);

}  // namespace junction
