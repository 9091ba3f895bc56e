#pragma once

#include <QString>
#include <QStringList>

// The line of a tool's output that says why a step of a burn failed.
class ToolStep
{
public:
    // The last line that begins as an error message, else the last one that
    // mentions an error, else the last one with text; trimmed.
    static QString messageOf(const QStringList& lines);
};
