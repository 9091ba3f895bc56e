#pragma once

#include "services/DiskTools.h"

#include <QObject>
#include <QTimer>

class QLabel;
class QLineEdit;

// The volume label as it will be written: the disk tools hold the FAT
// label rule ("diskutil fatLabel NAME"), the page asks them a moment after
// each change of the typed name and shows their answer below the field
// ("Written as: ETE __ (FAT cannot hold 日本)"). Where the tools give no
// answer the line stays hidden.
class LabelPreview : public QObject
{
    Q_OBJECT
public:
    LabelPreview(QLineEdit* field, QLabel* shown, QObject* parent);
    // What partitionDisk is given: the tools' label for the typed name, or
    // the typed name itself ("NONAME" when blank) where they give none.
    QString labelToWrite() const;
    // Shows the line anew in the interface language.
    void refresh();

    static constexpr int PauseMs = 150;

private:
    DiskTools::LabelReport ask() const;

    QLineEdit* m_Field;
    QLabel* m_Shown;
    QTimer m_Pause;
};
