#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <memory>
#include <vector>

// Starts raw disk images in QEMU (TCG) with a BIOS (SeaBIOS) or UEFI (OVMF)
// and judges each start by a marker on the first serial port. No network
// card (-net none): QEMU's default card carries iPXE in its option ROM,
// which would "start" a blank disk. SeaBIOS sends what it and the loaders
// show through the BIOS (isolinux, iPXE) to the serial port as well
// (its serial console, etc/sercon-port); OVMF writes its console there
// anyway. Escape sequences are removed before markers are looked for.
//
// A boot ends early when the firmware gives up ("No bootable device.",
// the UEFI shell), a loader stops at its own prompt, or the serial port has
// been silent for a while after the firmware started the disk.
namespace QemuBoots {

// Boots side by side: QEMU under TCG keeps one core busy, and a boot spends
// much of its time in the firmware's own waits.
const int kParallel = 3;

enum class Firmware { Bios, Uefi };

struct Boot
{
    QString disk;
    Firmware firmware = Firmware::Bios;
    QString marker; // the text that shows the image started
};

struct Outcome
{
    bool started = false;  // the marker appeared
    QString why;           // how the boot ended
    QString serial;        // what the serial port showed, escapes removed
    qint64 ms = 0;
};

class Run;

// Boots run side by side, at most parallel at a time, each for at most
// timeoutMs, while the interface thread's event loop runs (a test may make
// the next disk meanwhile).
class Pool : public QObject
{
public:
    Pool(int parallel, int timeoutMs);
    ~Pool() override;
    // Queues a boot; its number for outcome().
    int add(const Boot& boot);
    // Returns once every queued boot has ended.
    void waitAll();
    Outcome outcome(int number) const { return m_Outcomes.value(number); }

private:
    void tick();

    int m_Parallel;
    int m_Timeout;
    QVector<Boot> m_Queued;
    QVector<Outcome> m_Outcomes;
    int m_Next = 0;
    std::vector<std::pair<int, std::unique_ptr<Run>>> m_Running;
    QTimer m_Timer;
};

// Runs the boots side by side; the outcomes in the order of the boots.
QVector<Outcome> run(const QVector<Boot>& boots, int parallel, int timeoutMs);

// The text without terminal escape sequences and carriage returns.
QString plainText(const QByteArray& serial);

// Why boots cannot run here; empty when they can (uefi: OVMF too).
QString missingReason(bool uefi);

} // namespace QemuBoots
