#include "services/ArchiveProgress.h"

#include "services/ArchiveTool.h"

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

bool ArchiveProgress::readPart(const QString& part, Report* report)
{
    const int sign = part.indexOf(QLatin1String("% "));
    if (sign < 1)
        return false;
    QString number = part.left(sign).trimmed();
    number = number.mid(number.lastIndexOf(' ') + 1);
    bool isNumber = false;
    const int percent = number.toInt(&isNumber);
    if (!isNumber || percent < 0 || percent > 100)
        return false;
    report->percent = percent;
    const int dash = part.indexOf(QLatin1String(" - "), sign);
    report->entry = dash < 0 ? QString() : displayText(part.mid(dash + 3));
    return true;
}

bool ArchiveProgress::lastReport(const QString& line, Report* report)
{
    const QStringList parts = ArchiveTool::redrawParts(line);
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        if (readPart(*it, report))
            return true;
    }
    return false;
}

QStringList ArchiveProgress::errorLines(const QString& line)
{
    QStringList errors;
    for (const QString& part : ArchiveTool::redrawParts(line)) {
        const QString text = displayText(part);
        if (text.startsWith(QLatin1String("ERROR")))
            errors << text;
    }
    return errors;
}

namespace {

// "ERRORS:" or "ERROR: /path/image.iso": the report names what failed, or
// nothing, and the reason follows on its own line. A complete report
// separates its parts with " : ".
bool reasonFollows(const QString& error)
{
    return error.endsWith(':') || !error.contains(QLatin1String(" : "));
}

// A reason is a sentence of its own ("Unexpected end of archive"); the
// summary after the run ("Sub items Errors: 1") and progress are none.
bool isReason(const QString& line, const QString& text)
{
    ArchiveProgress::Report progress;
    return !text.isEmpty() && !text.contains(QLatin1String(": ")) && !ArchiveProgress::lastReport(line, &progress);
}

} // namespace

void ArchiveProgress::ErrorCollector::read(const QString& line, QStringList* errors)
{
    const QStringList found = errorLines(line);
    const QString text = displayText(line);
    if (m_ReasonFollows && found.isEmpty() && !errors->isEmpty() && !text.isEmpty()) {
        if (isReason(line, text)) {
            QString& error = errors->last();
            error = error.endsWith(':') ? error + " " + text : error + " : " + text;
            if (errors->count(error) > 1) // the tool repeats some in its summary
                errors->removeLast();
        }
        m_ReasonFollows = false;
        return;
    }
    if (!text.isEmpty() || !found.isEmpty())
        m_ReasonFollows = !found.isEmpty() && reasonFollows(found.last());
    for (const QString& error : found) {
        if (!errors->contains(error) || reasonFollows(error))
            *errors << error;
    }
}

QString ArchiveProgress::displayText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isControl(c))
            kept.append(c);
    }
    return kept.trimmed();
}
