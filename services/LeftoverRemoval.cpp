/*
 * Deletes leftovers on a detached thread, either at once or as the callback handed to
 * run.stopLater().
 */
#include "services/LeftoverRemoval.h"

#include "services/ToolRun.h"
#include "services/Util.h"

#include <QFileInfo>
#include <thread>

void LeftoverRemoval::start(const QString& path)
{
    if (path.isEmpty())
        return;
    std::thread([path] {
        // A symbolic link to a folder goes to RemoveFile, not RemoveDir.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            Util::RemoveDir(path);
        else
            Util::RemoveFile(path);
    }).detach();
}

void LeftoverRemoval::afterRun(ToolRun& run, const QString& path)
{
    run.stopLater([path] { start(path); });
}
