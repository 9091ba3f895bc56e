/*
 * Runs each boot as its own QEMU process and watches its output until one rule decides it. Pool
 * keeps the boots in add() order, and a 200 ms timer calls tick(). tick() first polls the running
 * Runs, storing each decided Outcome under the boot's number and dropping the Run, which kills
 * QEMU. It then starts queued boots while fewer than parallel run. The timer fires only while an
 * event loop runs, so waitAll() or the test's own waiting drives everything.
 */
#include "QemuBoots.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace QemuBoots {

namespace {

const char kEmulator[] = "qemu-system-x86_64";
const char kOvmfCode[] = "/usr/share/OVMF/OVMF_CODE.fd";
const char kOvmfVars[] = "/usr/share/OVMF/OVMF_VARS.fd";
// SeaBIOS reads the serial console's port as a little-endian number.
const QByteArray kSerialConsolePort("\xf8\x03", 2);
// Silence on the serial port after the firmware reached the disk that
// counts as a stop: loaders under test print within seconds.
const qint64 kSilenceMs = 25000;

// Lines that end a boot without the marker.
const char* const kStops[] = {"No bootable device", "This is not a bootable disk", "UEFI Interactive Shell",
                              "grub rescue>", "\nboot: "};
// Lines after which the firmware hands over to the disk.
const char* const kHandOvers[] = {"Booting from Hard Disk", "BdsDxe: starting Boot"};

QStringList arguments(const Boot& boot, const QString& folder)
{
    // snapshot=on keeps the guest's writes out of the disk image, so the same image can boot in
    // several runs side by side.
    QStringList args{"-accel", "tcg", "-m", "256", "-display", "none", "-vga", "none", "-net", "none",
                     "-no-reboot", "-serial", "stdio", "-monitor", "none",
                     "-drive", "file=" + boot.disk + ",format=raw,snapshot=on"};
    if (boot.firmware == Firmware::Uefi) {
        const QString vars = folder + "/OVMF_VARS.fd";
        // The variables flash is writable, so each run gets its own copy in its own folder.
        // QFile::copy does not overwrite an existing file, and freshDir() empties the folder first
        // so the copy succeeds.
        QFile::copy(kOvmfVars, vars);
        args << "-drive" << QString("if=pflash,format=raw,readonly=on,file=%1").arg(kOvmfCode) << "-drive"
             << "if=pflash,format=raw,file=" + vars;
    } else {
        const QString port = TestSupport::writeFile(folder + "/sercon", kSerialConsolePort);
        args << "-fw_cfg" << "name=etc/sercon-port,file=" + port;
    }
    return args;
}

} // namespace

// One running boot.
class Run
{
public:
    Run(const Boot& boot, int timeoutMs) : m_Boot(boot), m_Timeout(timeoutMs)
    {
        static int runs = 0;
        const QString folder = TestSupport::freshDir(QString("qemu-boot-%1").arg(++runs));
        // Merged channels put QEMU's own error messages into the searched text, beside the serial
        // port on standard output.
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        m_Process.start(kEmulator, arguments(boot, folder));
        m_Timer.start();
        m_LastOutput.start();
    }
    ~Run()
    {
        m_Process.kill();
        m_Process.waitForFinished(5000);
    }

    // Reads what came; true once the boot is decided.
    bool poll()
    {
        const QByteArray more = m_Process.readAll();
        if (!more.isEmpty()) {
            m_Serial += more;
            m_LastOutput.restart();
        }
        // The whole text so far is searched each time, so a marker split over two reads is still
        // found. The marker is checked before the stop lines, so output with both counts as a
        // start.
        const QString text = plainText(m_Serial);
        if (text.contains(m_Boot.marker))
            return decide(true, "the marker appeared");
        for (const char* stop : kStops) {
            if (text.contains(QLatin1String(stop)))
                return decide(false, QString("stopped at \"%1\"").arg(QString(stop).trimmed()));
        }
        if (m_Process.state() == QProcess::NotRunning)
            return decide(false, "QEMU ended");
        const bool handedOver = std::any_of(std::begin(kHandOvers), std::end(kHandOvers),
                                            [&](const char* line) { return text.contains(QLatin1String(line)); });
        // Silence counts only after a hand-over line. For example, with the hand-over at 3 s and
        // the last output at 4 s, a poll at 29.2 s finds 25.2 s of silence and decides.
        if (handedOver && m_LastOutput.elapsed() > kSilenceMs)
            return decide(false, "the serial port stayed silent");
        if (m_Timer.elapsed() > m_Timeout)
            return decide(false, "time ran out");
        return false;
    }
    Outcome outcome() const { return m_Outcome; }

private:
    bool decide(bool started, const QString& why)
    {
        m_Outcome = {started, why, plainText(m_Serial), m_Timer.elapsed()};
        m_Process.kill();
        return true;
    }

    Boot m_Boot;
    int m_Timeout;
    QProcess m_Process;
    QElapsedTimer m_Timer;
    QElapsedTimer m_LastOutput;
    QByteArray m_Serial;
    Outcome m_Outcome;
};

QString plainText(const QByteArray& serial)
{
    // Removes CSI sequences (ESC, [, parameters and a letter), character set choices (ESC, ( or ),
    // and one character) and the single-character escapes. Latin-1 keeps every byte as one
    // character.
    static const QRegularExpression escape("\x1b(\\[[0-9;=?]*[A-Za-z]|[()][0-9A-Za-z]|[=>c78])");
    return QString::fromLatin1(serial).remove(escape).remove('\r');
}

Pool::Pool(int parallel, int timeoutMs) : m_Parallel(parallel), m_Timeout(timeoutMs)
{
    connect(&m_Timer, &QTimer::timeout, this, &Pool::tick);
    m_Timer.start(200);
}

Pool::~Pool() = default;

int Pool::add(const Boot& boot)
{
    m_Queued.append(boot);
    // The default Outcome lets outcome() answer for a boot not yet decided. Ticking at once starts
    // the boot without waiting up to 200 ms.
    m_Outcomes.append(Outcome());
    tick();
    return m_Queued.size() - 1;
}

void Pool::tick()
{
    // Finished runs are removed before the queue is served, so their slots go to waiting boots in
    // the same tick.
    for (auto it = m_Running.begin(); it != m_Running.end();) {
        if (it->second->poll()) {
            m_Outcomes[it->first] = it->second->outcome();
            it = m_Running.erase(it);
        } else {
            ++it;
        }
    }
    while (m_Next < m_Queued.size() && int(m_Running.size()) < m_Parallel) {
        m_Running.emplace_back(m_Next, std::make_unique<Run>(m_Queued[m_Next], m_Timeout));
        ++m_Next;
    }
}

void Pool::waitAll()
{
    while (m_Next < m_Queued.size() || !m_Running.empty()) {
        // Short nested loops let the Pool's timer fire; the wait ends once nothing is queued or
        // running.
        QEventLoop wait;
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
    }
}

QVector<Outcome> run(const QVector<Boot>& boots, int parallel, int timeoutMs)
{
    Pool pool(parallel, timeoutMs);
    for (const Boot& boot : boots)
        pool.add(boot);
    pool.waitAll();
    QVector<Outcome> outcomes;
    // A new Pool numbers its boots from 0 in add() order, so number i is boots[i].
    for (int i = 0; i < boots.size(); ++i)
        outcomes << pool.outcome(i);
    return outcomes;
}

QString missingReason(bool uefi)
{
    if (QStandardPaths::findExecutable(kEmulator).isEmpty())
        return "qemu-system-x86_64 is missing (package qemu-system-x86)";
    if (uefi && (!QFile::exists(kOvmfCode) || !QFile::exists(kOvmfVars)))
        return "OVMF is missing (package ovmf)";
    return QString();
}

} // namespace QemuBoots
