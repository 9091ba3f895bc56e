#pragma once

#include <QByteArray>
#include <QString>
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

    // The entries of the listing in UTF-8 ("-scsUTF-8"). complete, when
    // given, says whether the entry part was found at all.
    static QVector<Entry> parse(const QByteArray& output, bool* complete = nullptr);
};
