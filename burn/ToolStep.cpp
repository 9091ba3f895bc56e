#include "burn/ToolStep.h"

namespace {

bool startsAsError(const QString& line)
{
    return line.startsWith("error", Qt::CaseInsensitive) || line.startsWith("[error", Qt::CaseInsensitive);
}

bool mentionsError(const QString& line)
{
    return line.contains("error", Qt::CaseInsensitive);
}

bool hasText(const QString& line)
{
    return !line.isEmpty();
}

} // namespace

// Tools end with a summary ("Archives with Errors: 1"): a line that
// begins as an error message says more than one that mentions errors.
QString ToolStep::messageOf(const QStringList& lines)
{
    for (auto wanted : {startsAsError, mentionsError, hasText}) {
        for (int i = lines.size() - 1; i >= 0; --i) {
            const QString line = lines.at(i).trimmed();
            if (wanted(line))
                return line;
        }
    }
    return QString();
}
