#pragma once

#include "widgets/ImageDialog.h"

class CImageButton;
class MessageText;
class QLabel;

// The message dialog: a text with OK, NO and close buttons. The NO button
// can be hidden, or turned into a button that opens a folder.
class CommDialog : public ImageDialog
{
    Q_OBJECT
public:
    explicit CommDialog(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetAllowWarp();
    // Makes the dialog taller where its wrapped text needs more than four
    // lines (for the dialogs in their first place and size).
    void GrowToText();
    void SetCancelHidden();
    void SetOpen(const QString& path);

    QString text() const;
    // Asks or tells modally; what it shows also goes to the standard error
    // (a run from a terminal keeps what the user was told).
    int exec() override;
    QString openFolder() const { return m_OpenFolder; }

protected slots:
    virtual void OnBtnCancel();
    virtual void OnBtnOK();
    virtual void OnBtnClose();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void retranslate();

    CImageButton* m_BtnClose = nullptr;
    CImageButton* m_BtnOk = nullptr;
    CImageButton* m_BtnCancel = nullptr;
    MessageText* m_Text = nullptr; // the message's room; m_Label inside it holds the text
    QLabel* m_Label = nullptr;

private:
    void applyCancelPictures();

    QString m_OpenFolder;
};
