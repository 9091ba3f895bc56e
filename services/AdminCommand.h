#pragma once

#include <QString>

// How the administrator's side of a USB burn starts: the disk tools'
// "session" for the chosen drive (platform/disktools/BurnSession.h), in one
// command for "/bin/bash -c", so that the user is asked at most once per
// burn. The way follows the system:
//   Direct  the program runs as root: no question;
//   Polkit  pkexec, where polkit runs: the question of the application's
//           polkit action (its policy file is installed with the package);
//   Sudo    where polkit is missing: sudo with the password prompt of the
//           interface language (an askpass program);
//   None    neither is installed.
class AdminCommand
{
public:
    enum class Way { Direct, Polkit, Sudo, None };

    static Way available();
    // The disk tools' program: the first on the search path, where start-up
    // put the application's disktools folder first; the application's own
    // where none is found.
    static QString helperPath();
    // Who may allow a burn where the program does not run as root: the
    // members of group sudo (polkit's administrators on Debian), or root
    // when the group has none.
    static QStringList administrators();
    static bool userIsAdministrator();
    // The command that starts the session for device, checked against
    // identity ("Disk Identity:" of the listing). Every value stands quoted
    // for the shell; exec, so that the session (or pkexec, or sudo) is the
    // program's own child.
    static QString sessionCommand(Way way, const QString& askpass, const QString& device, const QString& identity);
    // One word for the shell: the text in single quotes, each of its own
    // single quotes written as '\''.
    static QString shellQuoted(const QString& text);
};
