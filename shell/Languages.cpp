/*
 * Maps the language table onto the menu, the start-up locale and catalogue paths. The table is
 * InterfaceLanguages: menu index i is row i, and a row's number is the golbalLangue value.
 * catalogueFolder holds the folder set by setCatalogueFolder, and cataloguePath uses it when it is
 * not empty.
 */
#include "shell/Languages.h"

#include "services/Util.h"

#include <QtGlobal>

namespace {

// The row that forLocale matches by country rather than by language.
const int kDutch = 10;

QString& catalogueFolder()
{
    // Empty until setCatalogueFolder is called, which sends cataloguePath to the executable path.
    static QString folder;
    return folder;
}

LanguageChoice choiceOf(const InterfaceLanguages::Language& language)
{
    // The code "de" gives the file "/translations/qt_de.qm".
    return LanguageChoice{QString("/translations/qt_%1.qm").arg(language.code), language.number, language.code};
}

} // namespace

int Languages::count()
{
    return InterfaceLanguages::count();
}

LanguageChoice Languages::menuEntry(int index)
{
    return choiceOf(InterfaceLanguages::at(index));
}

QString Languages::ownName(int index)
{
    return QString::fromUtf8(InterfaceLanguages::at(index).ownName);
}

int Languages::indexOf(int number)
{
    for (int i = 0; i < count(); ++i) {
        if (InterfaceLanguages::at(i).number == number)
            return i;
    }
    return 0; // no language recognised at start-up: the English catalogue
}

LanguageChoice Languages::forLocale(const QLocale& locale)
{
    for (int i = 0; i < count(); ++i) {
        // Any other row matches when the locale's QLocale::Language value equals the row's number.
        // A locale whose country is not the Netherlands never matches the Dutch row.
        const bool matches = i == kDutch ? locale.country() == QLocale::Netherlands
                                         : locale.language() == InterfaceLanguages::at(i).number;
        if (matches)
            return choiceOf(InterfaceLanguages::at(i));
    }
    // Same shape as choiceOf for "en", with number 0.
    return LanguageChoice{"/translations/qt_en.qm", 0, "en"};
}

QString Languages::askpassScript(int number)
{
    return InterfaceLanguages::askpassScript(number);
}

QString Languages::cataloguePath(const LanguageChoice& choice)
{
    const QString folder = catalogueFolder().isEmpty() ? Util::GetCurrentExePath() : catalogueFolder();
    return folder + choice.file;
}

void Languages::setCatalogueFolder(const QString& folder)
{
    catalogueFolder() = folder;
}
