// What an image's first sectors and boot catalog say (DiscImageLayout), the
// kind the Burn page takes it for (ImageKind), and the UEFI loader copied
// out of a UEFI boot image (EfiBootImage), on Debian's images and on images
// the tests make.
#include "support/TestSupport.h"

#include "services/DiscImageLayout.h"
#include "services/EfiBootImage.h"
#include "services/ImageKind.h"
#include "support/BurnImages.h"

#include <QBuffer>

using namespace TestSupport;
using Table = DiscImageLayout::PartitionTable;
using FileSystem = DiscImageLayout::FileSystem;

// Lets these enums serve as column types in the data tables.
Q_DECLARE_METATYPE(DiscImageLayout::PartitionTable)
Q_DECLARE_METATYPE(DiscImageLayout::FileSystem)
Q_DECLARE_METATYPE(ImageKind::Kind)

class TestImageKind : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutOfRealImages_data();
    void layoutOfRealImages();
    void udfWithoutIso9660();
    void kinds_data();
    void kinds();
    void uefiLoaderOfTheBootImage();
    void bootImageSize_data();
    void bootImageSize();
};

void TestImageKind::initTestCase()
{
    // The text returned by missingTools becomes the skip message for the whole class.
    const QString missing = BurnImages::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
}

void TestImageKind::layoutOfRealImages_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<FileSystem>("fileSystem");
    QTest::addColumn<Table>("table");
    QTest::addColumn<bool>("bootCode");
    QTest::addColumn<bool>("efiPartition");
    QTest::addColumn<bool>("bios");
    QTest::addColumn<bool>("uefi");
    // Columns, in order: file system, partition table, MBR boot code, EFI system partition, and
    // the BIOS and UEFI boot-catalog entries.
    QTest::newRow("iPXE: isohybrid MBR") << BurnImages::kIpxeIso << FileSystem::Iso9660 << Table::Mbr << true << false
                                         << true << true;
    QTest::newRow("GRUB rescue: GRUB's MBR") << BurnImages::kGrubRescueIso << FileSystem::Iso9660 << Table::Mbr
                                             << true << false << true << false;
    QTest::newRow("grub-mkrescue: GPT with an EFI partition")
        << BurnImages::grubImage() << FileSystem::Iso9660 << Table::Gpt << true << true << true << true;
    // An image made without boot options has ISO 9660 but no table, no boot code and no catalog
    // entries.
    QTest::newRow("mkisofs without boot record")
        << BurnImages::dataImage() << FileSystem::Iso9660 << Table::None << false << false << false << false;
    // 100000 bytes of 't' are recognized as no file system.
    QTest::newRow("a text file") << writeFile(freshDir("text") + "/notes.iso", QByteArray(100000, 't'))
                                 << FileSystem::None << Table::None << false << false << false << false;
    // An empty file gives all negatives rather than an error.
    QTest::newRow("empty") << writeFile(freshDir("empty") + "/empty.iso", "") << FileSystem::None << Table::None
                           << false << false << false << false;
}

void TestImageKind::layoutOfRealImages()
{
    QFETCH(QString, image);
    QFETCH(FileSystem, fileSystem);
    QFETCH(Table, table);
    QFETCH(bool, bootCode);
    QFETCH(bool, efiPartition);
    QFETCH(bool, bios);
    QFETCH(bool, uefi);
    const DiscImageLayout layout = DiscImageLayout::read(image);
    QCOMPARE(layout.fileSystem, fileSystem);
    QCOMPARE(layout.partitionTable, table);
    QCOMPARE(layout.masterBootCode, bootCode);
    QCOMPARE(layout.efiSystemPartition, efiPartition);
    QCOMPARE(layout.biosEntry, bios);
    QCOMPARE(layout.uefiEntry, uefi);
}

// A UDF volume structure alone, as UDF-only images begin.
void TestImageKind::udfWithoutIso9660()
{
    // 40 zero-filled sectors of 2048 bytes each.
    QByteArray bytes(40 * 2048, '\0');
    const char* const ids[] = {"BEA01", "NSR03", "TEA01"};
    // The three descriptors go into sectors 16, 17 and 18, with the five-byte identifier starting
    // at byte 1 of each. Sector 17's identifier, for example, starts at 17 * 2048 + 1 = 34817.
    for (int i = 0; i < 3; ++i)
        bytes.replace((16 + i) * 2048 + 1, 5, ids[i]);
    QBuffer image(&bytes);
    QVERIFY(image.open(QIODevice::ReadOnly));
    // read also accepts an open QIODevice, here a QBuffer over the same bytes.
    QCOMPARE(DiscImageLayout::read(image).fileSystem, FileSystem::Udf);
    bytes.replace(17 * 2048 + 1, 5, "XXXXX");
    // fileSystemOf takes bytes that start at sector 16. Once the middle identifier is overwritten,
    // the volume is no longer taken for UDF.
    QCOMPARE(DiscImageLayout::fileSystemOf(bytes.mid(16 * 2048)), FileSystem::None);
}

void TestImageKind::kinds_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("bootManager");
    QTest::addColumn<QString>("isolinux");
    QTest::addColumn<bool>("efiLoader");
    QTest::addColumn<ImageKind::Kind>("kind");
    // The layout comes from the image and the file-tree facts come from the row, so one data image
    // serves several kinds.
    const QString data = BurnImages::dataImage();
    QTest::newRow("Windows installer") << data << true << "" << true << ImageKind::WindowsInstaller;
    // A boot manager makes the image a Windows installer even when it is a hybrid one.
    QTest::newRow("Windows boot manager on a hybrid image")
        << QString(BurnImages::kIpxeIso) << true << "" << false << ImageKind::WindowsInstaller;
    QTest::newRow("iPXE: isolinux and hybrid") << QString(BurnImages::kIpxeIso) << false << "/isolinux.cfg" << false
                                               << ImageKind::Hybrid;
    QTest::newRow("grub-mkrescue") << BurnImages::grubImage() << false << "" << false << ImageKind::Hybrid;
    // An EFI loader in the tree with no boot record gives UefiOnly.
    QTest::newRow("UEFI loader, no boot record") << data << false << "" << true << ImageKind::UefiOnly;
    QTest::newRow("plain files") << data << false << "" << false << ImageKind::NoBootRecord;
}

void TestImageKind::kinds()
{
    QFETCH(QString, image);
    QFETCH(bool, bootManager);
    QFETCH(QString, isolinux);
    QFETCH(bool, efiLoader);
    QFETCH(ImageKind::Kind, kind);
    ImageKind::Tree tree;
    tree.bootManager = bootManager;
    tree.isolinuxConfig = isolinux;
    tree.efiLoader = efiLoader;
    QCOMPARE(ImageKind::classify(DiscImageLayout::read(image), tree), kind);
}

// iPXE keeps its UEFI loader only in its boot catalog's EFI image.
void TestImageKind::uefiLoaderOfTheBootImage()
{
    const DiscImageLayout layout = DiscImageLayout::read(BurnImages::kIpxeIso);
    QVERIFY(layout.uefiEntry);
    const QString folder = freshDir("efi");
    // Writes the boot image that the UEFI catalog entry points to into efi.img.
    QVERIFY(EfiBootImage::extract(BurnImages::kIpxeIso, layout.uefiBootEntry, folder + "/efi.img"));
    QVERIFY(QDir().mkpath(folder + "/out"));
    int exitCode = -1;
    const QByteArray output = runTool(EfiBootImage::program(),
                                      EfiBootImage::copyLoaderArgs(folder + "/efi.img", folder + "/out"), &exitCode);
    QVERIFY2(exitCode == 0, output.constData());
    // The copied BOOT/bootx64.efi must match the system's ipxe.efi byte for byte.
    QCOMPARE(readFile(folder + "/out/BOOT/bootx64.efi"), readFile("/usr/lib/ipxe/ipxe.efi"));
}

void TestImageKind::bootImageSize_data()
{
    QTest::addColumn<int>("counted");
    QTest::addColumn<QByteArray>("bootSector");
    QTest::addColumn<qint64>("bytes");
    // A minimal FAT boot sector: bytes per sector at 11–12 and the total sector count at 19–20,
    // both little-endian, plus the 0x55 0xAA signature at 510–511.
    QByteArray fat(512, '\0');
    fat[11] = 0x00; // 512 bytes per sector
    fat[12] = 0x02;
    fat[19] = char(0x40); // 2880 sectors
    fat[20] = 0x0B;
    fat[510] = 0x55;
    fat[511] = char(0xAA);
    // When the catalog counts one sector, the FAT's own size is used: 2880 * 512 = 1474560 bytes.
    QTest::newRow("counted as one sector: the FAT's size") << 1 << fat << qint64(1474560);
    QTest::newRow("counted in full") << 2880 << fat << qint64(1474560);
    // Without a FAT boot sector the catalog count is used in 512-byte units: 4 * 512 = 2048.
    QTest::newRow("no FAT boot sector: the count") << 4 << QByteArray(512, 'x') << qint64(2048);
    QByteArray hugeFat = fat;
    hugeFat[19] = 0;
    hugeFat[20] = 0;
    hugeFat[35] = 0x7F; // 2^30 sectors in the 32-bit count
    // A FAT size above the limit is capped at 512 MiB, which is 536870912 bytes.
    QTest::newRow("a size beyond reason is cut") << 4 << hugeFat << qint64(512) * 1024 * 1024;
}

void TestImageKind::bootImageSize()
{
    QFETCH(int, counted);
    QFETCH(QByteArray, bootSector);
    QFETCH(qint64, bytes);
    BootEntry entry;
    // sectorCount is a 16-bit field, hence the cast.
    entry.sectorCount = quint16(counted);
    QCOMPARE(EfiBootImage::imageBytes(entry, bootSector), bytes);
}

QUILLMERE_TEST_MAIN(TestImageKind)
#include "tst_imagekind.moc"
