/*
 * Shares files between host and guest through one folder. post writes "name.part", removes any old
 * file and renames, so a waiter never sees half a file.
 */
#include "GuestExchange.h"

#include "TestSupport.h"

#include <QFile>

GuestExchange GuestExchange::ofThisGuest()
{
    return GuestExchange(qEnvironmentVariable("QUILLMERE_VM_EXCHANGE"));
}

void GuestExchange::post(const QString& name, const QByteArray& content) const
{
    TestSupport::writeFile(path(name) + ".part", content);
    QFile::remove(path(name));
    QFile::rename(path(name) + ".part", path(name));
}

bool GuestExchange::waitFor(const QString& name, int timeoutMs) const
{
    return TestSupport::waitUntil([&] { return QFile::exists(path(name)); }, timeoutMs);
}
