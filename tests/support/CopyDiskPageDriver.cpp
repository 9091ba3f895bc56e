/*
 * Sets up Copy Disk page tests. The constructor puts the application's disk tools on PATH behind
 * the fakes, shows a host window and fills a disc folder. Depending on Tools, it also makes fake
 * drutil and mount, and hdiutil only for Fakes. openPage builds a page in that window and waits
 * for its listing. copy fills the output field, clicks Start and lets a ModalAnswerer answer the
 * dialogs.
 */
#include "CopyDiskPageDriver.h"

#include "TestSupport.h"
#include "copydisk/CPage5.h"
#include "services/Util.h"
#include "widgets/CImageButton.h"

#include <QFile>
#include <QLineEdit>

using namespace TestSupport;

namespace {

// The application's disk tools, on PATH behind the fakes.
void putDiskToolsOnPath()
{
    // Keeps the fake folder first. If PATH starts with it, the tools go right after it, so a fake
    // of the same name still wins; otherwise the tools go first. Nothing changes when the tools
    // folder is already a PATH entry, so a second driver adds no duplicate.
    const QByteArray tools = QFile::encodeName(Util::GetCurrentExePath() + "/disktools");
    const QByteArray fakes = QFile::encodeName(FakeTool::folder()) + ":";
    QByteArray path = qgetenv("PATH");
    if (!path.split(':').contains(tools))
        qputenv("PATH", path.startsWith(fakes) ? fakes + tools + ":" + path.mid(fakes.size()) : tools + ":" + path);
}

} // namespace

CopyDiskPageDriver::CopyDiskPageDriver(Tools tools)
{
    putDiskToolsOnPath();
    m_Window.resize(860, 580);
    m_Window.show();
    m_DiscFolder = freshDir("Volumes") + "/MY DISC";
    writeFile(m_DiscFolder + "/README.TXT", "read me\n");
    writeFile(m_DiscFolder + "/setup/data.bin", QByteArray(300000, 'd'));
    // RealHdiutil still fakes drutil and mount; only RealTools leaves every tool real.
    if (tools != Tools::RealTools) {
        drutil = std::make_unique<FakeTool>("drutil");
        drutil->on("status", {driveStatus(2)});
        mount = std::make_unique<FakeTool>("mount");
        mount->on("", {mountTable("/dev/disk4 on " + m_DiscFolder + " (cd9660, local, nodev, nosuid, read-only)\n")});
    }
    if (tools == Tools::Fakes)
        hdiutil = std::make_unique<FakeTool>("hdiutil");
}

QByteArray CopyDiskPageDriver::mountTable(const QString& line)
{
    return readFile(fixture("macos/mount-cd-and-system.txt")) + line.toUtf8();
}

QByteArray CopyDiskPageDriver::driveStatus(int tracks)
{
    // Each "Tracks: 1 " in the recording becomes the asked count; the trailing blank keeps a
    // longer number such as "Tracks: 12" from matching.
    return readFile(fixture("macos/drutil-status-usb-dvd.txt"))
        .replace("Tracks: 1 ", "Tracks: " + QByteArray::number(tracks) + " ");
}

QByteArray CopyDiskPageDriver::imageOf(const QString& folder)
{
    const QString image = freshDir("image of a disc") + "/disc.iso";
    runTool("mkisofs", {"-quiet", "-J", "-R", "-o", image, folder});
    return readFile(image);
}

CPage5* CopyDiskPageDriver::openPage()
{
    auto* page = new CPage5(&m_Window);
    page->move(1, 107);
    page->show();
    waitUntil([page] { return !page->isListing(); });
    return page;
}

QStringList CopyDiskPageDriver::copy(CPage5* page, const QString& output, const QList<ModalAnswerer::Answer>& answers)
{
    page->form().lineEdit->setText(output);
    ModalAnswerer answerer(answers);
    answerer.closeUnexpected();
    QTest::mouseClick(page->form().start, Qt::LeftButton);
    // Waits up to 60 s for both the copy's end and every expected answer, then up to 2 s for a
    // last modal to close.
    waitUntil([&] { return !page->isCopying() && answerer.allAnswered(); }, 60000);
    waitUntil([] { return !QApplication::activeModalWidget(); }, 2000);
    return answerer.texts() + answerer.unexpected();
}

QStringList CopyDiskPageDriver::imageContent(const QString& image)
{
    QStringList content;
    QString path;
    // Each "Size = " line is paired with the latest "Path = " line before it. The archive's own
    // entry, whose path is the image itself, is left out.
    for (const QString& line : QString::fromUtf8(runTool("7z", {"l", "-slt", image})).split('\n')) {
        if (line.startsWith("Path = "))
            path = line.mid(7);
        else if (line.startsWith("Size = ") && path != image)
            content << (path + " " + line.mid(7)).trimmed();
    }
    content.sort();
    return content;
}
