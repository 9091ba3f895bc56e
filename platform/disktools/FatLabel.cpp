/*
 * Turns a volume name into a FAT label and lists the characters that label cannot keep. Both from
 * and refused start from the accent-stripped, upper-case text of baseLetters and judge each
 * character with holds. report prints the two results together.
 */
#include "platform/disktools/FatLabel.h"

namespace {

const int kMaxLength = 11;
const char kNoName[] = "NONAME";

// The name in upper case with the accents of its letters dropped.
QString baseLetters(const QString& name)
{
    QString letters;
    // Form D splits "é" into "e" plus a combining accent, and dropping the non-spacing marks
    // leaves the base letter; a letter with no decomposition, such as "ø", stays and is later
    // refused.
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            letters += c;
    }
    return letters.toUpper();
}

bool holds(QChar c)
{
    static const QString forbidden = "*?.,;:/\\|+=<>[]\"";
    // Only printable ASCII from space to "~" outside the forbidden list is held, so control
    // characters, anything beyond ASCII and each surrogate half are refused.
    return c.unicode() >= 0x20 && c.unicode() < 0x7f && !forbidden.contains(c);
}

} // namespace

QString FatLabel::from(const QString& name)
{
    QString label;
    for (const QChar c : baseLetters(name)) {
        if (!c.isLowSurrogate()) // one "_" for a character beyond the first plane
            label += holds(c) ? c : QChar('_');
    }
    // Trailing spaces are chopped only after the cut to eleven, so "ABCDEFGHIJ X" gives
    // "ABCDEFGHIJ"; leading spaces stay.
    label = label.left(kMaxLength);
    while (label.endsWith(' '))
        label.chop(1);
    return label.trimmed().isEmpty() ? QString(kNoName) : label;
}

QString FatLabel::refused(const QString& name)
{
    QString characters;
    const QString letters = baseLetters(name);
    for (int i = 0; i < letters.size(); ++i) {
        // A character beyond the first plane comes as two halves.
        const int length = letters.at(i).isHighSurrogate() && i + 1 < letters.size() ? 2 : 1;
        const QString character = letters.mid(i, length);
        if (!holds(letters.at(i)) && !characters.contains(character))
            characters += character;
        i += length - 1;
    }
    return characters;
}

QString FatLabel::report(const QString& name)
{
    QString text = "FAT label: " + from(name) + "\n";
    const QString notHeld = refused(name);
    if (!notHeld.isEmpty())
        text += "Not held: " + notHeld + "\n";
    return text;
}
