#pragma once

#include <QString>
#include <functional>

// Copies a disc sector by sector into an image file ("hdiutil create
// -srcdevice DEVICE -format UDTO -o OUTPUT"): the copy holds the disc's
// own sectors, its boot catalog and boot images and any partition table
// of a hybrid image included. The disc is read past the cache (O_DIRECT),
// the image is written by the user who runs the tool and flushed.
class SectorCopy
{
public:
    struct Result
    {
        bool ok = false;
        qint64 bytes = 0;
        QString error;
    };

    // How much of a disc of deviceBytes to copy, given its first 17
    // sectors: as far as its ISO 9660 volume and any partition table of a
    // hybrid image reach (a written disc is padded past its image, and an
    // overwritable disc reports its whole size), else all of it.
    static qint64 imageLength(const QByteArray& head, qint64 deviceBytes);

    static Result copy(const QString& device, const QString& output, bool replace,
                       const std::function<void(double)>& progress);
};
