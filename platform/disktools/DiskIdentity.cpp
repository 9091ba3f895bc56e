/*
 * Builds a DiskIdentity from what sysfs and udev's records say about a kernel block device, turns
 * it into a colon-separated token and back, and compares two identities field by field.
 * ofKernelDevice reads the numbers through DeviceNode::kernelNumbers and the rest from
 * /sys/class/block/NAME. The serial comes from udev first and from sysfs after, or from a loop
 * device's backing file.
 */
#include "platform/disktools/DiskIdentity.h"

#include "platform/disktools/DeviceNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <sys/sysmacros.h>

namespace {

const char kSysBlock[] = "/sys/class/block/";
const int kTokenFields = 7;
const qint64 kSectorBytes = 512; // sysfs counts sizes in 512-byte units

QString readText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty text; simplified trims the trailing newline and
    // collapses inner whitespace.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).simplified() : QString();
}

QString encoded(const QString& text)
{
    // Percent-encoding also escapes ":", so a text can never add a field to the token.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// udev's record of the device: "E:ID_SERIAL_SHORT=..." lines.
QString udevSerial(quint32 major, quint32 minor)
{
    QFile record(QString("/run/udev/data/b%1:%2").arg(major).arg(minor));
    if (!record.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : record.readAll().split('\n')) {
        if (line.startsWith("E:ID_SERIAL_SHORT="))
            return QString::fromUtf8(line.mid(18)).simplified();
    }
    return QString();
}

// The serial of the device itself (NVMe, MMC) or of the USB device above it.
QString sysfsSerial(const QString& name)
{
    const QString own = readText(kSysBlock + name + "/device/serial");
    if (!own.isEmpty())
        return own;
    // Walks up from the device's real folder until one has idVendor, which marks the USB device,
    // and reads that folder's serial; the walk ends once the folder leaves /sys/devices/.
    QString folder = QFileInfo(kSysBlock + name + "/device").canonicalFilePath();
    while (folder.startsWith("/sys/devices/")) {
        if (QFileInfo::exists(folder + "/idVendor"))
            return readText(folder + "/serial");
        folder = QFileInfo(folder).path();
    }
    return QString();
}

} // namespace

bool DiskIdentity::operator==(const DiskIdentity& other) const
{
    return major == other.major && minor == other.minor && sequence == other.sequence && size == other.size &&
           vendor == other.vendor && model == other.model && serial == other.serial;
}

QString DiskIdentity::token() const
{
    return QStringList{QString::number(major), QString::number(minor), QString::number(sequence),
                       QString::number(size),  encoded(vendor),        encoded(model),
                       encoded(serial)}
        .join(':');
}

bool DiskIdentity::fromToken(const QString& token, DiskIdentity* identity)
{
    // There must be exactly seven fields; an unencoded ":" in a text would make more, and the
    // token is then refused.
    const QStringList fields = token.split(':');
    if (fields.size() != kTokenFields)
        return false;
    bool ok[4] = {};
    DiskIdentity read;
    read.major = fields[0].toUInt(&ok[0]);
    read.minor = fields[1].toUInt(&ok[1]);
    read.sequence = fields[2].toULongLong(&ok[2]);
    read.size = fields[3].toLongLong(&ok[3]);
    read.vendor = QUrl::fromPercentEncoding(fields[4].toLatin1());
    read.model = QUrl::fromPercentEncoding(fields[5].toLatin1());
    read.serial = QUrl::fromPercentEncoding(fields[6].toLatin1());
    // A parsed identity must also be valid, so a token with size 0 or device 0:0 is refused.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !read.isValid())
        return false;
    *identity = read;
    return true;
}

QString DiskIdentity::differenceFrom(const DiskIdentity& expected) const
{
    QStringList differences;
    if (major != expected.major || minor != expected.minor)
        differences << QString("device %1:%2, not %3:%4").arg(major).arg(minor).arg(expected.major).arg(expected.minor);
    if (sequence != expected.sequence)
        differences << QString("medium number %1, not %2").arg(sequence).arg(expected.sequence);
    if (size != expected.size)
        differences << QString("%1 bytes, not %2").arg(size).arg(expected.size);
    if (vendor != expected.vendor || model != expected.model)
        differences << "\"" + vendor + " " + model + "\", not \"" + expected.vendor + " " + expected.model + "\"";
    if (serial != expected.serial)
        differences << "serial \"" + serial + "\", not \"" + expected.serial + "\"";
    return differences.join("; ");
}

DiskIdentity DiskIdentity::ofKernelDevice(const QString& kernelName)
{
    DiskIdentity identity;
    dev_t numbers = 0;
    // An unknown name leaves the default identity, which isValid rejects because its size is 0.
    if (!DeviceNode::kernelNumbers(kernelName, &numbers))
        return identity;
    const QString folder = kSysBlock + kernelName;
    identity.major = ::major(numbers);
    identity.minor = ::minor(numbers);
    // A missing diskseq reads as empty and converts to 0, the value used for no sequence.
    identity.sequence = readText(folder + "/diskseq").toULongLong();
    // sysfs gives 512-byte units, so 31266816 units make 16008609792 bytes.
    identity.size = readText(folder + "/size").toLongLong() * kSectorBytes;
    identity.vendor = readText(folder + "/device/vendor");
    identity.model = readText(folder + "/device/model");
    // For a loop device, the udev and USB lookups are skipped.
    if (QDir(folder + "/loop").exists()) {
        identity.serial = readText(folder + "/loop/backing_file");
        return identity;
    }
    identity.serial = udevSerial(identity.major, identity.minor);
    if (identity.serial.isEmpty())
        identity.serial = sysfsSerial(kernelName);
    return identity;
}
