/*
 * Keeps one record per mount these tools made, in a root-owned folder that no one else may write.
 * Each record is named by the SHA-1 of its mount point and holds the mount's ID from
 * /proc/self/mountinfo. has accepts a mount only while its current ID matches the record, so a
 * folder later remounted by someone else does not count.
 */
#include "platform/disktools/MountRecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kFolder[] = "/run/quillmere-disktools/mounts";

struct MountLine
{
    QString id;
};

// The topmost mount at mountPoint in /proc/self/mountinfo.
bool mountAt(const QString& mountPoint, MountLine* found)
{
    QFile info("/proc/self/mountinfo");
    if (!info.open(QIODevice::ReadOnly))
        return false;
    bool any = false;
    // Later lines replace earlier ones, so the last mount listed at that point gives the ID. Field
    // 4 is unescaped because mountinfo escapes characters such as spaces.
    for (const QByteArray& line : info.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5 || MountTable::unescape(fields[4]) != mountPoint)
            continue;
        found->id = QString::fromLatin1(fields[0]);
        any = true;
    }
    return any;
}

QString recordPath(const QString& mountPoint)
{
    const QByteArray key = QCryptographicHash::hash(mountPoint.toUtf8(), QCryptographicHash::Sha1).toHex();
    return MountRecords::folder() + "/" + QString::fromLatin1(key);
}

QByteArray recordText(const MountLine& mount, const QString& mountPoint)
{
    return (mount.id + "\t" + mountPoint + "\n").toUtf8();
}

// A folder that only root can write: made here when missing.
bool ownFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    struct stat status {};
    // lstat keeps a symbolic link from passing as the folder.
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == 0 && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

namespace MountRecords {

QString folder()
{
    return kFolder;
}

// Records whose mount has gone (unmounted by others than these tools).
void pruneStale()
{
    for (const QString& name : QDir(folder()).entryList(QDir::Files)) {
        QFile record(folder() + "/" + name);
        if (!record.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = record.readAll().trimmed().split('\t');
        MountLine mount;
        const QString mountPoint = QString::fromUtf8(fields.value(1));
        // A record is removed when it does not split into exactly two fields, when nothing is
        // mounted at its point, or when the mount there has a different ID.
        if (fields.size() != 2 || !mountAt(mountPoint, &mount) || mount.id.toLatin1() != fields[0])
            record.remove();
    }
}

bool add(const QString& mountPoint)
{
    MountLine mount;
    // Only the effective root user records mounts.
    if (geteuid() != 0 || !mountAt(mountPoint, &mount) || !ownFolder(folder()))
        return false;
    pruneStale();
    QSaveFile record(recordPath(mountPoint));
    // QSaveFile writes to a temporary file and renames it on commit, so a partly written record is
    // never seen.
    return record.open(QIODevice::WriteOnly) && record.write(recordText(mount, mountPoint)) >= 0 && record.commit();
}

bool has(const MountEntry& entry)
{
    MountLine mount;
    if (!mountAt(entry.mountPoint, &mount))
        return false;
    const QString path = recordPath(entry.mountPoint);
    struct stat status {};
    // The record must be a regular file owned by root whose text matches the current mount byte
    // for byte.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != 0)
        return false;
    QFile record(path);
    return record.open(QIODevice::ReadOnly) && record.readAll() == recordText(mount, entry.mountPoint);
}

void remove(const QString& mountPoint)
{
    QFile::remove(recordPath(mountPoint));
}

} // namespace MountRecords
