/*
 * Parses 7-Zip's technical listing in two parts. The header before the hyphen line gives the
 * image's physical size and its error lines, and each block after that line becomes an Entry. A
 * block ends at a blank line, at the next Path line or at the end of the output, and a block
 * without a Path is dropped. Without the hyphen line, complete stays false, the whole output is
 * read as header and no entries come out.
 */
#include "services/TechnicalListing.h"

#include <QList>

namespace {

const QByteArray kEntriesStart = "----------";

// Adds the block's entry, if it names one.
void addEntry(QVector<TechnicalListing::Entry>& entries, TechnicalListing::Entry& entry, bool& named)
{
    // Only a block that had a Path line is kept; the entry is reset either way, so the next block
    // starts clean.
    if (named)
        entries << entry;
    entry = TechnicalListing::Entry();
    named = false;
}

} // namespace

namespace {

// The image's own block before the entries: its "Physical Size" and the
// lines of an "ERRORS:" part (up to the next "Key = value" line).
void readHeader(const QList<QByteArray>& lines, int end, TechnicalListing::Listing& listing)
{
    bool inErrors = false;
    for (int line = 0; line < end; ++line) {
        const QByteArray text = lines.at(line).trimmed();
        if (text == "ERRORS:") {
            inErrors = true;
        } else if (text.contains(" = ") || text.isEmpty()) {
            inErrors = false;
            if (text.startsWith("Physical Size = "))
                listing.physicalSize = text.mid(16).toLongLong();
        } else if (inErrors) {
            listing.errors << QString::fromUtf8(text);
        }
    }
}

} // namespace

TechnicalListing::Listing TechnicalListing::parse(const QByteArray& output)
{
    Listing listing;
    QVector<Entry>& entries = listing.entries;
    const QList<QByteArray> lines = output.split('\n');
    int line = 0;
    while (line < lines.size() && lines.at(line).trimmed() != kEntriesStart)
        ++line;
    listing.complete = line < lines.size();
    readHeader(lines, line, listing);
    Entry entry;
    bool named = false;
    for (++line; line < lines.size(); ++line) {
        QByteArray text = lines.at(line);
        // Dropping a trailing carriage return lets CRLF output still give empty separator lines.
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.isEmpty()) {
            addEntry(entries, entry, named);
            continue;
        }
        const int separator = text.indexOf(" = ");
        // The key is not trimmed, so it must start the line exactly; a line without " = " becomes
        // a key with an empty value.
        const QByteArray key = separator < 0 ? text.trimmed() : text.left(separator);
        const QByteArray value = separator < 0 ? QByteArray() : text.mid(separator + 3);
        if (key == "Path") {
            addEntry(entries, entry, named);
            entry.path = QString::fromUtf8(value);
            named = true;
        } else if (key == "Size") {
            entry.size = value.toLongLong();
        } else if (key == "Folder") {
            entry.folder = value == "+";
        } else if (key == "Symbolic Link") {
            // Any non-empty link target marks the entry as a link.
            entry.link = !value.isEmpty();
        }
    }
    // Closes the last block, which has no blank line after it when the output ends there.
    addEntry(entries, entry, named);
    return listing;
}
