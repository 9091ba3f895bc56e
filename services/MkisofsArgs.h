#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The image authoring program (mkisofs): where it lies, the command lines of
// the three image types the Create page makes, and the options that give an
// image boot entries (the Edit page's save puts its command line together
// from them, SaveArguments).
class MkisofsArgs
{
public:
    enum class ImageType { Joliet, Iso9660, Udf };

    // One El Torito boot entry of the image to make.
    struct BootImage {
        QString file;           // relative to the folder the image is made from
        int platform = 0;       // 0 x86, 0xEF UEFI
        int media = 0;          // 0 no emulation, 1-3 diskettes, 4 hard disk
        int loadSize = 0;       // 512-byte sectors loaded (no emulation)
        int loadSegment = 0;
        bool bootInfoTable = false;
    };

    // A file of this size or more fits only a UDF image, and only with
    // "-allow-limited-size".
    static constexpr qint64 LimitedFileSize = qint64(4) << 30;

    // Joliet's long form ("-joliet-long") keeps names of up to this many
    // UTF-16 characters; plain Joliet cuts them at 64, extension and all.
    static constexpr int JolietNameLimit = 103;

    // The application folder followed by "/cdrtools/mkisofs".
    static QString program();
    static QString typeFlag(ImageType type);
    // stagingFolder is the folder the image is made from, without a
    // trailing "/". allowLargeFiles lets a UDF image hold files of 4 GiB or
    // more ("-allow-limited-size"); it is ignored for the other types.
    static QStringList build(ImageType type, const QString& output, const QString& stagingFolder,
                             bool allowLargeFiles = false);
    // The options that add Joliet names in their long form.
    static QStringList jolietOptions();
    // Names on disk are UTF-8: said outright, since mkisofs otherwise takes
    // the locale's character set and, in "C" or on a system without a UTF-8
    // locale, turns every non-ASCII letter of a Joliet or UDF name into "_".
    static QStringList nameOptions();
    // Whether Joliet still has to cut the name short.
    static bool jolietShortens(const QString& name);

    // The options of one boot entry ("-b FILE" with its emulation, or
    // "-e FILE -no-emul-boot" for UEFI).
    static QStringList bootImageOptions(const BootImage& image);
    // Every entry, each after the first behind "-eltorito-alt-boot", then
    // the catalog's file ("-c"; mkisofs names it itself when empty), kept
    // out of the image's trees (Joliet's too when it has one) when asked.
    static QStringList bootOptions(const QList<BootImage>& images, const QString& catalogFile, bool hideCatalog,
                                   bool joliet);
};
