#pragma once

#include <QByteArray>
#include <QString>

// The folder that a test on the host and the test guest share read-write,
// at the same path on both sides. Either side posts a file by name (whole:
// written beside, then renamed) and the other waits for it.
class GuestExchange
{
public:
    explicit GuestExchange(const QString& folder = QString()) : m_Folder(folder) {}
    // In a program the guest runs for a test: the folder the host shares.
    static GuestExchange ofThisGuest();

    QString folder() const { return m_Folder; }
    QString path(const QString& name) const { return m_Folder + "/" + name; }
    void post(const QString& name, const QByteArray& content = QByteArray()) const;
    // Runs the event loop until the file is there or timeoutMs has passed.
    bool waitFor(const QString& name, int timeoutMs) const;

private:
    QString m_Folder;
};
