/*
 * Builds the fixed-size home window with five feature tiles and opens each feature as a page
 * embedded in the window through showPage. showPage keeps the page in m_CurrentPage and hands the
 * keyboard focus to and from it. The close control, Exit and the window manager's close all pass
 * through pagesLetClose. That lets an unsaved Edit page ask first, and the close resumes once a
 * save chosen there has ended. Dropped ISO images reach the shown page through takeImage. A
 * language change reloads the translators, sets the tile texts anew and ticks the menu entry that
 * matches golbalLangue.
 */
#include "shell/MainWindow.h"

#include "burn/CBurnDialog.h"
#include "copydisk/CPage5.h"
#include "create/CPage3.h"
#include "edit/CPage4.h"
#include "extract/CPage2.h"
#include "services/CRunCommandThread.h"
#include "services/DriveWatch.h"
#include "services/HalfWritten.h"
#include "services/Util.h"
#include "shell/DroppedImage.h"
#include "shell/Languages.h"
#include "shell/QtCatalogue.h"
#include "shell/Startup.h"
#include "widgets/CAboutusDialog.h"
#include "widgets/CImageButton.h"
#include "widgets/ImageDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {
// The current "Help" menu; every rebuild replaces it.
QMenu* g_HelpMenu = nullptr;

// Ticks the current language's entry in the menu's language submenu.
void markCurrentLanguage()
{
    // Depends on onMenu adding the language submenu as the menu's first action, and does nothing
    // before the menu exists.
    if (!g_HelpMenu || g_HelpMenu->actions().isEmpty() || !g_HelpMenu->actions().first()->menu())
        return;
    const QList<QAction*> entries = g_HelpMenu->actions().first()->menu()->actions();
    // An unknown golbalLangue gives index 0, so English is ticked.
    const int current = Languages::indexOf(golbalLangue);
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setChecked(i == current);
}
}

MainWindow::MainWindow(QWidget* parent) : CBaseMainWindow(parent)
{
    // Must come first: every call below uses the buttons that buildForm creates.
    buildForm();
    setWindowTitle("Quillmere");
    SetBackGround(":/nwu/main");
    SetMoveable(true);
    m_Close->SetBackGround(":/nwu/osxclose1", ":/nwu/osxclose2", ":/nwu/osxclose3", ":/nwu/osxclose4",
                           QString(), QString(), 3);
    m_Min->SetBackGround(":/nwu/osxmin1", ":/nwu/osxmin2", ":/nwu/osxmin3", ":/nwu/osxmin4", QString(),
                         QString(), 3);
    m_Close->move(10, 9);
    m_Min->move(30, 9);
    m_Help->move(699, 40);
    // Builds the first menu. Since no sender exists here, it is not popped up.
    onMenu();
    connect(m_Close, qOverload<>(&CImageButton::clicked), this, &MainWindow::onClose);
    connect(m_Min, qOverload<>(&CImageButton::clicked), this, &MainWindow::onMin);
    connect(m_MenuArea, qOverload<>(&CImageButton::clicked), this, &MainWindow::onMenu);
    setUpTranslataion();
    connect(m_Burn, qOverload<>(&CImageButton::clicked), this, &MainWindow::onBurn);
    connect(m_Extract, qOverload<>(&CImageButton::clicked), this, &MainWindow::onExtract);
    connect(m_Create, qOverload<>(&CImageButton::clicked), this, &MainWindow::onCreate);
    connect(m_Edit, qOverload<>(&CImageButton::clicked), this, &MainWindow::onEdit);
    connect(m_Copy, qOverload<>(&CImageButton::clicked), this, &MainWindow::onCopy);
    connect(m_Help, qOverload<>(&CImageButton::clicked), this, &MainWindow::onHelp);
    // Created here but installed only by switchLanguage, so the start-up texts stay in force until
    // a language is chosen.
    m_Translator = new QTranslator(this);
    setAcceptDrops(true);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Drives are followed from the moment the window is on screen.
    if (!m_DriveWatch) {
        // Made once; later show events, such as restoring after a minimise, reuse it.
        m_DriveWatch = new DriveWatch(this);
        connect(m_DriveWatch, &DriveWatch::changed, this, &MainWindow::sigdrivechange);
    }
    CBaseMainWindow::showEvent(event);
}

MainWindow::~MainWindow()
{
    // The menu was created without a parent, so the window must delete it itself.
    delete g_HelpMenu;
    g_HelpMenu = nullptr;
}

void MainWindow::buildForm()
{
    setFixedSize(860, 580);
    auto* central = new QWidget(this);
    central->setAttribute(Qt::WA_TranslucentBackground);
    setCentralWidget(central);
    // Each button is a child of the translucent central widget, with a fixed position and size.
    auto button = [central](const char* name, int x, int y, int w, int h) {
        auto* control = new CImageButton(central);
        control->setObjectName(name);
        control->setGeometry(x, y, w, h);
        return control;
    };
    m_MenuArea = button("menu", 775, 16, 28, 13);
    m_Min = button("min", 803, 16, 28, 13);
    m_Close = button("close", 831, 16, 28, 13);
    m_Burn = button("burn", 40, 120, 120, 80);
    m_Extract = button("extract", 570, 120, 120, 80);
    m_Create = button("create", 40, 350, 120, 80);
    m_Edit = button("edit", 307, 350, 120, 80);
    m_Copy = button("copy", 570, 350, 120, 80);
    m_Help = button("help", 699, 55, 51, 41);
    // Tab walks the five tiles, help and the menu; the title band's close
    // and minimise controls have Alt+F4 and the window manager.
    m_Close->setFocusPolicy(Qt::NoFocus);
    m_Min->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget*> order{m_Burn, m_Extract, m_Create, m_Edit, m_Copy, m_Help, m_MenuArea};
    // Chains neighbours pairwise: seven widgets give six setTabOrder calls, Burn to Extract
    // through Help to the menu area.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// While a page covers the tiles they stay out of the Tab order.
void MainWindow::setHomeFocusable(bool focusable)
{
    // TabFocus only, so tiles reached by Tab take the keyboard while the page is away.
    for (CImageButton* tile : {m_Burn, m_Extract, m_Create, m_Edit, m_Copy})
        tile->setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

void MainWindow::setUpTranslataion()
{
    m_Burn->SetBackGround(":/nwu/mburn1", ":/nwu/mburn2", ":/nwu/mburn3", QString(), tr("Burn"),
                          tr("Make bootable USB or DVD/CD from ISO"), 1);
    m_Extract->SetBackGround(":/nwu/Extract1", ":/nwu/Extract2", ":/nwu/Extract3", QString(), tr("Extract"),
                             tr("Extract content from ISO"), 1);
    m_Create->SetBackGround(":/nwu/Create1", ":/nwu/Create2", ":/nwu/Create3", QString(), tr("Create"),
                            tr("Create ISO from files or folders"), 1);
    m_Edit->SetBackGround(":/nwu/Edit1", ":/nwu/Edit2", ":/nwu/Edit3", QString(), tr("Edit"),
                          tr("\n Add, delete, rename \n content in ISO file"), 1);
    m_Copy->SetBackGround(":/nwu/Copy-Disc1", ":/nwu/Copy-Disc2", ":/nwu/Copy-Disc3", QString(),
                          tr("Copy Disk"), tr("\n Make ISO file from \n CD/DVD disc"), 1);
    m_Help->SetBackGround(":/nwu/help_1", ":/nwu/help_2", ":/nwu/help_3", QString(), QString(), QString(), 2);
}

void MainWindow::onMenu()
{
    // Every call replaces the whole menu, so its texts follow the language now in force.
    delete g_HelpMenu;
    g_HelpMenu = new QMenu(tr("Help"));
    QMenu* languages = new QMenu(tr("Language(&L)"), this);
    typedef void (MainWindow::*Switch)();
    // The loop connects entry i to switches[i], and each of these calls switchLanguage(i).
    // Languages::count() must therefore not exceed the twelve entries here.
    const Switch switches[] = {&MainWindow::onEnglish, &MainWindow::onChinese, &MainWindow::onJapanese,
                               &MainWindow::onFrench, &MainWindow::onGerman, &MainWindow::onSpanish,
                               &MainWindow::onPortuguese, &MainWindow::onPolish, &MainWindow::onItalian,
                               &MainWindow::onRussian, &MainWindow::onNetherlands, &MainWindow::onSwitzerland};
    // The group makes the checkable entries exclusive: ticking one unticks the rest.
    auto* group = new QActionGroup(languages);
    for (int i = 0; i < Languages::count(); ++i) {
        QAction* entry = languages->addAction(Languages::ownName(i));
        entry->setCheckable(true);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, switches[i]);
    }
    g_HelpMenu->addMenu(languages);
    // Must follow addMenu, since markCurrentLanguage looks for the submenu as the first action.
    markCurrentLanguage();
    QAction* help = g_HelpMenu->addAction(tr("Help(&H)"), this, &MainWindow::onHelp);
    help->setShortcut(QKeySequence(tr("CTRL+H")));
    QAction* about = g_HelpMenu->addAction(tr("About Us(&U)"), this, &MainWindow::aboutus);
    about->setShortcut(QKeySequence(tr("CTRL+U")));
    g_HelpMenu->addSeparator();
    // Goes through close(), hence closeEvent and the unsaved-changes question.
    QAction* exitAction = g_HelpMenu->addAction(tr("Exit(&E)"), this, &QWidget::close);
    exitAction->setShortcut(QKeySequence(tr("CTRL+E")));
    QMenuBar* bar = new QMenuBar(this);
    setMenuBar(bar);
    bar->addMenu(g_HelpMenu);
#ifndef Q_OS_MACOS
    // Without a global menu bar the menu would cover the title band: keep
    // the bar hidden, let the window carry the shortcuts and open the menu
    // under the menu area when that area is clicked.
    bar->hide();
    // The window carries the actions so that their shortcuts still work while the bar is hidden.
    addActions({help, about, exitAction});
    // Only a click on the menu area opens the menu; the call from the constructor has no sender.
    if (sender() == m_MenuArea)
        g_HelpMenu->popup(m_MenuArea->mapToGlobal(QPoint(0, m_MenuArea->height())));
#endif
}

void MainWindow::onClose()
{
    // EndNow is remembered in case the Edit page starts a save and ends the program once the save
    // is over.
    if (pagesLetClose(AfterSave::EndNow))
        endNow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!pagesLetClose(AfterSave::Close)) {
        event->ignore();
        return;
    }
    CBaseMainWindow::closeEvent(event);
}

ImageDialog* MainWindow::shownPage() const
{
    // m_CurrentPage stays set after its page is hidden, so only a visible page counts as shown.
    return m_CurrentPage && m_CurrentPage->isVisible() ? m_CurrentPage : nullptr;
}

bool MainWindow::pagesLetClose(AfterSave then)
{
    // Only an Edit page with changes can hold up a close; every other case answers true.
    auto* edit = qobject_cast<CPage4*>(shownPage());
    if (!edit || !edit->isModified())
        return true;
    if (edit->close())
        return true;
    // A follow-up is scheduled only when the page is saving. After any other refusal nothing
    // happens later and the window stays open.
    m_AfterEditSave = edit->isSaving() ? then : AfterSave::Nothing;
    return false;
}

void MainWindow::onEditSaveEnded(bool pageClosed)
{
    // Read and reset first, so that a later save ending does not repeat the close.
    const AfterSave then = m_AfterEditSave;
    m_AfterEditSave = AfterSave::Nothing;
    if (!pageClosed)
        return;
    // The close path stored by pagesLetClose is carried out only when the page has closed.
    if (then == AfterSave::EndNow)
        endNow();
    else if (then == AfterSave::Close)
        close();
}

// Exits at once, yet leaves no tool running and nothing half written:
// the tools end first, so that none writes after its files are removed.
void MainWindow::endNow()
{
    // Order matters: pages stop their copies, the tools end, and only then are half-written files
    // removed.
    endPagesWork();
    CRunCommandThread::terminateAll();
    HalfWritten::discardAll();
    ::_Exit(0);
}

void MainWindow::endPagesWork()
{
    // Only direct children are stopped; onCopy creates its pages with the window as parent.
    for (CPage5* page : findChildren<CPage5*>(QString(), Qt::FindDirectChildrenOnly))
        page->StopCreate();
}

void MainWindow::onMin()
{
    showMinimized();
}

void MainWindow::showPage(ImageDialog* page, const QPoint& position, const std::function<void()>& beforeShow)
{
    // Null unless a tile's click called this, so pages opened by a drop or by openImage give no
    // focus back.
    auto* tile = qobject_cast<CImageButton*>(sender());
    m_KeyboardTile = tile && tile->hasFocus() ? tile : nullptr;
    // Parented before beforeShow, so that hooks such as InitializeUI run inside the window.
    page->setParent(this);
    if (beforeShow)
        beforeShow();
    page->move(position);
    page->SetMoveable(false);
    setHomeFocusable(false);
    // Each page gets its own connection; any hide of the page reaches onPageHidden, which filters
    // out the ones that are not for good.
    connect(page, &ImageDialog::sigvisable, this, [this](bool visible) {
        if (!visible)
            onPageHidden();
    });
    page->show();
    m_CurrentPage = page;
    // Opened by keyboard: the keyboard goes on in the page.
    if (m_KeyboardTile) {
        // Walks the page's focus chain to its first visible, enabled, Tab-focusable widget. The
        // walk stops when it comes back to the page.
        for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
            if (next->isVisibleTo(page) && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

void MainWindow::onPageHidden()
{
    // The window itself being minimised hides nothing for good.
    if (!m_CurrentPage || !m_CurrentPage->isHidden())
        return;
    setHomeFocusable(true);
    if (m_KeyboardTile)
        m_KeyboardTile->setFocus(Qt::TabFocusReason);
    // Cleared so that a page opened later by mouse does not hand the focus to an old tile.
    m_KeyboardTile = nullptr;
}

// Escape where nothing in the page has the keyboard: Back.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    ImageDialog* page = shownPage();
    // QKeySequence::Cancel is Escape; closing the page is what its Back does.
    if (page && event->matches(QKeySequence::Cancel)) {
        page->close();
        return;
    }
    CBaseMainWindow::keyPressEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drop of files is taken: one that holds no image gets a message.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // Accepted even when no image is found, so that the message below can follow.
    event->acceptProposedAction();
    const QString image = DroppedImage::fromUrls(event->mimeData()->urls());
    // The message waits until the drop has ended: a modal dialog inside
    // the drop would hold the file manager's drag.
    QTimer::singleShot(0, this, [this, image] {
        if (image.isEmpty())
            Util::ShowError(tr("Only an ISO image (a file whose name ends in .iso) can be dropped here."));
        else if (!takeImage(image))
            Util::ShowError(tr("This page takes no image. Drop the ISO image on the home window, or on the "
                               "Burn, Extract or Edit page."));
    });
}

bool MainWindow::takeImage(const QString& path)
{
    // With no page shown the home view lists the image on a new Extract page.
    ImageDialog* page = shownPage();
    if (!page) {
        openImage(path);
        return true;
    }
    // Burn and Extract answer for themselves; Edit always takes the image.
    if (auto* burn = qobject_cast<CBurnDialog*>(page))
        return burn->SetImagePath(path);
    if (auto* edit = qobject_cast<CPage4*>(page)) {
        edit->OpenImage(path);
        return true;
    }
    if (auto* extract = qobject_cast<CPage2*>(page))
        return extract->OpenImage(path);
    // Create and Copy Disk take no image, and the caller reports that.
    return false;
}

void MainWindow::onBurn()
{
    // Built inside the window, so that it follows the window's drive changes.
    showPage(new CBurnDialog(this), QPoint(1, 107));
}

void MainWindow::onExtract()
{
    auto* page = new CPage2;
    // CPage2 is created without a parent; showPage parents it before InitializeUI runs.
    showPage(page, QPoint(1, 107), [page] { page->InitializeUI(); });
}

void MainWindow::openImage(const QString& path)
{
    onExtract();
    // onExtract has just made m_CurrentPage the new CPage2.
    auto* page = static_cast<CPage2*>(m_CurrentPage);
    // OpenImage returning false is reported as a missing file.
    if (!page->OpenImage(path))
        Util::ShowError(tr("The file %1 does not exist. Choose an ISO image with Load ISO.").arg(path));
}

void MainWindow::onCreate()
{
    showPage(new CPage3, QPoint(1, 107));
}

void MainWindow::onEdit()
{
    auto* page = new CPage4;
    // Parented and initialised here, so showPage needs no beforeShow for this page.
    page->setParent(this);
    page->InitializeUI();
    // saveEnded carries on a close that was held up while this page saved.
    connect(page, &CPage4::saveEnded, this, &MainWindow::onEditSaveEnded);
    showPage(page, QPoint(3, 107));
}

void MainWindow::onCopy()
{
    // Built inside the window, so that it follows the window's drive changes.
    showPage(new CPage5(this), QPoint(1, 107));
}

void MainWindow::onHelp()
{
    // The address goes through tr, so a catalogue can give each language its own pages.
    const QString address = tr("https://quillmere.app/help");
    if (!QDesktopServices::openUrl(QUrl(address)))
        Util::ShowError(tr("No web browser could be started. The help pages are at %1.").arg(address));
}

void MainWindow::aboutus()
{
    CAboutusDialog dialog;
    dialog.show();
    dialog.exec();
}

void MainWindow::switchLanguage(int index)
{
    const LanguageChoice choice = Languages::menuEntry(index);
    const QString path = Languages::cataloguePath(choice);
    // Removed before loading, so the application never uses the translator while it is being
    // refilled.
    QApplication::removeTranslator(m_Translator);
    m_Translator->load(path); // a missing catalogue leaves the translator empty
    // Qt's own dialog texts switch to the same language code.
    QtCatalogue::use(choice.code);
    qDebug() << path;
    QApplication::installTranslator(m_Translator);
    if (m_Translator->isEmpty()) {
        // Installing an empty translator sends no language change, yet the
        // texts must fall back to the start-up catalogue everywhere.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(qApp, &change);
    }
    // The tiles' texts are set by hand; other widgets follow the LanguageChange event.
    setUpTranslataion();
    // Set before markCurrentLanguage, which reads golbalLangue to tick the entry.
    golbalLangue = choice.number;
    markCurrentLanguage();
    // The password prompt follows the new language number.
    Startup::chooseAskpass(Util::GetCurrentExePath(), golbalLangue);
}

// Each handler passes its own menu index: English 0 through 11 for the last entry.
void MainWindow::onEnglish() { switchLanguage(0); }
void MainWindow::onChinese() { switchLanguage(1); }
void MainWindow::onJapanese() { switchLanguage(2); }
void MainWindow::onFrench() { switchLanguage(3); }
void MainWindow::onGerman() { switchLanguage(4); }
void MainWindow::onSpanish() { switchLanguage(5); }
void MainWindow::onPortuguese() { switchLanguage(6); }
void MainWindow::onPolish() { switchLanguage(7); }
void MainWindow::onItalian() { switchLanguage(8); }
void MainWindow::onRussian() { switchLanguage(9); }
void MainWindow::onNetherlands() { switchLanguage(10); }
void MainWindow::onSwitzerland() { switchLanguage(11); }
