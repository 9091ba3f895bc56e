// The image's SHA-256 in the background and the checksum files beside it,
// each hash checked against sha256sum's.
#include "support/TestSupport.h"

#include "services/ChecksumFile.h"
#include "services/ImageChecksum.h"

#include <QSignalSpy>

using namespace TestSupport;

namespace {

// sha256sum prints the lower-case hex digest before the file name, so the first 64 characters are
// the digest alone.
QByteArray sha256sum(const QString& path)
{
    return runTool("sha256sum", {path}).left(64);
}

const QByteArray kHashA = QByteArray(64, 'a');
// 16 upper-case hex digits repeated four times give 64, so rows using kHashB show that entryFor
// reads upper-case digits and returns them in lower case.
const QByteArray kHashB = QByteArray("0123456789ABCDEF").repeated(4);

} // namespace

class TestChecksum : public QObject
{
    Q_OBJECT
private slots:
    void entryFor_data();
    void entryFor();
    void filesBesideTheImage_data();
    void filesBesideTheImage();
    void hashesInTheBackground();
    void cancelledRunSaysNothing();
    void unreadableFile();
};

void TestChecksum::entryFor_data()
{
    // An empty expected value means entryFor must find no hash for "disc.iso". A name is separated
    // from its hash by two blanks or by a blank and '*'; one blank alone is rejected. A leading
    // path such as "./amd64/" is allowed, but "disc.iso.torrent" and "disc.is" are other names.
    // The PGP armour lines around a clear-signed list are passed over.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("bare");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray a = kHashA;
    QTest::newRow("text mode") << a + "  disc.iso\n" << false << a;
    QTest::newRow("binary mode, among others") << kHashB + " *other.iso\n" + a + " *disc.iso\n" << false << a;
    QTest::newRow("upper case hex is read") << kHashB + "  disc.iso\r\n" << false << kHashB.toLower();
    QTest::newRow("mirror path") << a + "  ./amd64/disc.iso\n" << false << a;
    QTest::newRow("BSD form") << "SHA256 (disc.iso) = " + a + "\n" << false << a;
    QTest::newRow("OpenSSL form") << "SHA2-256(disc.iso)= " + a + "\n" << false << a;
    // A leading backslash marks an escaped name: the file holds back\\slash.iso, which unescapes
    // to back\slash.iso, so it does not match disc.iso, and the kHashB line below it is the one
    // that does.
    QTest::newRow("escaped name, unescaped")
        << "\\" + a + "  back\\\\slash.iso\n" + kHashB + "  disc.iso\n" << false << kHashB.toLower();
    QTest::newRow("clear-signed list")
        << "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n" + a + "  disc.iso\n-----BEGIN PGP SIGNATURE-----\n"
        << false << a;
    // A line with only a hash is accepted only when bare is true, as for a file that belongs to
    // the image alone; the next row rejects the same text in a list file.
    QTest::newRow("bare hash in the image's own file") << a + "\n" << true << a;
    QTest::newRow("bare hash in a list file") << a + "\n" << false << QByteArray();
    QTest::newRow("another image only") << a + "  disc.iso.torrent\n" + a + "  disc.is\n" << false << QByteArray();
    QTest::newRow("short hash") << a.left(63) + "  disc.iso\n" << false << QByteArray();
    QTest::newRow("one blank, no mode") << a + " disc.iso\n" << false << QByteArray();
}

void TestChecksum::entryFor()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, bare);
    QFETCH(QByteArray, expected);
    QCOMPARE(ChecksumFile::entryFor(text, "disc.iso", bare), expected);
    // The escaped row is also looked up by its unescaped name, which must give the hash written
    // before that name.
    if (QByteArray(QTest::currentDataTag()).startsWith("escaped"))
        QCOMPARE(ChecksumFile::entryFor(text, "back\\slash.iso", bare), kHashA);
}

void TestChecksum::filesBesideTheImage_data()
{
    // Each entry is "name=content". RIGHT becomes the image's real digest and WRONG becomes
    // kHashA, which cannot match 100000 'x' bytes. The rows show lists such as SHA256SUMS in
    // either case, the image's own .sha256 file, one named without ".iso", and any other .sha256
    // that names the image. When two files disagree, the verdict is Differs and names the
    // disagreeing file.
    QTest::addColumn<QStringList>("files"); // name=content
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("named");
    using V = ChecksumFile::Verdict;
    QTest::newRow("none") << QStringList{"notes.txt=hello"} << int(V::NoChecksumFile) << QString();
    QTest::newRow("SHA256SUMS matches") << QStringList{"SHA256SUMS=RIGHT  disc.iso"} << int(V::Matches)
                                        << "SHA256SUMS";
    QTest::newRow("sha256sums.txt, other case") << QStringList{"sha256sums.txt=RIGHT *disc.iso"}
                                                << int(V::Matches) << "sha256sums.txt";
    QTest::newRow("own file, bare hash") << QStringList{"disc.iso.sha256=RIGHT"} << int(V::Matches)
                                         << "disc.iso.sha256";
    QTest::newRow("name without extension") << QStringList{"disc.sha256=WRONG"} << int(V::Differs)
                                            << "disc.sha256";
    QTest::newRow("differs") << QStringList{"SHA256SUMS=WRONG  disc.iso"} << int(V::Differs) << "SHA256SUMS";
    QTest::newRow("two files disagree") << QStringList{"disc.iso.sha256=RIGHT", "SHA256SUMS=WRONG  disc.iso"}
                                        << int(V::Differs) << "SHA256SUMS";
    QTest::newRow("list without the image") << QStringList{"SHA256SUMS=RIGHT  other.iso"} << int(V::NoEntry)
                                            << QString();
    QTest::newRow("any other .sha256 naming it") << QStringList{"release.sha256=RIGHT  disc.iso"}
                                                 << int(V::Matches) << "release.sha256";
}

void TestChecksum::filesBesideTheImage()
{
    QFETCH(QStringList, files);
    QFETCH(int, verdict);
    QFETCH(QString, named);
    const QString folder = freshDir("beside");
    const QString image = writeFile(folder + "/disc.iso", QByteArray(100000, 'x'));
    const QByteArray right = sha256sum(image);
    for (const QString& file : files) {
        // section('=', 1) runs to the end of the string, so any later '=' stays part of the
        // content.
        QByteArray content = file.section('=', 1).toUtf8();
        content.replace("RIGHT", right).replace("WRONG", kHashA);
        writeFile(folder + "/" + file.section('=', 0, 0), content + "\n");
    }
    const ChecksumFile::Expectation expectation = ChecksumFile::beside(image);
    QString mismatch;
    QCOMPARE(int(ChecksumFile::judge(expectation, right, &mismatch)), verdict);
    // On Differs the mismatch text names the file that disagreed; on Matches the first entry's
    // file must be the one that matched.
    if (verdict == int(ChecksumFile::Verdict::Differs))
        QCOMPARE(QFileInfo(mismatch).fileName(), named);
    else if (verdict == int(ChecksumFile::Verdict::Matches))
        QCOMPARE(QFileInfo(expectation.entries.first().file).fileName(), named);
    // The same files judge an image of other content as differing.
    if (verdict == int(ChecksumFile::Verdict::Matches))
        QCOMPARE(ChecksumFile::judge(expectation, kHashB), ChecksumFile::Verdict::Differs);
}

void TestChecksum::hashesInTheBackground()
{
    const QString folder = freshDir("hash");
    // 9 MiB plus 17 bytes, every byte filled from its index, so the data is not one repeated value
    // and its size is no round number.
    QByteArray content(9 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 + i / 4096);
    const QString path = writeFile(folder + "/big.iso", content);
    ImageChecksum checksum;
    QSignalSpy progress(&checksum, &ImageChecksum::progress);
    QSignalSpy finished(&checksum, &ImageChecksum::finished);
    checksum.start(path);
    QVERIFY(checksum.isRunning());
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    // finished carries the digest first and an error text second, which must be empty on success.
    QCOMPARE(finished.first().at(0).toByteArray(), sha256sum(path));
    QVERIFY(finished.first().at(1).toString().isEmpty());
    QVERIFY(!progress.isEmpty());
    // The last progress value must equal the full file size, so progress reaches the end of the
    // file.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(content.size()));
    QVERIFY(!checksum.isRunning());
    // sha256Of gives the same digest without the thread.
    QCOMPARE(ImageChecksum::sha256Of(path), sha256sum(path));
}

// A run that is cancelled, or replaced by a run for another image, never
// reports; the window is not held up by its thread.
void TestChecksum::cancelledRunSaysNothing()
{
    const QString folder = freshDir("cancel");
    const QString big = writeFile(folder + "/big.iso", QByteArray(64 * 1024 * 1024, 'b'));
    const QString small = writeFile(folder + "/small.iso", "small");
    ImageChecksum checksum;
    QSignalSpy finished(&checksum, &ImageChecksum::finished);
    checksum.start(big);
    checksum.cancel();
    // cancel must end the run at once, not only after the thread notices it.
    QVERIFY(!checksum.isRunning());
    checksum.start(big);
    // Starting on the small file replaces the run on the big one, so the single finished signal
    // must carry the small file's digest.
    checksum.start(small);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    // The extra wait gives a replaced run time to report late; the count must stay at one.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toByteArray(), sha256sum(small));
    checksum.start(big); // the destructor ends this one
}

void TestChecksum::unreadableFile()
{
    ImageChecksum checksum;
    QSignalSpy finished(&checksum, &ImageChecksum::finished);
    // The missing file must still produce exactly one finished signal, with an empty digest and a
    // non-empty error text.
    checksum.start(freshDir("missing") + "/none.iso");
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    QVERIFY(finished.first().at(0).toByteArray().isEmpty());
    QVERIFY(!finished.first().at(1).toString().isEmpty());
}

QUILLMERE_TEST_MAIN(TestChecksum)
#include "tst_checksum.moc"
