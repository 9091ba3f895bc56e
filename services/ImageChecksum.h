#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The SHA-256 of a file, computed in a thread of its own while the window
// goes on working. start() begins (ending any earlier run), cancel() ends
// a run at once without waiting for its thread; a cancelled run says
// nothing more. progress() and finished() come in the owner's thread.
class ImageChecksum : public QObject
{
    Q_OBJECT
public:
    explicit ImageChecksum(QObject* parent = nullptr);
    ~ImageChecksum() override;

    void start(const QString& path);
    void cancel();
    bool isRunning() const { return m_Current != nullptr; }
    QString path() const { return m_Path; }

    // The hash of a file in the calling thread, 64 lower-case hex digits;
    // empty, with the reason in error, when it cannot be read.
    static QByteArray sha256Of(const QString& path, QString* error = nullptr);

signals:
    void progress(qint64 done, qint64 total);
    // sha256 in lower-case hex, or empty with the reason in error.
    void finished(const QByteArray& sha256, const QString& error);
    // Internal: the worker has news for the owner's thread.
    void workerNews(QPrivateSignal);

private:
    struct Run;
    void deliverNews();
    void reapEndedThreads();

    QString m_Path;
    std::shared_ptr<Run> m_Current;
    // Threads of runs that were cancelled and may still be ending; joined
    // once they have, and at the latest by the destructor.
    std::vector<std::pair<std::shared_ptr<Run>, std::thread>> m_Threads;
};
