#include "platform/disktools/OpticalDrives.h"

#include "platform/disktools/StandIns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    // simplified() strips the trailing newline and padding of sysfs values; a file that cannot be
    // opened gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).simplified() : QString();
}

// Sends an MMC command that reads answerSize bytes from the drive.
bool askDrive(int fd, unsigned char* command, int commandSize, unsigned char* answer, int answerSize)
{
    unsigned char sense[32] = {};
    sg_io_hdr_t request{};
    request.interface_id = 'S';
    request.dxfer_direction = SG_DXFER_FROM_DEV;
    request.cmd_len = static_cast<unsigned char>(commandSize);
    request.cmdp = command;
    request.dxferp = answer;
    request.dxfer_len = static_cast<unsigned int>(answerSize);
    request.sbp = sense;
    request.mx_sb_len = sizeof(sense);
    request.timeout = 5000;
    // Succeeds only when the ioctl passes and the SCSI status is zero; the sense bytes are
    // collected but not handed back, and the 5000 ms timeout bounds a slow drive.
    return ioctl(fd, SG_IO, &request) == 0 && request.status == 0;
}

// The current profile of the disc (MMC GET CONFIGURATION); 0 when unknown.
int currentProfile(int fd)
{
    unsigned char command[10] = {0x46, 0x01, 0, 0, 0, 0, 0, 0, 8, 0};
    unsigned char answer[8] = {};
    if (!askDrive(fd, command, sizeof(command), answer, sizeof(answer)))
        return 0;
    // The profile is big-endian in bytes 6 and 7 of the answer: 0x00, 0x11 gives 0x11, which
    // profileName names "DVD-R".
    return (answer[6] << 8) | answer[7];
}

// The number of complete sessions (MMC READ TOC/PMA/ATIP, format 1:
// first and last session numbers); 1 when the drive does not say.
int sessionCount(int fd)
{
    unsigned char command[10] = {0x43, 0, 1, 0, 0, 0, 0, 0, 12, 0};
    unsigned char answer[12] = {};
    // With first session 1 and last session 3 the disc has 3 sessions; a last number below the
    // first is treated as the drive not saying.
    if (!askDrive(fd, command, sizeof(command), answer, sizeof(answer)) || answer[3] < answer[2])
        return 1;
    return answer[3] - answer[2] + 1;
}

// The tracks of the disc and whether all of them hold data.
void readTrackLayout(int fd, OpticalDrive& drive)
{
    cdrom_tochdr header{};
    // When the header cannot be read, tracks and sessions stay 0 and dataTracksOnly stays true.
    if (ioctl(fd, CDROMREADTOCHDR, &header) != 0 || header.cdth_trk1 < header.cdth_trk0)
        return;
    drive.tracks = header.cdth_trk1 - header.cdth_trk0 + 1;
    drive.sessions = sessionCount(fd);
    for (int track = header.cdth_trk0; track <= header.cdth_trk1; ++track) {
        cdrom_tocentry entry{};
        entry.cdte_track = quint8(track);
        entry.cdte_format = CDROM_LBA;
        // A track whose entry cannot be read counts as not data, so one failed read clears
        // dataTracksOnly.
        if (ioctl(fd, CDROMREADTOCENTRY, &entry) != 0 || !(entry.cdte_ctrl & CDROM_DATA_TRACK))
            drive.dataTracksOnly = false;
    }
}

// The disc's type (empty when the drive holds none or cannot be asked)
// and its layout.
void readDisc(const QString& devicePath, OpticalDrive& drive)
{
    // O_NONBLOCK lets the cdrom driver open the node even when no disc is in, so the status can
    // still be asked.
    const int fd = open(QFile::encodeName(devicePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    if (ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT) == CDS_DISC_OK) {
        drive.mediaType = OpticalTexts::profileName(currentProfile(fd));
        // When profileName gives no name for the profile, the disc is shown as "CD-ROM".
        if (drive.mediaType.isEmpty())
            drive.mediaType = "CD-ROM";
        readTrackLayout(fd, drive);
    }
    close(fd);
}

OpticalDrive standInDrive(const QString& path)
{
    const bool blank = !QFileInfo::exists(path) || QFileInfo(path).size() == 0;
    OpticalDrive drive{"TEST", "FILE DRIVE", "1.00", blank ? "DVD-R" : "DVD-ROM", path};
    // A written stand-in holds one session of one data track.
    drive.sessions = drive.tracks = blank ? 0 : 1;
    return drive;
}

} // namespace

QVector<OpticalDrive> OpticalDrives::list()
{
    QVector<OpticalDrive> drives;
    const QString standIn = StandIns::opticalDrive();
    if (!standIn.isEmpty())
        drives << standInDrive(standIn);
    // Each sr* folder names a drive whose node is /dev/NAME.
    for (const QString& name : QDir("/sys/block").entryList({"sr*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString device = "/sys/block/" + name + "/device/";
        OpticalDrive drive{readText(device + "vendor"), readText(device + "model"), readText(device + "rev"),
                           QString(), "/dev/" + name};
        readDisc(drive.path, drive);
        drives << drive;
    }
    return drives;
}

QString OpticalDrives::driveTypes(const QString& devicePath)
{
    QFile info("/proc/sys/dev/cdrom/info");
    const QByteArray table = info.open(QIODevice::ReadOnly) ? info.readAll() : QByteArray();
    // Only the node's file name, such as "sr0", is passed, as the drive is named in the kernel's
    // table.
    return OpticalTexts::driveTypes(table, QFileInfo(devicePath).fileName());
}

bool OpticalDrives::isStandIn(const QString& path)
{
    const QString standIn = StandIns::opticalDrive();
    if (standIn.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.absoluteFilePath() == standIn ||
           (info.exists() && info.canonicalFilePath() == QFileInfo(standIn).canonicalFilePath());
}
