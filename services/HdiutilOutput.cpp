/*
 * Parses hdiutil's text output without keeping any state. mountPoint() takes a whole mount output,
 * and the progress functions take one line each. percentComplete() and progressValue() both scale
 * fractionComplete(), so all three accept the same lines.
 */
#include "services/HdiutilOutput.h"

#include <QRegularExpression>
#include <QStringList>

QString HdiutilOutput::mountPoint(const QString& output)
{
    // A line with fewer than three tab fields, or a blank third field, is skipped. So lines before
    // the device table never give a mount point.
    for (const QString& line : output.split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() < 3)
            continue;
        const QString point = fields.at(2).trimmed();
        if (!point.isEmpty())
            return point;
    }
    return QString();
}

int HdiutilOutput::percentComplete(const QString& line)
{
    const double fraction = fractionComplete(line);
    // Truncates rather than rounds: 0.257 gives 25 here and 2570 from progressValue().
    return fraction < 0 ? -1 : int(fraction * 100);
}

int HdiutilOutput::progressValue(const QString& line)
{
    const double fraction = fractionComplete(line);
    return fraction < 0 ? -1 : int(fraction * ProgressTop);
}

double HdiutilOutput::fractionComplete(const QString& rawLine)
{
    const QString key = "DRStatusPercentCompleteKey";
    QString line = rawLine;
    line.remove('\r').remove('\n');
    if (!line.contains(key))
        return -1;
    const QString rest = line.remove(key + ":").trimmed();
    if (rest.isEmpty())
        return -1;
    const double fraction = rest.toDouble();
    // A negated comparison, so NaN, which fails every comparison, is refused too.
    if (!(fraction > 0))
        return -1;
    return qMin(fraction, 1.0);
}

double HdiutilOutput::puppetFraction(const QString& line)
{
    static const QRegularExpression percent("^\\s*PERCENT:\\s*(-?[0-9]+(\\.[0-9]*)?)\\s*$");
    const QRegularExpressionMatch match = percent.match(line);
    if (!match.hasMatch())
        return -1;
    // The tool reports percent, so "PERCENT:42.5" gives 0.425. "PERCENT:-1" becomes -0.01 and is
    // refused, and anything above 100 is held at 1.
    const double fraction = match.captured(1).toDouble() / 100;
    return fraction > 0 ? qMin(fraction, 1.0) : -1;
}

bool HdiutilOutput::beginsVerification(const QString& line)
{
    static const QRegularExpression state("DRStatusStateKey:\\s*DRStatusStateVerifying\\b");
    return state.match(line).hasMatch();
}

QString HdiutilOutput::failureLine(const QStringList& lines)
{
    // Whole words only: "error:" matches, but "errors" does not.
    static const QRegularExpression failure("\\b(failed|error)\\b", QRegularExpression::CaseInsensitiveOption);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (failure.match(*line).hasMatch()) {
            QString text = *line;
            text.remove(QRegularExpression("[\\x00-\\x1f\\x7f]"));
            return text.trimmed();
        }
    }
    return QString();
}
