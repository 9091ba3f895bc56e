/*
 * Turns progress lines of the writing tools into fractions clamped to 0..1, and formats the status
 * lines the callers read.
 */
#include "platform/disktools/ToolProgress.h"

#include <QRegularExpression>

std::optional<double> ToolProgress::fromRecorder(const QString& line)
{
    // Not anchored, so the match can sit anywhere in the line: "   53 of  150 MB written" gives
    // 53/150 ≈ 0.353333. A total of 0 gives nothing, which avoids dividing by zero.
    static const QRegularExpression written("([0-9]+) of +([0-9]+) MB written");
    const QRegularExpressionMatch match = written.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const double total = match.captured(2).toDouble();
    if (total <= 0)
        return std::nullopt;
    return qBound(0.0, match.captured(1).toDouble() / total, 1.0);
}

std::optional<double> ToolProgress::fromImageWriter(const QString& line)
{
    // Anchored at the start after optional spaces: " 13.01% done" gives 0.1301.
    static const QRegularExpression done("^ *([0-9]+(\\.[0-9]+)?)% done");
    const QRegularExpressionMatch match = done.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return qBound(0.0, match.captured(1).toDouble() / 100.0, 1.0);
}

QString ToolProgress::line(double fraction)
{
    // Six significant digits: 0.3533333 is written as 0.353333.
    return "DRStatusPercentCompleteKey: " + QString::number(fraction, 'g', 6) + "\n";
}

QString ToolProgress::stateLine(const QString& state)
{
    return "DRStatusStateKey: " + state + "\n";
}

QString ToolProgress::puppetLine(double fraction)
{
    // Six decimals of the percentage: 0.5 is written as 50.000000.
    return "PERCENT:" + QString::number(fraction * 100, 'f', 6) + "\n";
}
