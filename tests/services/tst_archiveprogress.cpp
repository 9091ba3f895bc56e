/*
 * Checks how the archive tool's console output is read and judged. ArchiveProgress::lastReport
 * takes the last percent-and-entry report from a line that may hold several backspace redraws.
 * ArchiveTool::redrawParts with ArchiveProgress::readPart read a recorded run piece by piece, and
 * ErrorCollector gathers ERROR lines from recorded fixtures cut as the runner cuts them. The last
 * two tables fix when ArchiveTool::extractionSucceeded and driveCopySucceeded accept a RunResult
 * together with the error lines collected for it.
 */
#include "support/TestSupport.h"

#include "services/ArchiveProgress.h"
#include "services/ArchiveTool.h"

// Needed so RunResult can be a QTest column and a QFETCH target; addColumn<RunResult> does not
// compile without it.
Q_DECLARE_METATYPE(RunResult)

namespace {

// Returns the raw bytes of a recorded output fixture, undecoded, so runnerLines can cut them by
// byte count.
QByteArray recorded(const QString& name)
{
    return TestSupport::readFile(TestSupport::fixture("7z-26.02/" + name));
}

// The recorded output cut as the runner cuts it: at line feeds and after
// at most 2,047 bytes.
QStringList runnerLines(const QString& name)
{
    // Example: a 5,000-byte line gives pieces at offsets 0, 2047 and 4094, of 2047, 2047 and 906
    // bytes. An empty line, as after a trailing line feed, gives no piece because the inner loop
    // never runs, and each piece is decoded from UTF-8 on its own.
    QStringList lines;
    for (const QByteArray& line : recorded(name).split('\n')) {
        for (int at = 0; at < line.size(); at += 2047)
            lines << QString::fromUtf8(line.mid(at, 2047));
    }
    return lines;
}

// Example: the frame "  0%" (4 characters) becomes "  0%", four backspaces, four blanks and four
// backspaces, 16 characters in all. Every frame, the last one included, ends erased, as a terminal
// redraw leaves it.
QString redrawn(const QStringList& frames)
{
    QString line;
    for (const QString& frame : frames)
        line += frame + QString(frame.size(), '\b') + QString(frame.size(), ' ') + QString(frame.size(), '\b');
    return line;
}

// Only started and exitCode are set; rows that need a crash or a stop set those flags on the
// returned copy themselves.
RunResult ended(int exitCode)
{
    RunResult run;
    run.started = true;
    run.exitCode = exitCode;
    return run;
}

} // namespace

class TestArchiveProgress : public QObject
{
    Q_OBJECT
private slots:
    void readsTheLastReportOfALine_data();
    void readsTheLastReportOfALine();
    void recordedProgressRisesAndNamesTheEntry();
    void errorLinesAreFoundBetweenRedraws_data();
    void errorLinesAreFoundBetweenRedraws();
    void extractionSucceedsOnlyWithExitZeroAndNoError_data();
    void extractionSucceedsOnlyWithExitZeroAndNoError();
    void driveCopyIgnoresModesOnly_data();
    void driveCopyIgnoresModesOnly();
};

// A percent of -1 means lastReport must find no report, and the entry is then not compared. The
// rows show that text before the number is skipped, that a sign with no digits before it, a number
// over 100 or a minus sign gives no report, and that the entry begins after the first " - ", so a
// later dash stays in the name.
void TestArchiveProgress::readsTheLastReportOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("percent"); // -1: no report
    QTest::addColumn<QString>("entry");
    QTest::newRow("count and entry") << " 45% 12 - folder/file name.bin" << 45 << "folder/file name.bin";
    QTest::newRow("two blanks first") << "  5% 3 - sources/boot.wim" << 5 << "sources/boot.wim";
    QTest::newRow("no count") << "  0% - F" << 0 << "F";
    QTest::newRow("between entries") << " 45% 120" << 45 << "";
    QTest::newRow("the end") << "100% 12" << 100 << "";
    QTest::newRow("text before the number") << "junk 7% 1 - x" << 7 << "x";
    QTest::newRow("entry with a dash in its name") << " 9% 2 - a - b.txt" << 9 << "a - b.txt";
    // The tab and the DEL byte are dropped, not replaced, so "a\tb\x7f" yields "ab".
    QTest::newRow("control characters kept out of the entry") << " 3% 1 - a\tb\x7f" << 3 << "ab";
    QTest::newRow("sign alone") << "100%" << -1 << "";
    QTest::newRow("sign at the start") << "% 3 - sub/file.bin" << -1 << "";
    QTest::newRow("no number") << "abc% 1 - x" << -1 << "";
    // Digits do stand before the sign here, but 2500 is over 100, so the whole line counts as
    // having no report.
    QTest::newRow("beyond a hundred") << "file 2500% done" << -1 << "";
    QTest::newRow("negative") << " -5% 1 - x" << -1 << "";
    QTest::newRow("entry line") << "- sub/f43.txt" << -1 << "";
    QTest::newRow("banner") << "7-Zip [64] 26.02 : Copyright (c) 1999-2026 Igor Pavlov : 2026-06-25" << -1 << "";
    QTest::newRow("empty") << "" << -1 << "";
    // The last frame wins, and the three backspaces after its entry do not become part of the
    // name.
    QTest::newRow("first redraw without blank")
        << "  0%\b\b\b\b    \b\b\b\b 71% 3 - sub/huge.bin\b\b\b" << 71 << "sub/huge.bin";
    QTest::newRow("several redraws")
        << redrawn({"  0%", "  4% 51 - sub/huge.bin", " 13% 51 - sub/huge.bin"}) << 13 << "sub/huge.bin";
    // The "--" after the erased frame holds no percent sign, so the report of that last frame, 12
    // and "a", still stands.
    QTest::newRow("section text after the last redraw") << redrawn({" 12% 3 - a"}) + "--" << 12 << "a";
    QTest::newRow("only erasing") << "\b\b\b    \b\b\b" << -1 << "";
}

void TestArchiveProgress::readsTheLastReportOfALine()
{
    QFETCH(QString, line);
    QFETCH(int, percent);
    QFETCH(QString, entry);
    ArchiveProgress::Report report;
    // Any value outside 0 to 100 works here: it shows that lastReport leaves the report untouched
    // when it returns false.
    report.percent = -7;
    QCOMPARE(ArchiveProgress::lastReport(line, &report), percent >= 0);
    QCOMPARE(report.percent, percent >= 0 ? percent : -7);
    if (percent >= 0)
        QCOMPARE(report.entry, entry);
}

// Parts that readPart rejects are skipped. Every accepted report must name the same entry and
// never fall below the one before it, so progress never goes back.
void TestArchiveProgress::recordedProgressRisesAndNamesTheEntry()
{
    // A recording holds in one line what a live run delivers over many.
    int reports = 0;
    int last = -1;
    for (const QString& line : runnerLines("extract/progress-merged.txt")) {
        for (const QString& part : ArchiveTool::redrawParts(line)) {
            ArchiveProgress::Report report;
            if (!ArchiveProgress::readPart(part, &report))
                continue;
            ++reports;
            QVERIFY(report.percent >= last);
            last = report.percent;
            QCOMPARE(report.entry, QString("sub/huge.bin"));
        }
    }
    // More than three reports and a final value above 80 show that the whole recording was read,
    // and not only its first frames.
    QVERIFY(reports > 3);
    QVERIFY(last > 80);
}

// Each row lists, in order, the error lines expected from the whole fixture; the two clean
// recordings must yield none. The not-an-image row expects a single line that holds both the file
// name and the reason printed on a later line.
void TestArchiveProgress::errorLinesAreFoundBetweenRedraws_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("entries of the other kind in the destination")
        << "extract/type-conflicts.txt"
        << QStringList{"ERROR: Cannot create folder : errno=17 : File exists : d/F",
                       "ERROR: Cannot open output file : errno=20 : Not a directory : d/F/inner",
                       "ERROR: Cannot delete output folder : errno=39 : Directory not empty : d/xfile"};
    QTest::newRow("not an image: the reason on the next line")
        << "extract/not-an-image.txt" << QStringList{"ERROR: notes.iso : Cannot open the file as archive"};
    QTest::newRow("image cut short")
        << "extract/truncated-image.txt"
        << QStringList{"ERRORS: Unexpected end of archive", "ERROR: Data Error : BIG.BIN"};
    QTest::newRow("clean run") << "extract/progress-merged.txt" << QStringList();
    QTest::newRow("real bootable image") << "unpack-grub-rescue.txt" << QStringList();
}

void TestArchiveProgress::errorLinesAreFoundBetweenRedraws()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, errors);
    QStringList found;
    // One collector reads every line of the fixture, so it must carry state between read calls;
    // the not-an-image reason reaches it only on a later line.
    ArchiveProgress::ErrorCollector collector;
    for (const QString& line : runnerLines(fixture))
        collector.read(line, &found);
    QCOMPARE(found, errors);
}

// An extraction passes only when the run started, exited with 0, neither crashed nor was stopped,
// and no error line was collected. Exit 1 fails even with no line at all.
void TestArchiveProgress::extractionSucceedsOnlyWithExitZeroAndNoError_data()
{
    QTest::addColumn<RunResult>("run");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("succeeded");
    // Crashed and stopped both begin from exit 0, so their flag alone must make them fail.
    RunResult crashed = ended(0);
    crashed.crashed = true;
    RunResult stopped = ended(0);
    stopped.terminated = true;
    QTest::newRow("exit 0") << ended(0) << QStringList() << true;
    QTest::newRow("exit 0 with an error line") << ended(0) << QStringList{"ERROR: Cannot create folder"} << false;
    QTest::newRow("exit 1, non-fatal errors") << ended(1) << QStringList() << false;
    QTest::newRow("exit 2") << ended(2) << QStringList() << false;
    QTest::newRow("not started") << RunResult() << QStringList() << false;
    QTest::newRow("crashed") << crashed << QStringList() << false;
    QTest::newRow("stopped") << stopped << QStringList() << false;
}

void TestArchiveProgress::extractionSucceedsOnlyWithExitZeroAndNoError()
{
    QFETCH(RunResult, run);
    QFETCH(QStringList, errors);
    QFETCH(bool, succeeded);
    QCOMPARE(ArchiveTool::extractionSucceeded(run, errors), succeeded);
}

// Lines of 7-Zip 26.02 copying onto fusefat (modes: errno 38) and onto a
// full volume.
void TestArchiveProgress::driveCopyIgnoresModesOnly_data()
{
    // For a copy to a drive, exit 2 is still accepted when every error line is a failure to set a
    // file attribute with errno 38 or errno 1. A bare write error, an attribute failure with
    // another errno, exit 2 with no line, exit 1 or a stopped run all fail.
    QTest::addColumn<RunResult>("run");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("succeeded");
    const QString mode = "ERROR: Cannot set file attribute : errno=38 : Function not implemented : /media/x/boot";
    const QString vfatMode = "ERROR: Cannot set file attribute : errno=1 : Operation not permitted : /media/x/a";
    // This has the same errno as vfatMode but lacks "Cannot set file attribute", so the errno
    // alone does not excuse a line.
    const QString full = "ERROR: errno=1 : Operation not permitted";
    RunResult stopped = ended(2);
    stopped.terminated = true;
    QTest::newRow("exit 0") << ended(0) << QStringList() << true;
    QTest::newRow("modes only, exit 2") << ended(2) << QStringList{mode, vfatMode} << true;
    QTest::newRow("modes and a write error") << ended(2) << QStringList{mode, full} << false;
    QTest::newRow("a write error") << ended(2) << QStringList{full} << false;
    QTest::newRow("the mode of a pulled stick's file")
        << ended(2) << QStringList{"ERROR: Cannot set file attribute : errno=5 : Input/output error : /media/x/a"}
        << false;
    // Exit 2 with no line is not excused: only attribute lines that were actually collected can
    // excuse it.
    QTest::newRow("exit 2 without a line") << ended(2) << QStringList() << false;
    // Exit 1 is not excused even when its only line is an attribute one.
    QTest::newRow("exit 1 with modes") << ended(1) << QStringList{mode} << false;
    QTest::newRow("stopped") << stopped << QStringList{mode} << false;
}

void TestArchiveProgress::driveCopyIgnoresModesOnly()
{
    QFETCH(RunResult, run);
    QFETCH(QStringList, errors);
    QFETCH(bool, succeeded);
    QCOMPARE(ArchiveTool::driveCopySucceeded(run, errors), succeeded);
}

QUILLMERE_TEST_MAIN(TestArchiveProgress)
#include "tst_archiveprogress.moc"
