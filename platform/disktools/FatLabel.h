#pragma once

#include <QString>

// A volume name made into the label a FAT volume holds, the one rule for
// every label the layer writes: letters with accents become their base
// letters ("été" gives "ETE"), then upper case, at most eleven characters
// of printable ASCII; each character FAT cannot hold (the forbidden
// "*?.,;:/\|+=<>[]" and the quote, or a letter beyond ASCII such as "日")
// becomes "_". "NONAME" when nothing is left.
class FatLabel
{
public:
    static QString from(const QString& name);
    // The characters of name that become "_", each once, in their order.
    static QString refused(const QString& name);
    // What "diskutil fatLabel NAME" prints: "FAT label: LABEL", then
    // "Not held: CHARACTERS" when some were refused.
    static QString report(const QString& name);
};
