/*
 * Checks the texts built for a failed tool run: ToolErrorText::Of, given a RunResult and either
 * one error line or a list, and ListingFailure::Message for an image listing. Every row builds its
 * RunResult with ended(), which fixes the tool name to 7z, so each expected text begins with that
 * name. The rows cover exit codes, runs that never started, crashes, blank error lines, a complete
 * listing and the cap on how many tool lines are shown.
 */
#include "support/TestSupport.h"

#include "services/ListingFailure.h"
#include "services/ToolErrorText.h"

// Lets RunResult be a QTest data column; both data functions here fill such a column.
Q_DECLARE_METATYPE(RunResult)

// The texts a page shows when a tool's run failed.
class TestToolErrorText : public QObject
{
    Q_OBJECT
private slots:
    void failureText_data();
    void failureText();
    void listingFailure_data();
    void listingFailure();
};

namespace {

// errorString is filled only when the run did not start, so started runs carry none and the
// not-started text has a reason to quote.
RunResult ended(int exitCode, bool started = true, bool crashed = false)
{
    RunResult run;
    run.tool = "7z";
    run.started = started;
    run.crashed = crashed;
    run.exitCode = exitCode;
    if (!started)
        run.errorString = "execve: No such file or directory";
    return run;
}

// Gives count distinct lines, f0 upward, so a row can tell which ones made it into the text.
QStringList numbered(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString("ERROR: No space left on device : f%1").arg(i);
    return lines;
}

} // namespace

void TestToolErrorText::failureText_data()
{
    QTest::addColumn<RunResult>("run");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("text");
    // The tab before the colon in the tool's line is gone from the expected text.
    QTest::newRow("exit code and the tool's line")
        << ended(2) << QStringList{"ERROR: Data Error\t: a.bin"} << "7z ended with exit code 2.\nERROR: Data Error: a.bin";
    // Seven lines in: the text keeps the first five and counts the rest, 7 - 5 = 2.
    QTest::newRow("the first five, then how many more")
        << ended(2) << numbered(7)
        << "7z ended with exit code 2.\n" + numbered(5).join('\n') + "\n(and 2 more)";
    // Lines that are empty or only blanks add nothing after the exit-code sentence.
    QTest::newRow("empty lines are no reason") << ended(1) << QStringList{"", " "} << "7z ended with exit code 1.";
    QTest::newRow("not started: what to check")
        << ended(-1, false) << QStringList()
        << "7z could not be started (execve: No such file or directory).\nCheck that 7z is installed, then try again.";
    // A crash wins over exit code 0, and one error string holding a newline is kept whole as two
    // lines.
    QTest::newRow("a rule's two lines in one text")
        << ended(0, true, true) << QStringList{"genisoimage: Unable to open disc image file\nAborting."}
        << "7z ended unexpectedly.\ngenisoimage: Unable to open disc image file\nAborting.";
}

void TestToolErrorText::failureText()
{
    QFETCH(RunResult, run);
    QFETCH(QStringList, errors);
    QFETCH(QString, text);
    // A row with exactly one error line goes through the single-line overload, any other count
    // through the list one, so both overloads are exercised.
    QCOMPARE(errors.size() == 1 ? ToolErrorText::Of(run, errors.first()) : ToolErrorText::Of(run, errors), text);
}

void TestToolErrorText::listingFailure_data()
{
    QTest::addColumn<RunResult>("run");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("says");
    // A complete listing gives an empty message even though the run's exit code was 2.
    QTest::newRow("complete: nothing to say") << ended(2) << true << QStringList() << QStringList();
    QTest::newRow("not an image")
        << ended(2) << false << QStringList{"ERROR: b.iso : Cannot open the file as archive"}
        << QStringList{"/a/b.iso could not be read as a disc image", "exit code 2",
                       "Cannot open the file as archive", "complete and readable"};
    QTest::newRow("no tool") << ended(-1, false) << false << QStringList()
                             << QStringList{"could not be started (execve: No such file or directory)",
                                            "Check that 7z is installed"};
    QTest::newRow("crash") << ended(-1, true, true) << false << QStringList() << QStringList{"ended unexpectedly"};
}

void TestToolErrorText::listingFailure()
{
    QFETCH(RunResult, run);
    QFETCH(bool, complete);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, says);
    const QString text = ListingFailure::Message(run, complete, "/a/b.iso", errors);
    // An empty expectation means the message must be empty; otherwise each expected piece must
    // appear somewhere in it, in any order.
    QCOMPARE(text.isEmpty(), says.isEmpty());
    for (const QString& part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
}

QUILLMERE_TEST_MAIN(TestToolErrorText)
#include "tst_toolerrortext.moc"
