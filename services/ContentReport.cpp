/*
 * Turns a ContentReport into text: paths() filters differences by kind in the order found, and
 * describe() builds one sentence per kind, naming at most namesPerKind paths through
 * joinedNames().
 */
#include "services/ContentReport.h"

#include <QStringList>

namespace {

QString joinedNames(const QStringList& names, int shown)
{
    // Each shown name gets a leading slash; five names with shown 3 give /a, /b, /c and 2 more, %n
    // choosing the plural form.
    QStringList listed = names.mid(0, shown);
    for (QString& name : listed)
        name = "/" + name;
    QString text = listed.join(", ");
    if (names.size() > shown)
        text += QCoreApplication::translate("ContentReport", " and %n more", nullptr, names.size() - shown);
    return text;
}

} // namespace

QStringList ContentReport::paths(Difference::Kind kind) const
{
    QStringList found;
    for (const Difference& difference : differences) {
        if (difference.kind == kind)
            found << difference.path;
    }
    return found;
}

QString ContentReport::describe(int namesPerKind) const
{
    // A stop, then an error, then an unended run each replace the whole list of differences.
    if (stopped)
        return tr("The check was stopped before it ended.");
    if (!error.isEmpty())
        return tr("The check could not be carried out: %1").arg(error);
    if (!ended)
        return tr("The check did not end.");
    QStringList sentences;
    for (const Difference& difference : differences) {
        // Each cut-short copy gets its own sentence, with the offset it ends at and the bytes it
        // needs from detail.
        if (difference.kind == Difference::CutShort)
            sentences << tr("The copy is cut short: it ends after %1 of %2 bytes.")
                             .arg(difference.offset)
                             .arg(difference.detail);
    }
    const QStringList missing = paths(Difference::Missing);
    if (!missing.isEmpty())
        sentences << tr("Missing: %1.").arg(joinedNames(missing, namesPerKind));
    // A differing file is named with where it first differs.
    QStringList differing;
    for (const Difference& difference : differences) {
        if (difference.kind == Difference::Differs)
            differing << (difference.offset >= 0
                              ? tr("%1 (from byte %2)").arg(difference.path).arg(difference.offset)
                              : tr("%1 (%2)").arg(difference.path, difference.detail));
    }
    const bool disc = source == Source::Disc;
    if (!differing.isEmpty())
        sentences << (disc ? tr("Different from the disc: %1.") : tr("Different from the image: %1."))
                             .arg(joinedNames(differing, namesPerKind));
    // Not-a-file and unreadable paths share one sentence, not-a-file paths first.
    QStringList unreadable = paths(Difference::NotAFile) + paths(Difference::Unreadable);
    if (!unreadable.isEmpty())
        sentences << tr("Unreadable or not a file: %1.").arg(joinedNames(unreadable, namesPerKind));
    const QStringList extra = paths(Difference::Extra);
    if (!extra.isEmpty())
        sentences << (disc ? tr("Not on the disc: %1.") : tr("Not in the image: %1."))
                         .arg(joinedNames(extra, namesPerKind));
    // With no sentences the join is empty, as for a report without differences.
    return sentences.join("\n");
}
