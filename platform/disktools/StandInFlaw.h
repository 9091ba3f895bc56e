#pragma once

#include <QString>

// For tests of the read-back after a burn: a disc whose medium keeps a
// changed byte. With QUILLMERE_TEST_OPTICAL_FLAW=OFFSET set, the file that
// stands in for an optical drive (StandIns) gets the byte at OFFSET
// changed right after it was written, as a flawed disc would return it.
// Real drives are never touched.
class StandInFlaw
{
public:
    static const char* variable() { return "QUILLMERE_TEST_OPTICAL_FLAW"; }
    // Changes the byte of the stand-in's file when the variable asks for
    // it; false with the reason when it cannot.
    static bool applyTo(const QString& standInFile, QString* error);
};
