#include "services/TechnicalListing.h"

#include <QList>

namespace {

const QByteArray kEntriesStart = "----------";

// Adds the block's entry, if it names one.
void addEntry(QVector<TechnicalListing::Entry>& entries, TechnicalListing::Entry& entry, bool& named)
{
    if (named)
        entries << entry;
    entry = TechnicalListing::Entry();
    named = false;
}

} // namespace

QVector<TechnicalListing::Entry> TechnicalListing::parse(const QByteArray& output, bool* complete)
{
    QVector<Entry> entries;
    const QList<QByteArray> lines = output.split('\n');
    int line = 0;
    while (line < lines.size() && lines.at(line).trimmed() != kEntriesStart)
        ++line;
    if (complete)
        *complete = line < lines.size();
    Entry entry;
    bool named = false;
    for (++line; line < lines.size(); ++line) {
        QByteArray text = lines.at(line);
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.isEmpty()) {
            addEntry(entries, entry, named);
            continue;
        }
        const int separator = text.indexOf(" = ");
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
            entry.link = !value.isEmpty();
        }
    }
    addEntry(entries, entry, named);
    return entries;
}
