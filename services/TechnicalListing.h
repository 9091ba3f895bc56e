#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// 7-Zip's technical listing ("l -slt"): after a line of ten hyphens, one
// block of "Key = value" lines per entry, blocks parted by a blank line.
// Entries come in the image's own order, the order in which extraction
// writes them (also to standard output with "-so").
class TechnicalListing
{
public:
    struct Entry
    {
        QString path; // "/"-separated, as the tool names it
        qint64 size = 0;
        bool folder = false;
        bool link = false; // a symbolic link: no content of its own
    };

    struct Listing
    {
        QVector<Entry> entries;
        bool complete = false;   // the entry part was found at all
        qint64 physicalSize = -1; // the bytes the image says it spans
        QStringList errors;      // what the tool found wrong with the image ("ERRORS:")
    };
    // The listing in UTF-8 ("-scsUTF-8").
    static Listing parse(const QByteArray& output);
};
