/*
 * Builds the user's message for a listing that ended without its table, from the image path and
 * the tool's error text.
 */
#include "services/ListingFailure.h"

#include "services/ToolErrorText.h"

#include <QDir>

QString ListingFailure::Message(const RunResult& run, bool listingComplete, const QString& isoPath,
                                const QStringList& toolErrors)
{
    if (listingComplete)
        return QString();
    QString text = tr("The file %1 could not be read as a disc image.").arg(QDir::toNativeSeparators(isoPath)) +
                   "\n" + ToolErrorText::Of(run, toolErrors);
    // The advice to choose another file is added only when the tool started.
    if (run.started)
        text += "\n" + tr("Choose an ISO image file that is complete and readable, then load it again.");
    return text;
}
