// shell/: start-up, the home window and its menu, the interface languages.
// May include every folder of the library: it creates the pages.
#pragma once

#include <QIcon>

// Registers the interface pictures and the application icon compiled into
// the core library.
class AppResources
{
public:
    static void init();
    // The application icon at every size it is drawn in (16 to 512
    // pixels), for the windows' title bars and the task switcher.
    static QIcon applicationIcon();
};
