/*
 * Helpers that the test programs share: waiting while the event loop runs, folders under one
 * temporary root per program, reading and writing files, and running a program. Any run that did
 * not end normally reports a status of -1. QUILLMERE_TEST_MAIN registers the interface pictures
 * before the application is made.
 */
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace TestSupport {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Objects given to deleteLater() are deleted here too, which processEvents() alone may
        // leave waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

QString freshDir(const QString& name)
{
    // Made on the first call; its removal at the program's end takes every folder handed out with
    // it.
    static QTemporaryDir root(QDir::tempPath() + "/quillmere-test-XXXXXX");
    const QString path = root.path() + "/" + name;
    // Emptied first, so asking twice for one name gives an empty folder again.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QString writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString fixture(const QString& relativePath)
{
    return QString(QUILLMERE_FIXTURES_DIR) + "/" + relativePath;
}

QByteArray runTool(const QString& program, const QStringList& arguments, int* exitCode, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    // A program that did not start, crashed or ran too long reports -1,
    // never the 0 that QProcess keeps for a process that never ran.
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAll();
}

QStringList partialsBeside(const QString& output)
{
    const QFileInfo info(output);
    // For /x/out.iso the pattern is ".out.iso.*.part"; Hidden is needed because such names start
    // with a dot.
    return QDir(info.absolutePath())
        .entryList({"." + info.fileName() + ".*.part"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

QString standInsMissing()
{
    if (QUILLMERE_TEST_STANDINS_BUILT)
        return QString();
    return "the disk tools of the test folder were built without their test stand-ins "
           "(configure with -DQUILLMERE_TEST_STANDINS=ON, as scripts/run-tests does)";
}

Printed runPrinting(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                    int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    Printed printed;
    printed.status = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    printed.out = QString::fromUtf8(process.readAllStandardOutput());
    printed.err = QString::fromUtf8(process.readAllStandardError());
    return printed;
}

} // namespace TestSupport
