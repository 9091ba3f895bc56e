#pragma once

#include <QElapsedTimer>
#include <QString>

// The rate and the time left of a transfer of known size, from the share
// done so far, as one line for a progress display ("12.5 MB/s, 1:20 left").
class TransferRate
{
public:
    void start(qint64 totalBytes);
    qint64 totalBytes() const { return m_Total; }
    // The line for the share done (0..1); empty before anything is done.
    QString detail(double fraction) const;
    // The same from the elapsed time, for tests and for the line itself.
    static QString detail(qint64 totalBytes, double fraction, qint64 elapsedMs);

private:
    qint64 m_Total = 0;
    QElapsedTimer m_Timer;
};
