/*
 * Computes a file's SHA-256, either in the calling thread or on one worker thread per run. Each
 * start() makes a shared Run, which its worker fills under a lock. The worker then signals through
 * the queued workerNews. deliverNews() runs in the owner's thread, reads that state, and emits
 * progress() and finished(). Cancelling only flags the Run and drops it as current. Its thread
 * ends on its own and is joined later by reapEndedThreads() or by the destructor.
 */
#include "services/ImageChecksum.h"

#include "services/LockedValue.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <functional>

namespace {

const qint64 kChunk = 4 * 1024 * 1024;
const int kNewsIntervalMs = 100;

// Hashes the file while keepGoing() says so; onRead gets the bytes read
// so far after each chunk. Empty with error set on failure or when ended.
QByteArray hashFile(const QString& path, const std::function<bool()>& keepGoing,
                    const std::function<void(qint64, qint64)>& onRead, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QByteArray();
    }
    const qint64 total = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    qint64 done = 0;
    // Checked before each read, so a cancelled run stops at the next 4 MiB chunk and returns
    // empty, with error left untouched.
    while (keepGoing()) {
        const qint64 got = file.read(buffer.data(), kChunk);
        if (got < 0) {
            *error = file.errorString();
            return QByteArray();
        }
        if (got == 0)
            return hash.result().toHex();
        hash.addData(buffer.constData(), int(got));
        done += got;
        onRead(done, total);
    }
    return QByteArray();
}

} // namespace

struct ImageChecksum::Run
{
    QString path;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> ended{false};
    struct State
    {
        qint64 done = 0;
        qint64 total = 0;
        bool finished = false;
        QByteArray sha256;
        QString error;
    };
    LockedValue<State> state;
};

ImageChecksum::ImageChecksum(QObject* parent) : QObject(parent)
{
    connect(this, &ImageChecksum::workerNews, this, &ImageChecksum::deliverNews, Qt::QueuedConnection);
}

ImageChecksum::~ImageChecksum()
{
    // Flags the current run first, so every thread, this one included, stops at its next chunk
    // before the joins below.
    cancel();
    for (auto& [run, thread] : m_Threads)
        thread.join();
}

QByteArray ImageChecksum::sha256Of(const QString& path, QString* error)
{
    QString reason;
    // keepGoing is always true, so the result is empty only when reading fails. On success error
    // receives an empty reason.
    const QByteArray hash = hashFile(path, [] { return true; }, [](qint64, qint64) {}, &reason);
    if (error)
        *error = reason;
    return hash;
}

void ImageChecksum::start(const QString& path)
{
    cancel();
    // Joins earlier runs that have already ended, so m_Threads does not grow with every start().
    reapEndedThreads();
    m_Path = path;
    auto run = std::make_shared<Run>();
    run->path = path;
    m_Current = run;
    // The thread holds its own reference to run, so the Run outlives cancel() dropping m_Current.
    m_Threads.emplace_back(run, std::thread([this, run] {
        QElapsedTimer sinceNews;
        sinceNews.start();
        QString error;
        const QByteArray hash = hashFile(
            run->path, [&run] { return !run->cancelled; },
            [&](qint64 done, qint64 total) {
                run->state.change([&](Run::State& state) {
                    state.done = done;
                    state.total = total;
                });
                // Progress news is sent at most once per 100 ms. The news after the loop is always
                // sent.
                if (sinceNews.elapsed() >= kNewsIntervalMs) {
                    sinceNews.restart();
                    emit workerNews(QPrivateSignal());
                }
            },
            &error);
        run->state.change([&](Run::State& state) {
            state.finished = true;
            state.sha256 = hash;
            state.error = error;
        });
        // Set only after the final state is stored, so a thread that reapEndedThreads() joins has
        // nothing left but one emit.
        run->ended = true;
        emit workerNews(QPrivateSignal());
    }));
}

void ImageChecksum::cancel()
{
    if (m_Current)
        m_Current->cancelled = true;
    m_Current.reset();
}

void ImageChecksum::deliverNews()
{
    reapEndedThreads();
    const std::shared_ptr<Run> run = m_Current;
    if (!run)
        return;
    const Run::State state = run->state.get();
    emit progress(state.done, state.total);
    if (!state.finished || run != m_Current)
        return; // a handler of progress() may have started another run
    // Cleared before emitting, so a finished() handler sees isRunning() false and may call
    // start().
    m_Current.reset();
    emit finished(state.sha256, state.error);
}

void ImageChecksum::reapEndedThreads()
{
    for (auto it = m_Threads.begin(); it != m_Threads.end();) {
        if (it->first->ended) {
            it->second.join();
            it = m_Threads.erase(it);
        } else {
            ++it;
        }
    }
}
