/*
 * Checks how a save's boot layout becomes an mkisofs command line. It covers the option list from
 * SaveArguments::build, the per-entry options from MkisofsArgs::bootImageOptions, BootLayout's
 * boot-sector comparison, and BootLayout::plan on real images. The image tests unpack an ISO with
 * the bundled 7z and remove the tree's "[BOOT]" folder. They then plan the save against the
 * original image, run mkisofs on the planned arguments and compare the boot entries of the copy
 * with the source. Tests that need the installed ipxe image skip when it is absent.
 */
#include "support/TestSupport.h"

#include "edit/BootLayout.h"
#include "edit/SaveArguments.h"
#include "services/Util.h"
#include "support/EditImages.h"

#include <QFile>
#include <QRegularExpression>

using namespace TestSupport;

namespace {

// Installed image the tests expect to hold two boot entries, isolinux.bin and efi.img, with the
// catalog boot.cat.
const QString kIpxe = "/usr/lib/ipxe/ipxe.iso";

} // namespace

using EditImages::bootEntries;

class TestSaveArguments : public QObject
{
    Q_OBJECT

private slots:
    void passesTheEmulationOfEachEntry()
    {
        // Expected order: the fixed options first, then each boot image with -eltorito-alt-boot
        // before every entry after the first, then the catalog, the output and the source folder.
        SaveArguments arguments;
        MkisofsArgs::BootImage bios;
        bios.file = "isolinux/isolinux.bin";
        bios.loadSize = 4;
        bios.bootInfoTable = true;
        MkisofsArgs::BootImage uefi;
        uefi.file = "efi.img";
        // With platform 0xEF the entry is given by -e instead of -b, as the expected list shows;
        // its unset load size and info table add nothing.
        uefi.platform = 0xEF;
        arguments.bootImages = {bios, uefi};
        arguments.catalogFile = "isolinux/boot.cat";
        QCOMPARE(arguments.build("/o.iso", "/w"),
                 QStringList({"-udf", "-input-charset", "utf-8", "-R", "-b", "isolinux/isolinux.bin", "-no-emul-boot",
                              "-boot-load-size", "4", "-boot-info-table", "-eltorito-alt-boot",
                              "-e", "efi.img", "-no-emul-boot", "-c", "isolinux/boot.cat", "-o",
                              "/o.iso", "/w"}));

        MkisofsArgs::BootImage disk;
        disk.file = "disk.img";
        // Unlike the entries above, where media is left unset, these get no -no-emul-boot: media 4
        // adds -hard-disk-boot, and media 2 adds nothing after the file.
        disk.media = 4;
        QCOMPARE(MkisofsArgs::bootImageOptions(disk), QStringList({"-b", "disk.img", "-hard-disk-boot"}));
        MkisofsArgs::BootImage floppy;
        floppy.file = "floppy.img";
        floppy.media = 2;
        QCOMPARE(MkisofsArgs::bootImageOptions(floppy), QStringList({"-b", "floppy.img"}));
    }

    void plainImagesAndLargeFiles()
    {
        SaveArguments arguments;
        // With no boot images and no catalog, only the fixed options, the output and the folder
        // remain.
        QCOMPARE(arguments.build("/o.iso", "/w"), QStringList({"-udf", "-input-charset", "utf-8", "-R", "-o", "/o.iso", "/w"}));
        arguments.allowLimitedSize = true;
        // Index 4 places the switch right after -udf, -input-charset, utf-8 and -R.
        QCOMPARE(arguments.build("/o.iso", "/w").at(4), QString("-allow-limited-size"));
    }

    void recognisesPatchedBootFiles()
    {
        // Two 2048-byte sectors that differ only at byte 20 count as the same only when the third
        // argument is true; one more difference, at byte 100, fails even with true.
        QByteArray a(2048, 'a');
        QByteArray b = a;
        b[20] = 'b';
        QVERIFY(BootLayout::sameBootSector(a, b, true));
        QVERIFY(!BootLayout::sameBootSector(a, b, false));
        b[100] = 'b';
        QVERIFY(!BootLayout::sameBootSector(a, b, true));
    }

    // The working folder as 7z unpacks it, saved with the planned command:
    // the copy boots with the same entries as the original.
    void savedCopyKeepsEveryEntry()
    {
        if (!QFile::exists(kIpxe))
            QSKIP("ipxe not installed");
        const QString work = freshDir("ipxe-work") + "/";
        // Unpacks with the 7z kept beside the test program.
        runTool(Util::GetCurrentExePath() + "/7z/7z", {"x", "-y", "-o" + work, kIpxe});
        // The [BOOT] folder is removed from the unpacked tree, so plan sees only the image's own
        // files.
        QDir(work + "[BOOT]").removeRecursively();
        BootLayout layout;
        QVERIFY(layout.load(kIpxe));
        QCOMPARE(layout.entries().size(), 2);
        // Boot images and the catalog come back named relative to the working folder, as the
        // checks below show.
        const SaveArguments arguments = layout.plan(work, kIpxe, QString());
        QCOMPARE(arguments.bootImages.at(0).file, QString("isolinux.bin"));
        QCOMPARE(arguments.bootImages.at(1).file, QString("efi.img"));
        QCOMPARE(arguments.catalogFile, QString("boot.cat"));
        const QString out = freshDir("ipxe-out") + "/copy.iso";
        int code = -1;
        // chopped(1) drops the trailing slash that was added to work above.
        runTool("mkisofs", arguments.build(out, work.chopped(1)), &code);
        QCOMPARE(code, 0);
        QCOMPARE(bootEntries(out), bootEntries(kIpxe));
        QCOMPARE(bootEntries(out).size(), 2);
        // Both boot files are found in the tree, so plan writes no boot.bin into the working
        // folder.
        QVERIFY(!QFile::exists(work + "boot.bin"));
    }

    // A boot image that is no file of the image is carried as a copy.
    void bootImageOutsideTheFilesIsCopied()
    {
        if (!QFile::exists(kIpxe))
            QSKIP("ipxe not installed");
        const QString work = freshDir("ipxe-removed") + "/";
        runTool(Util::GetCurrentExePath() + "/7z/7z", {"x", "-y", "-o" + work, kIpxe});
        QDir(work + "[BOOT]").removeRecursively();
        // Without efi.img the second entry has no file in the tree, so plan writes its bytes out
        // of the original image as boot2.bin.
        QFile::remove(work + "efi.img");
        BootLayout layout;
        QVERIFY(layout.load(kIpxe));
        const SaveArguments arguments = layout.plan(work, kIpxe, QString());
        QCOMPARE(arguments.bootImages.at(1).file, QString("boot2.bin"));
        QCOMPARE(QFileInfo(work + "boot2.bin").size(), 1728 * 512);
    }

    // A hard-disk entry after the first is copied with its whole disk (the
    // entry itself counts one sector), so the saved image boots from it.
    void hardDiskEntryAfterTheFirstKeepsItsWholeDisk()
    {
        const QString root = freshDir("hd-second-src");
        // Random bytes keep the first boot file from matching any other content of the image.
        writeFile(root + "/boot/loader.bin", EditImages::randomBytes(8192));
        const QByteArray disk = EditImages::hardDiskImage(2048);
        writeFile(root + "/disk.img", disk);
        const QString iso = freshDir("hd-second") + "/hd.iso";
        int code = -1;
        // The first entry uses no emulation with a load size of 4; -eltorito-alt-boot starts a
        // second entry using hard-disk emulation.
        runTool("mkisofs",
                {"-quiet", "-R", "-b", "boot/loader.bin", "-no-emul-boot", "-boot-load-size", "4", "-c", "boot.cat",
                 "-eltorito-alt-boot", "-b", "disk.img", "-hard-disk-boot", "-o", iso, root},
                &code);
        QCOMPARE(code, 0);
        QCOMPARE(bootEntries(iso).value(1), QString("BIOS hd 1"));

        const QString work = freshDir("hd-second-work") + "/";
        runTool(Util::GetCurrentExePath() + "/7z/7z", {"x", "-y", "-o" + work, iso});
        QDir(work + "[BOOT]").removeRecursively();
        // Deleting disk.img forces plan to copy the entry out of the image, and the copy must
        // equal the whole disk byte for byte.
        QVERIFY(QFile::remove(work + "disk.img"));
        BootLayout layout;
        QVERIFY(layout.load(iso));
        const SaveArguments arguments = layout.plan(work, iso, QString());
        QCOMPARE(arguments.bootImages.size(), 2);
        QCOMPARE(arguments.bootImages.at(1).file, QString("boot2.bin"));
        QVERIFY(readFile(work + "boot2.bin") == disk);
        const QString out = freshDir("hd-second-out") + "/copy.iso";
        runTool("mkisofs", arguments.build(out, work.chopped(1)), &code);
        QCOMPARE(code, 0);
        QCOMPARE(bootEntries(out), bootEntries(iso));
    }
};

QUILLMERE_TEST_MAIN(TestSaveArguments)
#include "tst_savearguments.moc"
