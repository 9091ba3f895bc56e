#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// What a drop on the window brings: the first local file whose name ends
// in ".iso" (any letter case) that exists as a file; empty when the drop
// holds no such image (other files, folders, web addresses, text).
class DroppedImage
{
public:
    static QString fromUrls(const QList<QUrl>& urls);
};
