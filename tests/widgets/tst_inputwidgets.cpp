/*
 * Tests the search line edit with its clickable image, the combo box's press announcement, the
 * multi-selection file dialog and the Util wrappers around file and folder choosers. A
 * ModalAnswerer set up before each call answers the modal choosers, and the dialogs consume its
 * answers in the order they open. QtTest runs private slots in declaration order, so the test of
 * where dialogs first open is declared first, before any other test has answered a file dialog.
 */
#include "support/TestSupport.h"

#include "services/Util.h"
#include "support/ModalAnswerer.h"
#include "widgets/CFileDialog.h"
#include "widgets/CLineEdit.h"
#include "widgets/CMyComboBox.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QListView>
#include <QTreeView>

using namespace TestSupport;

class TestInputWidgets : public QObject
{
    Q_OBJECT
private slots:
    // First: no file dialog may have been answered before it.
    void dialogsOpenAtHomeThenWhereTheUserWas();
    void imageAreaFollowsThePosition();
    void onlyNormalImageHidesWhileFocused();
    void hoverImageUnderTheCursor();
    void clicksOnTheImageAndReturnAnnounce();
    void mouseDoesNotMoveTheTextCursor();
    void comboAnnouncesLeftPressBeforeOpening();
    void fileDialogIsBuiltForSeveralEntries();
    void choosesTwoFoldersAndAFileTogether();
    void choosesSeveralFolders();
    void cancelledChoiceIsEmpty();
    void savedNameGetsTheImageExtension_data();
    void savedNameGetsTheImageExtension();
};

void TestInputWidgets::imageAreaFollowsThePosition()
{
    CLineEdit edit;
    edit.resize(200, 27);
    edit.SetImage(":/nwu/zoom", QString(), QString(), QPoint(7, 7));
    // A positive position is used as given, and the image is 13 by 13.
    QCOMPARE(edit.getRect(), QRect(7, 7, 13, 13));
    edit.SetImage(":/nwu/zoom", QString(), QString(), QPoint(-20, 7));
    // A negative x counts from the right edge: 200 + (-20) = 180.
    QCOMPARE(edit.getRect(), QRect(180, 7, 13, 13));
    edit.SetImage(":/nwu/zoom", QString(), QString(), QPoint(-20, -7));
    // A negative y counts from the bottom edge as well: 27 + (-7) = 20.
    QCOMPARE(edit.getRect(), QRect(180, 20, 13, 13));
}

void TestInputWidgets::onlyNormalImageHidesWhileFocused()
{
    QWidget window;
    auto* edit = new CLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    edit->resize(200, 27);
    edit->SetImage(":/nwu/zoom", QString(), QString(), QPoint(7, 7));
    window.show();
    // The window must be active for setFocus to give real focus, and the image choice depends on
    // focus.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QCOMPARE(edit->currentImage(), QString(":/nwu/zoom"));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    // When the edit is focused and has only a normal image, no image is shown.
    QCOMPARE(edit->currentImage(), QString());
    edit->SetImage(":/nwu/zoom", ":/nwu/rchecked", QString(), QPoint(7, 7));
    // With a second picture given, that picture is shown while the edit is focused.
    QCOMPARE(edit->currentImage(), QString(":/nwu/rchecked"));
}

void TestInputWidgets::hoverImageUnderTheCursor()
{
    CLineEdit edit;
    edit.resize(200, 27);
    edit.SetImage(":/nwu/zoom", ":/nwu/rchecked", ":/nwu/runchecked", QPoint(-20, 7));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Moves the real pointer: away from the image area the normal picture shows, and over its
    // centre the hover picture shows.
    QCursor::setPos(edit.mapToGlobal(QPoint(5, 5)));
    QCOMPARE(edit.currentImage(), QString(":/nwu/zoom"));
    QCursor::setPos(edit.mapToGlobal(edit.getRect().center()));
    QCOMPARE(edit.currentImage(), QString(":/nwu/rchecked"));
}

void TestInputWidgets::clicksOnTheImageAndReturnAnnounce()
{
    CLineEdit edit;
    edit.resize(200, 27);
    edit.SetImage(":/nwu/zoom", QString(), QString(), QPoint(-20, 7));
    edit.show();
    QSignalSpy clicked(&edit, &CLineEdit::OnClicked);
    // The point 40,13 lies left of the image area, which starts at x 180, so no signal is emitted.
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(40, 13));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, edit.getRect().center());
    QCOMPARE(clicked.count(), 1);
    QTest::keyClicks(&edit, "grub");
    QCOMPARE(edit.text(), QString("grub"));
    QCOMPARE(clicked.count(), 1);
    // Keypad Enter does not emit the signal; only Return does.
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(clicked.count(), 2);
}

void TestInputWidgets::mouseDoesNotMoveTheTextCursor()
{
    CLineEdit edit;
    edit.resize(200, 27);
    edit.setText("a long search text");
    edit.setCursorPosition(0);
    edit.show();
    // Neither a click nor a press, drag and release moves the text cursor or selects text.
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(120, 13));
    QCOMPARE(edit.cursorPosition(), 0);
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, 13));
    QTest::mouseMove(&edit, QPoint(150, 13));
    QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(150, 13));
    QVERIFY(!edit.hasSelectedText());
}

void TestInputWidgets::comboAnnouncesLeftPressBeforeOpening()
{
    CMyComboBox combo;
    combo.addItems({"disk2", "disk3"});
    combo.resize(200, 25);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QList<bool> listOpenWhenAnnounced;
    // Records whether the popup was already visible when the signal fired; false means the press
    // is announced before the list opens.
    connect(&combo, &CMyComboBox::dropdownclicked, [&] { listOpenWhenAnnounced << combo.view()->isVisible(); });
    // Right-button presses are not announced.
    QTest::mousePress(&combo, Qt::RightButton, Qt::NoModifier, QPoint(50, 12));
    QTest::mouseRelease(&combo, Qt::RightButton, Qt::NoModifier, QPoint(50, 12));
    QVERIFY(listOpenWhenAnnounced.isEmpty());
    QTest::mousePress(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(50, 12));
    QCOMPARE(listOpenWhenAnnounced, QList<bool>{false});
    // The popup may open after the press returns, so the test waits up to 2 s for it.
    QVERIFY(waitUntil([&] { return combo.view()->isVisible(); }, 2000));
    combo.hidePopup();
}

void TestInputWidgets::fileDialogIsBuiltForSeveralEntries()
{
    // The second argument decides whether files are listed alongside folders, which gives the two
    // dialogs different filters.
    CFileDialog withFiles(nullptr, true);
    CFileDialog foldersOnly(nullptr, false);
    QCOMPARE(int(withFiles.filter()), 0x6003);
    QCOMPARE(int(foldersOnly.filter()), 0x6001);
    // The dialog is non-native, so the list and tree views checked below exist as child widgets.
    QVERIFY(withFiles.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(withFiles.findChild<QListView*>("listView")->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(withFiles.findChild<QTreeView*>()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void TestInputWidgets::choosesTwoFoldersAndAFileTogether()
{
    const QString dir = freshDir("choose files");
    QDir().mkpath(dir + "/first folder");
    // A folder name starting with '-' and a file name with a non-ASCII letter check that names
    // pass through unchanged.
    QDir().mkpath(dir + "/-second");
    writeFile(dir + "/notes ü.txt", "n");
    writeFile(dir + "/not chosen.txt", "x");
    const QStringList wanted{dir + "/first folder", dir + "/-second", dir + "/notes ü.txt"};
    ModalAnswerer answerer({ModalAnswerer::chooseFiles(wanted)});
    QStringList chosen = Util::GetDirsAndFilesDialog(nullptr);
    QCOMPARE(answerer.answered(), 1);
    // Both lists are sorted because the order of the returned paths is not part of the check.
    chosen.sort();
    QStringList expected = wanted;
    expected.sort();
    QCOMPARE(chosen, expected);
}

void TestInputWidgets::choosesSeveralFolders()
{
    const QString dir = freshDir("choose folders");
    QDir().mkpath(dir + "/a");
    QDir().mkpath(dir + "/b c");
    QDir().mkpath(dir + "/d");
    const QStringList wanted{dir + "/a", dir + "/b c"};
    ModalAnswerer answerer({ModalAnswerer::chooseFiles(wanted)});
    QStringList chosen = Util::GetDirsDialog(nullptr);
    chosen.sort();
    QCOMPARE(chosen, wanted);
}

void TestInputWidgets::cancelledChoiceIsEmpty()
{
    // One cancel for each of the three dialogs; each cancelled chooser returns an empty result.
    ModalAnswerer answerer({ModalAnswerer::cancelFileDialog(), ModalAnswerer::cancelFileDialog(),
                            ModalAnswerer::cancelFileDialog()});
    QVERIFY(Util::GetDirsAndFilesDialog(nullptr).isEmpty());
    QVERIFY(Util::GetOpenFileDialog(nullptr, "Disc images (*.iso)").isEmpty());
    QVERIFY(Util::GetSaveDialog(nullptr, "Disc images (*.iso)").isEmpty());
    QCOMPARE(answerer.answered(), 3);
}

namespace {

// Notes the folder the file dialog opened in, then types the path.
ModalAnswerer::Answer typeAfterLooking(const QString& path, QStringList* openedIn)
{
    return [path, openedIn](QWidget* modal) {
        // Declines any modal that is not a QFileDialog.
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        *openedIn << dialog->directory().absolutePath();
        return ModalAnswerer::typePath(path)(modal);
    };
}

} // namespace

void TestInputWidgets::dialogsOpenAtHomeThenWhereTheUserWas()
{
    const QString home = freshDir("home");
    const QString elsewhere = freshDir("elsewhere");
    // HOME points to a fresh folder and the working folder to the application's folder, so the
    // first dialog is expected to open in the new home rather than the working folder.
    qputenv("HOME", home.toUtf8());
    QDir::setCurrent(Util::GetCurrentExePath()); // started from the application folder
    QStringList openedIn;
    ModalAnswerer answerer({typeAfterLooking(elsewhere + "/copy.iso", &openedIn),
                            typeAfterLooking(elsewhere, &openedIn), typeAfterLooking("disc", &openedIn)});
    // The first dialog opens at home, and the typed path already ends in .iso.
    QCOMPARE(Util::GetSaveDialog(nullptr, "ISO Files(*.ISO)"), elsewhere + "/copy.iso");
    QCOMPARE(Util::GetDirDialog(nullptr), elsewhere);
    // Later dialogs open where the previous one was used. "disc" is taken relative to that folder
    // and gets .iso appended.
    QCOMPARE(Util::GetSaveDialog(nullptr, "ISO Files(*.ISO)"), elsewhere + "/disc.iso");
    QCOMPARE(openedIn, (QStringList{home, elsewhere, elsewhere}));
}

void TestInputWidgets::savedNameGetsTheImageExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "mine" << "mine.iso";
    QTest::newRow("image extension") << "mine.iso" << "mine.iso";
    // Only a name without an extension gets .iso appended; an upper-case or different extension is
    // kept as typed.
    QTest::newRow("capital extension") << "MINE.ISO" << "MINE.ISO";
    QTest::newRow("another extension") << "mine.img" << "mine.img";
}

void TestInputWidgets::savedNameGetsTheImageExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QString folder = freshDir("saved");
    ModalAnswerer answerer({ModalAnswerer::typePath(folder + "/" + typed)});
    QCOMPARE(Util::GetSaveDialog(nullptr, "ISO Files(*.ISO)"), folder + "/" + saved);
}

QUILLMERE_TEST_MAIN(TestInputWidgets)
#include "tst_inputwidgets.moc"
