/*
 * Chooses how the administrator's side of a burn is started and builds the shell command for it.
 * available() tests the ways in order: already root, then pkexec with polkit reachable on the
 * system bus, then sudo. sessionCommand() wraps the quoted helper call for the chosen way.
 * administrators() and userIsAdministrator() read the group and password databases to tell who may
 * allow a burn.
 */
#include "services/AdminCommand.h"

#include "services/Util.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStandardPaths>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

const char kPolkitService[] = "org.freedesktop.PolicyKit1";
const char kHelper[] = "quillmere-disktools";
const char kAdminGroup[] = "sudo";

QString systemProgram(const QString& name)
{
    // Only these system folders are searched, not PATH, so the application's disktools folder that
    // start-up puts first on PATH is never taken for pkexec or sudo.
    return QStandardPaths::findExecutable(name, {"/usr/bin", "/bin", "/usr/sbin", "/sbin"});
}

// polkit answers on the system bus (or the bus starts it on demand).
bool polkitRuns()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon)
        return false;
    // A polkit that is not running yet still counts when the bus can start it; each value() blocks
    // for its D-Bus reply.
    return daemon->isServiceRegistered(kPolkitService).value() ||
           daemon->activatableServiceNames().value().contains(kPolkitService);
}

} // namespace

AdminCommand::Way AdminCommand::available()
{
    // Checked first, so that root is never asked anything.
    if (geteuid() == 0)
        return Way::Direct;
    if (!systemProgram("pkexec").isEmpty() && polkitRuns())
        return Way::Polkit;
    if (!systemProgram("sudo").isEmpty())
        return Way::Sudo;
    return Way::None;
}

QString AdminCommand::helperPath()
{
    const QString found = QStandardPaths::findExecutable(kHelper);
    return found.isEmpty() ? Util::GetCurrentExePath() + "/disktools/" + kHelper : found;
}

QStringList AdminCommand::administrators()
{
    QStringList names;
    const group* admins = getgrnam(kAdminGroup);
    if (admins) {
        // gr_mem holds only the group's listed members; accounts whose primary group it is are
        // found by the account scan below, without duplicates.
        for (char** member = admins->gr_mem; *member; ++member)
            names << QString::fromLocal8Bit(*member);
        setpwent();
        while (const passwd* account = getpwent()) {
            const QString name = QString::fromLocal8Bit(account->pw_name);
            if (account->pw_gid == admins->gr_gid && !names.contains(name))
                names << name;
        }
        endpwent();
    }
    // root stands in when the group is missing or has nobody.
    return names.isEmpty() ? QStringList{"root"} : names;
}

bool AdminCommand::userIsAdministrator()
{
    const passwd* me = getpwuid(getuid());
    // The real uid names the user; an effective uid of 0 is enough without membership.
    return geteuid() == 0 || (me && administrators().contains(QString::fromLocal8Bit(me->pw_name)));
}

QString AdminCommand::shellQuoted(const QString& text)
{
    // Example: it's becomes 'it'\''s'.
    return "'" + QString(text).replace("'", "'\\''") + "'";
}

QString AdminCommand::sessionCommand(Way way, const QString& askpass, const QString& device, const QString& identity)
{
    const QString session =
        shellQuoted(helperPath()) + " session " + shellQuoted(device) + " " + shellQuoted(identity);
    switch (way) {
    case Way::Direct:
        return "exec " + session;
    case Way::Polkit:
        return "exec pkexec --disable-internal-agent " + session;
    case Way::Sudo:
        return "export SUDO_ASKPASS=" + shellQuoted(askpass) + "; exec sudo --askpass -- " + session;
    case Way::None:
        break;
    }
    // Way::None gives an empty command.
    return QString();
}
