// Reading a written device back past the cache: a file standing in for a
// disc and a loop device standing in for a stick, each with a byte
// changed behind the writer's back, as a failing medium returns it.
#include "support/TestSupport.h"

#include "platform/disktools/ReadBack.h"
#include "support/LoopDisk.h"

#include <fcntl.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

const qint64 kImageBytes = 3 * 8 * 1024 * 1024 + 6144; // more than three pieces

QByteArray pattern(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13 + (i >> 9));
    return bytes;
}

void changeByte(const QString& path, qint64 offset)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    char byte = 0;
    QVERIFY(file.getChar(&byte));
    QVERIFY(file.seek(offset));
    QVERIFY(file.putChar(char(byte + 1)));
}

} // namespace

class TestReadBack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void standInFile_data();
    void standInFile();
    void loopDeviceChangedBehindIt_data();
    void loopDeviceChangedBehindIt();

private:
    QString m_Image;
};

void TestReadBack::initTestCase()
{
    m_Image = writeFile(freshDir("readback") + "/image.iso", pattern(kImageBytes));
}

void TestReadBack::standInFile_data()
{
    QTest::addColumn<qint64>("changed"); // -1: nothing
    QTest::addColumn<qint64>("length");  // of the written copy
    QTest::newRow("same, with padding after") << qint64(-1) << kImageBytes + 300 * 1024;
    QTest::newRow("first byte") << qint64(0) << kImageBytes;
    QTest::newRow("in the third piece") << qint64(2 * 8 * 1024 * 1024 + 77) << kImageBytes;
    QTest::newRow("last byte") << kImageBytes - 1 << kImageBytes;
    QTest::newRow("cut short") << qint64(-1) << kImageBytes - 2048;
}

void TestReadBack::standInFile()
{
    QFETCH(qint64, changed);
    QFETCH(qint64, length);
    const QString disc = freshDir("readback-disc") + "/disc.bin";
    QByteArray written = pattern(kImageBytes) + QByteArray(int(qMax<qint64>(0, length - kImageBytes)), '\0');
    writeFile(disc, written.left(int(length)));
    if (changed >= 0)
        changeByte(disc, changed);
    double last = 0;
    const ReadBack::Result result = ReadBack::compare(m_Image, disc, -1, [&last](double share) { last = share; });
    if (changed < 0 && length >= kImageBytes) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.compared, kImageBytes);
        QCOMPARE(last, 1.0);
        return;
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.difference, changed);
    if (changed < 0)
        QVERIFY2(result.error.contains("ends at byte " + QString::number(length)), qPrintable(result.error));
    else
        QCOMPARE(ReadBack::differenceText("/dev/sr0", changed, 2048),
                 QString("/dev/sr0 differs from the image at byte %1 (block %2 of 2048 bytes)")
                     .arg(changed)
                     .arg(changed / 2048));
}

void TestReadBack::loopDeviceChangedBehindIt_data()
{
    QTest::addColumn<qint64>("changed");
    QTest::newRow("untouched") << qint64(-1);
    QTest::newRow("second piece") << qint64(8 * 1024 * 1024 + 4097);
}

// The image goes onto the loop device through the device itself, which is
// then held open so that its cache would keep what was written; the
// backing file changes beneath it. Only a read that reaches the medium
// sees the change.
void TestReadBack::loopDeviceChangedBehindIt()
{
    QFETCH(qint64, changed);
    if (geteuid() != 0 || !QFileInfo("/usr/sbin/losetup").isExecutable())
        QSKIP("loop devices need root and losetup");
    LoopDisk stick(kImageBytes + 1024 * 1024);
    QVERIFY(stick.isValid());
    const int held = open(QFile::encodeName(stick.device()).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(held >= 0);
    const QByteArray image = readFile(m_Image);
    QCOMPARE(pwrite(held, image.constData(), size_t(image.size()), 0), ssize_t(image.size()));
    QCOMPARE(fsync(held), 0);
    if (changed >= 0) {
        changeByte(stick.imagePath(), changed);
        QFile backing(stick.imagePath());
        QVERIFY(backing.open(QIODevice::ReadWrite));
        QCOMPARE(fsync(backing.handle()), 0);
    }
    const ReadBack::Result result = ReadBack::compare(m_Image, stick.device(), -1, {});
    close(held);
    QCOMPARE(result.ok, changed < 0);
    QCOMPARE(result.difference, changed);
}

QUILLMERE_TEST_MAIN(TestReadBack)
#include "tst_readback.moc"
