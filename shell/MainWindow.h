#pragma once

#include "widgets/CBaseMainWindow.h"

#include <QTranslator>
#include <functional>

class DriveWatch;
class CImageButton;
class ImageDialog;
class QMenu;

// The home window: five feature buttons, help, close and minimise controls
// and the "Help" menu. Feature pages open embedded below the title band.
class MainWindow : public CBaseMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void setUpTranslataion();
    // Opens the Extract page with the image at path listed, as for an image
    // opened with the application; a missing file is reported there.
    void openImage(const QString& path);
    // The page shown last, for tests and the screenshot tool.
    ImageDialog* currentPage() const { return m_CurrentPage; }
    // What the close control does before the program ends at once: the
    // Copy Disk pages end their copy and remove its unfinished image.
    void endPagesWork();
    // An ISO image dropped on the window or handed over otherwise: the
    // Burn page takes it as its image, the Edit page loads it (asking
    // about unsaved changes first), the Extract page and the home view
    // list it on the Extract page. False when the page shown takes none.
    bool takeImage(const QString& path);

signals:
    // A disk or disc appeared or went (DriveWatch, while the window is
    // shown); the Burn and Copy Disk pages list their drives anew.
    void sigdrivechange();

public slots:
    // The close control: asks about unsaved changes of the Edit page, as
    // its Back does, then ends the program at once (endNow).
    void onClose();
    // Ends the program at once without a question (SIGTERM, SIGHUP): the
    // tools end, what they half wrote is removed, the exit code is 0.
    void endNow();
    void onMin();
    void onMenu();
    void onBurn();
    void onExtract();
    void onCreate();
    void onEdit();
    void onCopy();
    void onHelp();
    void aboutus();
    void onEnglish();
    void onChinese();
    void onJapanese();
    void onFrench();
    void onGerman();
    void onSpanish();
    void onPortuguese();
    void onPolish();
    void onItalian();
    void onRussian();
    void onNetherlands();
    void onSwitzerland();

protected:
    // Exit and the window manager's close (Alt+F4) ask about unsaved
    // changes of the Edit page, as its Back does.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class AfterSave { Nothing, EndNow, Close };

    void buildForm();
    void setHomeFocusable(bool focusable);
    void onPageHidden();
    void onEditSaveEnded(bool pageClosed);
    // True when nothing unsaved is in the way of closing; otherwise the
    // Edit page has asked, and the window follows once a save chosen
    // there has ended with the page closed.
    bool pagesLetClose(AfterSave then);
    ImageDialog* shownPage() const;
    void switchLanguage(int index);
    // beforeShow runs once the page is a child of the window.
    void showPage(ImageDialog* page, const QPoint& position, const std::function<void()>& beforeShow = {});

    CImageButton* m_Close = nullptr;
    CImageButton* m_Min = nullptr;
    CImageButton* m_MenuArea = nullptr;
    CImageButton* m_Burn = nullptr;
    CImageButton* m_Extract = nullptr;
    CImageButton* m_Create = nullptr;
    CImageButton* m_Edit = nullptr;
    CImageButton* m_Copy = nullptr;
    CImageButton* m_Help = nullptr;
    DriveWatch* m_DriveWatch = nullptr;
    QTranslator* m_Translator = nullptr;
    ImageDialog* m_CurrentPage = nullptr;
    // The tile that opened the page shown, when it was opened by keyboard:
    // it has the focus again once the page is closed.
    CImageButton* m_KeyboardTile = nullptr;
    AfterSave m_AfterEditSave = AfterSave::Nothing;
};
