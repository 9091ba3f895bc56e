/*
 * Tests each step of an extraction apart from the page. ExtractArguments builds the 7z command and
 * its list file, ExtractPlacer moves ticked entries from under the staging prefix to the
 * destination, ReplaceChoices decides which clashes get replaced, and ExtractOutcome turns
 * failures into messages. Staging trees are written by hand instead of by 7z; each placer test
 * calls Place with the ticked names, then RemoveStaging, and compares the resulting tree. Place
 * returns false when an entry is missing or could not be placed, and RemoveStaging fails while
 * unplaced entries are still in staging.
 */
#include "support/TestSupport.h"

#include "extract/ExtractArguments.h"
#include "extract/ExtractOutcome.h"
#include "extract/ExtractPlacer.h"

#include <QDir>
#include <QFile>

namespace {

// Lists every entry below root in sorted order: folders end in "/", links in " ->" without being
// followed, and files in "=" plus their content, so one comparison covers names, kinds and bytes;
// hidden entries are included, so a leftover ".stage" would show.
QStringList treeOf(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // mid(root.size() + 1) cuts off root and the slash after it.
        QString shown = path.mid(root.size() + 1);
        // The link check comes first because isDir follows links, so a link to a folder would
        // otherwise be listed as a folder.
        if (info.isSymLink())
            shown += " ->";
        else if (info.isDir())
            shown += "/";
        else
            shown += "=" + QString::fromUtf8(TestSupport::readFile(path));
        entries << shown;
    }
    entries.sort();
    return entries;
}

} // namespace

class TestExtractSteps : public QObject
{
    Q_OBJECT
private slots:
    void argumentsInOrderWithPrefix();
    void placerMovesFilesAndFoldersToTheTop();
    void placerReplacesFilesAndMergesFolders_data();
    void placerReplacesFilesAndMergesFolders();
    void choicesAskUntilOneAppliesToAll_data();
    void choicesAskUntilOneAppliesToAll();
    void placerKeepsConflictsInStaging();
    void placerReportsWhatWasNotExtracted();
    void placerNeverFollowsLinksWhenCleaningUp();
    void toolFailureNamesTheToolsErrors();
    void placementFailureNamesEntriesAndWhereTheyAre();
};

void TestExtractSteps::argumentsInOrderWithPrefix()
{
    ExtractArguments nested("/images/a.iso", "A/B/");
    nested.AddName("file1");
    // The duplicate is stored once, and names keep the order they were added in, including one
    // that starts with a hyphen.
    nested.AddName("file1");
    nested.AddName("with blank ");
    nested.AddName("-x");
    QCOMPARE(nested.Names(), QStringList({"file1", "with blank ", "-x"}));
    QCOMPARE(nested.Paths(), QStringList({"A/B/file1", "A/B/with blank ", "A/B/-x"}));
    // Each full path is quoted on its own line in the list file, so trailing blanks and a leading
    // hyphen reach 7z intact.
    QCOMPARE(nested.ListFileText(), QByteArray("\"A/B/file1\"\n\"A/B/with blank \"\n\"A/B/-x\"\n"));
    // Names reach 7z only through the list file, never on the command line; the image path comes
    // after "--".
    QCOMPARE(nested.Arguments("/w/l.list"),
             QStringList({"x", "-y", "-bb3", "-bsp2", "-spd", "-scsUTF-8", "-ir-@/w/l.list", "--", "/images/a.iso"}));
}

void TestExtractSteps::placerMovesFilesAndFoldersToTheTop()
{
    const QString root = TestSupport::freshDir("placer-top");
    const QString stage = root + "/dest/.stage";
    TestSupport::writeFile(stage + "/A/B/file1", "one");
    TestSupport::writeFile(stage + "/A/B/F/inner", "two");
    TestSupport::writeFile(stage + "/A/B/unticked", "three");
    // The prefix "A/B/" is stripped, so file1 and F land at the destination's top, while the
    // unticked file stays in staging and goes with it.
    ExtractPlacer placer(stage, "A/B/", root + "/dest");
    QVERIFY(placer.Place({"file1", "F"}));
    QVERIFY(placer.RemoveStaging());
    QCOMPARE(treeOf(root + "/dest"), QStringList({"F/", "F/inner=two", "file1=one"}));

    const QString flat = TestSupport::freshDir("placer-flat");
    TestSupport::writeFile(flat + "/stage/top", "t");
    // An empty prefix maps staging's top straight onto the destination's top.
    ExtractPlacer rootPlacer(flat + "/stage", "", flat);
    QVERIFY(rootPlacer.Place({"top"}));
    QVERIFY(rootPlacer.RemoveStaging());
    QCOMPARE(treeOf(flat), QStringList({"top=t"}));
}

void TestExtractSteps::placerReplacesFilesAndMergesFolders_data()
{
    QTest::addColumn<bool>("replaceAll");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("the user chose to replace all") << true << QStringList{};
    // As for files that appear while the tool runs: nobody was asked.
    QTest::newRow("nobody was asked") << false << QStringList{"file1", "F/inner"};
}

void TestExtractSteps::placerReplacesFilesAndMergesFolders()
{
    QFETCH(bool, replaceAll);
    QFETCH(QStringList, kept);
    const QString dest = TestSupport::freshDir("placer-merge");
    TestSupport::writeFile(dest + "/file1", "user's old");
    TestSupport::writeFile(dest + "/A/mine", "user's own");
    TestSupport::writeFile(dest + "/F/inner", "user's inner");
    TestSupport::writeFile(dest + "/F/keep", "user's keep");
    const QString stage = dest + "/.stage";
    TestSupport::writeFile(stage + "/A/B/file1", "new");
    TestSupport::writeFile(stage + "/A/B/F/inner", "new inner");
    TestSupport::writeFile(stage + "/A/B/F/deep/x", "new x");
    // The prefix is given without a trailing slash here and still strips the same way as "A/B/"
    // above.
    ExtractPlacer placer(stage, "A/B", dest);
    // Default choices replace nothing; after ReplaceAll every clashing file is replaced.
    ReplaceChoices choices;
    if (replaceAll)
        choices.ReplaceAll();
    placer.SetReplaceChoices(choices);
    QVERIFY(placer.Place({"file1", "F"}));
    // Kept names the clashing files that were left as the user had them, as paths relative to the
    // destination.
    QCOMPARE(placer.Kept(), kept);
    QVERIFY(placer.RemoveStaging());
    // Folders merge either way: F/deep arrives while F/keep and A/mine stay; only the clashing
    // files depend on the choice.
    QCOMPARE(treeOf(dest), QStringList({"A/", "A/mine=user's own", "F/", "F/deep/", "F/deep/x=new x",
                                        replaceAll ? "F/inner=new inner" : "F/inner=user's inner",
                                        "F/keep=user's keep", replaceAll ? "file1=new" : "file1=user's old"}));
}

void TestExtractSteps::choicesAskUntilOneAppliesToAll_data()
{
    // replies: "replace"/"skip"/"cancel", "+all" for "Apply to all".
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QStringList>("replaced");
    QTest::newRow("one by one") << QStringList{"replace", "skip", "replace", "skip"} << 4 << false
                                << QStringList{"a", "c"};
    QTest::newRow("replace all from the second") << QStringList{"skip", "replace+all"} << 2 << false
                                                 << QStringList{"b", "c", "d", "unasked"};
    QTest::newRow("skip all") << QStringList{"skip+all"} << 1 << false << QStringList{};
    QTest::newRow("replace then skip all") << QStringList{"replace", "skip+all"} << 2 << false
                                           << QStringList{"a"};
    QTest::newRow("cancel at the second") << QStringList{"replace", "cancel"} << 2 << true << QStringList{"a"};
}

void TestExtractSteps::choicesAskUntilOneAppliesToAll()
{
    QFETCH(QStringList, replies);
    QFETCH(int, asked);
    QFETCH(bool, cancelled);
    QFETCH(QStringList, replaced);
    const QStringList paths{"a", "b", "c", "d"};
    QList<int> remainingSeen;
    ReplaceChoices choices;
    // The callback receives the path and how many paths come after it (3 for the first of four).
    // It answers from the row's reply at that path's index; a path with no reply gets an empty
    // answer, which maps to Cancel.
    const bool went = choices.Ask(paths, [&](const QString& path, int remaining) {
        remainingSeen << remaining;
        const QString reply = replies.value(paths.indexOf(path));
        const QString answer = reply.section('+', 0, 0);
        return ReplaceChoices::Reply{answer == "replace" ? ReplaceChoices::Replace
                                     : answer == "skip"  ? ReplaceChoices::Skip
                                                         : ReplaceChoices::Cancel,
                                     reply.endsWith("+all")};
    });
    QCOMPARE(went, !cancelled);
    // Questions stop at the first "+all" or cancel: "replace all from the second" asks twice and
    // "skip all" once.
    QCOMPARE(remainingSeen.size(), asked);
    QCOMPARE(remainingSeen.first(), 3);
    QStringList shouldReplace;
    // "unasked" was never offered: it counts as replaced only after "replace+all", so an
    // apply-to-all answer also covers paths met later, while answers given before a cancel still
    // hold.
    for (const QString& path : paths + QStringList{"unasked"})
        if (choices.ShouldReplace(path))
            shouldReplace << path;
    QCOMPARE(shouldReplace, replaced);
}

void TestExtractSteps::placerKeepsConflictsInStaging()
{
    const QString dest = TestSupport::freshDir("placer-conflict");
    // F is a file where staging has a folder, and G/x is a folder where staging has a file;
    // neither clash is placed, but G/ok beside them still is.
    TestSupport::writeFile(dest + "/F", "user's file");
    TestSupport::writeFile(dest + "/G/x/mine", "user's");
    const QString stage = dest + "/.stage";
    TestSupport::writeFile(stage + "/F/inner", "extracted");
    TestSupport::writeFile(stage + "/G/x", "extracted file");
    TestSupport::writeFile(stage + "/G/ok", "fine");
    ExtractPlacer placer(stage, "", dest);
    QVERIFY(!placer.Place({"F", "G"}));
    // Unplaced entries are named by their own path, G/x rather than G.
    QCOMPARE(placer.NotPlaced(), QStringList({"F", "G/x"}));
    // Staging is kept because it still holds the unplaced entries, which the checks below read
    // from it.
    QVERIFY(!placer.RemoveStaging());
    QCOMPARE(TestSupport::readFile(dest + "/F"), QByteArray("user's file"));
    QCOMPARE(TestSupport::readFile(dest + "/G/x/mine"), QByteArray("user's"));
    QCOMPARE(TestSupport::readFile(dest + "/G/ok"), QByteArray("fine"));
    QCOMPARE(TestSupport::readFile(stage + "/F/inner"), QByteArray("extracted"));
    QCOMPARE(TestSupport::readFile(stage + "/G/x"), QByteArray("extracted file"));
}

void TestExtractSteps::placerReportsWhatWasNotExtracted()
{
    const QString dest = TestSupport::freshDir("placer-missing");
    TestSupport::writeFile(dest + "/.stage/got", "g");
    ExtractPlacer placer(dest + "/.stage", "", dest);
    // "absent" was ticked but is not in staging: it is reported as Missing rather than NotPlaced,
    // Place still returns false, and staging can still be removed.
    QVERIFY(!placer.Place({"got", "absent"}));
    QCOMPARE(placer.Missing(), QStringList({"absent"}));
    QVERIFY(placer.NotPlaced().isEmpty());
    QVERIFY(placer.RemoveStaging());
    QCOMPARE(treeOf(dest), QStringList({"got=g"}));
}

void TestExtractSteps::placerNeverFollowsLinksWhenCleaningUp()
{
    const QString root = TestSupport::freshDir("placer-links");
    TestSupport::writeFile(root + "/elsewhere/precious", "p");
    const QString dest = root + "/dest";
    const QString stage = dest + "/.stage";
    TestSupport::writeFile(stage + "/A/f", "f");
    // One link lies inside the ticked prefix and one outside it, and both point at a folder whose
    // file must survive cleanup.
    QVERIFY(QFile::link(root + "/elsewhere", stage + "/A/link"));
    QVERIFY(QFile::link(root + "/elsewhere", stage + "/unticked-link"));
    ExtractPlacer placer(stage, "A/", dest);
    // The ticked link is moved as a link; removing staging deletes the unticked link itself, not
    // the folder it points to.
    QVERIFY(placer.Place({"link", "f"}));
    QVERIFY(placer.RemoveStaging());
    QCOMPARE(treeOf(dest), QStringList({"f=f", "link ->"}));
    QCOMPARE(TestSupport::readFile(root + "/elsewhere/precious"), QByteArray("p"));
}

void TestExtractSteps::toolFailureNamesTheToolsErrors()
{
    RunResult warned;
    warned.started = true;
    warned.exitCode = 1;
    QStringList many;
    for (int i = 0; i < 9; ++i)
        many << QString("ERROR: Cannot open output file : errno=28 : No space left on device : f%1").arg(i);
    // Of nine error lines, the message shows the first five (f0 to f4) and sums up the rest as "4
    // more"; the last argument, the folder where files were kept, is named in the text.
    const QString full = ExtractOutcome::ToolFailure(warned, many, "/i.iso", "/d/kept");
    QVERIFY(full.contains("f0") && full.contains("f4"));
    QVERIFY(!full.contains("f5"));
    QVERIFY(full.contains("4 more"));
    QVERIFY(full.contains("/d/kept"));
    QVERIFY(!full.contains("successfully"));
    // With no error lines the exit code is named instead, and an empty folder argument leaves out
    // any mention of kept files.
    QVERIFY(ExtractOutcome::ToolFailure(warned, {}, "/i.iso", "").contains("exit code 1"));
    QVERIFY(!ExtractOutcome::ToolFailure(warned, {}, "/i.iso", "").contains("kept"));
}

void TestExtractSteps::placementFailureNamesEntriesAndWhereTheyAre()
{
    const QString dest = TestSupport::freshDir("placer-message");
    TestSupport::writeFile(dest + "/F", "user's file");
    // F is a file in the destination but a folder in staging, so it is not placed; "gone" is
    // missing from staging.
    TestSupport::writeFile(dest + "/.stage/F/inner", "x");
    ExtractPlacer placer(dest + "/.stage", "", dest);
    QVERIFY(!placer.Place({"F", "gone"}));
    // The text lists the missing names, the unplaced entries after a colon, and the staging folder
    // where those were left.
    const QString text = ExtractOutcome::PlacementFailure(placer, dest, dest + "/.stage");
    QVERIFY(text.contains("did not extract: gone"));
    QVERIFY(text.contains(": F."));
    QVERIFY(text.contains(dest + "/.stage"));
}

QUILLMERE_TEST_MAIN(TestExtractSteps)
#include "tst_extractsteps.moc"
