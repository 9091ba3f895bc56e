/*
 * Registers the picture and icon resources compiled into the library, and builds the application
 * icon from one resource file for each size.
 */
#include "shell/AppResources.h"

#include <QtGlobal>

static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(appicon);
}

void AppResources::init()
{
    initPictures();
}

QIcon AppResources::applicationIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        icon.addFile(QString(":/nwu/quillmere-%1").arg(size), QSize(size, size));
    return icon;
}
