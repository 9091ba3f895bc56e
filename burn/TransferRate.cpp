/*
 * Computes a transfer's rate and time left from the share done and the time since start(). The
 * instance method only supplies the stored total and the timer's reading to the static one, which
 * tests can call with chosen numbers.
 */
#include "burn/TransferRate.h"

#include "services/Util.h"

#include <QCoreApplication>

namespace {

const qint64 kMsPerSecond = 1000;
const int kSecondsPerMinute = 60;

QString minutesAndSeconds(qint64 seconds)
{
    return QString("%1:%2").arg(seconds / kSecondsPerMinute).arg(seconds % kSecondsPerMinute, 2, 10, QChar('0'));
}

} // namespace

void TransferRate::start(qint64 totalBytes)
{
    m_Total = totalBytes;
    m_Timer.start();
}

QString TransferRate::detail(double fraction) const
{
    // Before start() the timer is invalid, elapsed counts as 0 and the line stays empty.
    return detail(m_Total, fraction, m_Timer.isValid() ? m_Timer.elapsed() : 0);
}

QString TransferRate::detail(qint64 totalBytes, double fraction, qint64 elapsedMs)
{
    if (fraction <= 0 || totalBytes <= 0 || elapsedMs <= 0)
        return QString();
    const double done = double(totalBytes) * qMin(fraction, 1.0);
    const qint64 rate = qint64(done * kMsPerSecond / double(elapsedMs));
    QString text = Util::SizeToString(rate) + "/s";
    if (fraction < 1) {
        // The elapsed time is scaled by the share still to do and rounded: 40000 ms at 0.25 gives
        // 120 s, "2:00 left".
        const qint64 secondsLeft = qint64(double(elapsedMs) * (1 - fraction) / fraction / kMsPerSecond + 0.5);
        text += ", " + QCoreApplication::translate("CBurnDialog", "%1 left").arg(minutesAndSeconds(secondsLeft));
    }
    return text;
}
