#pragma once

#include <QString>

#include <sys/types.h>

// How the root-run side opens a device node: only an existing block device
// named plainly as /dev/NAME (no link, no "..", no folder below /dev), only
// when the node is the device the kernel knows by that name, and never
// creating anything: a node that is missing stays missing (an open for
// writing that may create would leave a regular file where the kernel's
// node belongs, and the partition could never appear under that name).
namespace DeviceNode {

// True for "/dev/NAME" with NAME made of letters, digits, "_" and "-".
bool isPlainName(const QString& path);
// "sdb" for "/dev/sdb"; empty when the path is not a plain name.
QString kernelName(const QString& path);
// The kernel's numbers of its block device NAME (/sys/class/block/NAME/dev).
bool kernelNumbers(const QString& kernelName, dev_t* numbers);
// Opens the node with flags (O_RDONLY, O_RDWR, O_EXCL, O_NONBLOCK; never
// O_CREAT). Returns the descriptor (close-on-exec), or -1 with the reason
// when the path is no plain name, the node is missing or a link, or it is
// not the block device the kernel has under that name.
int openExisting(const QString& path, int flags, QString* error);

} // namespace DeviceNode
