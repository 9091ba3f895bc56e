#pragma once

#include <QStringList>

// "diskutil": list, info, partitionDisk, writeImage (an image byte for byte
// over a whole disk), verifyImage (that disk read back past the cache and
// compared with the image), unmountDisk, mount, unmount, and fatLabel (the label
// partitionDisk writes for a name, and the characters it cannot hold).
class DiskutilTool
{
public:
    static int run(const QStringList& arguments);

private:
    static int list(const QStringList& arguments);
    static int info(const QStringList& arguments);
    static int partitionDisk(const QStringList& arguments);
    static int writeImage(const QStringList& arguments);
    static int verifyImage(const QStringList& arguments);
    static int unmountDisk(const QStringList& arguments);
    static int mount(const QStringList& arguments);
    static int unmount(const QStringList& arguments);
    static int eject(const QStringList& arguments);
};
