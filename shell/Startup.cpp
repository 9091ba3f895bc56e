/*
 * Start-up helpers that main() calls: they refuse to run from a mounted disk image, pick the
 * interface language from the system locale, set the application font, and on Linux change PATH
 * and SUDO_ASKPASS in the process environment, which every program started later inherits.
 * chooseLanguage has to run before chooseAskpass, because main passes it golbalLangue, which
 * chooseLanguage sets.
 */
#include "shell/Startup.h"

#include "shell/Languages.h"
#include "shell/QtCatalogue.h"
#include "services/Util.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QTranslator>

bool Startup::isOnDiskImage(const QString& applicationFolder)
{
    // The match is by prefix and case-sensitive: "/Volumes/Disk/App" counts, but
    // "/volumes/Disk/App" does not.
    return applicationFolder.startsWith("/Volumes", Qt::CaseSensitive);
}

void Startup::chooseLanguage(QTranslator& translator)
{
    const LanguageChoice choice = Languages::forLocale(QLocale());
    if (choice.number == QLocale::English || choice.number == QLocale::Chinese ||
        choice.number == QLocale::Japanese)
        qDebug() << QLocale::languageToString(QLocale::Language(choice.number));
    translator.load(Languages::cataloguePath(choice));
    QtCatalogue::use(choice.code);
    // A choice numbered 0 leaves golbalLangue as it was.
    if (choice.number != 0)
        golbalLangue = choice.number;
}

void Startup::putDiskToolsOnPath(const QString& applicationFolder)
{
#ifdef Q_OS_LINUX
    const QString folder = applicationFolder + "/disktools";
    QStringList path = qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts);
    // Removing the folder before prepending it keeps it in PATH exactly once, even on a second
    // call. For example, "a:/app/disktools:b" becomes "/app/disktools:a:b".
    path.removeAll(folder);
    path.prepend(folder);
    qputenv("PATH", QFile::encodeName(path.join(':')));
#else
    Q_UNUSED(applicationFolder)
#endif
}

void Startup::chooseAskpass(const QString& applicationFolder, int languageNumber)
{
#ifdef Q_OS_LINUX
    const QString folder = applicationFolder + "/translations/";
    QString prompt = folder + Languages::askpassScript(languageNumber);
    // When the language has no script of its own, the generic askpass.js is used.
    if (!QFile::exists(prompt))
        prompt = folder + "askpass.js";
    qputenv("SUDO_ASKPASS", QFile::encodeName(prompt));
#else
    Q_UNUSED(applicationFolder)
    Q_UNUSED(languageNumber)
#endif
}

void Startup::setApplicationFont()
{
    QFont font;
    font.setFamily("Microsoft YaHei");
    QApplication::setFont(font);
}
