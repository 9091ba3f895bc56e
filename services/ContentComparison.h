#pragma once

#include "services/ContentReport.h"
#include "services/TechnicalListing.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>

class QProcess;

// Compares the files that an extraction of an image wrote below a folder
// with the image itself, in the calling thread: 7-Zip lists the image and
// then writes the content of every file to one stream ("x -so") in the
// image's order, which is read against the copy byte by byte. Nothing is
// unpacked a second time. Then the folder is walked for what the image
// does not hold, and the files the writer added itself are checked.
//
// The copy is read past the page cache where the system allows
// (posix_fadvise DONTNEED before each file); the caller makes sure no
// older state of the volume is cached (the burn mounts the volume again).
class ContentComparison
{
public:
    // A file the writer put there itself, with what it must hold.
    struct OwnFile
    {
        QString path;     // below the folder, "/"-separated
        QByteArray content; // the exact content, unless sameAs or presentOnly
        QString sameAs;   // a file whose content it must have
        bool presentOnly = false; // any non-empty file will do (a boot loader patched when installed)
    };
    struct Setup
    {
        QString image;
        QString folder;
        // The image's paths that the copy left out on purpose.
        std::function<bool(const QString& path)> leftOut;
        QVector<OwnFile> ownFiles;
        // Folders below which everything is the writer's own (their files
        // are checked as ownFiles name them, nothing else counts as extra).
        QStringList ownFolders;
    };
    struct Progress
    {
        std::function<void(qint64 done, qint64 total, const QString& path)> report;
        const std::atomic<bool>* stop = nullptr;
        bool stopped() const { return stop && *stop; }
    };

    static ContentReport run(const Setup& setup, const Progress& progress);

    // The image's entries as 7-Zip lists them ("l -slt"); false, with the
    // tool's reason in error, when it cannot list the image or is stopped.
    static bool listImage(const QString& image, const Progress& progress, TechnicalListing::Listing* listing,
                          QString* error);
    // "N bytes instead of M", for a size that differs.
    static QString sizeText(qint64 size, qint64 expected);

private:
    ContentComparison(const Setup& setup, const Progress& progress);
    ContentReport run();
    bool readListing();
    bool compareStream();
    void compareFile(QProcess& stream, const QString& path, qint64 size);
    bool takeFromStream(QProcess& stream, char* into, qint64 bytes);
    bool skipInStream(QProcess& stream, qint64 bytes);
    void findExtras();
    void checkOwnFiles();
    void differs(ContentReport::Difference::Kind kind, const QString& path, qint64 offset = -1,
                 const QString& detail = QString());
    QString onDisk(const QString& path) const;

    const Setup& m_Setup;
    const Progress& m_Progress;
    ContentReport m_Report;
    struct Expected
    {
        QString path;
        qint64 size = 0;
    };
    QVector<Expected> m_Files;  // in the image's order
    QStringList m_Folders;
    qint64 m_Total = 0;
    qint64 m_Done = 0;
    QByteArray m_Image;  // chunk buffers
    QByteArray m_Copy;
};
