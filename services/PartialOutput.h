#pragma once

#include <QString>

#include <sys/types.h>

// The file a tool writes an output image into until the image is complete
// (mkisofs -o, isohybrid). It is made here, exclusively and without
// following a link, under a name beside the output that no file had
// ("." + name + "." + random + ".part"), and the tool is handed that name.
// Only while that path is still the regular file made here (held open, so
// that its inode is not another file's) is it renamed into the output's
// place or removed: a link or anything else put there meanwhile is left
// alone, and nothing is written through a name that someone else chose.
class PartialOutput
{
public:
    // A name beside destination that no file has now (not created).
    static QString freshNameBeside(const QString& destination);

    // Makes the empty file beside output; false with the reason.
    bool create(const QString& output, QString* error);
    PartialOutput() = default;
    ~PartialOutput();
    PartialOutput(const PartialOutput&) = delete;
    PartialOutput& operator=(const PartialOutput&) = delete;
    QString path() const { return m_Path; }
    bool isEmpty() const { return m_Path.isEmpty(); }
    // True while path() is the regular file this object made.
    bool isOurs() const;
    // Renames the complete file to output; false (and nothing renamed)
    // when it is no longer ours or the rename fails.
    bool placeAt(const QString& output);
    // Removes the file when it is still ours; forgets it either way.
    void discard();

private:
    void forget();

    QString m_Path;
    int m_Descriptor = -1;
    dev_t m_Device = 0;
    ino_t m_Inode = 0;
};
