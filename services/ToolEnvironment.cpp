#include "services/ToolEnvironment.h"

#include <QProcess>

QProcessEnvironment ToolEnvironment::forReading()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale());
    // GNU gettext reads LANGUAGE before LC_ALL unless the locale is "C".
    environment.remove("LANGUAGE");
    return environment;
}

void ToolEnvironment::apply(QProcess& process)
{
    process.setProcessEnvironment(forReading());
}
