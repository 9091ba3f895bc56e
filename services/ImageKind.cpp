/*
 * Maps an image's layout and file tree to one Kind by testing rules in a fixed order. name()
 * labels each kind for logs.
 */
#include "services/ImageKind.h"

ImageKind::Kind ImageKind::classify(const DiscImageLayout& layout, const Tree& tree)
{
    // Order matters: a boot manager wins even over a partition table, and a partition table wins
    // over isolinux. So an isolinux image with a partition table is Hybrid.
    if (tree.bootManager)
        return WindowsInstaller;
    if (layout.partitionTable != DiscImageLayout::PartitionTable::None)
        return Hybrid;
    if (layout.biosEntry && !tree.isolinuxConfig.isEmpty())
        return Isolinux;
    if (!layout.biosEntry && (layout.uefiEntry || tree.efiLoader))
        return UefiOnly;
    if (layout.biosEntry)
        return DiscOnly;
    return NoBootRecord;
}

QString ImageKind::name(Kind kind)
{
    switch (kind) {
    case WindowsInstaller:
        return "Windows installer";
    case Hybrid:
        return "hybrid";
    case Isolinux:
        return "isolinux";
    case UefiOnly:
        return "UEFI only";
    case DiscOnly:
        return "disc only";
    case NoBootRecord:
        return "no boot record";
    }
    return QString();
}
