/*
 * Drives the Burn page against fake command-line tools. The constructor shows a window, gives
 * diskutil, drutil, hdiutil, sync and mkbootable fixed outputs that describe one USB stick at
 * /dev/disk2 and a mounted image holding bootmgr, and installs a session script. setStick can
 * change the stick's size and volume, and refuseAuthorization makes session starts fail until
 * writeSession runs again. openPage embeds a CBurnDialog in the window; burnUsb and clickBurn set
 * the image, click Burn with ModalAnswerer answering dialogs, and wait for the burn to end.
 * journal then lists the tool calls recorded since the journal was last cleared.
 */
#include "BurnPageDriver.h"

#include "TestSupport.h"
#include "burn/CBurnDialog.h"
#include "widgets/CImageButton.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace TestSupport;

namespace {

const char kListing[] = "macos/diskutil-list-usb-apfs.txt"; // /dev/disk2 is the USB stick
const char kSessionName[] = "quillmere-disktools";
// While the refusal file exists in FakeTool's folder, the session script prints it and exits with
// the number stored in its ".status" file, before doing anything else.
const char kRefusalName[] = "session-refusal";

// "quillmere-disktools session DEVICE IDENTITY" as the page starts it.
const char kSessionScript[] = R"SH(#!/bin/bash
refusal="$(dirname "$0")/session-refusal"
if [ -f "$refusal" ]; then
  cat "$refusal"
  exit "$(cat "$refusal.status")"
fi
[ "$1" = session ] || exit 2
dev=$2
echo "quillmere-session: ready for $dev"
while IFS=$'\t' read -r -a words; do
  case "${words[0]}" in
    partition) diskutil partitionDisk "$dev" 1 "${words[1]}" "${words[2]}" "${words[3]}" R ;;
    writeimage) diskutil writeImage "$dev" "${words[1]}" ;;
    verifyimage)
      # "stop" on the input ends the read-back, and the session with it.
      diskutil verifyImage "$dev" "${words[1]}" & reading=$!
      while kill -0 "$reading" 2>/dev/null; do
        if read -r -t 0.2 asked && [ "$asked" = stop ]; then kill "$reading"; echo "stopped"; exit 3; fi
      done
      wait "$reading" ;;
    unmount) diskutil unmountDisk "$dev" ;;
    bootable) mkbootable "$dev" "${words[1]}" ;;
    handback) diskutil eject "$dev" ;;
    *) false ;;
  esac 2>&1
  echo "quillmere-session: done $?"
done
)SH";

} // namespace

BurnPageDriver::BurnPageDriver()
{
    m_Window.resize(860, 580);
    m_Window.show();
    // A Windows installer as "hdiutil mount" shows it: its boot manager at the top.
    m_ImageFolder = freshDir("mounted-image");
    writeFile(m_ImageFolder + "/bootmgr", "boot manager");
    diskutil.onFixture("list", fixture(kListing));
    drutil.onFixture("status", fixture("macos/drutil-status-usb-dvd.txt"));
    // The mount output is the device, an empty column and m_ImageFolder, separated by tabs.
    hdiutil.on("mount *", {"/dev/disk9          \t                               \t" + m_ImageFolder.toUtf8() + "\n"});
    hdiutil.on("unmount *", {});
    sync.otherwise({});
    mkbootable.otherwise({});
    writeSession();
    // This sets the default stick size, with a fresh volume folder.
    setStick(qint64(16008609792));
    // The journal starts empty, so it holds only what the test itself causes.
    FakeTool::clearJournal();
}

QByteArray BurnPageDriver::stickInfo(const QString& device, qint64 size, bool removable, const QString& mountPoint)
{
    // The info fixture for disk3s1 is adapted: its device name, byte count, mount point and, when
    // not removable, its media type.
    QString info = QString::fromUtf8(readFile(fixture("macos/diskutil-info-usb-partition.txt")));
    info.replace("/dev/disk3s1", device);
    // For example, a size of 16008609792 makes every "(N Bytes)" read "(16008609792 Bytes)".
    info.replace(QRegularExpression("\\(\\d+ Bytes\\)"), QString("(%1 Bytes)").arg(size));
    info.replace("Mount Point:              /Volumes/yhy", "Mount Point:              " + mountPoint);
    if (!removable)
        info.replace("Removable Media:          Removable", "Removable Media:          Fixed");
    return info.toUtf8();
}

void BurnPageDriver::setStick(qint64 size, const QString& mountPoint)
{
    // An empty mountPoint gets a fresh folder, Volumes/NONAME.
    m_Volume = mountPoint.isEmpty() ? freshDir("Volumes") + "/NONAME" : mountPoint;
    // What the boot step (sudo, a fake here) leaves on a volume it makes
    // bootable: syslinux's loader.
    QDir().mkpath(m_Volume + "/syslinux");
    writeFile(m_Volume + "/syslinux/ldlinux.sys", "patched loader");
    // The whole disk is described without a mount point; only its partition carries m_Volume.
    diskutil.on("info /dev/disk2", {stickInfo("/dev/disk2", size)});
    diskutil.on("info /dev/disk2s1", {stickInfo("/dev/disk2s1", size, true, m_Volume)});
    diskutil.on("partitionDisk *", {"Started partitioning on disk2\nFinished partitioning on disk2\n"});
    diskutil.on("unmountDisk *", {"Unmount of all volumes on disk2 was successful\n"});
    diskutil.on("eject *", {"Disk /dev/disk2 ejected\n"});
}

void BurnPageDriver::writeSession() const
{
    const QString folder = FakeTool::folder();
    // Removing the refusal file lets sessions start again after refuseAuthorization.
    QFile::remove(folder + "/" + kRefusalName);
    const QString script = writeFile(folder + "/" + kSessionName, kSessionScript);
    // The script is given owner-only read, write and execute permission, so it can be run.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void BurnPageDriver::refuseAuthorization(const QByteArray& output, int exitCode)
{
    const QString refusal = FakeTool::folder() + "/" + kRefusalName;
    // The status is written before the refusal file, so whenever the script finds the refusal, its
    // status is already there.
    writeFile(refusal + ".status", QByteArray::number(exitCode));
    writeFile(refusal, output);
}

CBurnDialog* BurnPageDriver::openPage()
{
    auto* page = new CBurnDialog(&m_Window);
    // The one-argument setParent resets the window flags, which makes the page a child widget at
    // (1, 107); show is called because reparenting hides a widget.
    page->setParent(&m_Window);
    page->move(1, 107);
    page->show();
    return page;
}

QStringList BurnPageDriver::burnUsb(CBurnDialog* page, const QString& iso, const QList<ModalAnswerer::Answer>& answers)
{
    page->form().rusb->setChecked(true);
    FakeTool::clearJournal(); // the lists were read again
    return clickBurn(page, iso, answers);
}

QStringList BurnPageDriver::clickBurn(CBurnDialog* page, const QString& iso, const QList<ModalAnswerer::Answer>& answers)
{
    page->form().isofile->setText(iso);
    ModalAnswerer answerer(answers);
    answerer.closeUnexpected();
    QTest::mouseClick(page->form().burn, Qt::LeftButton);
    // Waits up to 60 s for the burn to finish.
    waitUntil([&] { return !page->isBurning(); }, 60000);
    // The returned list gives the answered dialogs' texts first, then those of dialogs closed as
    // unexpected.
    return answerer.texts() + answerer.unexpected();
}

QList<ModalAnswerer::Answer> BurnPageDriver::confirmAndClose()
{
    // These are two OK clicks, in order, on dialogs of any class.
    return {ModalAnswerer::clickButton("btnok"), ModalAnswerer::clickButton("btnok")};
}

QStringList BurnPageDriver::journal()
{
    QStringList calls;
    // Each call's words are joined with single spaces.
    for (const QStringList& call : FakeTool::journal())
        calls << call.join(' ');
    return calls;
}
