/*
 * Builds the Debian package of the build tree once and has each test read that result:
 * initTestCase runs CPack into the work folder, requires exactly one .deb and extracts it with
 * dpkg-deb, so every other test depends on m_Deb and m_Root that it sets. Control fields and
 * Depends are read back with dpkg-deb -f, and lintian's report is filtered by level and tag. The
 * layout, icons, desktop entry and metadata are checked as files under the extracted root.
 * installedLinks gives two tests the same map of installed link path to target. The last two start
 * programs from the extracted root with their environment redirected into the work folder.
 */
#include "support/TestSupport.h"

#include "services/Util.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <unistd.h>

// Builds the Debian package of this build tree, checks it with lintian,
// unpacks it into a scratch root and starts the application from there.
class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlFields_data();
    void controlFields();
    void dependsNameTheProgramsAndQt_data();
    void dependsNameTheProgramsAndQt();
    void lintianFindsNoErrors();
    void filesLandWhereTheDesktopLooks_data();
    void filesLandWhereTheDesktopLooks();
    void iconsHaveTheirSizes();
    void desktopEntryOpensImages_data();
    void desktopEntryOpensImages();
    void desktopFilesValidate();
    void everyToolLinkResolves();
    void unpackedApplicationListsAnImage();
    void packagedDiskToolsIgnoreTheTestStandIns();

private:
    // Path of the one .deb that CPack produced.
    QString m_Deb;
    // Extracted package tree; an installed path P is found at m_Root + P.
    QString m_Root;
    // Scratch folder holding the CPack output, the extracted root, the test ISO and the redirected
    // data home.
    QString m_Work;
};

namespace {

const QString kAppDir = "/usr/lib/quillmere";
const QString kDesktopEntry = "/usr/share/applications/app.quillmere.Quillmere.desktop";
const QString kMetainfo = "/usr/share/metainfo/app.quillmere.Quillmere.metainfo.xml";

// Lintian warnings that stay: the package is not uploaded to Debian, so
// there is no bug announcing it that its first changelog entry could close.
const QStringList kAcceptedWarnings = {"initial-upload-closes-no-bugs"};
// Notes (I:) that are findings all the same: a program built without
// Debian's hardening (dpkg-buildflags).
const QString kRefusedNotes = "hardening-";

// Stops the whole run with qFatal when the program is neither found on PATH nor an executable
// path, so a missing tool shows up as a setup problem rather than as a failed check; otherwise it
// hands exitCode on to TestSupport::runTool.
QByteArray run(const QString& program, const QStringList& arguments, int* exitCode)
{
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable())
        qFatal("%s is missing: install the test tools with scripts/setup tests", qPrintable(program));
    return TestSupport::runTool(program, arguments, exitCode);
}

QString linkText(const QString& path)
{
    // readlink reads the link's own text without following it and adds no terminating null, so the
    // returned byte count bounds the string; a negative count gives an empty QString.
    char target[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return size < 0 ? QString() : QFile::decodeName(QByteArray(target, int(size)));
}

// The package names of a relationship field, without versions or
// alternatives' operators.
QStringList packageNames(const QString& field)
{
    QStringList names;
    // For "libc6 (>= 2.34), p7zip-full | 7zip", splitting on commas and bars gives three parts;
    // trimming and keeping the text before the first space yields libc6, p7zip-full and 7zip.
    for (const QString& part : field.split(QRegularExpression("[,|]"), Qt::SkipEmptyParts))
        names << part.trimmed().section(' ', 0, 0);
    return names;
}

// The Debian package that ships a program, found by its path as dpkg
// recorded it (before or after the merge of /bin into /usr/bin).
QString owningPackage(const QString& path)
{
    // Tries the path as given, then with links followed, then for /usr paths the path without its
    // first four characters, so "/usr/bin/7z" is also asked as "/bin/7z"; the first path dpkg -S
    // accepts wins.
    QStringList candidates{path, QFileInfo(path).canonicalFilePath()};
    if (path.startsWith("/usr/"))
        candidates << path.mid(4);
    for (const QString& candidate : candidates) {
        int exitCode = -1;
        const QByteArray output = TestSupport::runTool("dpkg", {"-S", candidate}, &exitCode);
        if (exitCode == 0)
            return QString::fromUtf8(output).section(':', 0, 0).section(',', 0, 0).trimmed();
    }
    // An empty name here is never in Depends, so the check in everyToolLinkResolves fails for that
    // link.
    return QString();
}

// Every link of the application folder with the path it reaches once
// installed (a link in the folder is resolved against the installed root).
QMap<QString, QString> installedLinks(const QString& root)
{
    QMap<QString, QString> links;
    QDirIterator it(root + kAppDir, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            continue;
        // Strips the scratch root, turning ".../root/usr/lib/quillmere/7z/7z" into
        // "/usr/lib/quillmere/7z/7z", which is also the map key.
        const QString installed = path.mid(root.size());
        const QString target = linkText(path);
        // A relative target such as "../7z/7z" on a link in /usr/lib/quillmere/isohybrid becomes
        // "/usr/lib/quillmere/7z/7z" after cleanPath.
        links.insert(installed, QDir::cleanPath(target.startsWith('/')
                                                    ? target
                                                    : QFileInfo(installed).path() + "/" + target));
    }
    return links;
}

} // namespace

void TestPackage::initTestCase()
{
    m_Work = TestSupport::freshDir("package");
    int exitCode = -1;
    QByteArray output = run(QUILLMERE_CPACK,
                            {"-G", "DEB", "--config", QUILLMERE_BINARY_DIR "/CPackConfig.cmake", "-B", m_Work + "/out"},
                            &exitCode);
    QVERIFY2(exitCode == 0, output.constData());
    const QStringList debs = QDir(m_Work + "/out").entryList({"*.deb"}, QDir::Files);
    // Exactly one .deb is required so that m_Deb names the package without ambiguity.
    QCOMPARE(debs.size(), 1);
    m_Deb = m_Work + "/out/" + debs.first();
    m_Root = m_Work + "/root";
    // dpkg-deb -x only unpacks the data files; nothing is installed and no maintainer script runs.
    output = run("dpkg-deb", {"-x", m_Deb, m_Root}, &exitCode);
    QVERIFY2(exitCode == 0, output.constData());
}

void TestPackage::controlFields_data()
{
    int exitCode = -1;
    // The expected architecture is the host's, so the package must be built for the machine
    // running the tests.
    const QString architecture = QString::fromUtf8(run("dpkg", {"--print-architecture"}, &exitCode)).trimmed();
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("Package") << "Package" << "^quillmere$";
    QTest::newRow("Version from the project") << "Version" << "^" + QRegularExpression::escape(QUILLMERE_DEB_VERSION) + "$";
    QTest::newRow("Architecture") << "Architecture" << "^" + architecture + "$";
    // A name free of angle brackets, one space, then angle brackets around text with exactly one
    // @.
    QTest::newRow("Maintainer with an address") << "Maintainer" << "^[^<>]+ <[^@<>]+@[^@<>]+>$";
    // The value is trimmed before matching, so after the synopsis at least five lines end in a
    // newline and the final line does not; each line starts with a space, and "." never crosses a
    // newline.
    QTest::newRow("Description: synopsis and a long text")
        << "Description" << "^burn, extract, create and edit ISO disc images\n( .+\n){5,} .+$";
}

void TestPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    int exitCode = -1;
    const QString value = QString::fromUtf8(run("dpkg-deb", {"-f", m_Deb, field}, &exitCode)).trimmed();
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(field + ": " + value));
}

void TestPackage::dependsNameTheProgramsAndQt_data()
{
    QTest::addColumn<QString>("package");
    for (const char* name : {"p7zip-full", "genisoimage", "wimtools", "syslinux", "syslinux-common", "mtools",
                             "dosfstools", "fdisk", "xorriso", "pkexec", "sudo", "eject", "fuseiso", "fusefat",
                             "libqt5core5a", "libqt5gui5", "libqt5widgets5", "libc6", "libstdc++6"})
        QTest::newRow(name) << QString(name);
}

void TestPackage::dependsNameTheProgramsAndQt()
{
    QFETCH(QString, package);
    int exitCode = -1;
    // Versions and alternatives are dropped by packageNames, so a row such as libc6 passes for
    // "libc6 (>= 2.31)" or when it is only an alternative.
    const QString depends = QString::fromUtf8(run("dpkg-deb", {"-f", m_Deb, "Depends"}, &exitCode));
    QVERIFY2(packageNames(depends).contains(package), qPrintable(depends));
}

void TestPackage::lintianFindsNoErrors()
{
    int exitCode = -1;
    // With --fail-on none the exit status does not depend on findings, so 0 only means lintian
    // ran; --display-info adds the I: lines that the hardening rule needs.
    const QString report =
        QString::fromUtf8(run("lintian", {"--fail-on", "none", "--display-info", m_Deb}, &exitCode));
    QCOMPARE(exitCode, 0);
    QStringList unexpected;
    // A line such as "W: quillmere: initial-upload-closes-no-bugs" gives level W and that tag;
    // lines of other forms are skipped.
    const QRegularExpression finding("^([EWI]): quillmere[^:]*: (\\S+)");
    for (const QString& line : report.split('\n')) {
        const QRegularExpressionMatch match = finding.match(line);
        if (!match.hasMatch())
            continue;
        const QString level = match.captured(1);
        const QString tag = match.captured(2);
        // All errors count, warnings unless listed as accepted, and notes only when their tag
        // starts with "hardening-".
        if (level == "E" || (level == "W" && !kAcceptedWarnings.contains(tag)) ||
            (level == "I" && tag.startsWith(kRefusedNotes)))
            unexpected << line;
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
}

void TestPackage::filesLandWhereTheDesktopLooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("launcher on PATH") << "/usr/bin/quillmere" << true;
    QTest::newRow("program") << kAppDir + "/quillmere" << true;
    QTest::newRow("English catalogue") << kAppDir + "/translations/qt_en.qm" << false;
    QTest::newRow("desktop entry") << kDesktopEntry << false;
    QTest::newRow("AppStream metadata") << kMetainfo << false;
    QTest::newRow("scalable icon") << "/usr/share/icons/hicolor/scalable/apps/quillmere.svg" << false;
    QTest::newRow("manual page") << "/usr/share/man/man1/quillmere.1.gz" << false;
    QTest::newRow("copyright") << "/usr/share/doc/quillmere/copyright" << false;
    QTest::newRow("changelog") << "/usr/share/doc/quillmere/changelog.Debian.gz" << false;
    QTest::newRow("polkit action") << "/usr/share/polkit-1/actions/app.quillmere.Quillmere.policy" << false;
}

void TestPackage::filesLandWhereTheDesktopLooks()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(m_Root + path);
    QVERIFY2(file.isFile(), qPrintable(path)); // a link is followed inside the root
    QCOMPARE(file.isExecutable(), executable);
    // The launcher must resolve to the same file as the program, whether it is a link or that file
    // itself.
    if (path == "/usr/bin/quillmere")
        QCOMPARE(file.canonicalFilePath(), QFileInfo(m_Root + kAppDir + "/quillmere").canonicalFilePath());
    // pkexec takes the action whose program is the one it starts.
    if (path.endsWith(".policy"))
        QVERIFY(TestSupport::readFile(file.filePath())
                    .contains("<annotate key=\"org.freedesktop.policykit.exec.path\">" +
                              (kAppDir + "/disktools/quillmere-disktools").toUtf8() + "</annotate>"));
}

void TestPackage::iconsHaveTheirSizes()
{
    const QDir hicolor(m_Root + "/usr/share/icons/hicolor");
    const QStringList sizes = hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // These sizes must all exist; extra size folders are allowed and checked by the loop below.
    for (const char* size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        QVERIFY2(sizes.contains(size), size);
    // The scalable icon is drawn at any size, here larger than any PNG.
    QImageReader scalable(hicolor.filePath("scalable/apps/quillmere.svg"));
    scalable.setScaledSize(QSize(600, 600));
    const QImage large = scalable.read();
    QVERIFY2(large.size() == QSize(600, 600), qPrintable(scalable.errorString()));
    // The centre of the 600 by 600 rendering must be fully opaque.
    QCOMPARE(qAlpha(large.pixel(300, 300)), 255);
    for (const QString& size : sizes) {
        if (size == "scalable")
            continue;
        const QImage icon(hicolor.filePath(size + "/apps/quillmere.png"));
        // The folder name must match the image: a 32 by 32 PNG in "48x48" compares "32x32" with
        // "48x48", and a missing PNG loads as a null image of "0x0".
        QCOMPARE(QString("%1x%2").arg(icon.width()).arg(icon.height()), size);
        // Drawn, not empty: the middle is opaque.
        QCOMPARE(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
    }
}

void TestPackage::desktopEntryOpensImages_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("Exec passes the file") << "Exec=quillmere %f";
    QTest::newRow("Icon") << "Icon=quillmere";
    QTest::newRow("Categories") << "Categories=Utility;DiscBurning;Archiving;";
    QTest::newRow("MimeType") << "MimeType=application/x-cd-image;application/x-iso9660-image;";
}

void TestPackage::desktopEntryOpensImages()
{
    QFETCH(QString, line);
    const QStringList lines = QString::fromUtf8(TestSupport::readFile(m_Root + kDesktopEntry)).split('\n');
    // Only a whole line matches, so key order does not matter but "%F" instead of "%f" or trailing
    // spaces fail.
    QVERIFY2(lines.contains(line), qPrintable(line));
}

void TestPackage::desktopFilesValidate()
{
    int exitCode = -1;
    QByteArray output = run("desktop-file-validate", {m_Root + kDesktopEntry}, &exitCode);
    // The exit status alone is not taken: any "error:" or "warning:" in the output fails too.
    QVERIFY2(exitCode == 0 && !output.contains("error:") && !output.contains("warning:"), output.constData());
    // --no-net keeps the metadata check offline.
    output = run("appstreamcli", {"validate", "--no-net", m_Root + kMetainfo}, &exitCode);
    QVERIFY2(exitCode == 0, output.constData());
    // A Debian version "1.2.3-1" gives "1.2.3", which must appear as a release of the metadata.
    const QString version = QString(QUILLMERE_DEB_VERSION).section('-', 0, 0);
    QVERIFY(TestSupport::readFile(m_Root + kMetainfo).contains("<release version=\"" + version.toUtf8() + "\""));
}

// A link into the package must reach its entry; a link out of it must reach
// a program of this system whose Debian package the Depends name.
void TestPackage::everyToolLinkResolves()
{
    const QMap<QString, QString> links = installedLinks(m_Root);
    for (const char* tool : {"/7z/7z", "/cdrtools/mkisofs", "/wimlib-imagex/wimlib-imagex", "/isohybrid/isohybrid"})
        QVERIFY2(links.contains(kAppDir + tool), tool);
    int exitCode = -1;
    const QStringList depends =
        packageNames(QString::fromUtf8(run("dpkg-deb", {"-f", m_Deb, "Depends"}, &exitCode)));
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        const QString& target = it.value();
        // Links inside the application folder are checked against the unpacked root; any other
        // target is checked on the host: it must be executable and belong to a package that
        // Depends names.
        if (target.startsWith(kAppDir + "/")) {
            QVERIFY2(QFileInfo::exists(m_Root + target), qPrintable(it.key() + " -> " + target));
            continue;
        }
        QVERIFY2(QFileInfo(target).isExecutable(), qPrintable(it.key() + " -> " + target));
        const QString package = owningPackage(target);
        QVERIFY2(depends.contains(package), qPrintable(it.key() + " -> " + target + " of " + package));
    }
}

// The unpacked application, started by its launcher with an image as the
// desktop entry passes it, lists the image through its tool links. The log,
// switched on in the unpacked folder only, shows that it ran from there.
void TestPackage::unpackedApplicationListsAnImage()
{
    const QMap<QString, QString> links = installedLinks(m_Root);
    for (const QString& target : links) {
        // The programs of the Depends, as they are installed on this system.
        if (!target.startsWith(kAppDir + "/") && !QFileInfo::exists(m_Root + target)) {
            QDir().mkpath(QFileInfo(m_Root + target).path());
            QVERIFY(QFile::link(target, m_Root + target));
        }
    }
    TestSupport::writeFile(m_Root + kAppDir + "/config.dat", "");
    const QString source = TestSupport::freshDir("image-source");
    TestSupport::writeFile(source + "/readme.txt", "listed from the package");
    const QString iso = m_Work + "/Packaged Disc.iso";
    int exitCode = -1;
    // The test ISO is made with the mkisofs next to the running test binary, not the packaged one;
    // the space in its name checks that the path arrives as one argument.
    TestSupport::runTool(Util::GetCurrentExePath() + "/cdrtools/mkisofs", {"-quiet", "-o", iso, source}, &exitCode);
    QCOMPARE(exitCode, 0);

    QProcess application;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Redirects the application's data folder into the work folder, where the log below is read.
    environment.insert("XDG_DATA_HOME", m_Work + "/data");
    application.setProcessEnvironment(environment);
    application.setProcessChannelMode(QProcess::MergedChannels);
    application.start(m_Root + "/usr/bin/quillmere", {iso});
    QVERIFY(application.waitForStarted());
    const QString log = m_Work + "/data/quillmere/log.txt";
    // Polls for up to 30 seconds and stops early if the application exits.
    const bool listed = TestSupport::waitUntil(
        [&] { return TestSupport::readFile(log).contains("finished unzip") || application.state() == QProcess::NotRunning; },
        30000);
    // Taken before kill so that an application that quit before or after listing fails the test.
    const bool stillRunning = application.state() == QProcess::Running;
    application.kill();
    application.waitForFinished();
    // Log and merged console output together form the failure message.
    const QByteArray said = TestSupport::readFile(log) + application.readAll();
    QVERIFY2(listed && stillRunning, said.constData());
    QVERIFY2(said.contains("CPage2::InitializeUI() is called!!"), said.constData());
}

// The tests' stand-ins (a file taken as an optical drive, a loop device as
// a USB stick) are not in the tools the package ships.
void TestPackage::packagedDiskToolsIgnoreTheTestStandIns()
{
    const QString disc = TestSupport::writeFile(m_Work + "/stand-in disc.bin", "");
    QProcess drutil;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMERE_TEST_OPTICAL_DRIVE", disc);
    drutil.setProcessEnvironment(environment);
    drutil.start(m_Root + kAppDir + "/disktools/drutil", {"status"});
    QVERIFY(drutil.waitForFinished(30000));
    QCOMPARE(drutil.exitCode(), 0);
    QVERIFY(!drutil.readAllStandardOutput().contains(disc.toUtf8()));
}

QUILLMERE_TEST_MAIN(TestPackage)
#include "tst_package.moc"
