/*
 * Decides who the tool acts for and gets it root rights. owner() takes the real user, or when
 * running as root the caller pkexec or sudo names in the environment; ownerMayRead() checks a
 * file's access as that user in a forked child. rerunAsAdministrator() finds sudo outside the
 * tools' folder, sets SUDO_ASKPASS to a prompt program and replaces the process with sudo running
 * the same tool.
 */
#include "platform/disktools/Privileges.h"

#include "platform/disktools/AskpassChoice.h"
#include "platform/disktools/Console.h"
#include "platform/disktools/SystemTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString userName(uid_t uid)
{
    const passwd* entry = getpwuid(uid);
    // An account with no passwd entry is named by its number.
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

// sudo from the search path, leaving out the tools' own folder.
QString sudoProgram()
{
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts)) {
        // Search-path folders that resolve to the tools folder are dropped, so a program named
        // sudo there is never found.
        if (QFileInfo(folder).canonicalFilePath() != Privileges::toolsFolder())
            folders << folder;
    }
    return QStandardPaths::findExecutable("sudo", folders);
}

} // namespace

bool Privileges::isAdministrator()
{
    return geteuid() == 0;
}

Privileges::Owner Privileges::owner()
{
    Owner owner{uint(getuid()), uint(getgid()), userName(getuid())};
    if (!isAdministrator())
        return owner;
    bool uidOk = false;
    // pkexec says only who called it; the group is the account's own.
    const uint pkexecUid = qEnvironmentVariable("PKEXEC_UID").toUInt(&uidOk);
    // PKEXEC_UID is used before the sudo variables; a uid with no passwd entry falls through to
    // them.
    if (uidOk) {
        const passwd* entry = getpwuid(pkexecUid);
        if (entry)
            return Owner{pkexecUid, uint(entry->pw_gid), userName(pkexecUid)};
    }
    bool gidOk = false;
    const uint sudoUid = qEnvironmentVariable("SUDO_UID").toUInt(&uidOk);
    const uint sudoGid = qEnvironmentVariable("SUDO_GID").toUInt(&gidOk);
    // Both SUDO_UID and SUDO_GID must parse; otherwise the real ids from getuid and getgid stay.
    if (uidOk && gidOk) {
        owner.uid = sudoUid;
        owner.gid = sudoGid;
        owner.name = userName(sudoUid); // the account's name, whatever SUDO_USER says
    }
    return owner;
}

bool Privileges::ownerMayRead(const QString& path)
{
    const Owner who = owner();
    const QByteArray name = who.name.toLocal8Bit();
    const QByteArray file = QFile::encodeName(path);
    // The identity change happens in a child, since setuid from root cannot be undone and this
    // process must keep its rights.
    const pid_t child = fork();
    if (child == 0) {
        // initgroups and setgid come before setuid: once root is given up the child can no longer
        // change its groups.
        const bool becameUser = initgroups(name.constData(), gid_t(who.gid)) == 0 &&
                                setgid(gid_t(who.gid)) == 0 && setuid(uid_t(who.uid)) == 0;
        // _exit ends the child without running the parent's exit handlers or flushing its buffers
        // a second time.
        _exit(becameUser && access(file.constData(), R_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    // A failed fork (-1), a child killed by a signal or any exit status other than 0 counts as not
    // readable.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString Privileges::toolsFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString Privileges::applicationFolder()
{
    return QFileInfo(toolsFolder()).absolutePath();
}

QString Privileges::askpassProgram()
{
    const QString given = qEnvironmentVariable("SUDO_ASKPASS");
    if (!given.isEmpty())
        return given;
    // SUDO_ASKPASS from the environment wins; otherwise the locale's prompt file, falling back to
    // askpass.js when that file is absent.
    const QString folder = applicationFolder() + "/translations/";
    const QString chosen = folder + AskpassChoice::fileFor(QLocale::system());
    return QFileInfo::exists(chosen) ? chosen : folder + "askpass.js";
}

int Privileges::rerunAsAdministrator(const QString& tool, const QStringList& arguments)
{
    const QString sudo = sudoProgram();
    if (sudo.isEmpty()) {
        Console::error(tool, "administrator rights are needed, and sudo is not installed");
        return 1;
    }
    // Set in the environment so sudo, which replaces this process, finds the prompt; "--" ends
    // sudo's options so the tool's own arguments pass through unchanged.
    qputenv("SUDO_ASKPASS", askpassProgram().toLocal8Bit());
    const QString error =
        SystemTool::replaceProcess(sudo, QStringList{"--askpass", "--", toolsFolder() + "/" + tool} + arguments);
    // replaceProcess comes back only when sudo could not be started.
    Console::error(tool, "could not run sudo: " + error);
    return 1;
}
