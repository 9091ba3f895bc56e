/*
 * Builds mkisofs's arguments in a fixed order: UDF, name options and Rock Ridge, labels, the size
 * flag when allowed, boot options, then "-o" output and the source folder last.
 */
#include "edit/SaveArguments.h"

#include "services/MkisofsArgs.h"

QStringList SaveArguments::build(const QString& output, const QString& sourceFolder) const
{
    QStringList arguments{"-udf"};
    arguments << MkisofsArgs::nameOptions() << "-R";
    arguments << volume.options();
    if (allowLimitedSize)
        arguments << "-allow-limited-size";
    arguments << MkisofsArgs::bootOptions(bootImages, catalogFile, hideCatalog, volume.joliet);
    arguments << "-o" << output << sourceFolder;
    return arguments;
}
