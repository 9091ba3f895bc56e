/*
 * Checks the rules for building disc images with mkisofs. It covers reading the tool's progress
 * lines as hundredths of a percent, the argument list for each image type, and picking the tool's
 * own failure line out of its output. It also covers the pre-build checks on a CTree for large
 * files and over-long Joliet names, and a hidden partial output file that replaces the target only
 * while it is still the file this process made. Two cases run the real tool, and one of them also
 * runs 7z, so both must be installed where the code looks for them.
 */
#include "support/TestSupport.h"

#include "create/CreateChecks.h"
#include "services/MkisofsArgs.h"
#include "services/MkisofsFailure.h"
#include "services/MkisofsProgress.h"
#include "services/PartialOutput.h"
#include "model/CTree.h"
#include "services/Util.h"

#include <QFile>

class TestMkisofsRules : public QObject
{
    Q_OBJECT
private slots:
    void progressLinesGiveHundredthsOfAPercent_data();
    void progressLinesGiveHundredthsOfAPercent();
    void argumentListsOfTheThreeTypes();
    void failureShowsTheToolsOwnLine();
    void failureLinesFromRealRuns();
    void largeFilesAreFoundAnywhereInTheCollection();
    void longJolietNamesAreFoundAnywhere_data();
    void longJolietNamesAreFoundAnywhere();
    void partialOutputIsOnlyWhatWasMadeHere_data();
    void partialOutputIsOnlyWhatWasMadeHere();
    void namesKeepTheirLettersInAnyLocale_data();
    void namesKeepTheirLettersInAnyLocale();
};

// Each row pairs an output line with the hundredths expected from it, so a printed 3.36 becomes
// 336.
void TestMkisofsRules::progressLinesGiveHundredthsOfAPercent_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value"); // -1: not a progress line
    QTest::newRow("recorded") << "  3.36% done, estimate finish Tue Dec  8 03:59:17 2026" << 336;
    QTest::newRow("two decimals") << " 45.67% done, estimate finish Tue Dec  8 03:59:17 2026" << 4567;
    QTest::newRow("top") << "100.00% done, estimate finish Tue Dec  8 03:59:17 2026" << 10000;
    QTest::newRow("all hundredths") << " 99.99% done, estimate finish x" << 9999;
    // Digits past the second decimal are dropped, not rounded: 12.349 gives 1234, where rounding
    // would give 1235.
    QTest::newRow("truncated") << " 12.349% done, estimate finish x" << 1234;
    // A line with the progress marker but no readable number still counts as progress and reads as
    // 0, not as no value.
    QTest::newRow("not a number") << "abc% done, estimate finish x" << 0;
    // The marker at the very start of the line, with nothing before it, is not taken as progress.
    QTest::newRow("at position 0") << "% done, estimate finish x" << -1;
    QTest::newRow("note") << "I: -input-charset not specified, using utf-8" << -1;
    QTest::newRow("summary") << "2097573 extents written (4096 MB)" << -1;
    // The marker is matched with its case, so "Done" does not count.
    QTest::newRow("other case") << " 10.00% Done, estimate finish x" << -1;
}

void TestMkisofsRules::progressLinesGiveHundredthsOfAPercent()
{
    QFETCH(QString, line);
    QFETCH(int, value);
    const std::optional<int> read = MkisofsProgress::value(line);
    // Rows marked -1 pass only when no value comes back, and the other rows only when one does.
    QCOMPARE(read.has_value(), value >= 0);
    if (read)
        QCOMPARE(*read, value);
}

// Every list has the same shape: the type's own flags, the input charset pair, then -R -r -o, the
// output path and the stage folder last.
void TestMkisofsRules::argumentListsOfTheThreeTypes()
{
    using T = MkisofsArgs::ImageType;
    const QString stage = "/data/work/create-1";
    const QStringList names{"-input-charset", "utf-8"};
    QCOMPARE(MkisofsArgs::build(T::Udf, "/x/a.iso", stage),
             QStringList({"-udf"}) + names + QStringList({"-R", "-r", "-o", "/x/a.iso", stage}));
    // A path with a space stays a single argument; no quoting is added.
    QCOMPARE(MkisofsArgs::build(T::Joliet, "/x/my image.iso", stage),
             QStringList({"-joliet", "-joliet-long"}) + names + QStringList({"-R", "-r", "-o", "/x/my image.iso", stage}));
    QCOMPARE(MkisofsArgs::build(T::Iso9660, "/x/a.iso", stage),
             QStringList({"-l"}) + names + QStringList({"-R", "-r", "-o", "/x/a.iso", stage}));
    QCOMPARE(MkisofsArgs::build(T::Udf, "/x/a.iso", stage, true),
             QStringList({"-udf", "-allow-limited-size"}) + names + QStringList({"-R", "-r", "-o", "/x/a.iso", stage}));
    // The large-size flag is left out for Joliet: two Joliet flags, two charset words and five
    // tail entries already make 9.
    QCOMPARE(MkisofsArgs::build(T::Joliet, "/x/a.iso", stage, true).size(), 9);
    // The tool is looked for in a cdrtools folder beside the running executable, not on the search
    // path.
    QCOMPARE(MkisofsArgs::program(), Util::GetCurrentExePath() + "/cdrtools/mkisofs");
}

void TestMkisofsRules::failureShowsTheToolsOwnLine()
{
    // Notes beginning with "I:" and progress lines are skipped, so only the tool's own complaint
    // is returned.
    QCOMPARE(MkisofsFailure::errorLine({"I: -input-charset not specified, using utf-8 (detected in locale settings)",
                                        "genisoimage: No space left on device. Cannot fwrite 32768*1",
                                        "  9.00% done, estimate finish x"}),
             QString("genisoimage: No space left on device. Cannot fwrite 32768*1"));
    // Consecutive error lines are returned together, joined by a line feed.
    QCOMPARE(MkisofsFailure::errorLine({"I: note", "File src/huge.bin is larger than 4GiB-1.",
                                        "-allow-limited-size was not specified. Aborting."}),
             QString("File src/huge.bin is larger than 4GiB-1.\n-allow-limited-size was not specified. Aborting."));
    // When an error line ends in a space, the next line follows it on the same line, giving one
    // sentence.
    QCOMPARE(MkisofsFailure::errorLine({"I: note", "genisoimage: No such file or directory. ",
                                        "Unable to open disc image file '/proc/a.iso'."}),
             QString("genisoimage: No such file or directory. Unable to open disc image file '/proc/a.iso'."));
    // Output made only of notes and progress yields an empty string.
    QCOMPARE(MkisofsFailure::errorLine({"I: only a note", " 50.00% done, estimate finish x"}), QString());
    // clean removes backspaces, folds each run of blanks into one space and trims both ends.
    QCOMPARE(MkisofsFailure::clean("mkisofs: bad\b\b  \t thing  "), QString("mkisofs: bad thing"));
}

// Runs the real tool twice with inputs that must fail, and checks that the line picked from its
// output names the cause.
void TestMkisofsRules::failureLinesFromRealRuns()
{
    const QString src = TestSupport::freshDir("rules-src");
    TestSupport::writeFile(src + "/a.txt", "a");
    int code = 0;
    // The output's parent folders do not exist, so the image file cannot be opened.
    QByteArray out = TestSupport::runTool(MkisofsArgs::program(),
                                          MkisofsArgs::build(MkisofsArgs::ImageType::Joliet, src + "/no/such/a.iso", src),
                                          &code);
    QVERIFY(code != 0);
    QString line = MkisofsFailure::errorLine(QString::fromUtf8(out).split('\n'));
    QVERIFY2(line.contains("Unable to open disc image file"), qPrintable(line));

    out = TestSupport::runTool(MkisofsArgs::program(),
                               MkisofsArgs::build(MkisofsArgs::ImageType::Udf, src + "/b.iso", src + "/missing"), &code);
    QVERIFY(code != 0);
    line = MkisofsFailure::errorLine(QString::fromUtf8(out).split('\n'));
    QVERIFY2(line.contains("missing"), qPrintable(line));
}

void TestMkisofsRules::largeFilesAreFoundAnywhereInTheCollection()
{
    const QString dir = TestSupport::freshDir("rules-large");
    const QString small = TestSupport::writeFile(dir + "/small.bin", "s");
    QFile just(dir + "/just below.bin");
    // Files of LargeFileSize - 1 and LargeFileSize bytes mark both sides of the limit. resize
    // makes them sparse, so little disk is used.
    QVERIFY(just.open(QIODevice::WriteOnly) && just.resize(CreateChecks::LargeFileSize - 1));
    just.close();
    QFile huge(dir + "/huge.bin");
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(CreateChecks::LargeFileSize)); // sparse
    huge.close();

    CTree tree;
    // A tree with nothing added counts as empty.
    QVERIFY(CreateChecks::isEmpty(tree));
    auto file = [](const QString& path, const QString& source) {
        Item item;
        item.m_Path = path;
        item.m_SrcPath = source;
        item.m_IsDir = false;
        return item;
    };
    tree.AddItem(file("small.bin", small));
    // Items sit at different depths, so the large-file check must look through nested folders, not
    // just the top level.
    tree.AddItem(file("D/S/just below.bin", dir + "/just below.bin"));
    QVERIFY(!CreateChecks::isEmpty(tree));
    QVERIFY(!CreateChecks::holdsLargeFile(tree));
    tree.AddItem(file("D/S/T/huge.bin", dir + "/huge.bin"));
    QVERIFY(CreateChecks::holdsLargeFile(tree));
    // Removing folder D drops the huge file nested under it, and the check turns false again.
    tree.RemoveItem("D");
    QVERIFY(!CreateChecks::holdsLargeFile(tree));
}

void TestMkisofsRules::longJolietNamesAreFoundAnywhere_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shortened");
    // 103 characters is the longest name still accepted; 104 is flagged.
    QTest::newRow("103 characters") << QString(103, 'a') << false;
    QTest::newRow("104 characters") << QString(104, 'b') << true;
    QTest::newRow("a long folder") << QString(110, 'c') + "/x.txt" << true;
    QTest::newRow("deep inside") << "d/e/" + QString(120, 'f') << true;
    // Length is counted in characters, not encoded bytes, so 103 copies of one non-ASCII character
    // still pass.
    QTest::newRow("103 non-ASCII characters") << QString(103, QChar(0x00e9)) << false;
}

void TestMkisofsRules::longJolietNamesAreFoundAnywhere()
{
    QFETCH(QString, path);
    QFETCH(bool, shortened);
    CTree tree;
    Item item;
    item.m_Path = path;
    tree.AddItem(item);
    QStringList expected;
    if (shortened) {
        // The expected result is the path cut just after its first part of 104 or more characters.
        // For "d/e/" plus 120 f's that is the whole path, while for a long folder holding x.txt it
        // stops at the folder.
        const QString longPart = path.split('/').filter(QRegularExpression(".{104,}")).value(0);
        expected << path.left(path.indexOf(longPart) + longPart.size());
    }
    QCOMPARE(CreateChecks::longJolietNames(tree), expected);
}

void TestMkisofsRules::partialOutputIsOnlyWhatWasMadeHere_data()
{
    QTest::addColumn<QString>("meanwhile"); // what becomes of the partial file before it is placed
    QTest::addColumn<bool>("placed");
    QTest::newRow("written by the tool") << "written" << true;
    QTest::newRow("replaced by a link") << "link" << false;
    QTest::newRow("replaced by a folder") << "folder" << false;
    QTest::newRow("replaced by another file") << "other file" << false;
}

void TestMkisofsRules::partialOutputIsOnlyWhatWasMadeHere()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, placed);
    const QString dir = TestSupport::freshDir("rules-partial");
    const QString output = TestSupport::writeFile(dir + "/out.iso", "the user's old image");
    const QString victim = TestSupport::writeFile(dir + "/victim", "not to be touched");
    // A link planted where a fixed partial name would be is never followed.
    QVERIFY(QFile::link(victim, output + ".part"));
    PartialOutput partial;
    QString error;
    QVERIFY2(partial.create(output, &error), qPrintable(error));
    // The partial file is hidden: a dot, the output's name, a unique part and ".part", all in the
    // output's folder.
    QVERIFY(partial.path().startsWith(dir + "/.out.iso.") && partial.path().endsWith(".part"));
    QVERIFY(partial.isOurs());
    PartialOutput second;
    // A second partial for the same output gets a different name, so two runs do not write into
    // one file.
    QVERIFY(second.create(output, &error) && second.path() != partial.path());
    second.discard();
    // Either the run writes the partial file as planned, or the partial is removed and something
    // else is put in its place.
    if (meanwhile == "written") {
        TestSupport::writeFile(partial.path(), "the new image");
    } else {
        QFile::remove(partial.path());
        if (meanwhile == "link")
            QVERIFY(QFile::link(victim, partial.path()));
        else if (meanwhile == "folder")
            QVERIFY(QDir().mkdir(partial.path()));
        else
            TestSupport::writeFile(partial.path(), "someone else's");
    }
    const QString path = partial.path();
    // placeAt replaces the output only when the partial path still holds the file create made. A
    // link, a folder or another file there leaves the user's old image in place.
    QCOMPARE(partial.placeAt(output), placed);
    QCOMPARE(TestSupport::readFile(output), QByteArray(placed ? "the new image" : "the user's old image"));
    partial.discard();
    // After placing, the partial path is gone. Otherwise discard leaves the stranger's entry where
    // it is; isSymLink is checked because exists follows links.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !placed);
    // The planted links are never followed, so the victim and the fixed-name link both survive.
    QCOMPARE(TestSupport::readFile(victim), QByteArray("not to be touched"));
    QVERIFY(QFileInfo(output + ".part").isSymLink());
}

void TestMkisofsRules::namesKeepTheirLettersInAnyLocale_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("reader"); // 7z's -t, empty: the reader 7z chooses
    using T = MkisofsArgs::ImageType;
    QTest::newRow("Joliet, C locale") << int(T::Joliet) << "C" << "";
    // For UDF images 7z is told to read them as UDF rather than choosing a reader itself.
    QTest::newRow("UDF, C locale") << int(T::Udf) << "C" << "UDF";
    QTest::newRow("ISO 9660, C locale") << int(T::Iso9660) << "C" << "";
    QTest::newRow("Joliet, UTF-8 locale") << int(T::Joliet) << "C.UTF-8" << "";
}

void TestMkisofsRules::namesKeepTheirLettersInAnyLocale()
{
    QFETCH(int, type);
    QFETCH(QString, locale);
    QFETCH(QString, reader);
    const QString name = "été 日本.txt";
    const QString src = TestSupport::freshDir("rules-names");
    TestSupport::writeFile(src + "/" + name, "x");
    const QString image = TestSupport::freshDir("rules-names-out") + "/names.iso";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides every other locale variable, and LANG is removed so it cannot supply a
    // charset either.
    environment.insert("LC_ALL", locale);
    environment.remove("LANG");
    const TestSupport::Printed made = TestSupport::runPrinting(
        MkisofsArgs::program(), MkisofsArgs::build(MkisofsArgs::ImageType(type), image, src), environment);
    QVERIFY2(made.status == 0, qPrintable(made.err));
    // -slt prints one "Path = " line per entry, and -scsUTF-8 makes 7z print names as UTF-8 so
    // they can be compared.
    QStringList args{"l", "-slt", "-scsUTF-8"};
    if (!reader.isEmpty())
        args << "-t" + reader;
    const QString listing = QString::fromUtf8(TestSupport::runTool("7z", args << image));
    // The name must appear as a whole Path line with every letter intact.
    QVERIFY2(listing.contains("\nPath = " + name + "\n"), qPrintable(listing));
}

QUILLMERE_TEST_MAIN(TestMkisofsRules)
#include "tst_mkisofsrules.moc"
