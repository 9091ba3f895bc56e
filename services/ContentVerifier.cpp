/*
 * Runs a check on a QThread and passes its progress and result to the owner's thread. The worker
 * writes into a Shared block, owned jointly through a shared_ptr, and emits workerNews at most
 * every 100 ms while running and once at the end. The queued connection makes deliverNews() run in
 * the owner's thread, where it reads one copy of the state and either emits progress() or joins
 * the thread and emits finished().
 */
#include "services/ContentVerifier.h"

#include "services/LockedValue.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
const int kNewsIntervalMs = 100;
}

struct ContentVerifier::Shared
{
    // Read by the check through Progress::stop; set by stop() from the owner's thread.
    std::atomic<bool> stop{false};
    struct State
    {
        qint64 done = 0;
        qint64 total = 0;
        QString path;
        bool ended = false;
        ContentReport report;
    };
    LockedValue<State> state;
};

ContentVerifier::ContentVerifier(QObject* parent) : QObject(parent)
{
    // Registered so that finished() can be connected across threads.
    qRegisterMetaType<ContentReport>();
    connect(this, &ContentVerifier::workerNews, this, &ContentVerifier::deliverNews, Qt::QueuedConnection);
}

ContentVerifier::~ContentVerifier()
{
    stop();
    endThread();
}

bool ContentVerifier::start(const ContentComparison::Setup& setup)
{
    return start([setup](const ContentComparison::Progress& progress) { return ContentComparison::run(setup, progress); });
}

bool ContentVerifier::start(const Check& check)
{
    // m_Thread stays set until deliverNews() or the destructor joins it, so m_Check is never
    // replaced during a run.
    if (m_Thread)
        return false;
    m_Check = check;
    auto shared = std::make_shared<Shared>();
    m_Shared = shared;
    m_Thread = QThread::create([this, shared] {
        QElapsedTimer sinceNews;
        sinceNews.start();
        ContentComparison::Progress progress;
        progress.stop = &shared->stop;
        progress.report = [&](qint64 done, qint64 total, const QString& path) {
            shared->state.change([&](Shared::State& state) {
                state.done = done;
                state.total = total;
                state.path = path;
            });
            // The state is updated on every report but news is throttled, so the owner reads only
            // the latest values.
            if (sinceNews.elapsed() >= kNewsIntervalMs) {
                sinceNews.restart();
                emit workerNews(QPrivateSignal());
            }
        };
        const ContentReport report = m_Check(progress);
        shared->state.change([&](Shared::State& state) {
            state.report = report;
            state.ended = true;
        });
        // Sent without throttling, so the ending always reaches deliverNews().
        emit workerNews(QPrivateSignal());
    });
    m_Thread->start();
    return true;
}

void ContentVerifier::stop()
{
    if (m_Shared)
        m_Shared->stop = true;
}

void ContentVerifier::deliverNews()
{
    const std::shared_ptr<Shared> shared = m_Shared;
    // News still queued after a run has finished finds no block and is dropped.
    if (!shared)
        return;
    const Shared::State state = shared->state.get();
    if (!state.ended) {
        emit progress(state.done, state.total, state.path);
        return;
    }
    // The worker stores its report before its last news, so the join waits only for the thread to
    // return.
    endThread();
    m_Shared.reset();
    emit finished(state.report);
}

void ContentVerifier::endThread()
{
    if (!m_Thread)
        return;
    m_Thread->wait();
    delete m_Thread;
    m_Thread = nullptr;
}
