/*
 * Sets up a loop device over a byte range of an already open descriptor through /dev/loop-control
 * and LOOP_CONFIGURE, retrying when another program claims the free device first. m_Loop stays
 * open until destruction, and LO_FLAGS_AUTOCLEAR lets the kernel detach the device once its last
 * opener closes it.
 */
#include "platform/disktools/LoopOverRange.h"

#include "platform/disktools/DeviceNode.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const int kAttempts = 10; // another program may take the free device first

QString errnoText()
{
    return QString::fromLocal8Bit(strerror(errno));
}

} // namespace

LoopOverRange::~LoopOverRange()
{
    if (m_Loop >= 0)
        ::close(m_Loop);
}

bool LoopOverRange::attach(int descriptor, qint64 offset, qint64 size, QString* error)
{
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    if (control < 0) {
        *error = "cannot open /dev/loop-control: " + errnoText();
        return false;
    }
    // error starts empty, so an empty error after the loop means every attempt lost the race.
    error->clear();
    // The loop runs only while m_Loop is negative, so calling attach on an already attached object
    // returns true without doing anything.
    for (int attempt = 0; attempt < kAttempts && m_Loop < 0; ++attempt) {
        const int number = ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0) {
            *error = "no free loop device: " + errnoText();
            break;
        }
        const QString device = "/dev/loop" + QString::number(number);
        const int loop = DeviceNode::openExisting(device, O_RDWR, error);
        if (loop < 0)
            break;
        loop_config config {};
        config.fd = quint32(descriptor);
        config.info.lo_offset = quint64(offset);
        config.info.lo_sizelimit = quint64(size);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (ioctl(loop, LOOP_CONFIGURE, &config) == 0) {
            m_Loop = loop;
            m_Device = device;
            break;
        }
        // errno is saved before close can change it. EBUSY means another program configured this
        // device between GET_FREE and CONFIGURE, so the next attempt asks for a new free number.
        const int reason = errno;
        ::close(loop);
        if (reason != EBUSY) {
            *error = "cannot set up " + device + ": " + QString::fromLocal8Bit(strerror(reason));
            break;
        }
    }
    ::close(control);
    if (m_Loop < 0 && error->isEmpty())
        *error = "every free loop device was taken meanwhile";
    return m_Loop >= 0;
}
