/*
 * Keeps one translator for Qt's own texts, created on first use with the application as its
 * parent. use() removes it, then installs it again only when a catalogue for the language code
 * loads. The catalogue comes from Qt's translations folder, or from the folder given to setFolder.
 */
#include "shell/QtCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

QTranslator& translator()
{
    static QTranslator* instance = new QTranslator(QCoreApplication::instance());
    return *instance;
}

} // namespace

void QtCatalogue::setFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

bool QtCatalogue::use(const QString& languageCode)
{
    QTranslator& qt = translator();
    // Removing first means that a failed load leaves no stale Qt catalogue in force.
    QCoreApplication::removeTranslator(&qt);
    const QString folder =
        overriddenFolder().isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : overriddenFolder();
    // The locale's region finds "qtbase_pt_BR" and "qtbase_zh_CN"; Qt's
    // older whole catalogue "qt_sv" covers a language without qtbase.
    const QLocale locale(languageCode);
    // "en" never loads a catalogue, so English uses Qt's built-in texts and use() returns false.
    const bool loaded = languageCode != "en" &&
                        (qt.load(locale, "qtbase", "_", folder) || qt.load(locale, "qt", "_", folder));
    if (loaded)
        QCoreApplication::installTranslator(&qt);
    return loaded;
}
