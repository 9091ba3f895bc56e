/*
 * Decides whether isohybrid follows mkisofs on a save, and with which flag. It runs only when the
 * loaded image had a master boot record, the save keeps boot entries, the first of them is not
 * UEFI, and that entry's file in the working folder carries the hybrid signature. The UEFI flag is
 * set when any boot entry is UEFI.
 */
#include "edit/HybridPlan.h"

#include "services/IsohybridTool.h"

#include <QFile>

namespace {
const int kUefiPlatform = 0xEF;

QByteArray fileStart(const QString& path)
{
    QFile file(path);
    // Only the bytes up to the signature offset plus four are read; an unreadable file gives an
    // empty array.
    return file.open(QIODevice::ReadOnly) ? file.read(IsohybridTool::SignatureOffset + 4) : QByteArray();
}
} // namespace

HybridPlan HybridPlan::of(bool originalHasRecord, const SaveArguments& arguments, const QString& workFolder)
{
    HybridPlan plan;
    if (!originalHasRecord || arguments.bootImages.isEmpty())
        return plan;
    const MkisofsArgs::BootImage& first = arguments.bootImages.first();
    if (first.platform == kUefiPlatform || !IsohybridTool::hasHybridSignature(fileStart(workFolder + first.file)))
        return plan;
    plan.run = true;
    for (const MkisofsArgs::BootImage& image : arguments.bootImages)
        plan.uefi = plan.uefi || image.platform == kUefiPlatform;
    return plan;
}
