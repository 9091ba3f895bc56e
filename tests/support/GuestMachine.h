#pragma once

#include "GuestExchange.h"
#include "QmpChannel.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

// A Linux guest in QEMU for tests of the disk features on a real kernel
// (Debian's, with vfat, iso9660 and udf): the host's root read-only over
// 9p under a tmpfs overlay, so that every program of this machine and the
// build's test folder are there at the same paths; udevd; a normal user in
// group sudo with the real sudo; a USB stick (usb-storage, removable, a
// file of the host) that the test plugs and pulls like a person; an
// optical drive (ide-cd) whose disc the test changes. The guest's console
// goes to BUILD/vm/console-PROGRAM.log. See tests/vm/ for its set-up.
//
//   if (!GuestKernel::missingReason().isEmpty()) QSKIP(...);
//   GuestMachine guest;
//   QVERIFY2(guest.boot(), qPrintable(guest.error()));
//   guest.plugStick(stickFile);
//   const GuestMachine::Result result = guest.runTest("vmguest_burn", "copiesTheImage");
//   QVERIFY(guest.passed(result));
class GuestMachine
{
public:
    struct Options
    {
        // The system bus, polkitd and udisksd, for work that asks them.
        bool systemServices = false;
    };
    struct Result
    {
        int exitCode = -1; // -1: did not end in time
        QString output;
    };
    static const char kUser[];
    static const char kPassword[];

    GuestMachine();
    explicit GuestMachine(const Options& options);
    ~GuestMachine();
    GuestMachine(const GuestMachine&) = delete;
    GuestMachine& operator=(const GuestMachine&) = delete;

    // Starts QEMU and waits until the guest runs commands.
    bool boot();
    QString error() const { return m_Error; }
    const GuestExchange& exchange() const { return m_Exchange; }
    QString consoleLog() const { return m_ConsoleLog; }
    // What a failed check should show: the exit code, the command's output
    // and the end of the console.
    QString describe(const Result& result) const;
    // True when the command ended with 0; else prints describe() (a check's
    // own message is cut short) and returns false.
    bool passed(const Result& result) const;

    // A bash script run as root in the guest: start() returns its number
    // for wait(); run() does both.
    int start(const QString& script);
    Result wait(int command, int timeoutMs);
    Result run(const QString& script, int timeoutMs = 60000);
    // A test program of the build's test folder, run in the guest as the
    // normal user with a clean environment (as a desktop starts it) and
    // QUILLMERE_VM_EXCHANGE naming the shared folder; only the function given.
    int startTest(const QString& program, const QString& function);
    Result runTest(const QString& program, const QString& function, int timeoutMs = 180000);

    // The USB stick: plugged into the guest's USB port (one that is in is
    // pulled first), pulled out of it (nothing happens when none is in).
    bool plugStick(const QString& imageFile);
    bool pullStick();
    // The disc in the optical drive.
    bool insertDisc(const QString& imageFile);

private:
    void writeConfiguration() const;
    QStringList qemuArguments() const;
    bool fail(const QString& error);

    Options m_Options;
    GuestExchange m_Exchange;
    QString m_ConsoleLog;
    QProcess m_Qemu;
    QmpChannel m_Qmp{&m_Qemu};
    QString m_Error;
    int m_Commands = 0;
    bool m_StickIn = false;
    QElapsedTimer m_Started;
};
