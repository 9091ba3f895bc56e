#pragma once

#include "platform/disktools/DiskIdentity.h"

#include <QByteArray>
#include <QString>

// The disk the user chose, opened for writing by the root-run side. Every
// writing step goes through one: it opens the whole disk by its plain name
// (/dev/NAME, never a link, "..", a partition, an optical drive or a disk
// the tools would not list as external; never creating a node), checks
// that the open device is the one listed when the user chose it
// (DiskIdentity) and that nothing on it is a system folder or swap, and
// then writes through that descriptor only.
//
// A tool that must open the disk itself is handed descriptorPath()
// (/proc/self/fd/N, the descriptor inherited: SystemTool::runHanding),
// which reaches this same open device whatever has become of the name
// meanwhile. Held Exclusive (O_EXCL) nobody can mount the disk or its
// partitions or open them exclusively; a tool that opens the disk
// exclusively itself (mkfs.fat) runs while the hold is Shared, and its own
// exclusive open keeps others away while it writes.
//
//   ChosenDisk disk;
//   if (!disk.open("/dev/sdb", listedIdentity, ChosenDisk::Hold::Exclusive, &error)) ...
//   disk.writeAt(0, bootCode, &error); disk.flush(&error);
class ChosenDisk
{
public:
    enum class Hold { Exclusive, Shared };

    ChosenDisk() = default;
    ~ChosenDisk();
    ChosenDisk(const ChosenDisk&) = delete;
    ChosenDisk& operator=(const ChosenDisk&) = delete;

    // Opens and checks; false with the reason (nothing is open then).
    bool open(const QString& devicePath, const DiskIdentity& expected, Hold hold, QString* error);
    // Checks again that the open device is still the disk chosen and that
    // nothing on it is in use as a system folder or swap: before each step.
    bool confirm(QString* error) const;
    // Opens the same device again with the other hold (through the open
    // descriptor, never by name) and closes the old descriptor. Taking it
    // Exclusive fails while something on the disk is mounted or held.
    bool setHold(Hold hold, QString* error);
    void close();

    bool isOpen() const { return m_Descriptor >= 0; }
    int descriptor() const { return m_Descriptor; }
    QString descriptorPath() const;
    QString devicePath() const { return m_Path; }
    QString kernelName() const { return m_Name; }
    const DiskIdentity& identity() const { return m_Identity; }
    Hold hold() const { return m_Hold; }

    bool readAt(qint64 offset, qint64 length, QByteArray* data, QString* error) const;
    bool writeAt(qint64 offset, const QByteArray& data, QString* error);
    // Writes the disk's cache out to the medium.
    bool flush(QString* error);
    // Has the kernel read the partition table again.
    bool rereadPartitions(QString* error);
    // Makes sure the kernel has partition number at that range of the
    // disk (bytes), telling it through the open device where its own
    // reading of the table gave none or another (a kernel without the
    // table's parser, a stale partition).
    bool settlePartition(int number, qint64 start, qint64 length, QString* error);
    // The node of partition number of this disk (/dev/sdb1, /dev/loop0p1)
    // once the kernel has the partition and the node is that partition
    // (waits for it a few seconds); empty with the reason.
    QString partitionNode(int number, QString* error) const;

private:
    QString m_Path;
    QString m_Name;
    DiskIdentity m_Identity;
    Hold m_Hold = Hold::Exclusive;
    int m_Descriptor = -1;
};
