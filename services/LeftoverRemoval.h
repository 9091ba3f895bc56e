#pragma once

#include <QString>

class ToolRun;

// Removes what a stopped or failed run left behind without making the
// interface wait: the removal runs in a thread of its own.
class LeftoverRemoval
{
public:
    // Removes the folder (or file) and everything in it in the background.
    static void start(const QString& path);
    // Asks the run's tool to end without waiting for it and removes the
    // folder once the tool has ended, so that the tool writes nothing into
    // it afterwards.
    static void afterRun(ToolRun& run, const QString& path);
};
