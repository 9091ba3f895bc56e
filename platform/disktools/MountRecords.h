#pragma once

#include "platform/disktools/MountTable.h"

#include <QString>

// The mounts these tools made as root, so that unmounting a folder or an
// image ("hdiutil unmount") takes down only those and never a file system
// someone else mounted. One record per mount in a folder only root may
// write (/run/quillmere-disktools/mounts), naming the mount by its ID in
// /proc/self/mountinfo, its source and its mount point; a record whose
// mount has gone no longer counts.
namespace MountRecords {

// Records the file system now mounted at mountPoint; false when there is none.
bool add(const QString& mountPoint);
// True when the mount is one these tools recorded.
bool has(const MountEntry& entry);
void remove(const QString& mountPoint);
// The folder of the records (tests point it elsewhere).
QString folder();

} // namespace MountRecords
