// Rights the desktop's way, on a real system: in the test guest (tests/vm,
// GuestMachine) with a system bus and polkitd, the Burn page runs as a
// normal user and asks through the real pkexec and the application's polkit
// action, installed as the package installs it but naming the test
// folder's disk tools. A polkit rule stands in for the person at the
// authentication dialog (it answers yes or no and counts the questions);
// pkexec, polkitd and the disk tools are the real ones. The guest's half is
// tests/vm/guest/vmguest_rights.cpp. Skips where no guest can boot.
#include "support/TestSupport.h"

#include "services/Util.h"
#include "support/BurnImages.h"
#include "support/GuestKernel.h"
#include "support/GuestMachine.h"

#include <QCryptographicHash>

using namespace TestSupport;

namespace {

const char kGuestProgram[] = "vmguest_rights";
const qint64 kStickBytes = 96 * 1024 * 1024;
// A burn in the guest under TCG, with the program's own start.
const int kBurnTimeoutMs = 300000;
const char kPolicy[] = "/usr/share/polkit-1/actions/app.quillmere.Quillmere.policy";

// Answers the action's question with /run/quillmere-rights/answer and
// counts it; leaves every other action to polkit's own rules.
const char kRule[] = R"JS(polkit.addRule(function(action, subject) {
    if (action.id != "app.quillmere.Quillmere.write-usb-drive")
        return polkit.Result.NOT_HANDLED;
    var answer = polkit.spawn(["/bin/sh", "-c",
        "echo asked >> /run/quillmere-rights/asked; cat /run/quillmere-rights/answer"]);
    return answer.trim() == "yes" ? polkit.Result.YES : polkit.Result.NO;
});
)JS";

QByteArray hashOf(const QString& path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

} // namespace

class TestVmRights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelledQuestionErasesNothing();
    void userOutsideSudoIsToldWhoCanAllow();
    void burnsAfterOneQuestion();
    void writesADiskImageAfterOneQuestion();

private:
    bool answer(const QString& answer);

    std::unique_ptr<GuestMachine> m_Guest;
    QString m_Stick;
};

void TestVmRights::initTestCase()
{
    const QString missing = GuestKernel::missingReason();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    GuestMachine::Options options;
    options.systemServices = true;
    m_Guest = std::make_unique<GuestMachine>(options);
    const GuestExchange& exchange = m_Guest->exchange();
    const QString source = freshDir("rights-source");
    writeFile(source + "/read me.txt", "burnt with one question\n");
    int exitCode = -1;
    runTool("mkisofs", {"-quiet", "-J", "-R", "-o", exchange.path("image.iso"), source}, &exitCode);
    QCOMPARE(exitCode, 0);
    QString policy = QString::fromUtf8(
        readFile(QString(QUILLMERE_SOURCE_DIR) + "/resources/package/app.quillmere.Quillmere.policy.in"));
    policy.replace("@QUILLMERE_HELPER_PATH@", Util::GetCurrentExePath() + "/disktools/quillmere-disktools");
    writeFile(exchange.path("action.policy"), policy.toUtf8());
    writeFile(exchange.path("answer.rules"), kRule);
    m_Stick = freshDir("rights-stick") + "/stick.img";
    QFile stick(m_Stick);
    QVERIFY(stick.open(QIODevice::WriteOnly) && stick.resize(kStickBytes));
    stick.close();
    QVERIFY2(m_Guest->boot(), qPrintable(m_Guest->error()));
    // polkitd reads its actions and rules again when their folders change.
    QVERIFY(m_Guest->passed(m_Guest->run(
        QString("install -m 644 %1 %2\n"
                "install -d -m 755 /etc/polkit-1/rules.d\n"
                "install -m 644 %3 /etc/polkit-1/rules.d/10-quillmere-test.rules\n"
                "install -d -m 777 /run/quillmere-rights\n"
                "sleep 3\n")
            .arg(exchange.path("action.policy"), kPolicy, exchange.path("answer.rules")))));
    QVERIFY2(m_Guest->plugStick(m_Stick), qPrintable(m_Guest->error()));
}

bool TestVmRights::answer(const QString& answer)
{
    return m_Guest->passed(m_Guest->run("echo " + answer + " > /run/quillmere-rights/answer\n"));
}

void TestVmRights::cancelledQuestionErasesNothing()
{
    const QByteArray before = hashOf(m_Stick);
    QVERIFY(answer("no"));
    QVERIFY(m_Guest->passed(m_Guest->runTest(kGuestProgram, "cancelledQuestionErasesNothing")));
    QVERIFY(hashOf(m_Stick) == before);
}

void TestVmRights::userOutsideSudoIsToldWhoCanAllow()
{
    const QByteArray before = hashOf(m_Stick);
    QVERIFY(answer("no"));
    QVERIFY(m_Guest->passed(m_Guest->run(QString("gpasswd -d %1 sudo\n").arg(GuestMachine::kUser))));
    const GuestMachine::Result result = m_Guest->runTest(kGuestProgram, "userOutsideSudoIsToldWhoCanAllow");
    QVERIFY(m_Guest->passed(m_Guest->run(QString("gpasswd -a %1 sudo\n").arg(GuestMachine::kUser))));
    QVERIFY(m_Guest->passed(result));
    QVERIFY(hashOf(m_Stick) == before);
}

void TestVmRights::burnsAfterOneQuestion()
{
    QVERIFY(answer("yes"));
    QVERIFY(m_Guest->passed(m_Guest->runTest(kGuestProgram, "burnsAfterOneQuestion", kBurnTimeoutMs)));
    QVERIFY2(m_Guest->pullStick(), qPrintable(m_Guest->error()));
    QVERIFY(readFile(m_Stick).mid(510, 2) == QByteArray("\x55\xaa"));
}

// The burn powered the stick off: plugged in again, it gets a hybrid image
// written as a disk image, after one question too.
void TestVmRights::writesADiskImageAfterOneQuestion()
{
    if (!QFile::exists(BurnImages::kIpxeIso))
        QSKIP("needs /usr/lib/ipxe/ipxe.iso (package ipxe)");
    QVERIFY2(m_Guest->plugStick(m_Stick), qPrintable(m_Guest->error()));
    QVERIFY(m_Guest->passed(m_Guest->runTest(kGuestProgram, "writesADiskImageAfterOneQuestion", kBurnTimeoutMs)));
    QVERIFY2(m_Guest->pullStick(), qPrintable(m_Guest->error()));
    const QByteArray image = readFile(BurnImages::kIpxeIso);
    QVERIFY2(readFile(m_Stick).left(image.size()) == image, "the stick does not hold the image byte for byte");
}

QUILLMERE_TEST_MAIN(TestVmRights)
#include "tst_vmrights.moc"
