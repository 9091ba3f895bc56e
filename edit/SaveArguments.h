#pragma once

#include "edit/VolumeIdentity.h"
#include "services/MkisofsArgs.h"

#include <QList>
#include <QString>
#include <QStringList>

// The mkisofs command line of an Edit save: UDF with Rock Ridge over the
// working folder, with the loaded image's labels, its Joliet tree when it
// had one, and every boot entry it still has.
class SaveArguments
{
public:
    QList<MkisofsArgs::BootImage> bootImages; // paths relative to the working folder
    QString catalogFile;        // relative to the working folder; empty: mkisofs's own name
    bool hideCatalog = false;   // the user deleted the catalog's file: it is kept out of the trees
    bool allowLimitedSize = false;
    VolumeIdentity volume;

    QStringList build(const QString& output, const QString& sourceFolder) const;
};
