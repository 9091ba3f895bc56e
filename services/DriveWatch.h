#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Tells when a disk or disc appears or goes, on systems that list their
// block devices in a folder (Linux: /sys/block): a look every second at
// each device's name and size (a stick plugged or pulled, a disc put in
// or taken out, a loop device attached or detached changes them). Where
// the folder does not exist it never reports.
class DriveWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int LookMs = 1000;

    explicit DriveWatch(QObject* parent = nullptr, const QString& folder = "/sys/block");

signals:
    void changed();

private:
    QString state() const;
    void look();

    QString m_Folder;
    QString m_Seen;
    QTimer m_Timer;
};
