#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// What a comparison of copied files with their image found: every path
// that is missing, differs or should not be there, and whether the
// comparison ran to its end at all.
struct ContentReport
{
    Q_DECLARE_TR_FUNCTIONS(ContentReport)
public:
    struct Difference
    {
        enum Kind {
            Missing,  // the image's file or folder is not in the copy
            Extra,    // the copy holds what neither the image nor the writer put there
            Differs,  // the content differs from offset on (-1: the size differs)
            NotAFile, // a folder or link stands where a file should
            Unreadable,
            CutShort, // the copy (path) ends at offset, detail holds the bytes it needs
        };
        Kind kind = Missing;
        QString path;
        qint64 offset = -1;
        QString detail; // the sizes, or the system's reason
    };

    // What the copy is compared with, for the sentences of describe().
    enum class Source { Image, Disc };
    Source source = Source::Image;

    bool ended = false;   // the comparison ran to its end
    bool stopped = false; // it was stopped before
    QString error;        // why it could not compare (the image could not be read...)
    QVector<Difference> differences;
    qint64 files = 0; // files compared
    qint64 bytes = 0; // bytes compared

    void add(Difference::Kind kind, const QString& path, qint64 offset = -1, const QString& detail = QString())
    {
        differences << Difference{kind, path, offset, detail};
    }

    bool good() const { return ended && !stopped && error.isEmpty() && differences.isEmpty(); }
    // One sentence per kind of difference, naming the first paths of each;
    // or why the comparison did not end. Empty when good().
    QString describe(int namesPerKind = 3) const;
    // Only the paths of one kind, in the order found.
    QStringList paths(Difference::Kind kind) const;
};
