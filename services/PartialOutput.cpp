/*
 * Creates a hidden file beside the destination and records its device and inode. Later it either
 * renames that file over the destination or deletes it. Each of those steps first checks through
 * isOurs() that the path still names that same regular file.
 */
#include "services/PartialOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kIdLength = 12;
const int kAttempts = 8;

} // namespace

QString PartialOutput::freshNameBeside(const QString& destination)
{
    const QFileInfo info(destination);
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(kIdLength);
    // Kept in the destination's folder so rename() stays on one file system. "/out/disc.iso" gives
    // "/out/.disc.iso.<12 characters>.part".
    return info.absolutePath() + "/." + info.fileName() + "." + id + ".part";
}

bool PartialOutput::create(const QString& output, QString* error)
{
    discard();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString candidate = freshNameBeside(output);
        // O_EXCL never opens an existing file, and O_NOFOLLOW refuses a symbolic link. A taken
        // name leads to a fresh try, up to 8 in all, while any other error fails at once.
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            *error = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        struct stat status {};
        if (fstat(fd, &status) != 0) {
            ::close(fd);
            ::unlink(QFile::encodeName(candidate).constData());
            *error = "cannot read what was made at " + candidate;
            return false;
        }
        m_Path = candidate;
        m_Descriptor = fd;
        // Device and inode identify this exact file for the checks in isOurs().
        m_Device = status.st_dev;
        m_Inode = status.st_ino;
        return true;
    }
    *error = "no free name beside " + output;
    return false;
}

bool PartialOutput::isOurs() const
{
    struct stat status {};
    // Uses lstat() rather than stat(), so a symbolic link put at the path does not count.
    return !m_Path.isEmpty() && lstat(QFile::encodeName(m_Path).constData(), &status) == 0 &&
           S_ISREG(status.st_mode) && status.st_dev == m_Device && status.st_ino == m_Inode;
}

bool PartialOutput::placeAt(const QString& output)
{
    // rename() puts the complete file in the place of any file at the
    // output in one step.
    if (!isOurs() ||
        std::rename(QFile::encodeName(m_Path).constData(), QFile::encodeName(output).constData()) != 0)
        return false;
    forget();
    return true;
}

void PartialOutput::discard()
{
    if (isOurs())
        ::unlink(QFile::encodeName(m_Path).constData());
    forget();
}

void PartialOutput::forget()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
    m_Descriptor = -1;
    m_Path.clear();
}

PartialOutput::~PartialOutput()
{
    // Closes the descriptor only. Deleting the file is left to discard().
    forget();
}
