#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

// One running administrator's side of a USB burn (the disk tools'
// "session", started by the command of AdminCommand): started once, before
// anything is erased, and then sent the steps that need administrator
// rights one by one. Waits keep the interface live. When the object goes,
// the session's input ends and it unmounts what is still mounted of the
// drive before it exits.
class AdminSession : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        Ready,      // authorized, the drive checked
        NotAllowed, // the question was cancelled or the answer refused
        Refused,    // the session found the drive changed, or failed
    };
    struct Step
    {
        bool done = false;
        QString lastLine; // the step's last line: its reason when not done
    };

    explicit AdminSession(QObject* parent = nullptr);
    ~AdminSession() override;

    // Starts the session (program and arguments: "/bin/bash" and the
    // command) and waits for it to be ready or to end.
    Start start(const QString& program, const QStringList& arguments);
    // What the session or the tool that started it said last, when it did
    // not start.
    QString failureLine() const { return m_LastLine; }
    // Runs one step ("partition", "FAT32", "NAME") and waits for its end.
    Step run(const QStringList& command);
    // Asks the running step to stop; only a read-back ("verifyimage") does,
    // ending the session with it.
    void stopStep();
    // Ends the session's input and waits for it to exit.
    void finish();
    bool isRunning() const;

signals:
    // Each line a step prints, as it arrives.
    void stepLine(const QString& line);

private:
    void readLines();

    QProcess m_Process;
    QByteArray m_Pending;
    QString m_LastLine;
    bool m_Ready = false;
    bool m_StepEnded = false;
    int m_StepStatus = -1;
};
