/*
 * Works out which language the window speaks and loads its translations. The languages are those
 * whose window catalogue lies in the resource folder, so adding a catalogue there is enough to
 * offer it. InstallTranslations settles on one code, through WindowLanguage when none is given,
 * and hands the application one translator per catalogue found.
 */
#include "app/form/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace junction {

namespace {

// Where the build puts the compiled catalogues (qt_add_translations).
const QString Folder = QStringLiteral(":/i18n");

}  // namespace

QStringList WindowLanguages()
{
    QStringList languages;
    // The listing's wildcard also lets through names such as window_pt_BR.qm; this pattern drops
    // them, while window_de.qm yields "de".
    static const QRegularExpression name(QStringLiteral("^window_([a-z]{2,3})\\.qm$"));
    for (const QString& file : QDir(Folder).entryList({QStringLiteral("window_*.qm")}, QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        if (match.hasMatch())
            languages << match.captured(1);
    }
    languages.sort();
    return languages;
}

QString WindowLanguage(const QString& language)
{
    const QLocale locale(language);
    // QLocale takes any text and falls back to "C" for what it cannot read.
    if (locale.language() == QLocale::C)
        return language.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ? QStringLiteral("en") : QString();
    // "de_DE" and "de" both give "de". A language without a two-letter code gives an empty string,
    // which matches no catalogue, so the result is empty.
    const QString code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    if (code == QLatin1String("en"))
        return code;
    return WindowLanguages().contains(code) ? code : QString();
}

QString InstallTranslations(QCoreApplication& application, const QString& language)
{
    QString chosen = language.isEmpty() ? WindowLanguage(QLocale::system().name()) : language;
    if (chosen.isEmpty())
        chosen = QStringLiteral("en");
    if (chosen == QLatin1String("en"))
        return chosen;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QList<std::pair<QString, QString>> catalogues{{QStringLiteral("window_"), Folder},
                                                        {QStringLiteral("shared_"), Folder},
                                                        {QStringLiteral("qtbase_"), qtFolder}};
    for (const auto& [prefix, folder] : catalogues) {
        // installTranslator takes no ownership: application, as parent, keeps each translator
        // alive. A catalogue that does not load is skipped and the others still go in.
        auto* translator = new QTranslator(&application);
        if (translator->load(prefix + chosen, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    return chosen;
}

}  // namespace junction
