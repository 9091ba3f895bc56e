/*
 * Lists the image through ContentComparison and keys its entries by path. It then walks the folder
 * and classifies everything it finds against that table. Listed entries the walk never met are
 * reported as Extra. ended is set only when no stop was asked.
 */
#include "services/ListingComparison.h"

#include "services/ArchiveTool.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

using Kind = ContentReport::Difference::Kind;

struct Listed
{
    bool folder = false;
    qint64 size = 0;
};

// What the listing names, without 7-Zip's boot folder.
QHash<QString, Listed> listedEntries(const TechnicalListing::Listing& listing)
{
    QHash<QString, Listed> listed;
    for (const TechnicalListing::Entry& entry : listing.entries) {
        if (!ArchiveTool::isBootPseudoEntry(entry.path))
            listed.insert(entry.path, Listed{entry.folder, entry.size});
    }
    return listed;
}

} // namespace

ContentReport ListingComparison::run(const QString& image, const QString& folder,
                                     const ContentComparison::Progress& progress)
{
    ContentReport report;
    report.source = ContentReport::Source::Disc;
    TechnicalListing::Listing listing;
    if (!ContentComparison::listImage(image, progress, &listing, &report.error)) {
        const qint64 size = QFileInfo(image).size();
        // A failed listing whose physical size exceeds the file's size means the file is
        // truncated. For example, a listing of 700 MB against a 500 MB file is reported as one
        // CutShort finding instead of an error.
        if (!progress.stopped() && listing.physicalSize > size) {
            report.error.clear();
            report.ended = true;
            report.add(Kind::CutShort, QFileInfo(image).fileName(), size, QString::number(listing.physicalSize));
        }
        report.stopped = progress.stopped();
        return report;
    }
    const QHash<QString, Listed> listed = listedEntries(listing);
    QSet<QString> present;
    const QString root = QDir(folder).absolutePath();
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext() && !progress.stopped()) {
        // walk.next() returns root, a slash and the relative path. Cutting root and the slash
        // leaves the relative path that is looked up in the listing.
        const QString path = walk.next().mid(root.size() + 1);
        const QFileInfo info = walk.fileInfo();
        present.insert(path);
        const auto found = listed.constFind(path);
        // On the volume but not in the image is Missing. A folder against a file, or the reverse,
        // is NotAFile. Files of unequal size are Differs. Only matching files are counted, not
        // folders.
        if (found == listed.constEnd())
            report.add(Kind::Missing, path);
        else if (found->folder != info.isDir())
            report.add(Kind::NotAFile, path);
        else if (!found->folder && found->size != info.size())
            report.add(Kind::Differs, path, -1, ContentComparison::sizeText(found->size, info.size()));
        else if (!found->folder)
            ++report.files;
    }
    QStringList extra;
    for (auto entry = listed.constBegin(); entry != listed.constEnd(); ++entry) {
        if (!present.contains(entry.key()))
            extra << entry.key();
    }
    // QHash order is arbitrary, so sorting keeps the Extra rows in a stable order.
    extra.sort();
    for (const QString& path : extra)
        report.add(Kind::Extra, path);
    report.stopped = progress.stopped();
    report.ended = !report.stopped;
    return report;
}
