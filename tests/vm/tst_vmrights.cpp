// Rights the desktop's way, on a real system: in the test guest (tests/vm,
// GuestMachine) with a system bus and polkitd, the Burn page runs as a
// normal user and asks through the real pkexec and the application's polkit
// action, installed as the package installs it but naming the test
// folder's disk tools. A polkit rule stands in for the person at the
// authentication dialog (it answers yes or no and counts the questions);
// pkexec, polkitd and the disk tools are the real ones. The guest's half is
// tests/vm/guest/vmguest_rights.cpp. The last rows install this build's
// Debian package in the guest and burn with its program as new users,
// driven through its window (tests/vm/burn-installed). Skips where no
// guest can boot.
#include "support/TestSupport.h"

#include "services/Util.h"
#include "support/BurnImages.h"
#include "support/GuestKernel.h"
#include "support/GuestMachine.h"

#include <QCryptographicHash>
#include <QDir>

using namespace TestSupport;

namespace {

const char kGuestProgram[] = "vmguest_rights";
const qint64 kStickBytes = 96 * 1024 * 1024;
// A burn in the guest under TCG, with the program's own start.
const int kBurnTimeoutMs = 300000;
const char kPolicy[] = "/usr/share/polkit-1/actions/app.quillmere.Quillmere.policy";
const char kNotAllowed[] = "Quillmere was not allowed to write to the USB drive. Nothing was changed.";
// What the installed program says, in its English catalogue's words.
const char kBurnt[] = "The USB drive was burned successfully.";
const char kHandedBack[] = "You can remove the USB drive now.";
// The users a new Debian desktop gets: one made an administrator (group
// sudo) and one not.
const char kNewAdministrator[] = "newadmin";
const char kNewUser[] = "newbob";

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
    void installedPackageBurnsForANewAdministratorAfterOneQuestion();
    void installedPackageTellsANewUserWhoCanAllow();

private:
    bool answer(const QString& answer);
    // The package of this build tree, into the exchange folder.
    void buildPackage();
    // Installs the package in the guest (once) and makes the new users.
    bool installPackage();
    // What the installed program showed when user burnt the ipxe image
    // through its window, and in asked the questions the rule was asked.
    QString burnWithTheInstalledProgram(const QString& user, int* asked);
    // The installed program's screenshots, to BUILD/vm/rights-screenshots.
    void keepScreenshots() const;
    // The stick, pulled, with a blank start where an image would go.
    bool blankStickStart();

    std::unique_ptr<GuestMachine> m_Guest;
    QString m_Stick;
    bool m_PackageInstalled = false;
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
    buildPackage();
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

void TestVmRights::buildPackage()
{
    const QString out = freshDir("rights-package");
    int exitCode = -1;
    const QByteArray output = runTool(QUILLMERE_CPACK, {"-G", "DEB", "--config", QUILLMERE_BINARY_DIR "/CPackConfig.cmake",
                                                        "-B", out}, &exitCode);
    QVERIFY2(exitCode == 0, output.constData());
    const QStringList debs = QDir(out).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    QVERIFY(QFile::copy(out + "/" + debs.first(), m_Guest->exchange().path("quillmere.deb")));
}

bool TestVmRights::installPackage()
{
    if (m_PackageInstalled)
        return true;
    // Triggers (the menu's and the icons' caches, the manual's index) are
    // left: they take minutes under emulation and do not touch a burn.
    m_PackageInstalled = m_Guest->passed(m_Guest->run(
        QString("dpkg -i --no-triggers %1\n"
                "useradd --create-home --shell /bin/bash --groups sudo %2\n"
                "useradd --create-home --shell /bin/bash %3\n"
                "install -d -m 777 %4\n")
            .arg(m_Guest->exchange().path("quillmere.deb"), kNewAdministrator, kNewUser,
                 m_Guest->exchange().path("shots")),
        180000));
    return m_PackageInstalled;
}

QString TestVmRights::burnWithTheInstalledProgram(const QString& user, int* asked)
{
    const GuestMachine::Result result = m_Guest->run(
        QString("rm -f /run/quillmere-rights/asked\n"
                "bash %1/tests/vm/burn-installed %2 %3 %4 || exit 1\n"
                "echo \"questions: $(cat /run/quillmere-rights/asked 2>/dev/null | wc -l)\"\n")
            .arg(QUILLMERE_SOURCE_DIR, user, BurnImages::kIpxeIso, m_Guest->exchange().path("shots")),
        kBurnTimeoutMs);
    keepScreenshots();
    if (!m_Guest->passed(result))
        return QString();
    qInfo().noquote() << result.output;
    // The windows shown along the way: sudo's password window would be a
    // second question.
    if (result.output.contains("Administrator Password"))
        return "a password window was shown";
    *asked = result.output.section("questions: ", -1).trimmed().toInt();
    return result.output;
}

void TestVmRights::keepScreenshots() const
{
    const QString kept = GuestKernel::folder() + "/rights-screenshots";
    QDir().mkpath(kept);
    const QDir shots(m_Guest->exchange().path("shots"));
    for (const QString& name : shots.entryList({"*.png"}, QDir::Files)) {
        QFile::remove(kept + "/" + name);
        QFile::copy(shots.filePath(name), kept + "/" + name);
    }
}

bool TestVmRights::blankStickStart()
{
    if (!m_Guest->pullStick())
        return false;
    QFile stick(m_Stick);
    return stick.open(QIODevice::ReadWrite) && stick.write(QByteArray(4 * 1024 * 1024, '\0')) == 4 * 1024 * 1024;
}

// A user made an administrator after the package was installed burns a
// hybrid image from the program's window: one question, then the question
// to erase, the disk image written and read back, the stick handed back.
void TestVmRights::installedPackageBurnsForANewAdministratorAfterOneQuestion()
{
    if (!QFile::exists(BurnImages::kIpxeIso))
        QSKIP("needs /usr/lib/ipxe/ipxe.iso (package ipxe)");
    QVERIFY(installPackage() && answer("yes") && blankStickStart());
    QVERIFY2(m_Guest->plugStick(m_Stick), qPrintable(m_Guest->error()));
    int asked = -1;
    const QString shown = burnWithTheInstalledProgram(kNewAdministrator, &asked);
    QVERIFY2(shown.contains("will be formatted") && shown.contains(kBurnt) &&
                 shown.contains(kHandedBack),
             qPrintable(shown));
    QCOMPARE(asked, 1);
    QVERIFY2(m_Guest->pullStick(), qPrintable(m_Guest->error()));
    const QByteArray image = readFile(BurnImages::kIpxeIso);
    QVERIFY2(readFile(m_Stick).left(image.size()) == image, "the stick does not hold the image byte for byte");
}

// A new user outside group sudo is asked once, and told who may allow it.
void TestVmRights::installedPackageTellsANewUserWhoCanAllow()
{
    if (!QFile::exists(BurnImages::kIpxeIso))
        QSKIP("needs /usr/lib/ipxe/ipxe.iso (package ipxe)");
    QVERIFY(installPackage() && answer("no"));
    QVERIFY2(m_Guest->plugStick(m_Stick), qPrintable(m_Guest->error()));
    const QByteArray before = hashOf(m_Stick);
    int asked = -1;
    const QString shown = burnWithTheInstalledProgram(kNewUser, &asked);
    const QString administrators = shown.section("Only an administrator can allow it (", 1).section(')', 0, 0);
    QVERIFY2(shown.contains(kNotAllowed) && administrators.contains(kNewAdministrator) &&
                 !administrators.contains(kNewUser) && !shown.contains("will be formatted"),
             qPrintable(shown));
    QCOMPARE(asked, 1);
    QVERIFY(hashOf(m_Stick) == before);
}

QUILLMERE_TEST_MAIN(TestVmRights)
#include "tst_vmrights.moc"
