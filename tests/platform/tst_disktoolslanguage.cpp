// The disk tools read the system's tools (lsblk, blkid, mount, sfdisk, ...)
// in one language: on a German system they print what they print on an
// English one, their reading and the reasons they give for a failure.
#include "support/LoopDisk.h"
#include "support/TestSupport.h"

#include "services/Util.h"

using namespace TestSupport;

namespace {

QString describe(const Printed& english, const Printed& german)
{
    return QString("English: %1 [%2] [%3]\nGerman: %4 [%5] [%6]")
        .arg(english.status).arg(english.out, english.err)
        .arg(german.status).arg(german.out, german.err);
}

} // namespace

class TestDiskToolsLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readingIsTheSame_data();
    void readingIsTheSame();
    void failureReasonIsTheSame();

private:
    Printed tool(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment) const
    {
        return runPrinting(Util::GetCurrentExePath() + "/disktools/" + name, arguments, environment);
    }

    QProcessEnvironment m_English;
    QProcessEnvironment m_German;
    std::unique_ptr<LoopDisk> m_Stick;
};

void TestDiskToolsLanguage::initTestCase()
{
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.remove("LANGUAGE");
    // A disc for "drutil status" and, as root, a stick for "diskutil".
    base.insert("QUILLMERE_TEST_OPTICAL_DRIVE", writeFile(freshDir("drive") + "/disc.bin", QByteArray()));
    if (LoopDisk::missingReason().isEmpty()) {
        m_Stick = std::make_unique<LoopDisk>();
        if (m_Stick->isValid())
            base.insert("QUILLMERE_TEST_USB_DISK", m_Stick->device());
    }
    m_English = base;
    m_English.insert("LC_ALL", "C.UTF-8");
    // The German locale, made here when the system has not generated it.
    m_German = base;
    m_German.insert("LC_ALL", "de_DE.UTF-8");
    if (!runTool("/usr/bin/locale", {"-a"}).contains("de_DE.utf8")) {
        const QString folder = freshDir("locales");
        int status = -1;
        const QByteArray made = runTool("/usr/bin/localedef", {"-i", "de_DE", "-f", "UTF-8", folder + "/de_DE.UTF-8"},
                                        &status);
        QVERIFY2(status == 0, made.constData()); // the Debian package "locales" has the sources
        m_German.insert("LOCPATH", folder);
    }
    // The system's tools speak German there (util-linux-locales has their texts).
    const Printed german = runPrinting("/usr/bin/lsblk", {"/nonexistent"}, m_German);
    QVERIFY2(!german.err.isEmpty() && german.err != runPrinting("/usr/bin/lsblk", {"/nonexistent"}, m_English).err,
             qPrintable(german.err));
}

void TestDiskToolsLanguage::readingIsTheSame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("diskutil list") << "diskutil" << QStringList{"list"};
    QTest::newRow("diskutil info of every disk") << "diskutil" << QStringList{"info"};
    QTest::newRow("drutil status") << "drutil" << QStringList{"status"};
    QTest::newRow("mount") << "mount" << QStringList();
}

void TestDiskToolsLanguage::readingIsTheSame()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QList<QStringList> calls{arguments};
    if (arguments == QStringList{"info"}) {
        calls.clear();
        const QRegularExpression disk("^(/dev/\\S+) \\(");
        for (const QString& line : tool("diskutil", {"list"}, m_English).out.split('\n')) {
            const QRegularExpressionMatch match = disk.match(line);
            if (match.hasMatch())
                calls << QStringList{"info", match.captured(1)};
        }
        QVERIFY(!calls.isEmpty());
    }
    for (const QStringList& call : calls) {
        const Printed english = tool(name, call, m_English);
        const Printed german = tool(name, call, m_German);
        QVERIFY2(english.status == 0, qPrintable(english.err));
        QVERIFY2(english == german, qPrintable(describe(english, german)));
    }
}

void TestDiskToolsLanguage::failureReasonIsTheSame()
{
    if (!LoopDisk::missingReason().isEmpty())
        QSKIP(qPrintable(LoopDisk::missingReason()));
    // An image that is none: mount refuses it, and its reason is passed on.
    const QString image = writeFile(freshDir("image") + "/qm-language.iso", QByteArray(64 * 1024, '\0'));
    const Printed english = tool("hdiutil", {"mount", image}, m_English);
    const Printed german = tool("hdiutil", {"mount", image}, m_German);
    QVERIFY2(english.status != 0 && english.err.contains("mount"), qPrintable(english.err));
    QVERIFY2(english == german, qPrintable(describe(english, german)));
}

QUILLMERE_TEST_MAIN(TestDiskToolsLanguage)
#include "tst_disktoolslanguage.moc"
