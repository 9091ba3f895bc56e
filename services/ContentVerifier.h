#pragma once

#include "services/ContentComparison.h"

#include <QMetaType>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

Q_DECLARE_METATYPE(ContentReport)

// Runs a comparison (a ContentComparison, or any check that makes a
// ContentReport) in a thread of its own and reports in the owner's thread:
// progress() while it reads, finished() once at the end, also after stop()
// (then with the report's stopped set). One run at a time; the destructor
// stops a running one and waits for its thread.
class ContentVerifier : public QObject
{
    Q_OBJECT
public:
    explicit ContentVerifier(QObject* parent = nullptr);
    ~ContentVerifier() override;

    using Check = std::function<ContentReport(const ContentComparison::Progress&)>;
    // False when a run is under way.
    bool start(const ContentComparison::Setup& setup);
    bool start(const Check& check);
    void stop();
    bool isRunning() const { return m_Thread != nullptr; }

signals:
    void progress(qint64 done, qint64 total, const QString& path);
    void finished(const ContentReport& report);
    // Internal: the worker has news for the owner's thread.
    void workerNews(QPrivateSignal);

private:
    struct Shared;
    void deliverNews();
    void endThread();

    Check m_Check;
    std::shared_ptr<Shared> m_Shared;
    QThread* m_Thread = nullptr;
};
