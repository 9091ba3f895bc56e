/*
 * Drives ToolRun against the runnerhelper program beside the test binary, whose arguments script
 * what the child does: print its pid, write text, sleep, exit with a code or ignore SIGTERM. Seen
 * attaches to a run's standoutputline and sigfinished signals and records what a connected page
 * would get. The tests check line delivery and the tail, that stop, stopLater or a new start
 * silence the old run, that a finish handler may start the next run, that destroying the handle
 * ends the child, and the blocking run and collect calls. The last two check the text helpers
 * RunResult::describe and ToolRun::errorLineOf.
 */
#include "support/TestSupport.h"

#include "services/ToolRun.h"
#include "services/Util.h"
#include "support/ProcessProbe.h"

#include <QLoggingCategory>
#include <QPointer>
#include <memory>

Q_DECLARE_METATYPE(RunResult)

// The handle the pages keep for their runs, driven with a real child
// process (tests/helpers/runnerhelper).
class TestToolRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linesEndAndTail();
    void stoppedOrReplacedRunSendsNothingMore_data();
    void stoppedOrReplacedRunSendsNothingMore();
    void finishHandlerCanStartTheNextRun();
    void goingHandleEndsItsTool();
    void stopLaterCallsBackOnceTheToolHasEnded();
    void runAndCollectWait();
    void wholeLinesArePutTogether();
    void describesHowARunEnded_data();
    void describesHowARunEnded();
    void errorLineOf_data();
    void errorLineOf();

private:
    // runnerhelper is looked up in the folder of the running test executable.
    static QString helper() { return Util::GetCurrentExePath() + "/runnerhelper"; }
};

// What a page connected to the handle sees.
struct Seen
{
    explicit Seen(ToolRun& run)
    {
        QObject::connect(&run, &ToolRun::standoutputline, &run, [this](const QString& line) { lines << line; });
        QObject::connect(&run, &ToolRun::sigfinished, &run, [this, &run] {
            ++finished;
            // Read inside the finish handler, so tests can check that the run already counts as
            // ended when it reports finishing.
            runningAtFinish = run.isRunning();
        });
    }
    // Returns the number after the first line starting with "pid ", e.g. "pid 4242" gives 4242, or
    // -1 until the helper has printed one; tests poll it to know the child is up.
    qint64 pid() const
    {
        for (const QString& line : lines) {
            if (line.startsWith("pid "))
                return line.mid(4).toLongLong();
        }
        return -1;
    }
    QStringList lines;
    int finished = 0;
    // Starts true so it reads false only once a finish handler actually saw the run stopped.
    bool runningAtFinish = true;
};

void TestToolRun::initTestCase()
{
    // Turns off the runner's debug logging so the test output is not filled with it.
    QLoggingCategory::setFilterRules("quillmere.runner.debug=false");
}

void TestToolRun::linesEndAndTail()
{
    ToolRun run;
    run.setTailLines(3);
    Seen seen(run);
    run.start(helper(), {"lines", "10", "exit", "3"});
    QVERIFY(run.isRunning());
    QVERIFY(TestSupport::waitUntil([&] { return seen.finished > 0; }));
    QCOMPARE(seen.lines.size(), 10);
    QCOMPARE(run.tail(), (QStringList{"line 8", "line 9", "line 10"}));
    QVERIFY(!seen.runningAtFinish);
    QCOMPARE(run.result().exitCode, 3);
    QCOMPARE(run.result().tool, QString("runnerhelper"));
    // A short wait after the finish gives a second sigfinished time to arrive and be counted.
    QTest::qWait(50);
    QCOMPARE(seen.finished, 1);
}

void TestToolRun::stoppedOrReplacedRunSendsNothingMore_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stop") << "stop";
    QTest::newRow("stopLater") << "stopLater";
    QTest::newRow("a new start") << "start";
}

void TestToolRun::stoppedOrReplacedRunSendsNothingMore()
{
    QFETCH(QString, how);
    ToolRun run;
    Seen seen(run);
    // The helper prints its pid, sleeps 300 ms, then writes "late"; the test stops or replaces the
    // run inside that sleep, so seeing "late" would mean the old run still delivered.
    run.start(helper(), {"pid", "sleep", "300", "write", "late\\n", "sleep", "60000"});
    QVERIFY(TestSupport::waitUntil([&] { return seen.pid() > 0; }));
    const qint64 pid = seen.pid();
    if (how == "stop")
        run.stop();
    else if (how == "stopLater")
        run.stopLater();
    else
        run.start(helper(), {"write", "second\\n"});
    // In every variant, including a new start, the old child must be gone within 10 s.
    QVERIFY(TestSupport::waitUntil([&] { return !ProcessProbe::exists(pid); }, 10000));
    // The new run ends in its own time on a loaded machine.
    if (how == "start")
        QVERIFY(TestSupport::waitUntil([&] { return seen.finished > 0; }));
    // Half a second more lets any stray line or finish signal from the old run arrive before
    // counting.
    QTest::qWait(500);
    QVERIFY(!seen.lines.contains("late"));
    // Only a replacing run may report finishing; a stopped run sends no sigfinished at all.
    QCOMPARE(seen.finished, how == "start" ? 1 : 0);
    QCOMPARE(seen.lines.contains("second"), how == "start");
    if (how != "start")
        QVERIFY(run.result().terminated && !run.result().succeeded());
}

// Edit's save runs isohybrid from the end of the mkisofs run.
void TestToolRun::finishHandlerCanStartTheNextRun()
{
    ToolRun run;
    Seen seen(run);
    // Connected after Seen's handler, so seen.finished is already 1 when the first run's end
    // reaches this one; restarting only on 1 keeps the second end from starting a third run.
    connect(&run, &ToolRun::sigfinished, this, [&] {
        if (seen.finished == 1)
            run.start(helper(), {"write", "second\\n"});
    });
    run.start(helper(), {"write", "first\\n"});
    QVERIFY(TestSupport::waitUntil([&] { return seen.finished == 2; }));
    QCOMPARE(seen.lines, (QStringList{"first", "second"}));
    // The tail holds only the second run's output, so a new start empties it.
    QCOMPARE(run.tail(), QStringList{"second"});
}

void TestToolRun::goingHandleEndsItsTool()
{
    auto run = std::make_unique<ToolRun>();
    Seen seen(*run);
    // The helper ignores SIGTERM, so the check after reset passes only if destroying the handle
    // ends the child even then.
    run->start(helper(), {"ignoreterm", "pid", "sleep", "60000"});
    QVERIFY(TestSupport::waitUntil([&] { return seen.pid() > 0; }));
    // Destroying the handle has to have ended the child by the time reset returns, as the check
    // below does not wait.
    run.reset();
    QVERIFY(!ProcessProbe::exists(seen.pid()));
}

void TestToolRun::stopLaterCallsBackOnceTheToolHasEnded()
{
    ToolRun run;
    Seen seen(run);
    run.start(helper(), {"pid", "sleep", "60000"});
    QVERIFY(TestSupport::waitUntil([&] { return seen.pid() > 0; }));
    int calls = 0;
    bool endedFirst = false;
    // The callback records whether the child had already gone when it was called.
    run.stopLater([&] {
        ++calls;
        endedFirst = !ProcessProbe::exists(seen.pid());
    });
    QCOMPARE(calls, 0); // the interface did not wait for the tool
    QVERIFY(TestSupport::waitUntil([&] { return calls > 0; }, 10000));
    QVERIFY(endedFirst);
    QTest::qWait(100);
    QCOMPARE(calls, 1);
    int withoutRun = 0;
    // With no run in progress, stopLater calls back at once.
    run.stopLater([&] { ++withoutRun; });
    QCOMPARE(withoutRun, 1);
}

void TestToolRun::runAndCollectWait()
{
    ToolRun run;
    Seen seen(run);
    // run() blocks until the helper exits and still emits the line and finish signals on the way.
    const RunResult result = run.run(helper(), {"write", "a\\n", "sleep", "200", "write", "b\\n", "exit", "2"});
    QCOMPARE(seen.lines, (QStringList{"a", "b"}));
    QCOMPARE(seen.finished, 1);
    QCOMPARE(result.exitCode, 2);
    RunResult collected;
    // collect() splits the output at newlines, so the trailing newline leaves an empty last item:
    // "x\ny\n" gives x, y and "".
    QCOMPARE(run.collect(helper(), {"write", "x\\ny\\n"}, &collected), (QStringList{"x", "y", ""}));
    QVERIFY(collected.succeeded());
    QCOMPARE(seen.lines.size(), 2); // no line signals in collect mode
    // A program that does not exist gives a result with started false and a start error text.
    const RunResult missing = run.run(helper() + "-missing", {});
    QVERIFY(!missing.started);
    QVERIFY(!missing.errorString.isEmpty());
}

// Burn's tools: a line written in pieces, lines ended by carriage returns,
// and a last line without an end.
void TestToolRun::wholeLinesArePutTogether()
{
    ToolRun run;
    // Whole-lines mode joins pieces: "one\rtw" then "o\n" yield "one" and "two", the blank "  "
    // line is dropped, and the unterminated "error: three" is still delivered at the end.
    run.setWholeLines(true);
    Seen seen(run);
    const RunResult result =
        run.run(helper(), {"write", "one\\rtw", "sleep", "200", "write", "o\\n  \\n", "write", "error: three"});
    QVERIFY(result.succeeded());
    QCOMPARE(seen.lines, (QStringList{"one", "two", "error: three"}));
    QCOMPARE(run.tail(), seen.lines);
    // errorLine() picks the line that mentions an error from the run's output.
    QCOMPARE(run.errorLine(), QString("error: three"));
}

void TestToolRun::describesHowARunEnded_data()
{
    QTest::addColumn<RunResult>("result");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    // Each later result is copied from the one before and changes one field, so that field alone
    // decides which sentence describe() picks.
    RunResult notStarted;
    notStarted.tool = "7z";
    notStarted.errorString = "execve: No such file or directory";
    RunResult exited = notStarted;
    exited.started = true;
    exited.errorString.clear();
    exited.exitCode = 2;
    RunResult clean = exited;
    clean.exitCode = 0;
    RunResult crashed = exited;
    crashed.crashed = true;
    RunResult stopped = exited;
    stopped.terminated = true;
    // When the run never started, describe() ignores the reason passed in.
    QTest::newRow("not started, its reason ignored")
        << notStarted << "x" << "7z could not be started (execve: No such file or directory).";
    QTest::newRow("exit code") << exited << "" << "7z ended with exit code 2.";
    QTest::newRow("exit code and the tool's line")
        << exited << "ERROR: Cannot open the file as archive" << "7z ended with exit code 2.\nERROR: Cannot open the file as archive";
    QTest::newRow("crash") << crashed << "" << "7z ended unexpectedly.";
    QTest::newRow("stopped") << stopped << "" << "7z was stopped.";
    // Exit 0 with a reason gives the "reported" wording instead of "without an error".
    QTest::newRow("exit 0, yet the tool reported") << clean << "Data Error : a.bin" << "7z reported: Data Error : a.bin";
    QTest::newRow("exit 0") << clean << "" << "7z ended without an error.";
}

void TestToolRun::describesHowARunEnded()
{
    QFETCH(RunResult, result);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(result.describe(reason), text);
}

void TestToolRun::errorLineOf_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("line");
    // The rows set the preference: a line starting with an error marker beats a later summary, a
    // mention of error beats the last line, else the last line is taken trimmed, and only blanks
    // give an empty string.
    QTest::newRow("error first over a summary")
        << QStringList{"Error: -69877: Couldn't open device", "Archives with Errors: 1"}
        << "Error: -69877: Couldn't open device";
    QTest::newRow("a mention over the last line")
        << QStringList{"wimlib error: cannot write", "done"} << "wimlib error: cannot write";
    QTest::newRow("else the last line") << QStringList{"Started", "  no such disk  "} << "no such disk";
    QTest::newRow("backspace redraws") << QStringList{" 40%\b\b\b\bERROR: Data Error\b\b"} << "ERROR: Data Error";
    QTest::newRow("nothing") << QStringList{"   "} << "";
}

void TestToolRun::errorLineOf()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, line);
    QCOMPARE(ToolRun::errorLineOf(lines), line);
}

QUILLMERE_TEST_MAIN(TestToolRun)
#include "tst_toolrun.moc"
