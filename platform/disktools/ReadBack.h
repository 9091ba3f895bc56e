#pragma once

#include <QString>
#include <functional>

// Reads what was written to a device (or to a file standing in for one)
// back and compares it with the image, past the system's cache: the device
// is read with O_DIRECT, so every block comes from the medium (a loop
// device reads its backing file); where the file system of a stand-in
// refuses O_DIRECT, its cached pages are dropped before it is read. The
// image is read as usual. Device and image are read at the same time.
class ReadBack
{
public:
    struct Result
    {
        bool ok = false;        // read to the end and the same
        qint64 compared = 0;    // bytes found the same
        qint64 difference = -1; // offset of the first byte that differs
        QString error;          // why it could not be read
    };

    // Compares the first length bytes of device with image (all of it when
    // length is negative). progress gets the share done, from 0 to 1.
    static Result compare(const QString& image, const QString& device, qint64 length,
                          const std::function<void(double)>& progress);

    // The logical block of a block device (512 for a file or when unknown).
    static int blockSize(const QString& device);
    // "DEVICE differs from the image at byte N (block M of B bytes)".
    static QString differenceText(const QString& device, qint64 offset, int blockSize);
};
