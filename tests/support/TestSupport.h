#pragma once

#include "shell/AppResources.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QtTest>
#include <functional>

namespace TestSupport {

// Runs the application's real event loop until the condition holds or the
// timeout (milliseconds) passes; returns the condition's last value.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// A fresh, empty folder below the system's temporary folder, removed with
// everything in it when the test program ends.
QString freshDir(const QString& name);

// Writes bytes to a file, creating its folders; returns the path.
QString writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);

// A recorded output or sample in the project's tests/fixtures folder.
QString fixture(const QString& relativePath);

// Runs a program to its end and returns its standard output and error.
QByteArray runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
                   int timeoutMs = 120000);

// The half-written files beside an output that a tool was writing
// (".NAME.*.part"): empty once the work has ended.
QStringList partialsBeside(const QString& output);

// Why the disk tools of the test folder cannot take the test stand-ins
// (QUILLMERE_TEST_USB_DISK, QUILLMERE_TEST_OPTICAL_DRIVE): empty when they
// were built with them (QUILLMERE_TEST_STANDINS=ON).
QString standInsMissing();

// What a program printed, its streams apart; status -1 when it did not
// start, crashed or ran too long.
struct Printed
{
    int status = -1;
    QString out;
    QString err;
    bool operator==(const Printed& other) const
    {
        return status == other.status && out == other.out && err == other.err;
    }
};
Printed runPrinting(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                    int timeoutMs = 120000);

} // namespace TestSupport

// QTEST_MAIN with the interface pictures registered.
#define QUILLMERE_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        AppResources::init();                                                                      \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
