#pragma once

#include <QString>
#include <QStringList>

// What the test guest boots, made once per build folder by tests/vm/make-guest
// into BUILD/vm: Debian's kernel (from its package, through apt), the modules
// the guest needs and a busybox initramfs. And how QEMU runs it: with KVM
// where KVM boots a kernel on this machine, else with TCG (the answer is
// kept in BUILD/vm/accel; QUILLMERE_VM_ACCEL=kvm or tcg decides instead).
namespace GuestKernel {

// Makes the guest's files when they are missing; returns why a guest cannot
// boot here (QEMU or busybox missing, no kernel package to be had), or
// empty when it can. Asked once per test program.
QString missingReason();

QString folder();          // BUILD/vm
QString kernel();          // BUILD/vm/vmlinuz
QString initramfs();       // BUILD/vm/initramfs.gz
QString modulesFolder();   // BUILD/vm/lib/modules
// The QEMU arguments that choose the accelerator.
QStringList acceleratorArguments();

} // namespace GuestKernel
