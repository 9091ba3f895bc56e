/*
 * Prepares the guest's files and picks QEMU's accelerator. missingReason checks for QEMU and runs
 * make-guest at most once per program, keeping the answer. The path functions all derive from
 * folder, beside the test executable. acceleratorArguments takes the environment's choice, else
 * the remembered one, else probes KVM and writes the result.
 */
#include "GuestKernel.h"

#include "TestSupport.h"
#include "services/Util.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace GuestKernel {

namespace {

const int kMakeTimeoutMs = 15 * 60 * 1000;
// Under KVM the kernel greets within a second; a KVM that cannot run it
// here (an MSR assertion, or silence) shows nothing at all.
const int kKvmProbeMs = 10000;
const QStringList kKvm{"-accel", "kvm", "-cpu", "host"};
// Emulation of the newest processor TCG knows: the guest's programs take
// their faster paths (tst_vmdisc 108 s against 114 to 147 s).
const QStringList kTcg{"-accel", "tcg,thread=multi", "-cpu", "max"};

QString make()
{
    QProcess script;
    // make-guest gets the vm folder and is killed after the timeout. On failure only the last line
    // of its standard error is reported.
    script.start(QString(QUILLMERE_SOURCE_DIR) + "/tests/vm/make-guest", {folder()});
    if (!script.waitForFinished(kMakeTimeoutMs)) {
        script.kill();
        return "tests/vm/make-guest did not finish";
    }
    if (script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0)
        return QString();
    const QStringList lines = QString::fromUtf8(script.readAllStandardError()).trimmed().split('\n');
    return "tests/vm/make-guest: " + lines.last();
}

bool kvmBootsAKernel()
{
    if (access("/dev/kvm", R_OK | W_OK) != 0)
        return false;
    QProcess qemu;
    qemu.start("qemu-system-x86_64", kKvm + QStringList{"-m", "256", "-display", "none", "-no-reboot", "-nodefaults",
                                                        "-serial", "stdio", "-kernel", kernel(), "-append",
                                                        "console=ttyS0 panic=-1"});
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    // Reads the serial console until the kernel's version banner shows, the probe time passes or
    // QEMU ends. panic=-1 with -no-reboot makes a panicking kernel end QEMU rather than hang.
    while (!output.contains("Linux version") && timer.elapsed() < kKvmProbeMs && qemu.state() != QProcess::NotRunning) {
        qemu.waitForReadyRead(200);
        output += qemu.readAllStandardOutput();
    }
    // QEMU is killed even after the banner: the probe needs nothing more.
    qemu.kill();
    qemu.waitForFinished(5000);
    return output.contains("Linux version");
}

} // namespace

QString missingReason()
{
    // A function-local static, so the check and make-guest run only on the first call.
    static const QString reason = [] {
        if (QStandardPaths::findExecutable("qemu-system-x86_64").isEmpty())
            return QString("qemu-system-x86_64 is missing (package qemu-system-x86)");
        return make();
    }();
    return reason;
}

QString folder()
{
    return QFileInfo(Util::GetCurrentExePath() + "/../vm").absoluteFilePath();
}

QString kernel()
{
    return folder() + "/vmlinuz";
}

QString initramfs()
{
    return folder() + "/initramfs.gz";
}

QString modulesFolder()
{
    return folder() + "/lib/modules";
}

QStringList acceleratorArguments()
{
    QString accelerator = qEnvironmentVariable("QUILLMERE_VM_ACCEL");
    const QString remembered = folder() + "/accel";
    // The variable wins over the file, and KVM is probed only when both are empty; the probe's
    // answer is written for later runs. Any value but "kvm" chooses TCG.
    if (accelerator.isEmpty())
        accelerator = QString::fromUtf8(TestSupport::readFile(remembered)).trimmed();
    if (accelerator.isEmpty()) {
        accelerator = kvmBootsAKernel() ? "kvm" : "tcg";
        TestSupport::writeFile(remembered, accelerator.toUtf8() + "\n");
    }
    return accelerator == "kvm" ? kKvm : kTcg;
}

} // namespace GuestKernel
