#include "platform/disktools/StandIns.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// An existing path is made canonical, so a link is judged by what it points to; a missing one is
// only made absolute.
QString absolute(const char* variable)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    if (value.isEmpty())
        return QString();
    const QFileInfo info(value);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// A regular file, or a name where nothing is yet; never a device or a link.
bool isPlainFileName(const QString& path)
{
    struct stat status {};
    // lstat does not follow links, so a link is never S_ISREG. Any lstat failure counts as
    // "nothing there yet".
    return lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode);
}

} // namespace

bool StandIns::built()
{
#ifdef QUILLMERE_TEST_STANDINS
    return true;
#else
    return false;
#endif
}

QString StandIns::usbDisk()
{
    if (!built())
        return QString();
    const QString path = absolute(usbDiskVariable());
    return path.startsWith("/dev/loop") ? path : QString();
}

QString StandIns::opticalDrive()
{
    if (!built())
        return QString();
    const QString value = qEnvironmentVariable(opticalDriveVariable()).trimmed();
    if (value.isEmpty())
        return QString();
    // No canonical path here, so isPlainFileName sees a link itself rather than its target.
    const QString path = QFileInfo(value).absoluteFilePath();
    return isPlainFileName(path) ? path : QString();
}
