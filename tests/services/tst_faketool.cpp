/*
 * Checks FakeTool, which puts an executable of a given name in a folder at the front of PATH,
 * answers each call according to argument patterns, and records the arguments of every call. The
 * tests start it through TestSupport::runTool, RunRecorder::runToEnd and a bare CRunCommandThread,
 * so each way of starting it is covered. Replies can set output, exit code, a delay and a crash.
 * The tests also check that a slow call ends promptly on terminate and that the executable is
 * deleted when its FakeTool goes out of scope.
 */
#include "support/TestSupport.h"

#include "services/CRunCommandThread.h"
#include "support/FakeTool.h"
#include "support/ProcessProbe.h"
#include "support/RunRecorder.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

class TestFakeTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void repliesByArgumentPattern();
    void recordsArgumentsOfEveryCall();
    void callWithoutArguments();
    void failsAndCrashesOnRequest();
    void takesItsTimeAndEndsOnTerminate();
    void removedWithItsObject();
};

void TestFakeTool::initTestCase()
{
    QLoggingCategory::setFilterRules("quillmere.runner.debug=false");
}

void TestFakeTool::repliesByArgumentPattern()
{
    FakeTool diskutil("diskutil");
    diskutil.onFixture("list", TestSupport::fixture("macos/diskutil-list-usb-apfs.txt"));
    // "info *disk2" is registered before the broader "info *". /dev/disk2 gets the fixture and
    // /dev/disk7 gets the error reply.
    diskutil.onFixture("info *disk2", TestSupport::fixture("macos/diskutil-info-usb-partition.txt"));
    diskutil.on("info *", FakeTool::Reply{"Could not find disk\n", 1});

    // Here runToEnd receives a whole command line together with an empty argument list.
    const QStringList list = RunRecorder::runToEnd("diskutil list", {});
    QVERIFY(!list.filter("(external, physical):").isEmpty());

    int exitCode = -1;
    const QByteArray info = TestSupport::runTool("diskutil", {"info", "/dev/disk2"}, &exitCode);
    QCOMPARE(info, TestSupport::readFile(TestSupport::fixture("macos/diskutil-info-usb-partition.txt")));
    QCOMPARE(exitCode, 0);

    QCOMPARE(TestSupport::runTool("diskutil", {"info", "/dev/disk7"}, &exitCode), QByteArray("Could not find disk\n"));
    QCOMPARE(exitCode, 1);
    // With no matching pattern and no otherwise() reply, the fake prints nothing and exits with 1.
    QCOMPARE(TestSupport::runTool("diskutil", {"eject"}, &exitCode), QByteArray());
    QCOMPARE(exitCode, 1);
}

void TestFakeTool::recordsArgumentsOfEveryCall()
{
    FakeTool hdiutil("hdiutil");
    hdiutil.otherwise(FakeTool::Reply{"ok\n", 0});
    // Arguments holding a blank and a single quote must come back intact in calls().
    TestSupport::runTool("hdiutil", {"makehybrid", "-o", "/out/my image.iso", "it's here"});
    RunRecorder::runToEnd("hdiutil", {"eject", "/dev/disk3"});
    const QList<QStringList> calls = hdiutil.calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0], (QStringList{"makehybrid", "-o", "/out/my image.iso", "it's here"}));
    QCOMPARE(calls[1], (QStringList{"eject", "/dev/disk3"}));
    hdiutil.clearCalls();
    QVERIFY(hdiutil.calls().isEmpty());
}

void TestFakeTool::callWithoutArguments()
{
    FakeTool mount("mount");
    // An empty pattern matches a call without arguments, which calls() records as one empty list.
    mount.onFixture("", TestSupport::fixture("macos/mount-cd-and-system.txt"));
    auto* runner = new CRunCommandThread;
    runner->SetRunCmd("mount", {});
    // Set before start(), so the output lines are gathered into m_OutputLines.
    runner->m_bCollectOutput = true;
    runner->start();
    runner->waitFinished();
    QVERIFY(runner->result().succeeded());
    QVERIFY(runner->m_OutputLines.size() > 2);
    QCOMPARE(mount.calls(), QList<QStringList>{QStringList()});
    runner->release();
}

void TestFakeTool::failsAndCrashesOnRequest()
{
    FakeTool drutil("drutil");
    // The reply fields given here are output, exit code, delay in milliseconds and crash. The
    // crashing call still delivers its one line of output.
    drutil.on("status", FakeTool::Reply{"half a table\n", 0, 0, true});
    drutil.otherwise(FakeTool::Reply{"", 42});
    RunResult result;
    QCOMPARE(RunRecorder::runToEnd("drutil", {"status"}, &result), QStringList{"half a table"});
    QVERIFY(result.crashed);
    RunRecorder::runToEnd("drutil", {"eject"}, &result);
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 42);
}

void TestFakeTool::takesItsTimeAndEndsOnTerminate()
{
    FakeTool hdiutil("hdiutil");
    // burn waits 30000 ms before replying, and eject waits 300 ms.
    hdiutil.on("burn *", FakeTool::Reply{"late\n", 0, 30000});
    hdiutil.on("eject *", FakeTool::Reply{"ejected\n", 0, 300});

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(RunRecorder::runToEnd("hdiutil", {"eject", "/dev/disk3"}), QStringList{"ejected"});
    QVERIFY(clock.elapsed() >= 300);

    auto* runner = new CRunCommandThread;
    RunRecorder recorder(runner);
    runner->SetRunCmd("hdiutil", {"burn", "-verbose", "-noverifyburn", "/x.iso"});
    runner->start();
    // Waits until the fake's process exists, so terminate() hits a running child.
    QVERIFY(TestSupport::waitUntil([] { return !ProcessProbe::children().isEmpty(); }));
    QTest::qWait(200);
    clock.restart();
    runner->terminate();
    QVERIFY(clock.elapsed() < 2000); // ended on the request, not killed after the grace
    QVERIFY(ProcessProbe::children().isEmpty());
    // The burn never printed "late", so no line was recorded.
    QVERIFY(recorder.lines.isEmpty());
    runner->release();
}

void TestFakeTool::removedWithItsObject()
{
    QString path;
    {
        FakeTool sync("sync");
        path = sync.path();
        QVERIFY(QFileInfo(path).isExecutable());
        // The fake's folder is first in PATH, so it shadows any real tool of the same name.
        QVERIFY(qgetenv("PATH").startsWith(QFile::encodeName(FakeTool::folder()) + ":"));
    }
    // Leaving the scope deleted the executable.
    QVERIFY(!QFile::exists(path));
}

QUILLMERE_TEST_MAIN(TestFakeTool)
#include "tst_faketool.moc"
