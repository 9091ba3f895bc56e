/*
 * Runs the test guest under QEMU and talks to it through the exchange folder and QMP. boot writes
 * guest.conf, starts QEMU and waits for the guest's "ready" file. start drops numbered scripts
 * into commands/, and wait reads their .status and .log. plugStick, pullStick and insertDisc
 * change media over QMP, and failures keep a message with the console's tail.
 */
#include "GuestMachine.h"

#include "GuestKernel.h"
#include "TestSupport.h"
#include "services/Util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

using namespace TestSupport;

const char GuestMachine::kUser[] = "tester";
const char GuestMachine::kPassword[] = "quill-Pass-42";

namespace {

// Boot waits up to four minutes for "ready"; each QMP step, and the wait for a pulled stick, up to
// 20 s.
const int kBootTimeoutMs = 240000;
const int kQmpTimeoutMs = 20000;
const char kMemory[] = "1536";
const char kCpus[] = "2";

QString quoted(const QString& text)
{
    // Single-quotes text for a shell, each ' becoming '\'' : it's gives 'it'\''s'.
    return "'" + QString(text).replace("'", "'\\''") + "'";
}

QString commandName(int number)
{
    // Zero-padded to four digits, so command 7 is commands/0007 and names sort in order.
    return QString("commands/%1").arg(number, 4, 10, QChar('0'));
}

} // namespace

GuestMachine::GuestMachine() : GuestMachine(Options()) {}

GuestMachine::GuestMachine(const Options& options) : m_Options(options)
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_Exchange = GuestExchange(freshDir("guest-exchange"));
    // The guest's user posts files here too.
    QFile::setPermissions(m_Exchange.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    m_ConsoleLog = GuestKernel::folder() + "/console-" + name + ".log";
    // QMP goes through standard output; QEMU's own complaints to the log.
    m_Qemu.setStandardErrorFile(m_ConsoleLog + ".qemu");
}

GuestMachine::~GuestMachine()
{
    if (m_Qemu.state() == QProcess::NotRunning)
        return;
    // QEMU is asked over QMP to quit; kill follows only if it has not ended within 10 s.
    m_Qmp.execute("quit", {}, 5000);
    if (!m_Qemu.waitForFinished(10000)) {
        m_Qemu.kill();
        m_Qemu.waitForFinished(5000);
    }
}

bool GuestMachine::fail(const QString& error)
{
    // An exit code of 0 adds no result text to describe, only the console's tail.
    m_Error = error + "\n--- end of the guest's console (" + m_ConsoleLog + "):\n" + describe(Result{0, {}});
    return false;
}

QString GuestMachine::describe(const Result& result) const
{
    QString text;
    if (result.exitCode != 0)
        text = (result.exitCode < 0 ? QString("did not end in time") : QString("exit code %1").arg(result.exitCode)) +
               "\n" + result.output + "\n--- console:\n";
    const QStringList console = QString::fromUtf8(readFile(m_ConsoleLog)).split('\n');
    return text + console.mid(qMax(0, console.size() - 30)).join('\n');
}

bool GuestMachine::passed(const Result& result) const
{
    if (result.exitCode == 0)
        return true;
    qInfo().noquote() << describe(result);
    return false;
}

void GuestMachine::writeConfiguration() const
{
    // commands/ must exist before the guest looks in it. Every value but GUEST_SERVICES, which is
    // a bare 1 or 0, goes through quoted.
    QDir().mkpath(m_Exchange.path("commands"));
    const QString source = QString(QUILLMERE_SOURCE_DIR);
    writeFile(m_Exchange.path("guest.conf"),
              QString("GUEST_EXCHANGE=%1\nGUEST_AGENT=%2\nGUEST_MODULES=%3\nGUEST_TESTS=%4\nGUEST_USER=%5\n"
                      "GUEST_PASSWORD=%6\nGUEST_SERVICES=%7\n")
                  .arg(quoted(m_Exchange.folder()), quoted(source + "/tests/vm/guest-agent"),
                       quoted(GuestKernel::modulesFolder()), quoted(Util::GetCurrentExePath()), quoted(kUser),
                       quoted(kPassword), m_Options.systemServices ? "1" : "0")
                  .toUtf8());
}

QStringList GuestMachine::qemuArguments() const
{
    // The host root is shared read-only as hostroot and the exchange folder writable as exchange.
    // The console goes to the log while QMP uses standard input and output. An empty CD-ROM and an
    // xHCI bus await insertDisc and plugStick.
    return GuestKernel::acceleratorArguments() +
           QStringList{"-m", kMemory, "-smp", kCpus, "-nodefaults", "-display", "none", "-no-reboot",
                       "-serial", "file:" + m_ConsoleLog, "-qmp", "stdio",
                       "-kernel", GuestKernel::kernel(), "-initrd", GuestKernel::initramfs(),
                       "-append", "console=ttyS0 quiet panic=-1",
                       "-virtfs", "local,path=/,mount_tag=hostroot,security_model=passthrough,readonly=on,multidevs=remap",
                       "-virtfs", "local,path=" + m_Exchange.folder() + ",mount_tag=exchange,security_model=none",
                       "-device", "qemu-xhci,id=xhci",
                       "-drive", "if=none,id=disc,media=cdrom,readonly=on",
                       "-device", "ide-cd,id=cdrom,drive=disc,bus=ide.1"};
}

bool GuestMachine::boot()
{
    writeConfiguration();
    // An old log is removed so fail and describe show only this boot's console.
    QFile::remove(m_ConsoleLog);
    m_Started.start();
    // The emulator dies with the test program: a test that aborts (a
    // timeout, a crash) must not leave a guest running on the machine.
    m_Qemu.start("setpriv", QStringList{"--pdeathsig", "KILL", "--", "qemu-system-x86_64"} + qemuArguments());
    if (!m_Qemu.waitForStarted(10000))
        return fail("QEMU did not start: " + m_Qemu.errorString());
    if (!m_Qmp.open(kQmpTimeoutMs))
        return fail(m_Qmp.error() + "\n" + QString::fromUtf8(readFile(m_ConsoleLog + ".qemu")));
    const bool ready = waitUntil([&] { return QFile::exists(m_Exchange.path("ready")) || m_Qemu.state() == QProcess::NotRunning; },
                                 kBootTimeoutMs);
    // The wait also ends when QEMU exits, so the file is checked again to tell a ready guest from
    // a dead one.
    if (!ready || !QFile::exists(m_Exchange.path("ready")))
        return fail("the guest did not become ready\n" + QString::fromUtf8(readFile(m_ConsoleLog + ".qemu")));
    qInfo("The guest was ready after %lld ms", m_Started.elapsed());
    return true;
}

int GuestMachine::start(const QString& script)
{
    // Numbers start at 1 per machine. The script is written as .part and renamed to .sh, so the
    // guest never sees half a script.
    const int number = ++m_Commands;
    const QString path = m_Exchange.path(commandName(number));
    writeFile(path + ".part", script.toUtf8());
    QFile::rename(path + ".part", path + ".sh");
    return number;
}

GuestMachine::Result GuestMachine::wait(int command, int timeoutMs)
{
    const QString base = m_Exchange.path(commandName(command));
    Result result;
    // Stops early when QEMU has ended. Without a .status file the exit code stays at Result's
    // default, while the .log is read either way.
    if (waitUntil([&] { return QFile::exists(base + ".status") || m_Qemu.state() == QProcess::NotRunning; }, timeoutMs) &&
        QFile::exists(base + ".status"))
        result.exitCode = QString::fromUtf8(readFile(base + ".status")).trimmed().toInt();
    result.output = QString::fromUtf8(readFile(base + ".log"));
    qInfo("Guest command %d ended after %lld ms of the guest's life", command, m_Started.elapsed());
    return result;
}

GuestMachine::Result GuestMachine::run(const QString& script, int timeoutMs)
{
    return wait(start(script), timeoutMs);
}

int GuestMachine::startTest(const QString& program, const QString& function)
{
    const QString user = kUser;
    const QString home = "/home/" + user;
    // Makes the user's runtime folder, then runs the test program from its home with a cleared
    // environment. That environment has offscreen Qt and QUILLMERE_VM_EXCHANGE, so ofThisGuest
    // finds the folder.
    return start(QString("uid=$(id -u %1)\n"
                         "install -d -o %1 -m 700 /run/user/$uid\n"
                         "cd %2 && exec runuser -u %1 -- env -i HOME=%2 USER=%1 LOGNAME=%1 "
                         "PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/user/$uid "
                         "QT_QPA_PLATFORM=offscreen QUILLMERE_VM_EXCHANGE=%3 %4 %5\n")
                     .arg(user, home, quoted(m_Exchange.folder()),
                          quoted(Util::GetCurrentExePath() + "/" + program), quoted(function)));
}

GuestMachine::Result GuestMachine::runTest(const QString& program, const QString& function, int timeoutMs)
{
    return wait(startTest(program, function), timeoutMs);
}

bool GuestMachine::plugStick(const QString& imageFile)
{
    // A stick already in is pulled first, so only one device and one node named stick exist.
    if (m_StickIn && !pullStick())
        return false;
    const QJsonObject file{{"driver", "file"}, {"filename", imageFile}};
    // Adds a raw block node over the image file, then a removable usb-storage device on the xHCI
    // bus that uses it.
    if (!m_Qmp.execute("blockdev-add", {{"driver", "raw"}, {"node-name", "stick"}, {"file", file}}) ||
        !m_Qmp.execute("device_add", {{"driver", "usb-storage"}, {"id", "stick"}, {"drive", "stick"},
                                      {"removable", true}, {"bus", "xhci.0"}}))
        return fail(m_Qmp.error());
    m_StickIn = true;
    return true;
}

bool GuestMachine::pullStick()
{
    if (!m_StickIn)
        return true;
    // A USB device goes at once, without asking the guest: a pull.
    if (!m_Qmp.execute("device_del", {{"id", "stick"}}) || !m_Qmp.waitForEvent("DEVICE_DELETED", kQmpTimeoutMs))
        return fail(m_Qmp.error());
    // The file is let go once the requests that were under way have ended.
    if (!waitUntil([&] { return m_Qmp.execute("blockdev-del", {{"node-name", "stick"}}); }, kQmpTimeoutMs))
        return fail(m_Qmp.error());
    m_StickIn = false;
    return true;
}

bool GuestMachine::insertDisc(const QString& imageFile)
{
    if (!m_Qmp.execute("blockdev-change-medium", {{"id", "cdrom"}, {"filename", imageFile}, {"format", "raw"},
                                                  {"read-only-mode", "read-only"}}))
        return fail(m_Qmp.error());
    return true;
}
