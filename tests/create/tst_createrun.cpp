/*
 * Tests the image-creation page CPage3 end to end: collect() fills the collection through the
 * page's add and remove slots, and create() starts OnCreate and waits until every scripted dialog
 * answer is used and creation has ended. initTestCase builds one shared source tree and fills
 * m_Expected with the image paths it should yield; many tests collect from that tree and compare
 * the resulting images with that map. Other tests cover refusals (empty collection, files of 4 GiB
 * without UDF, long Joliet names) and failures (unwritable output, full disk, unreadable source).
 * They also cover cancelling, the staging folder's life between runs and when the page is left,
 * and folders that link to each other.
 */
#include "support/TestSupport.h"

#include "create/CPage3.h"
#include "create/CollectionRows.h"
#include "services/CFileCopy.h"
#include "support/ModalAnswerer.h"
#include "support/PickInFileDialog.h"
#include "widgets/CImageButton.h"
#include "widgets/CMyTreeWidget.h"
#include "widgets/CProgressDialog.h"

#include <QDirIterator>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <sys/stat.h>

// Images made through the page's own slots with the real mkisofs, read back
// with readers that are not ours (7z, isoinfo).
class TestCreateRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eachTypeMakesAnImageWithExactlyTheCollection_data();
    void eachTypeMakesAnImageWithExactlyTheCollection();
    void emptyCollectionAsksForFilesFirst();
    void failedRunShowsTheToolsErrorAndNoImage();
    void fullDiskRemovesThePartlyWrittenImage();
    void stopWhileWaitingForTheCopyCancelsTheCreation();
    void largeFilesNeedTheUdfType();
    void jolietKeepsLongNames_data();
    void jolietKeepsLongNames();
    void stagingIsEmptiedAfterCreatingAndFilledForTheNext_data();
    void stagingIsEmptiedAfterCreatingAndFilledForTheNext();
    void leavingThePageEmptiesItsStaging();
    void loopingLinksEndTheCollection();
    void stagingThatFailsNamesThePathAndMakesNoImage_data();
    void stagingThatFailsNamesThePathAndMakesNoImage();

private:
    void collect(CPage3& page);
    bool create(CPage3& page, ModalAnswerer& answerer);
    static QSet<QString> lines(const QByteArray& output, bool latin1 = false);
    static QSet<QString> sevenZipPaths(const QString& image, const QString& type);

    // Source tree shared by the tests that call collect; it is built once in initTestCase.
    QString m_Src;
    // Folder the images are written to; tests remove their images so later ones start without
    // them.
    QString m_Out;
    QString m_Victim; // a file of the user's that a link beside the output points to
    QMap<QString, QString> m_Expected; // image path -> source file ("" for a folder)
};

void TestCreateRun::initTestCase()
{
    // The mask the user's session would give the program.
    ::umask(022);
    // The tree holds non-ASCII names, a name beyond Latin-1, a hidden file that must not be
    // collected, and "remove me.txt", which collect removes again before any image is made.
    m_Src = TestSupport::freshDir("run-src");
    m_Out = TestSupport::freshDir("run-out");
    m_Victim = TestSupport::writeFile(TestSupport::freshDir("run-victim") + "/victim.txt", "not an image");
    TestSupport::writeFile(m_Src + "/a file.txt", "first file\n");
    // 70000 bytes span many 2048-byte ISO sectors, so the file is checked across sector
    // boundaries, not just within one.
    TestSupport::writeFile(m_Src + "/été ü.txt", QByteArray(70000, 'x') + "non-ASCII name");
    TestSupport::writeFile(m_Src + "/remove me.txt", "removed before creating");
    // Binary bytes, including 00 and ff, check that contents go into the image unchanged.
    TestSupport::writeFile(m_Src + "/Tree/top.bin", QByteArray::fromHex("00ff10ee") + QByteArray(5000, '\1'));
    TestSupport::writeFile(m_Src + "/Tree/sub dir/déjà vu.txt", "deep");
    TestSupport::writeFile(m_Src + "/Tree/sub dir/more/leaf.txt", "leaf");
    TestSupport::writeFile(m_Src + "/Tree/été 日本.txt", "beyond Latin-1");
    TestSupport::writeFile(m_Src + "/Tree/.hidden", "not collected");
    // Keys are paths inside the image without a leading slash; folders map to "" so extraction
    // checks only that they are directories.
    m_Expected = {{"a file.txt", m_Src + "/a file.txt"},
                  {"été ü.txt", m_Src + "/été ü.txt"},
                  {"Tree", ""},
                  {"Tree/top.bin", m_Src + "/Tree/top.bin"},
                  {"Tree/été 日本.txt", m_Src + "/Tree/été 日本.txt"},
                  {"Tree/sub dir", ""},
                  {"Tree/sub dir/déjà vu.txt", m_Src + "/Tree/sub dir/déjà vu.txt"},
                  {"Tree/sub dir/more", ""},
                  {"Tree/sub dir/more/leaf.txt", m_Src + "/Tree/sub dir/more/leaf.txt"}};
}

void TestCreateRun::collect(CPage3& page)
{
    // The first dialog picks three files for OnAddFile, and the second picks the Tree folder for
    // OnAddDir, in that order.
    ModalAnswerer answerer({pickInFileDialog({m_Src + "/a file.txt", m_Src + "/été ü.txt", m_Src + "/remove me.txt"}),
                            pickInFileDialog({m_Src + "/Tree"})});
    page.OnAddFile();
    // Cleared so that no row picked by OnAddFile is still selected when the folder is added.
    page.form().list->clearSelection();
    page.OnAddDir();
    // QVERIFY returns only from this helper; a failure is still recorded, but the calling test
    // goes on.
    QVERIFY(answerer.allAnswered());
    QTreeWidgetItemIterator it(page.form().list);
    for (; *it; ++it)
        if (CollectionRows::pathOf(*it) == "remove me.txt")
            (*it)->setSelected(true);
    // Only the "remove me.txt" row is selected, so OnRemove drops just that row.
    page.OnRemove();
    QVERIFY(!page.tree().GetItem("remove me.txt"));
}

bool TestCreateRun::create(CPage3& page, ModalAnswerer& answerer)
{
    page.OnCreate();
    // True only when every scripted answer was used and creation has ended; runs with the real
    // mkisofs get up to 40000 ms.
    return TestSupport::waitUntil([&] { return answerer.allAnswered() && !page.isCreating(); }, 40000);
}

QSet<QString> TestCreateRun::lines(const QByteArray& output, bool latin1)
{
    // latin1 is for isoinfo output written in iso8859-1; other tools' output is read as UTF-8.
    const QString text = latin1 ? QString::fromLatin1(output) : QString::fromUtf8(output);
    QSet<QString> set;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        set.insert(line.trimmed());
    return set;
}

QSet<QString> TestCreateRun::sevenZipPaths(const QString& image, const QString& type)
{
    // -slt gives one "Path = …" line per entry, -scsUTF-8 makes 7z read and print names as UTF-8,
    // and -t forces a reader, e.g. UDF.
    QStringList args{"l", "-slt", "-scsUTF-8"};
    if (!type.isEmpty())
        args << "-t" + type;
    QSet<QString> paths;
    for (const QString& line : lines(TestSupport::runTool("7z", args << image)))
        if (line.startsWith("Path = ") && line != "Path = " + image)
            paths.insert(line.mid(7));
    return paths;
}

void TestCreateRun::eachTypeMakesAnImageWithExactlyTheCollection_data()
{
    QTest::addColumn<QString>("type");
    // The column holds the object name of the type's radio button, used as it stands.
    QTest::newRow("ISO9660 Jolet") << "jolet";
    QTest::newRow("ISO9660") << "iso9600";
    QTest::newRow("UDF ISO") << "udf";
}

void TestCreateRun::eachTypeMakesAnImageWithExactlyTheCollection()
{
    QFETCH(QString, type);
    CPage3 page;
    collect(page);
    page.findChild<QRadioButton*>(type)->setChecked(true);
    const QString image = m_Out + "/made " + type + ".iso";
    QFile::remove(image + ".part");
    // Any old link is removed first, because QFile::link fails when the link name already exists.
    QVERIFY(QFile::link(m_Victim, image + ".part"));
    ModalAnswerer answerer({saveInFileDialog(image), ModalAnswerer::clickButton("btnok", "CommDialog")});
    QVERIFY(create(page, answerer));
    QCOMPARE(answerer.lastText(), QString("Create ISO successfully!"));
    QCOMPARE(page.outputPath(), image);
    // In QFileDevice flags, 0x6644 is ReadOwner|WriteOwner|ReadUser|WriteUser|ReadGroup|ReadOther,
    // which is what the 022 umask from initTestCase allows.
    QCOMPARE(int(QFileInfo(image).permissions()), 0x6644); // -rw-r--r--, no one else writes it
    const QStringList flags = type == "jolet" ? QStringList{"-joliet", "-joliet-long"}
                              : type == "iso9600" ? QStringList{"-l"} : QStringList{"-udf"};
    // mkisofs writes into a file of a name of its own beside the output,
    // made before it starts; a link planted at "NAME.part" is not followed.
    const QStringList arguments = page.lastArguments();
    // Every type shares this prefix after its own flags: UTF-8 input names, Rock Ridge, and -o
    // followed by the output.
    const QStringList before = flags + QStringList({"-input-charset", "utf-8", "-R", "-r", "-o"});
    QCOMPARE(arguments.mid(0, before.size()), before);
    // The output passed to mkisofs is a hidden name beside the image, 12 hex digits and ".part",
    // e.g. "/out/.made udf.iso.0123456789ab.part".
    const QRegularExpression partial("^" + QRegularExpression::escape(m_Out + "/.made " + type + ".iso.") +
                                     "[0-9a-f]{12}\\.part$");
    QVERIFY2(partial.match(arguments.value(before.size())).hasMatch(), qPrintable(arguments.join(' ')));
    // stageDir() ends in "/", and the argument is the same folder without that slash.
    QCOMPARE(arguments.last(), page.stageDir().chopped(1));
    // The planted link's target is unchanged, and no temporary file is left beside the image.
    QCOMPARE(TestSupport::readFile(m_Victim), QByteArray("not an image"));
    QVERIFY(TestSupport::partialsBeside(image).isEmpty());

    QSet<QString> expected;
    for (auto it = m_Expected.begin(); it != m_Expected.end(); ++it)
        expected.insert("/" + it.key());
    const QByteArray descriptor = TestSupport::runTool("isoinfo", {"-d", "-i", image});
    // Rock Ridge is present for every type, Joliet only for the "jolet" type.
    QVERIFY(descriptor.contains("Rock Ridge signatures"));
    QCOMPARE(descriptor.contains("Joliet with UCS level"), type == "jolet");
    QCOMPARE(lines(TestSupport::runTool("isoinfo", {"-R", "-f", "-i", image})), expected);
    if (type == "jolet") {
        // isoinfo writes Joliet names in Latin-1 at most: "_" for each letter beyond.
        QSet<QString> inLatin1;
        for (QString path : expected)
            inLatin1.insert(path.replace(QRegularExpression("[^\\x{0}-\\x{ff}]"), "_"));
        QCOMPARE(lines(TestSupport::runTool("isoinfo", {"-J", "-j", "iso8859-1", "-f", "-i", image}), true), inLatin1);
    }

    // 7z reads the UDF file system only where there is one.
    const QString reader = type == "udf" ? "UDF" : QString();
    // Without a forced reader, 7z's listing must hold exactly the collection, with no extra and no
    // lost entries.
    QCOMPARE(sevenZipPaths(image, reader), QSet<QString>(m_Expected.keyBegin(), m_Expected.keyEnd()));
    if (type != "udf")
        QVERIFY(sevenZipPaths(image, "UDF").isEmpty());

    const QString unpacked = TestSupport::freshDir("unpacked-" + type);
    // -y answers 7z's prompts, so extraction never stops to wait for input.
    QStringList args{"x", "-y", "-o" + unpacked};
    if (!reader.isEmpty())
        args << "-t" + reader;
    TestSupport::runTool("7z", args << image);
    for (auto it = m_Expected.begin(); it != m_Expected.end(); ++it) {
        if (it.value().isEmpty())
            QVERIFY2(QFileInfo(unpacked + "/" + it.key()).isDir(), qPrintable(it.key()));
        else
            QVERIFY2(TestSupport::readFile(unpacked + "/" + it.key()) == TestSupport::readFile(it.value()),
                     qPrintable(it.key()));
    }
    // The hidden file was never collected, and the removed file was dropped before creating.
    QVERIFY(!QFileInfo::exists(unpacked + "/Tree/.hidden"));
    QVERIFY(!QFileInfo::exists(unpacked + "/remove me.txt"));
    QFile::remove(image);
}

void TestCreateRun::emptyCollectionAsksForFilesFirst()
{
    CPage3 page;
    // The only scripted answer is the message's OK; the answer must be used and no save dialog is
    // expected.
    ModalAnswerer answerer({ModalAnswerer::clickButton("btnok", "CommDialog")});
    page.OnCreate();
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.lastText(), QString("Please add files or folders first!"));
}

void TestCreateRun::failedRunShowsTheToolsErrorAndNoImage()
{
    CPage3 page;
    collect(page);
    const QString image = "/proc/a.iso"; // no one may make files there
    QVERIFY(!QFileInfo::exists(image));
    ModalAnswerer answerer({saveInFileDialog(image), ModalAnswerer::clickButton("btnok", "CommDialog")});
    QVERIFY(create(page, answerer));
    // The file mkisofs would write cannot even be made beside the output.
    QVERIFY2(answerer.lastText().contains("could not be created") && answerer.lastText().contains(image),
             qPrintable(answerer.lastText()));
    QVERIFY(!answerer.lastText().contains("successfully"));
    QVERIFY(!QFileInfo::exists(image));
}

void TestCreateRun::fullDiskRemovesThePartlyWrittenImage()
{
    const QString small = TestSupport::freshDir("small-disk");
    // Mounting a tmpfs of 1 MiB needs privileges; any output from mount, or a folder that cannot
    // be written, means the mount did not happen and the test is skipped.
    if (TestSupport::runTool("mount", {"-t", "tmpfs", "-o", "size=1m", "tmpfs", small}).size() > 0
        || !QFileInfo(small).isWritable())
        QSKIP("a small file system cannot be mounted here");
    QStorageInfo storage(small);
    // 2 << 20 is 2 MiB; a larger total means the folder is not on the small tmpfs, so it is
    // unmounted and the test is skipped.
    if (storage.bytesTotal() > 2 << 20) {
        TestSupport::runTool("umount", {small});
        QSKIP("a small file system cannot be mounted here");
    }
    // 3 << 20 is 3 MiB of data, more than the 1 MiB file system can hold, so mkisofs runs out of
    // space.
    QByteArray noise(3 << 20, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((quint32(i) * 7919u) >> 3);
    TestSupport::writeFile(m_Out + "/big/noise.bin", noise);
    {
        CPage3 page;
        ModalAnswerer answerer({pickInFileDialog({m_Out + "/big"}), saveInFileDialog(small + "/full.iso"),
                                ModalAnswerer::clickButton("btnok", "CommDialog")});
        page.OnAddDir();
        QVERIFY(create(page, answerer));
        QVERIFY2(answerer.lastText().contains("No space left on device"), qPrintable(answerer.lastText()));
        // The message must come from the tool's error, and the image written up to the failure
        // must be gone.
        QVERIFY(!QFileInfo::exists(small + "/full.iso"));
    }
    TestSupport::runTool("umount", {small});
}

void TestCreateRun::stopWhileWaitingForTheCopyCancelsTheCreation()
{
    const QString dir = TestSupport::freshDir("run-slow");
    QStringList slow;
    for (int i = 0; i < 20; ++i) {
        QFile big(dir + QString("/slow%1.bin").arg(i));
        // qint64(200) << 20 is 200 MiB per file, 4000 MiB for twenty, so staging lasts long enough
        // for the timer to catch it.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(200) << 20)); // sparse sources
        slow << big.fileName();
    }
    CPage3 page;
    {
        ModalAnswerer answerer({pickInFileDialog(slow)});
        page.OnAddFile();
    }
    const QString image = m_Out + "/stopped.iso";
    bool stopped = false;
    QTimer stopper;
    // Every 5 ms the timer looks for the progress dialog showing the copy step and clicks its
    // cancel button once; the stopped flag keeps it from clicking again.
    connect(&stopper, &QTimer::timeout, [&] {
        CProgressDialog* progress = page.progressDialog();
        if (stopped || !progress->isVisible() || progress->text() != "Copy files and folders...")
            return;
        stopped = true;
        QTest::mouseClick(progress->findChild<QWidget*>("btncancel"), Qt::LeftButton);
    });
    stopper.start(5);
    ModalAnswerer answerer({saveInFileDialog(image)});
    page.OnCreate(); // returns once stopped
    QVERIFY(stopped);
    // Cancelling stops only the creation; the copy into staging goes on for the collection.
    QVERIFY(page.fileCopy()->IsBusy()); // the copy goes on for the collection
    QVERIFY(!page.isCreating());
    QVERIFY(!page.progressDialog()->isVisible());
    // 300 ms lets any late message appear; none may, and no image may have been made.
    QTest::qWait(300);
    QVERIFY(!QApplication::activeModalWidget()); // no success message
    QVERIFY(!QFileInfo::exists(image));
}

void TestCreateRun::largeFilesNeedTheUdfType()
{
    const QString dir = TestSupport::freshDir("run-large");
    QFile huge(dir + "/huge.bin");
    // 4 << 30 is 4 GiB (4294967296 bytes); a file of exactly that size is already refused for the
    // ISO9660 types.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(4) << 30)); // sparse
    huge.close();
    const QString small = TestSupport::writeFile(dir + "/small.txt", "small");
    CPage3 page;
    {
        ModalAnswerer answerer({pickInFileDialog({small})});
        page.OnAddFile();
    }
    // Collected without a staged copy: the check reads the sizes on disk.
    Item item;
    // The item is added with only its path, source and type set, so the size check has to read the
    // source file.
    item.m_Path = "huge.bin";
    item.m_SrcPath = dir + "/huge.bin";
    item.m_IsDir = false;
    page.tree().AddItem(item);

    for (const char* type : {"jolet", "iso9600"}) {
        page.findChild<QRadioButton*>(type)->setChecked(true);
        ModalAnswerer answerer({ModalAnswerer::clickButton("btnok", "CommDialog")});
        page.OnCreate(); // refused before any file dialog
        QVERIFY(answerer.allAnswered());
        // The refusal names the limit and the type to pick instead.
        QVERIFY2(answerer.lastText().contains("4 GB") && answerer.lastText().contains("UDF ISO"),
                 qPrintable(answerer.lastText()));
    }
    page.findChild<QRadioButton*>("udf")->setChecked(true);
    const QString image = m_Out + "/large.iso";
    ModalAnswerer answerer({saveInFileDialog(image), ModalAnswerer::clickButton("btnok", "CommDialog")});
    QVERIFY(create(page, answerer));
    // For UDF, -allow-limited-size comes right after -udf, and creation succeeds.
    QCOMPARE(page.lastArguments().mid(0, 2), QStringList({"-udf", "-allow-limited-size"}));
    QCOMPARE(answerer.lastText(), QString("Create ISO successfully!"));
    QFile::remove(image);
}

void TestCreateRun::jolietKeepsLongNames_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("goOn");
    // length counts the whole name, ".txt" included; 103 is the longest name kept whole without a
    // warning.
    QTest::newRow("80 characters: kept whole") << 80 << false << true;
    QTest::newRow("103 characters: kept whole") << 103 << false << true;
    QTest::newRow("110 characters: named first, created") << 110 << true << true;
    QTest::newRow("110 characters: named first, not created") << 110 << true << false;
}

void TestCreateRun::jolietKeepsLongNames()
{
    QFETCH(int, length);
    QFETCH(bool, warned);
    QFETCH(bool, goOn);
    // A name of length - 4 'n' characters plus ".txt", e.g. 76 'n' and ".txt" for 80.
    const QString name = QString(length - 4, QChar('n')) + ".txt";
    const QString file = TestSupport::writeFile(TestSupport::freshDir("long-names") + "/" + name, "long");
    CPage3 page;
    {
        ModalAnswerer answerer({pickInFileDialog({file})});
        page.OnAddFile();
    }
    const QString image = m_Out + "/long names.iso";
    QFile::remove(image);
    QList<ModalAnswerer::Answer> answers;
    // The warning comes before the save dialog; cancelling it ends the run with no further
    // dialogs.
    if (warned)
        answers << ModalAnswerer::clickButton(goOn ? "btnok" : "btncancel", "CommDialog");
    if (goOn)
        answers << saveInFileDialog(image) << ModalAnswerer::clickButton("btnok", "CommDialog");
    ModalAnswerer answerer(answers);
    QVERIFY(create(page, answerer));
    QCOMPARE(answerer.texts().join('|').contains("these will be shortened"), warned);
    if (warned)
        QVERIFY2(answerer.texts().first().contains(name.left(24)), qPrintable(answerer.texts().first()));
    QCOMPARE(QFileInfo::exists(image), goOn);
    if (!goOn)
        return;
    const QSet<QString> joliet = lines(TestSupport::runTool("isoinfo", {"-J", "-f", "-i", image}));
    // Joliet keeps the first 103 characters: for 110 that is 103 'n' characters, so ".txt" is
    // lost.
    QCOMPARE(joliet, QSet<QString>{"/" + name.left(103)});
}

void TestCreateRun::stagingIsEmptiedAfterCreatingAndFilledForTheNext_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("the same collection again") << "";
    QTest::newRow("a file added") << "add";
    QTest::newRow("a file inside an added folder removed") << "remove";
}

void TestCreateRun::stagingIsEmptiedAfterCreatingAndFilledForTheNext()
{
    QFETCH(QString, change);
    CPage3 page;
    collect(page);
    const QString first = m_Out + "/first.iso";
    {
        ModalAnswerer answerer({saveInFileDialog(first), ModalAnswerer::clickButton("btnok", "CommDialog")});
        QVERIFY(create(page, answerer));
        QCOMPARE(answerer.lastText(), QString("Create ISO successfully!"));
    }
    // After a successful run the staging is released: once the background copy is idle, the
    // staging folder no longer exists.
    QVERIFY(!page.isStaged());
    QVERIFY(TestSupport::waitUntil([&] { return !page.fileCopy()->IsBusy(); }));
    QVERIFY(!QFileInfo::exists(page.stageDir()));

    QSet<QString> expected(m_Expected.keyBegin(), m_Expected.keyEnd());
    if (change == "add") {
        const QString added = TestSupport::writeFile(TestSupport::freshDir("added") + "/later.txt", "later");
        ModalAnswerer answerer({pickInFileDialog({added})});
        page.form().list->clearSelection();
        page.OnAddFile();
        expected << "later.txt";
    } else if (change == "remove") {
        QTreeWidgetItemIterator it(page.form().list);
        for (; *it; ++it)
            (*it)->setSelected(CollectionRows::pathOf(*it) == "Tree/sub dir/more");
        page.OnRemove();
        expected.remove("Tree/sub dir/more");
        expected.remove("Tree/sub dir/more/leaf.txt");
    }
    // Changing the collection does not stage anything; staging starts only at the next creation.
    QVERIFY(!QFileInfo::exists(page.stageDir())); // nothing is staged before it is needed

    const QString second = m_Out + "/second.iso";
    ModalAnswerer answerer({saveInFileDialog(second), ModalAnswerer::clickButton("btnok", "CommDialog")});
    QVERIFY(create(page, answerer));
    QCOMPARE(answerer.lastText(), QString("Create ISO successfully!"));
    // The second image must hold the collection as changed, so staging is rebuilt from the current
    // rows rather than reused.
    QCOMPARE(sevenZipPaths(second, QString()), expected);
    QFile::remove(first);
    QFile::remove(second);
}

void TestCreateRun::leavingThePageEmptiesItsStaging()
{
    QWidget window;
    // The page is a child of a visible window, so pressing back can hide it the way it happens in
    // the program.
    auto* page = new CPage3(&window);
    collect(*page);
    QVERIFY(TestSupport::waitUntil([&] { return !page->fileCopy()->IsBusy(); }));
    // The staging folder holds copies under their image paths, so "Tree/top.bin" exists there once
    // the copy is idle.
    QVERIFY(QFileInfo::exists(page->stageDir() + "Tree/top.bin"));
    window.show();
    QTest::mouseClick(page->form().back, Qt::LeftButton);
    QVERIFY(!page->isVisible());
    // Leaving the page empties its staging once the copy has ended.
    QVERIFY(TestSupport::waitUntil([&] { return !page->fileCopy()->IsBusy(); }));
    QVERIFY(!QFileInfo::exists(page->stageDir()));
}

// A folder holding a link to itself and two folders linking to each other:
// the collection ends, holds each real folder once and the image is made.
void TestCreateRun::loopingLinksEndTheCollection()
{
    const QString dir = TestSupport::freshDir("run-loop") + "/loop";
    TestSupport::writeFile(dir + "/x.txt", "x");
    TestSupport::writeFile(dir + "/p/in-p.txt", "p");
    TestSupport::writeFile(dir + "/q/in-q.txt", "q");
    // "a" links to its own folder, and p and q link to each other through relative links.
    QVERIFY(QFile::link(".", dir + "/a"));
    QVERIFY(QFile::link("../q", dir + "/p/to-q"));
    QVERIFY(QFile::link("../p", dir + "/q/to-p"));
    CPage3 page;
    {
        ModalAnswerer answerer({pickInFileDialog({dir})});
        page.OnAddDir();
        QVERIFY(answerer.allAnswered());
    }
    QVERIFY(page.tree().GetItem("loop/x.txt"));
    // The link back to the collected folder is not collected at all.
    QVERIFY(!page.tree().GetItem("loop/a"));
    QVERIFY(page.tree().GetItem("loop/p/to-q/in-q.txt"));
    // p/to-q is followed once, but to-p inside it leads back to p, which is already on the path,
    // so it is not followed.
    QVERIFY(!page.tree().GetItem("loop/p/to-q/to-p"));
    const QString image = m_Out + "/loop.iso";
    ModalAnswerer answerer({saveInFileDialog(image), ModalAnswerer::clickButton("btnok", "CommDialog")});
    QVERIFY(create(page, answerer));
    QCOMPARE(answerer.lastText(), QString("Create ISO successfully!"));
    // Both cross links appear in the image with one level of content each, and each real file
    // appears under both paths.
    QCOMPARE(sevenZipPaths(image, QString()),
             QSet<QString>({"loop", "loop/x.txt", "loop/p", "loop/p/in-p.txt", "loop/p/to-q", "loop/p/to-q/in-q.txt",
                            "loop/q", "loop/q/in-q.txt", "loop/q/to-p", "loop/q/to-p/in-p.txt"}));
    QFile::remove(image);
}

void TestCreateRun::stagingThatFailsNamesThePathAndMakesNoImage_data()
{
    QTest::addColumn<bool>("inFolder");
    QTest::newRow("unreadable file") << false;
    QTest::newRow("unreadable file in a folder") << true;
}

void TestCreateRun::stagingThatFailsNamesThePathAndMakesNoImage()
{
    QFETCH(bool, inFolder);
    const QString src = TestSupport::freshDir("run-failing-src");
    TestSupport::writeFile(src + "/Folder/kept.txt", "kept");
    const QString file = TestSupport::writeFile(src + "/single.txt", "single");
    // Reading this process's memory file from offset 0 fails.
    const QString failing = inFolder ? src + "/Folder/unreadable" : src + "/unreadable";
    // The failing source is a link to this process's memory file; it is reached either directly or
    // through the added Folder.
    QVERIFY(QFile::link("/proc/self/mem", failing));
    CPage3 page;
    {
        // In the folder row both files picked are the readable one, so the failing path is met
        // only inside Folder.
        ModalAnswerer answerer({pickInFileDialog({file, inFolder ? file : failing}), pickInFileDialog({src + "/Folder"})});
        page.OnAddFile();
        page.form().list->clearSelection();
        page.OnAddDir();
        QVERIFY(answerer.allAnswered());
    }
    const QString image = m_Out + "/failed-staging.iso";
    ModalAnswerer answerer({saveInFileDialog(image), ModalAnswerer::clickButton("btnok", "CommDialog")});
    QVERIFY(create(page, answerer));
    // The message names the path that could not be staged, and no image is made.
    QVERIFY2(answerer.lastText().contains(failing), qPrintable(answerer.lastText()));
    QVERIFY(!answerer.lastText().contains("successfully"));
    QVERIFY(!QFileInfo::exists(image));
}

QUILLMERE_TEST_MAIN(TestCreateRun)
#include "tst_createrun.moc"
