#pragma once

#include "PipeAtPath.h"

#include <QString>

// The application's mkisofs made to write its image into a named pipe that
// nobody empties: it writes until the pipe is full and then waits, in the
// middle of the image, so that a test can end the work there. The image
// file the application made for it stays empty. Only in a test program
// that runs in its own folder (OwnAppFolder): the tool's link there is
// replaced by a script that runs the real mkisofs with "-o PIPE" in place
// of the output it was given, and put back when the object goes.
class HeldMkisofs
{
public:
    explicit HeldMkisofs(const QString& pipePath);
    ~HeldMkisofs();
    HeldMkisofs(const HeldMkisofs&) = delete;
    HeldMkisofs& operator=(const HeldMkisofs&) = delete;

    bool isReady() const { return m_Ready && m_Pipe.isOpen(); }
    // Bytes of the image waiting in the pipe.
    int waitingBytes() const { return m_Pipe.waitingBytes(); }
    // Puts the real tool back; also when a copy of the program that held
    // it ended before it could.
    static void putBack();

private:
    PipeAtPath m_Pipe;
    bool m_Ready = false;
};
