#pragma once

#include "services/ContentComparison.h"

// Compares what 7-Zip lists in an image (names, folders, sizes) with a
// mounted volume the image was made from: a copy of a disc checked
// against the disc. Entries that the tool shows but no volume holds (the
// "[BOOT]" folder of a bootable image) do not count.
class ListingComparison
{
public:
    static ContentReport run(const QString& image, const QString& folder, const ContentComparison::Progress& progress);
};
