#include "HeldMkisofs.h"

#include "services/MkisofsArgs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The real tool's link, kept under its own name so that the process shows
// as mkisofs once the script has handed over to it.
QString realTool()
{
    return QFileInfo(MkisofsArgs::program()).path() + "/held/mkisofs";
}

} // namespace

HeldMkisofs::HeldMkisofs(const QString& pipePath) : m_Pipe(pipePath)
{
    const QString tool = MkisofsArgs::program();
    if (!m_Pipe.isOpen() || !QDir().mkpath(QFileInfo(realTool()).path()) || !QFile::rename(tool, realTool()))
        return;
    QFile script(tool);
    if (!script.open(QIODevice::WriteOnly))
        return;
    // Rebuilds the arguments with the pipe after "-o", then runs the real tool.
    script.write("#!/bin/sh\n"
                 "n=$#; previous=\n"
                 "for argument in \"$@\"; do\n"
                 "  [ \"$previous\" = -o ] && argument='" + QFile::encodeName(pipePath) + "'\n"
                 "  set -- \"$@\" \"$argument\"; previous=$argument\n"
                 "done\n"
                 "shift \"$n\"\n"
                 "exec \"$(dirname \"$0\")/held/mkisofs\" \"$@\"\n");
    script.close();
    m_Ready = script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

HeldMkisofs::~HeldMkisofs()
{
    putBack();
}

void HeldMkisofs::putBack()
{
    if (!QFileInfo(realTool()).isSymLink() && !QFileInfo::exists(realTool()))
        return;
    QFile::remove(MkisofsArgs::program());
    QFile::rename(realTool(), MkisofsArgs::program());
    QDir().rmdir(QFileInfo(realTool()).path());
}
