// The home window as a desktop user meets it: by keyboard, by dropping an
// image on it, and closed while the Edit page holds unsaved changes.
#include "support/TestSupport.h"

#include "burn/CBurnDialog.h"
#include "burn/BurnPageForm.h"
#include "edit/CPage4.h"
#include "extract/CPage2.h"
#include "shell/AppResources.h"
#include "shell/MainWindow.h"
#include "support/EditImages.h"
#include "support/EditPageDriver.h"
#include "support/ModalAnswerer.h"
#include "widgets/CImageButton.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <unistd.h>

using namespace TestSupport;

namespace {

// Returns the object name of the widget with keyboard focus, or an empty string when no widget has
// focus, so a comparison then fails with a message instead of a null dereference.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A loop device of the test's own, detached when it goes.
struct AttachedLoop
{
    // Holds the path that losetup printed; an empty string means there is nothing to detach.
    QString device;
    // Runs even when a QVERIFY returns early, so a failing test still detaches its loop device.
    ~AttachedLoop()
    {
        if (!device.isEmpty())
            runTool("losetup", {"-d", device});
    }
};

// Key clicks go to the focus widget, and focus only settles in an active window, so the tests
// below wait for activation before typing.
void showActive(MainWindow& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// What a file manager's drop does: enter, then drop, with these files.
void drop(MainWindow& window, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // Both events use the same point inside the window, as one drag and drop would.
    const QPoint at(430, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // In a real drag, a refused enter event means the drop is never delivered, so the helper stops
    // here instead of sending a drop the window would not get.
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
}

// Looks through the first menu of the menu bar for the entry whose text is exactly "Exit(&E)", and
// returns null when there is no such entry.
QAction* exitEntry(MainWindow& window)
{
    for (QAction* action : window.menuBar()->actions().first()->menu()->actions())
        if (action->text() == "Exit(&E)")
            return action;
    return nullptr;
}

} // namespace

class TestHomeWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tabWalksTilesHelpAndMenu();
    void keysOpenATileAndEscapeComesBack_data();
    void keysOpenATileAndEscapeComesBack();
    void focusedTileShowsAFrame();
    void droppedFileGoesWhereItBelongs_data();
    void droppedFileGoesWhereItBelongs();
    void closingAsksForUnsavedEditChanges_data();
    void closingAsksForUnsavedEditChanges();
    void diskChangesAreAnnounced();
    void applicationIconIsDrawnAtEverySize();

private:
    CPage4* editWithAChange(MainWindow& window);

    QString m_Iso;
    QString m_Dir;
};

// m_Dir is a scratch folder that serves as the dropped folder and holds written files and saved
// images. m_Iso is the bootable image from EditImages; tests that need it skip when it is empty.
void TestHomeWindow::initTestCase()
{
    m_Dir = freshDir("home");
    m_Iso = EditImages::buildIsolinuxImage(freshDir("iso"));
}

void TestHomeWindow::tabWalksTilesHelpAndMenu()
{
    MainWindow window;
    showActive(window);
    // The expected Tab chain is the five tiles, then help, then the menu button.
    const QStringList order{"burn", "extract", "create", "edit", "copy", "help", "menu"};
    QStringList forward;
    // This makes one press more than the chain is long, so the eighth press must wrap around to
    // "burn".
    for (int i = 0; i < order.size() + 1; ++i) {
        // The first press goes to the window itself when nothing has focus yet.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList{"burn"});
    // Backtab from "burn" must wrap the other way, to the last widget in the chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusName(), QString("menu"));
}

void TestHomeWindow::keysOpenATileAndEscapeComesBack_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    // Each row names a tile, the key that should open it, and the class name of the page it opens,
    // so Return, Space and Enter are each tried once.
    QTest::newRow("Extract with Return") << "extract" << int(Qt::Key_Return) << "CPage2";
    QTest::newRow("Create with Space") << "create" << int(Qt::Key_Space) << "CPage3";
    QTest::newRow("Copy Disk with Enter") << "copy" << int(Qt::Key_Enter) << "CPage5";
}

void TestHomeWindow::keysOpenATileAndEscapeComesBack()
{
    QFETCH(QString, tile);
    QFETCH(int, key);
    QFETCH(QString, page);
    MainWindow window;
    showActive(window);
    auto* button = window.findChild<CImageButton*>(tile);
    // TabFocusReason gives the tile focus as if the user had tabbed to it.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key(key));
    ImageDialog* opened = window.currentPage();
    QVERIFY(opened && opened->isVisible());
    QCOMPARE(QString(opened->metaObject()->className()), page);
    // The keyboard goes on in the page; the covered tiles are out of reach.
    QVERIFY2(opened->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
    // Each of the thirty Tab presses must stay off the tiles. A focus widget that shares the
    // tiles' parent and has a tile's name would mean the covered tiles can still be reached.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget()->parentWidget() != button->parentWidget() ||
                     !QStringList({"burn", "extract", "create", "edit", "copy"}).contains(focusName()),
                 qPrintable(focusName()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!opened->isVisible());
    // Escape hides the page and gives focus back to the tile that opened it.
    QCOMPARE(focusName(), tile);
}

void TestHomeWindow::focusedTileShowsAFrame()
{
    MainWindow window;
    showActive(window);
    auto* help = window.findChild<CImageButton*>("help");
    // The sampled pixel is one in from the left edge, halfway down, where the focus frame is
    // expected.
    const QPoint edge(1, help->height() / 2);
    const QColor unfocused = help->grab().toImage().pixelColor(edge);
    help->setFocus(Qt::TabFocusReason);
    const QColor focused = help->grab().toImage().pixelColor(edge);
    // The colour must change and be bluish: blue above 150 and red below 100.
    QVERIFY2(focused != unfocused && focused.blue() > 150 && focused.red() < 100, qPrintable(focused.name()));
}

void TestHomeWindow::droppedFileGoesWhereItBelongs_data()
{
    QTest::addColumn<QString>("where"); // the page shown when the file is dropped
    QTest::addColumn<QString>("file");  // "image", "text" or "folder"
    QTest::addColumn<QString>("result");
    // An empty "where" drops onto the home window itself; otherwise that tile's page is opened
    // first, and Edit also gets an unsaved change.
    QTest::newRow("image on the home window") << "" << "image" << "listed on Extract";
    QTest::newRow("image on Burn") << "burn" << "image" << "Burn's image";
    QTest::newRow("image on Edit with changes") << "edit" << "image" << "asked, then loaded";
    QTest::newRow("text file on the home window") << "" << "text" << "message";
    QTest::newRow("folder on Burn") << "burn" << "folder" << "message";
    QTest::newRow("image on Create") << "create" << "image" << "message";
}

void TestHomeWindow::droppedFileGoesWhereItBelongs()
{
    QFETCH(QString, where);
    QFETCH(QString, file);
    QFETCH(QString, result);
    if (m_Iso.isEmpty())
        QSKIP("isolinux not installed");
    MainWindow window;
    showActive(window);
    CPage4* edit = nullptr;
    // The Edit row needs an unsaved deletion, so that the drop has to ask before replacing the
    // image.
    if (where == "edit")
        QVERIFY(edit = editWithAChange(window));
    else if (!where.isEmpty())
        QTest::mouseClick(window.findChild<CImageButton*>(where), Qt::LeftButton);
    // An image row drops m_Iso, the folder row drops m_Dir itself, and the text row writes
    // notes.txt into m_Dir and drops that file.
    const QString path = file == "image" ? m_Iso : file == "folder" ? m_Dir
                                                                    : writeFile(m_Dir + "/notes.txt", "notes\n");
    // Only the dialogs a row expects get an answer. closeUnexpected closes any other dialog and
    // records it, so a surprise dialog fails the comparison that follows.
    ModalAnswerer answerer;
    if (result == "message")
        answerer.add(ModalAnswerer::clickButton("btnok", "CommDialog"));
    if (result == "asked, then loaded")
        answerer.add(ModalAnswerer::clickButton("btndiscard", "SaveChangesDialog"));
    answerer.closeUnexpected();
    drop(window, {path});
    QVERIFY(waitUntil([&] { return answerer.allAnswered(); }));
    QCOMPARE(answerer.unexpected(), QStringList());
    // The refusal may be worded either way: "dropped here" or "takes no image".
    if (result == "message")
        QVERIFY2(answerer.lastText().contains("dropped here") || answerer.lastText().contains("takes no image"),
                 qPrintable(answerer.lastText()));
    if (result == "listed on Extract") {
        QVERIFY(waitUntil([&] { return qobject_cast<CPage2*>(window.currentPage()); }));
        auto* extract = qobject_cast<CPage2*>(window.currentPage());
        QVERIFY(extract->isVisible());
        // Extract reads the image's tree in the background, so the test waits up to 30 s for the
        // root to get children.
        QVERIFY(waitUntil([&] { return !extract->tree().m_Root.m_Children.isEmpty(); }, 30000));
    }
    if (result == "Burn's image") {
        auto* burn = qobject_cast<CBurnDialog*>(window.currentPage());
        QVERIFY(waitUntil([&] { return burn->form().isofile->text() == m_Iso; }));
    }
    if (result == "asked, then loaded") {
        QVERIFY(answerer.texts().first().contains("are not saved yet"));
        // Discarding throws away the deletion and loads the dropped image afresh. The page ends
        // unmodified, and old.txt, which editWithAChange deleted, is listed once more.
        QVERIFY(waitUntil([&] { return edit->isListed() && !edit->isModified(); }, 30000));
        QVERIFY(EditPageDriver::rowOf(edit, "old.txt") >= 0);
    }
}

// Opens Edit, loads m_Iso, ticks old.txt and deletes it. Returns the page only if this left it
// modified; otherwise it returns null, which the callers' QVERIFY reports.
CPage4* TestHomeWindow::editWithAChange(MainWindow& window)
{
    QTest::mouseClick(window.findChild<CImageButton*>("edit"), Qt::LeftButton);
    auto* page = qobject_cast<CPage4*>(window.currentPage());
    EditPageDriver driver;
    if (!page || !driver.load(page, m_Iso))
        return nullptr;
    EditPageDriver::tick(page, "old.txt");
    page->OnDelete();
    return page->isModified() ? page : nullptr;
}

void TestHomeWindow::closingAsksForUnsavedEditChanges_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer"); // "btnok" (Save), "btndiscard" or "btncancel"
    // Exit is tried with all three answers and the window manager's close with two; the close tile
    // and Escape are tried only with cancel.
    QTest::newRow("Exit, cancelled") << "exit" << "btncancel";
    QTest::newRow("Exit, not saved") << "exit" << "btndiscard";
    QTest::newRow("Exit, saved first") << "exit" << "btnok";
    QTest::newRow("window manager's close, cancelled") << "window" << "btncancel";
    QTest::newRow("window manager's close, not saved") << "window" << "btndiscard";
    // Whatever it is not cancelled with ends the program at once.
    QTest::newRow("close control, cancelled") << "control" << "btncancel";
    QTest::newRow("Escape on the page, cancelled") << "escape" << "btncancel";
}

void TestHomeWindow::closingAsksForUnsavedEditChanges()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    if (m_Iso.isEmpty())
        QSKIP("isolinux not installed");
    MainWindow window;
    showActive(window);
    CPage4* page = editWithAChange(window);
    QVERIFY(page);
    // Each way of closing gets its own output file, removed first so that the final existence
    // check reflects this run only.
    const QString saved = m_Dir + "/closed-" + how + ".iso";
    QFile::remove(saved);
    ModalAnswerer answerer({ModalAnswerer::clickButton(answer, "SaveChangesDialog")});
    // Saving also asks where to write, and then shows a CommDialog when it is done; both must be
    // answered in that order.
    if (answer == "btnok") {
        answerer.add(EditPageDriver::chooseOutput(saved).first());
        answerer.add(ModalAnswerer::clickButton("btnok", "CommDialog"));
    }
    answerer.closeUnexpected();
    if (how == "exit")
        exitEntry(window)->trigger();
    else if (how == "window")
        window.close();
    else if (how == "control")
        QTest::mouseClick(window.findChild<CImageButton*>("close"), Qt::LeftButton);
    else
        QTest::keyClick(page, Qt::Key_Escape);
    // The wait is up to 60 s because saving writes a whole image, and the check only goes on once
    // no save is running.
    QVERIFY(waitUntil([&] { return answerer.allAnswered() && !page->isSaving(); }, 60000));
    QCOMPARE(answerer.unexpected(), QStringList());
    QVERIFY(answerer.texts().first().contains("are not saved yet"));
    // Any answer but cancel leaves the program. For example, btndiscard gives left = true, so the
    // window must become hidden, the page must be hidden, and no file is written; after btncancel,
    // both stay visible.
    const bool left = answer != "btncancel";
    QVERIFY(waitUntil([&] { return window.isVisible() != left; }));
    QCOMPARE(page->isVisible(), !left);
    QCOMPARE(QFileInfo::exists(saved), answer == "btnok");
}

// A disk that appears or goes is announced while the window is shown
// (the watch looks every second; the pages then list their drives anew).
void TestHomeWindow::diskChangesAreAnnounced()
{
    if (geteuid() != 0 || QStandardPaths::findExecutable("losetup").isEmpty())
        QSKIP("needs root and losetup to attach a loop device");
    MainWindow window;
    window.show();
    QSignalSpy changes(&window, &MainWindow::sigdrivechange);
    QTemporaryFile backing;
    // The loop device gets an 8 MiB backing file.
    QVERIFY(backing.open() && backing.resize(8 * 1024 * 1024));
    AttachedLoop loop;
    int code = -1;
    // "-f --show" attaches the first free loop device and prints its path.
    loop.device = QString::fromUtf8(runTool("losetup", {"-f", "--show", backing.fileName()}, &code)).trimmed();
    QVERIFY2(code == 0 && loop.device.startsWith("/dev/loop"), qPrintable(loop.device));
    // Three seconds give the one-second watch a few chances to notice the new device.
    QTRY_VERIFY_WITH_TIMEOUT(changes.count() > 0, 3000);
    // The spy is cleared, so the second wait counts only what the detach causes.
    changes.clear();
    runTool("losetup", {"-d", loop.device}, &code);
    QCOMPARE(code, 0);
    // The device is already detached here, so the guard's destructor must not try again.
    loop.device.clear();
    QTRY_VERIFY_WITH_TIMEOUT(changes.count() > 0, 3000);
}

// The windows' icon, from the application's resources: drawn (opaque in
// the middle) at each size the desktop asks for.
void TestHomeWindow::applicationIconIsDrawnAtEverySize()
{
    AppResources::init();
    const QIcon icon = AppResources::applicationIcon();
    // QIcon::pixmap may return a smaller pixmap than asked for, so the size check catches an icon
    // that is not drawn at that size.
    for (int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The centre pixel must be fully opaque, with alpha 255.
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

QUILLMERE_TEST_MAIN(TestHomeWindow)
#include "tst_homewindow.moc"
