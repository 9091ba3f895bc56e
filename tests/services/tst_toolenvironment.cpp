// Tools whose output is read run in one fixed language whatever the
// user's: every way the program starts a tool gives it LC_ALL=C.UTF-8.
#include "support/TestSupport.h"

#include "services/CRunCommandThread.h"
#include "services/ShortCommand.h"
#include "services/Util.h"

using namespace TestSupport;

namespace {

// env run with no command prints its environment one NAME=value per line, so each launcher's
// output is the environment the tool received.
const char kEnv[] = "/usr/bin/env";

// Starts env through the launcher named and returns its output lines; any name other than "runner"
// and "short command" goes through Util::callexternapp.
QStringList environmentSeenBy(const QString& launcher)
{
    if (launcher == "runner") {
        CRunCommandThread runner;
        runner.m_bCollectOutput = true;
        runner.SetRunCmd(kEnv, {"--"});
        runner.start();
        runner.waitFinished();
        return runner.m_OutputLines;
    }
    if (launcher == "short command")
        return QString::fromUtf8(ShortCommand::run(kEnv, {}).output).split('\n', Qt::SkipEmptyParts);
    return Util::callexternapp(kEnv, QString()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestToolEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toolsReadInOneLanguage_data();
    void toolsReadInOneLanguage();
};

void TestToolEnvironment::initTestCase()
{
    // A German desktop session.
    qputenv("LANG", "de_DE.UTF-8");
    // LC_ALL and LANGUAGE are set here too, so the checks show the launchers replace LC_ALL and
    // drop LANGUAGE rather than pass the session's values on.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LC_MESSAGES", "de_DE.UTF-8");
    qputenv("LANGUAGE", "de:en");
}

void TestToolEnvironment::toolsReadInOneLanguage_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::newRow("runner (7z, mkisofs, disk tools)") << "runner";
    QTest::newRow("short command (diskutil info)") << "short command";
    QTest::newRow("shell call") << "shell call";
}

void TestToolEnvironment::toolsReadInOneLanguage()
{
    QFETCH(QString, launcher);
    const QStringList seen = environmentSeenBy(launcher);
    QVERIFY2(seen.contains("LANG=de_DE.UTF-8"), qPrintable(seen.join(' '))); // the rest is the user's
    QVERIFY2(seen.contains("LC_ALL=C.UTF-8"), qPrintable(seen.join(' ')));
    // LANGUAGE must be absent altogether, not merely set to another value.
    QCOMPARE(seen.filter(QRegularExpression("^LANGUAGE=")), QStringList());
}

QUILLMERE_TEST_MAIN(TestToolEnvironment)
#include "tst_toolenvironment.moc"
