#pragma once

#include <QString>

// Qt's own texts (file dialogs, standard buttons, the menus of text fields)
// in the interface language: Qt's catalogue of that language from the
// system's Qt translations, in one translator of its own that every change
// of language loads anew.
class QtCatalogue
{
public:
    // Loads and installs Qt's catalogue for a language code ("de", "pt",
    // "zh", ...); for English, or a language Qt has no catalogue of, Qt's
    // own English texts stay. Returns whether a catalogue was loaded.
    static bool use(const QString& languageCode);
    // Where the catalogues are looked for; tests may point elsewhere.
    static void setFolder(const QString& folder);
};
