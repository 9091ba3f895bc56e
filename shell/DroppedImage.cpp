/*
 * Returns the path of the first dropped local URL that is an existing file with an iso suffix, or
 * an empty string.
 */
#include "shell/DroppedImage.h"

#include <QFileInfo>

QString DroppedImage::fromUrls(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo file(url.toLocalFile());
        if (file.isFile() && file.suffix().compare("iso", Qt::CaseInsensitive) == 0)
            return file.absoluteFilePath();
    }
    return QString();
}
