// Files unpacked from an image by 7-Zip, then changed as a failing stick
// changes them, compared with the image by ContentComparison: each fault
// is named, an untouched copy passes.
#include "support/TestSupport.h"

#include "services/ArchiveTool.h"
#include "services/ContentVerifier.h"
#include "services/ListingComparison.h"

#include <QSignalSpy>

using namespace TestSupport;
using Kind = ContentReport::Difference::Kind;

namespace {

const qint64 kBig = 9 * 1024 * 1024 + 5; // crosses the comparison's pieces

// Each fault is applied to a fresh unpacked copy in faults(); None leaves the copy as 7z wrote it.
enum Fault {
    None,
    ByteChangedLate,
    ByteChangedFirst,
    FileRemoved,
    FileCutShort,
    FileAdded,
    EmptyFolderRemoved,
    FolderForFile,
    ConfigChanged,
    ConfigRemoved,
    LoaderEmptied,
    WimCopiedAnyway,
};

QByteArray pattern(qint64 size, int seed)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    // The same size and seed always give the same bytes. The i >> 11 term changes every 2048
    // bytes, so equal offsets in different parts of a file do not hold equal bytes.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + seed) ^ (i >> 11));
    return bytes;
}

// Flips one byte of a file in place.
void flip(const QString& path, qint64 offset)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // getChar moves the position forward, so the second seek is needed to write over the byte that
    // was read. XOR with 0x5a always changes it.
    file.seek(offset);
    char byte = 0;
    file.getChar(&byte);
    file.seek(offset);
    file.putChar(char(byte ^ 0x5a));
}

} // namespace

class TestContentCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void faults_data();
    void faults();
    void imageThatCannotBeRead();
    void runsInTheBackgroundAndStops();
    void discCopyAgainstTheDisc_data();
    void discCopyAgainstTheDisc();

private:
    ContentComparison::Setup copyOfImage(const QString& name);
    QString m_Source;
    QString m_Image;
};

void TestContentCheck::initTestCase()
{
    // The tree holds a file larger than the comparison's pieces, a small file, an empty file, a
    // nested non-ASCII name, an install.wim to be left out, a boot image and an empty folder.
    // genisoimage uses boot.img as a no-emulation boot image and keeps long Joliet names.
    const QString source = m_Source = freshDir("content-source");
    writeFile(source + "/big.bin", pattern(kBig, 1));
    writeFile(source + "/a.txt", "alpha\n");
    writeFile(source + "/empty", QByteArray());
    writeFile(source + "/sub/deeper/grüße 日本.txt", pattern(3000, 2));
    writeFile(source + "/sources/install.wim", pattern(5000, 3));
    writeFile(source + "/boot.img", pattern(2048, 4));
    QDir().mkpath(source + "/nothing here");
    m_Image = freshDir("content-image") + "/content.iso";
    int exitCode = -1;
    const QByteArray output =
        runTool("genisoimage", {"-quiet", "-R", "-J", "-joliet-long", "-b", "boot.img", "-no-emul-boot", "-o", m_Image, source},
                &exitCode);
    // The tool's output is printed when the build fails.
    QVERIFY2(exitCode == 0, output.constData());
}

// The image unpacked as the burn unpacks it, install.wim left out, with the
// files the burn adds itself.
ContentComparison::Setup TestContentCheck::copyOfImage(const QString& name)
{
    ContentComparison::Setup setup;
    setup.image = m_Image;
    setup.folder = freshDir(name);
    int exitCode = -1;
    // The same true that makes 7z skip install.wim is passed to leftOutOfDriveCopy, so the
    // comparison expects that file to be absent.
    runTool(ArchiveTool::program(), ArchiveTool::unpackToDriveArgs(setup.folder, m_Image, true), &exitCode);
    if (exitCode != 0)
        qFatal("7z could not unpack the image");
    setup.leftOut = [](const QString& path) { return ArchiveTool::leftOutOfDriveCopy(path, true); };
    writeFile(setup.folder + "/syslinux.cfg", "default boot\n");
    writeFile(setup.folder + "/syslinux/ldlinux.sys", "patched loader");
    writeFile(setup.folder + "/syslinux/chain.c32", "chain");
    // syslinux.cfg must hold exactly the given text. ldlinux.sys has no expected content, yet an
    // emptied loader is still reported. chain.c32 is listed nowhere, but it lies in the own folder
    // syslinux, and the untouched copy passes with it.
    setup.ownFiles << ContentComparison::OwnFile{"syslinux.cfg", "default boot\n", QString(), false}
                   << ContentComparison::OwnFile{"syslinux/ldlinux.sys", QByteArray(), QString(), true};
    setup.ownFolders << "syslinux";
    return setup;
}

void TestContentCheck::faults_data()
{
    // kind -1 marks the untouched row. offset is the first differing byte, or -1 when the row
    // reports none.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("untouched") << int(None) << -1 << QString() << qint64(-1);
    QTest::newRow("byte changed in the last piece") << int(ByteChangedLate) << int(Kind::Differs) << "big.bin"
                                                    << kBig - 3;
    QTest::newRow("first byte changed") << int(ByteChangedFirst) << int(Kind::Differs) << "sub/deeper/grüße 日本.txt"
                                        << qint64(0);
    QTest::newRow("file removed") << int(FileRemoved) << int(Kind::Missing) << "a.txt" << qint64(-1);
    // A file cut short is reported as Differs with no offset, not as the CutShort kind the disc
    // test expects for a cut image.
    QTest::newRow("file cut short") << int(FileCutShort) << int(Kind::Differs) << "big.bin" << qint64(-1);
    QTest::newRow("file added") << int(FileAdded) << int(Kind::Extra) << "sub/stray.txt" << qint64(-1);
    QTest::newRow("empty folder removed") << int(EmptyFolderRemoved) << int(Kind::Missing) << "nothing here"
                                          << qint64(-1);
    QTest::newRow("folder where a file was") << int(FolderForFile) << int(Kind::NotAFile) << "empty" << qint64(-1);
    // "default boot\n" and "default other\n" share their first 8 characters, so they first differ
    // at offset 8 ('b' against 'o').
    QTest::newRow("boot configuration changed") << int(ConfigChanged) << int(Kind::Differs) << "syslinux.cfg"
                                                << qint64(8);
    QTest::newRow("boot configuration removed") << int(ConfigRemoved) << int(Kind::Missing) << "syslinux.cfg"
                                                << qint64(-1);
    QTest::newRow("boot loader empty") << int(LoaderEmptied) << int(Kind::Differs) << "syslinux/ldlinux.sys"
                                       << qint64(-1);
    // A left-out file that still turns up in the copy counts as Extra.
    QTest::newRow("left-out archive copied anyway") << int(WimCopiedAnyway) << int(Kind::Extra)
                                                    << "sources/install.wim" << qint64(-1);
}

void TestContentCheck::faults()
{
    QFETCH(int, fault);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(qint64, offset);
    const ContentComparison::Setup setup = copyOfImage("content-copy");
    const QString copy = setup.folder + "/";
    switch (Fault(fault)) {
    case None: break;
    case ByteChangedLate: flip(copy + "big.bin", kBig - 3); break;
    case ByteChangedFirst: flip(copy + "sub/deeper/grüße 日本.txt", 0); break;
    case FileRemoved: QVERIFY(QFile::remove(copy + "a.txt")); break;
    case FileCutShort: QVERIFY(QFile::resize(copy + "big.bin", kBig - 1)); break;
    case FileAdded: writeFile(copy + "sub/stray.txt", "stray"); break;
    case EmptyFolderRemoved: QVERIFY(QDir().rmdir(copy + "nothing here")); break;
    case FolderForFile: QVERIFY(QFile::remove(copy + "empty") && QDir().mkdir(copy + "empty")); break;
    case ConfigChanged: writeFile(copy + "syslinux.cfg", "default other\n"); break;
    case ConfigRemoved: QVERIFY(QFile::remove(copy + "syslinux.cfg")); break;
    case LoaderEmptied: writeFile(copy + "syslinux/ldlinux.sys", QByteArray()); break;
    case WimCopiedAnyway: writeFile(copy + "sources/install.wim", "wim"); break;
    }
    const ContentReport report = ContentComparison::run(setup, {});
    QVERIFY(report.ended);
    if (kind < 0) {
        QVERIFY2(report.good(), qPrintable(report.describe()));
        QVERIFY(report.bytes > kBig);
        QCOMPARE(report.files, qint64(7)); // with the boot image, its catalog and 7-Zip's copy of it
        return;
    }
    QVERIFY(!report.good());
    // Exactly one difference: a single fault must not also be reported as other differences.
    QCOMPARE(report.differences.size(), 1);
    const ContentReport::Difference found = report.differences.first();
    QCOMPARE(int(found.kind), kind);
    QCOMPARE(found.path, path);
    QCOMPARE(found.offset, offset);
    // describe gives the path with a leading slash, as rooted in the copy.
    QVERIFY2(report.describe().contains("/" + path), qPrintable(report.describe()));
}

void TestContentCheck::imageThatCannotBeRead()
{
    ContentComparison::Setup setup = copyOfImage("content-unread");
    // The copy is unpacked from the full image, but the image is swapped for its first 40000
    // bytes. The comparison must then stop unended and give an error, not list differences.
    setup.image = writeFile(freshDir("content-cut") + "/cut.iso", readFile(m_Image).left(40000));
    const ContentReport report = ContentComparison::run(setup, {});
    QVERIFY(!report.good());
    QVERIFY(!report.ended);
    QVERIFY(!report.error.isEmpty());
}

void TestContentCheck::runsInTheBackgroundAndStops()
{
    const ContentComparison::Setup setup = copyOfImage("content-async");
    ContentVerifier verifier;
    QSignalSpy finished(&verifier, &ContentVerifier::finished);
    // A second start while a run is going returns false and leaves the first run alone.
    QVERIFY(verifier.start(setup));
    QVERIFY(!verifier.start(setup));
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    // finished carries the ContentReport inside a QVariant.
    QVERIFY(finished.first().first().value<ContentReport>().good());
    QVERIFY(!verifier.isRunning());

    QVERIFY(verifier.start(setup));
    // A stopped run still emits finished, with stopped set, and never counts as good.
    verifier.stop();
    QVERIFY(waitUntil([&] { return finished.count() == 2; }));
    const ContentReport stopped = finished.last().first().value<ContentReport>();
    QVERIFY(stopped.stopped);
    QVERIFY(!stopped.good());
}

void TestContentCheck::discCopyAgainstTheDisc_data()
{
    // Faults change the disc folder, not the image. A file only on the disc is Missing from the
    // copy, a file only in the copy is Extra, and a one-byte growth on the disc is Differs. A cut
    // image is reported as CutShort under its own name.
    QTest::addColumn<QString>("fault"); // on the "disc", the folder the image was made of
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::newRow("the same, boot folder left aside") << QString() << -1 << QString();
    QTest::newRow("file the copy lacks") << "add" << int(Kind::Missing) << "sub/later.txt";
    QTest::newRow("file the disc lacks") << "remove" << int(Kind::Extra) << "a.txt";
    QTest::newRow("other size") << "grow" << int(Kind::Differs) << "big.bin";
    QTest::newRow("copy cut short") << "cut" << int(Kind::CutShort) << "copy.iso";
}

// A copy of a disc (the image) checked against the disc (the folder it was
// made of): what 7-Zip lists must be what the disc holds.
void TestContentCheck::discCopyAgainstTheDisc()
{
    QFETCH(QString, fault);
    QFETCH(int, kind);
    QFETCH(QString, path);
    const QString disc = freshDir("disc-copy") + "/disc";
    // cp -a copies the whole tree, the empty folder included, into a folder named disc.
    QCOMPARE(QProcess::execute("cp", {"-a", m_Source, disc}), 0);
    // The boot catalog is a file of the disc too.
    writeFile(disc + "/boot.catalog", readFile(m_Image).mid(0, 2048));
    QString copy = m_Image;
    if (fault == "add")
        writeFile(disc + "/sub/later.txt", "later");
    else if (fault == "remove")
        QVERIFY(QFile::remove(disc + "/a.txt"));
    else if (fault == "grow")
        QVERIFY(QFile::resize(disc + "/big.bin", kBig + 1));
    else if (fault == "cut")
        copy = writeFile(QFileInfo(disc).path() + "/copy.iso", readFile(m_Image).left(int(kBig / 2)));
    const ContentReport report = ListingComparison::run(copy, disc, {});
    QVERIFY(report.ended);
    if (kind < 0) {
        QVERIFY2(report.good(), qPrintable(report.describe()));
        return;
    }
    // Exactly one difference is expected, so each fault must be reported once and under its own
    // path.
    QCOMPARE(report.differences.size(), 1);
    QCOMPARE(int(report.differences.first().kind), kind);
    QCOMPARE(report.differences.first().path, path);
    QVERIFY2(!report.describe().isEmpty(), qPrintable(report.describe()));
}

QUILLMERE_TEST_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
