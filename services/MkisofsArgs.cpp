/*
 * Assembles mkisofs command lines as string lists. build() makes a plain image's line, and
 * bootOptions() gives the El Torito options for a caller to join.
 */
#include "services/MkisofsArgs.h"

#include "services/Util.h"

namespace {
const int kUefiPlatform = 0xEF;
const int kNoEmulation = 0;
const int kHardDisk = 4;
} // namespace

QString MkisofsArgs::program()
{
    return Util::GetCurrentExePath() + "/cdrtools/mkisofs";
}

QString MkisofsArgs::typeFlag(ImageType type)
{
    switch (type) {
    case ImageType::Joliet:
        return "-joliet";
    case ImageType::Iso9660:
        return "-l";
    case ImageType::Udf:
        return "-udf";
    }
    return QString();
}

QStringList MkisofsArgs::build(ImageType type, const QString& output, const QString& stagingFolder,
                               bool allowLargeFiles)
{
    // For Joliet with output out.iso from folder staging, this gives "-joliet -joliet-long
    // -input-charset utf-8 -R -r -o out.iso staging".
    QStringList args{typeFlag(type)};
    if (type == ImageType::Joliet)
        args << "-joliet-long";
    if (type == ImageType::Udf && allowLargeFiles)
        args << "-allow-limited-size";
    args << nameOptions() << "-R" << "-r" << "-o" << output << stagingFolder;
    return args;
}

QStringList MkisofsArgs::jolietOptions()
{
    return {typeFlag(ImageType::Joliet), "-joliet-long"};
}

QStringList MkisofsArgs::nameOptions()
{
    return {"-input-charset", "utf-8"};
}

bool MkisofsArgs::jolietShortens(const QString& name)
{
    return name.size() > JolietNameLimit;
}

QStringList MkisofsArgs::bootImageOptions(const BootImage& image)
{
    // UEFI entries are always no-emulation. Media, load size, segment and the info table are not
    // passed for them.
    if (image.platform == kUefiPlatform)
        return {"-e", image.file, "-no-emul-boot"};
    QStringList options{"-b", image.file};
    // Media 0 with loadSize 4 and an info table gives "-b FILE -no-emul-boot -boot-load-size 4
    // -boot-info-table". Diskette media 1 to 3 add no flag and keep mkisofs's default emulation.
    if (image.media == kNoEmulation) {
        options << "-no-emul-boot";
        if (image.loadSize > 0)
            options << "-boot-load-size" << QString::number(image.loadSize);
    } else if (image.media == kHardDisk) {
        options << "-hard-disk-boot";
    }
    // A segment of 0 is omitted, leaving mkisofs's default.
    if (image.loadSegment != 0)
        options << "-boot-load-seg" << QString::number(image.loadSegment);
    if (image.bootInfoTable)
        options << "-boot-info-table";
    return options;
}

QStringList MkisofsArgs::bootOptions(const QList<BootImage>& images, const QString& catalogFile, bool hideCatalog,
                                     bool joliet)
{
    QStringList options;
    for (int i = 0; i < images.size(); ++i) {
        if (i > 0)
            options << "-eltorito-alt-boot";
        options << bootImageOptions(images.at(i));
    }
    // With no entries there is nothing to catalog, and with an empty name mkisofs picks one.
    // Either way no "-c" and no hiding is added.
    if (images.isEmpty() || catalogFile.isEmpty())
        return options;
    options << "-c" << catalogFile;
    if (hideCatalog) {
        options << "-hide" << catalogFile;
        if (joliet)
            options << "-hide-joliet" << catalogFile;
    }
    return options;
}
