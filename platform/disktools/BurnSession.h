#pragma once

#include <QStringList>

// "quillmere-disktools session DEVICE IDENTITY": the administrator's side
// of one USB burn. The application starts it once per burn, through pkexec
// (or sudo where polkit is missing, or directly when it runs as root), so
// that one authorization covers every step that needs it; it serves the
// one drive it was started for, checked against IDENTITY ("Disk
// Identity:" of the listing) before it says it is ready, and nothing else.
//
// It reads one command per line on standard input, the words separated by
// tabs, and answers each with the step's lines and then
// "quillmere-session: done STATUS" (0 when the step was done):
//
//   partition SCHEME FORMAT NAME
//                           erase the drive into one FAT partition named
//                           NAME in an MBR or GPT table, mounted for the
//                           user (diskutil partitionDisk)
//   writeimage IMAGE        the image byte for byte over the whole drive
//                           (diskutil writeImage); IMAGE must be a file the
//                           user who asked may read
//   verifyimage IMAGE       the drive read back past the cache and compared
//                           with IMAGE (diskutil verifyImage); "stop" on the
//                           input while it reads ends the session
//   unmount                 unmount the drive's volumes (diskutil unmountDisk)
//   bootable MOUNTPOINT     make it start syslinux, mount it again at
//                           MOUNTPOINT (mkbootable)
//   handback                flush, unmount and power off the drive where the
//                           system allows
//
// At the end of its input (the application closed it, or ended) a session
// that served a step unmounts what is still mounted from the drive, so that
// nothing stays mounted by root, and exits.
class BurnSession
{
public:
    static int run(const QStringList& arguments);
};
