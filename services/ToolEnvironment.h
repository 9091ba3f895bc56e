#pragma once

#include <QProcessEnvironment>

class QProcess;

// The environment of the tools whose words the program reads: the user's
// own, with the messages, numbers and dates of every tool in one fixed
// language (LC_ALL=C.UTF-8), so that a German or Japanese system prints
// the words the readers look for. Names stay UTF-8.
class ToolEnvironment
{
public:
    static const char* locale() { return "C.UTF-8"; }
    static QProcessEnvironment forReading();
    // Gives the process that environment; call before starting it.
    static void apply(QProcess& process);
};
