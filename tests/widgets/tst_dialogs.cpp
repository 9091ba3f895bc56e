/*
 * Drives the application's message, input, notice, progress and about dialogs through their real
 * exec() loops, and checks their layout, results and placement. A ModalAnswerer is built with a
 * queue of answers before a dialog is shown. Each answer inspects the modal widget and clicks a
 * named button, and the test reads back what the answer captured by reference. init() routes file
 * and https addresses to a UrlRecorder so that opening a folder or link is recorded instead of
 * performed, and cleanup() removes those handlers after each test function. The data-driven
 * placement test opens each kind of message over a moved MainWindow and compares its centre, text
 * area, buttons and scroll state.
 */
#include "support/TestSupport.h"

#include "services/Util.h"
#include "shell/MainWindow.h"
#include "support/ModalAnswerer.h"
#include "widgets/CAboutusDialog.h"
#include "widgets/CImageButton.h"
#include "widgets/CInputDialog.h"
#include "widgets/CommDialog.h"
#include "widgets/CProgressDialog.h"
#include "widgets/GerneralDialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

// Records the addresses handed to the desktop instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every address passed to open(), in arrival order; init() clears it so each test function
    // sees only its own addresses.
    QList<QUrl> urls;
public slots:
    // This must be a slot because QDesktopServices invokes the handler by the method name given to
    // setUrlHandler.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// Returns null when no CImageButton has that object name, so callers that dereference the result
// rely on the dialog having built the button.
CImageButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<CImageButton*>(name);
}

// An empty QRect for a missing child makes a geometry comparison fail instead of crashing.
QRect geometryOf(QWidget* dialog, const char* name)
{
    QWidget* child = dialog->findChild<QWidget*>(name);
    return child ? child->geometry() : QRect();
}

// Runs one answer against the dialog that exec() shows.
ModalAnswerer::Answer inspectThenClick(std::function<void(QWidget*)> inspect, const QString& buttonName)
{
    // Captures by value because the answer runs later, while exec() is blocking, after this helper
    // has returned. The inspection runs before the click, so it sees the dialog before the click
    // closes it.
    return [inspect, buttonName](QWidget* modal) {
        inspect(modal);
        return ModalAnswerer::clickButton(buttonName)(modal);
    };
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void messageDialogLayout();
    void messageButtonsGiveTheirResults_data();
    void messageButtonsGiveTheirResults();
    void showErrorWrapsAndCentresOk();
    void showOpenStaysOpenAfterOpeningTheFolder();
    void showChooseReturnsTheAnswer();
    void inputIsTrimmedAndSelected();
    void inputIsTypedAndConfirmedWithReturn();
    void noticePlacesItsButtons();
    void noticeButtonsEndIt();
    void aboutDialogShowsProductAndSite();
    void aboutEntryOpensTheAboutDialog();
    void dialogsOfAPageAreWindowsOverIt();
    void messagesSitOverTheWindowAndFit_data();
    void messagesSitOverTheWindowAndFit();

private:
    // Lives as long as the test object, which keeps it valid while QDesktopServices holds a
    // pointer to it between init() and cleanup().
    UrlRecorder m_Recorder;
};

void TestDialogs::init()
{
    m_Recorder.urls.clear();
    // Routes opening of local folders and web links to the recorder instead of the desktop, so
    // tests can assert what would have been opened without launching anything.
    QDesktopServices::setUrlHandler("file", &m_Recorder, "open");
    QDesktopServices::setUrlHandler("https", &m_Recorder, "open");
}

void TestDialogs::cleanup()
{
    // Unset after every test function; otherwise the handlers would keep pointing at the recorder
    // after this test object is gone.
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");
}

void TestDialogs::messageDialogLayout()
{
    CommDialog dialog;
    // Fixed size and positions: 420 by 188, with OK and NO on the same row at y 140. Later tests
    // derive the centred OK position from these numbers.
    QCOMPARE(dialog.size(), QSize(420, 188));
    QCOMPARE(dialog.windowTitle(), QString("Quillmere"));
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.IsMoveable());
    QCOMPARE(dialog.BackGround(), QString(":/nwu/commdialogbg"));
    QCOMPARE(geometryOf(&dialog, "btnok"), QRect(80, 140, 91, 21));
    QCOMPARE(geometryOf(&dialog, "btncancel"), QRect(260, 140, 91, 21));
    QCOMPARE(geometryOf(&dialog, "btnclose").topLeft(), QPoint(5, 5));
    QCOMPARE(geometryOf(&dialog, "labelarea"), QRect(40, 70, 351, 61));
    QCOMPARE(button(&dialog, "btnok")->text(), QString("OK"));
    QCOMPARE(button(&dialog, "btnok")->normalPicture(), QString(":/nwu/OK1"));
    QCOMPARE(button(&dialog, "btncancel")->text(), QString("NO"));
    QCOMPARE(button(&dialog, "btncancel")->normalPicture(), QString(":/nwu/NO_1"));
    QCOMPARE(button(&dialog, "btnclose")->normalPicture(), QString(":/nwu/osxclose1"));
    auto* label = dialog.findChild<QLabel*>("label");
    QCOMPARE(label->styleSheet(), QString("font:13px;\ncolor:#606060;"));
    // A plain CommDialog does not wrap; the Util helpers below are expected to switch wrapping on.
    QVERIFY(!label->wordWrap());
    dialog.SetText("Some text");
    QCOMPARE(label->text(), QString("Some text"));
}

void TestDialogs::messageButtonsGiveTheirResults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    // The exec() result for each button: OK accepts with 1, while NO and the close button both
    // give 0.
    QTest::newRow("OK") << "btnok" << 1;
    QTest::newRow("NO") << "btncancel" << 0;
    QTest::newRow("close") << "btnclose" << 0;
}

void TestDialogs::messageButtonsGiveTheirResults()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    CommDialog dialog;
    dialog.SetText("Continue?");
    ModalAnswerer answerer({ModalAnswerer::clickButton(name, "CommDialog")});
    QCOMPARE(dialog.exec(), result);
    // lastText() reports the message the answerer saw, which confirms that the text set before
    // exec() is the one shown.
    QCOMPARE(answerer.lastText(), QString("Continue?"));
}

void TestDialogs::showErrorWrapsAndCentresOk()
{
    bool wraps = false;
    bool cancelVisible = true;
    QPoint okPosition;
    // The lambda captures locals by reference and runs during ShowError's modal loop, so the
    // values are filled in by the time ShowError returns.
    ModalAnswerer answerer({inspectThenClick(
        [&](QWidget* modal) {
            wraps = modal->findChild<QLabel*>("label")->wordWrap();
            cancelVisible = button(modal, "btncancel")->isVisible();
            okPosition = button(modal, "btnok")->pos();
        },
        "btnok")});
    Util::ShowError("The image could not be read. Choose another file.");
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(answerer.lastText(), QString("The image could not be read. Choose another file."));
    QVERIFY(wraps);
    QVERIFY(!cancelVisible);
    // With NO hidden, OK is centred: (420 - 91) / 2 = 164 by integer division, keeping y 140 from
    // the two-button layout.
    QCOMPARE(okPosition, QPoint((420 - 91) / 2, 140));
}

void TestDialogs::showOpenStaysOpenAfterOpeningTheFolder()
{
    // The name holds spaces, '#', a quote and a non-ASCII letter. '#' would start a URL fragment
    // if the path were not encoded, so the toLocalFile round trip below checks that the folder URL
    // is built from the local path.
    const QString folder = TestSupport::freshDir("open me #1 'ä'");
    QString caption;
    QWidget* first = nullptr;
    bool stillOpen = false;
    ModalAnswerer answerer;
    // First answer: in ShowOpen the NO button carries the open-folder caption, and clicking it
    // should open the folder without closing the dialog.
    answerer.add(inspectThenClick(
        [&](QWidget* modal) {
            first = modal;
            caption = button(modal, "btncancel")->text();
        },
        "btncancel"));
    // Declines by returning false until the recorder holds an address. It then checks that the
    // widget is the same dialog and still visible, and closes it with OK.
    answerer.add([&](QWidget* modal) {
        if (m_Recorder.urls.isEmpty())
            return false;
        stillOpen = modal == first && modal->isVisible();
        return ModalAnswerer::clickButton("btnok")(modal);
    });
    Util::ShowOpen("The files were extracted.", folder);
    // Two answers for one ShowOpen call show that the first click left the dialog up.
    QCOMPARE(answerer.answered(), 2);
    QCOMPARE(caption, QString("Open Folder"));
    QVERIFY(stillOpen);
    QCOMPARE(m_Recorder.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    QCOMPARE(m_Recorder.urls.first().toLocalFile(), folder);
}

void TestDialogs::showChooseReturnsTheAnswer()
{
    QString background;
    bool wraps = false;
    // The three ShowChoose calls consume these answers in order: OK gives 1, and NO and close each
    // give 0.
    ModalAnswerer answerer({inspectThenClick(
                                [&](QWidget* modal) {
                                    // ShowChoose shows a CommDialog whose background is the
                                    // picture passed as its first argument.
                                    background = static_cast<CommDialog*>(modal)->BackGround();
                                    wraps = modal->findChild<QLabel*>("label")->wordWrap();
                                },
                                "btnok"),
                            ModalAnswerer::clickButton("btncancel"), ModalAnswerer::clickButton("btnclose")});
    QCOMPARE(Util::ShowChoose(":/nwu/format_usb", "Erase the drive?"), 1);
    QCOMPARE(background, QString(":/nwu/format_usb"));
    QVERIFY(wraps);
    QCOMPARE(Util::ShowChoose(":/nwu/format_usb", "Erase the drive?"), 0);
    QCOMPARE(Util::ShowChoose(":/nwu/format_usb", "Erase the drive?"), 0);
}

void TestDialogs::inputIsTrimmedAndSelected()
{
    CInputDialog dialog;
    auto* edit = dialog.findChild<QLineEdit*>();
    QVERIFY(edit);
    QCOMPARE(edit->geometry(), QRect(40, 100, 360, 20));
    QCOMPARE(geometryOf(&dialog, "labelarea"), QRect(40, 60, 340, 25));
    QCOMPARE(dialog.text(), QString("Please input the name:"));
    // SetInput trims both ends and selects the result, so typing replaces the whole name.
    dialog.SetInput("  new folder  ");
    QCOMPARE(edit->text(), QString("new folder"));
    QCOMPARE(edit->selectedText(), QString("new folder"));
    edit->setText("  x  ");
    // GetInput trims what is currently in the edit, not what SetInput stored.
    QCOMPARE(dialog.GetInput(), QString("x"));
}

void TestDialogs::inputIsTypedAndConfirmedWithReturn()
{
    CInputDialog dialog;
    dialog.SetInput("old");
    ModalAnswerer answerer({[](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        // Deferred with a zero timer so the keys are sent from inside exec()'s event loop after
        // the answer returns. Return then accepts the dialog, and exec() gives 1.
        QTimer::singleShot(0, edit, [edit] {
            // Typing replaces the selected old name.
            QTest::keyClicks(edit, "  My data ");
            QTest::keyClick(edit, Qt::Key_Return);
        });
        return true;
    }});
    QCOMPARE(dialog.exec(), 1);
    // The typed text had surrounding spaces, and GetInput trims them.
    QCOMPARE(dialog.GetInput(), QString("My data"));

    // The same dialog can be run again; a second answerer cancels it, and exec() gives 0.
    ModalAnswerer cancel({ModalAnswerer::clickButton("btncancel")});
    QCOMPARE(dialog.exec(), 0);
}

void TestDialogs::noticePlacesItsButtons()
{
    GerneralDialog dialog;
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(geometryOf(&dialog, "labelarea"), QRect(60, 40, 301, 101));
    dialog.SetBackGround(":/nwu/insert_usb", "Please insert a USB drive.");
    auto* label = dialog.findChild<QLabel*>("label");
    QVERIFY(label->wordWrap());
    // SetBackGround also styles the label: 12 px, dark grey, wrapping, aligned left and centred
    // vertically.
    QCOMPARE(label->font().pixelSize(), 12);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(83, 81, 81));
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(geometryOf(&dialog, "btnclose").topLeft(), QPoint(5, 5));
    // With an x of 0, the OK button is expected to be centred: (400 - 100) / 2 = 150. Both calls
    // that pass 123 put their button at y 133, and AddNo's x of 220 is used as given.
    dialog.AddOK(123, 0);
    QCOMPARE(button(&dialog, "btnok")->size(), QSize(100, 30));
    QCOMPARE(button(&dialog, "btnok")->pos(), QPoint(150, 133));
    QCOMPARE(button(&dialog, "btnok")->text(), QString("OK"));
    dialog.AddNo(123, 220);
    QCOMPARE(button(&dialog, "btncancel")->pos(), QPoint(220, 133));
    QCOMPARE(button(&dialog, "btncancel")->text(), QString("NO"));
}

void TestDialogs::noticeButtonsEndIt()
{
    const QStringList names{"btnok", "btncancel", "btnclose"};
    const QList<int> results{1, 0, 0};
    // A fresh dialog is built for each button, since each exec() run ends and hides it.
    for (int i = 0; i < names.size(); ++i) {
        GerneralDialog dialog;
        dialog.SetBackGround(":/nwu/burn-fails", "Burning failed.");
        dialog.AddOK(123, 60);
        dialog.AddNo(123, 240);
        // Shown before exec() to check that exec() also works on a dialog that is already visible.
        dialog.show();
        ModalAnswerer answerer({ModalAnswerer::clickButton(names[i], "GerneralDialog")});
        QCOMPARE(dialog.exec(), results[i]);
        QVERIFY(!dialog.isVisible());
    }
}

void TestDialogs::aboutDialogShowsProductAndSite()
{
    CAboutusDialog dialog;
    QCOMPARE(dialog.size(), QSize(595, 356));
    QCOMPARE(dialog.windowTitle(), QString("About Quillmere"));
    QCOMPARE(dialog.BackGround(), QString(":/nwu/about_us"));
    QVERIFY(dialog.IsMoveable());
    QVERIFY(button(&dialog, "close"));
    for (const char* name : {"label_first", "label_rights", "label_url"}) {
        // Each of the three text labels must exist, be non-empty and use the same black-on-white
        // style sheet.
        auto* label = dialog.findChild<QLabel*>(name);
        QVERIFY2(label, name);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(label->styleSheet(), QString("QLabel { color : black; background-color : white; }"));
    }
    QVERIFY(dialog.findChild<QLabel*>("label_first")->wordWrap());
    QCOMPARE(dialog.findChild<QLabel*>("label_first")->font().family(), QString("Microsoft YaHei"));
    auto* url = dialog.findChild<QLabel*>("label_url");
    QVERIFY(url->text().startsWith("Please visit offical site: "));
    QVERIFY(url->text().contains("https://quillmere.app"));
    QCOMPARE(dialog.findChild<QLabel*>("label_version")->text(), QString("Version " QUILLMERE_VERSION));
    // Emitting the signal directly runs the dialog's link handler. The recorder receiving the
    // address shows that it was handed to the desktop URL handling.
    emit url->linkActivated("https://quillmere.app");
    QCOMPARE(m_Recorder.urls, QList<QUrl>{QUrl("https://quillmere.app")});
    // Without a browser the address is shown instead.
    QDesktopServices::unsetUrlHandler("https");
    {
        ModalAnswerer answerer({ModalAnswerer::clickButton("btnok", "CommDialog")});
        emit url->linkActivated("https://quillmere.app");
        // The signal is delivered synchronously, so the fallback message has been shown and
        // answered before the emit returns.
        QVERIFY(answerer.allAnswered());
        QVERIFY(answerer.lastText().contains("https://quillmere.app"));
    }
    dialog.show();
    // The about dialog's own close button is named "close", not "btnclose".
    QTest::mouseClick(button(&dialog, "close"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestDialogs::aboutEntryOpensTheAboutDialog()
{
    MainWindow window;
    window.show();
    QString className;
    bool hasParent = true;
    ModalAnswerer answerer({inspectThenClick(
        [&](QWidget* modal) {
            className = modal->metaObject()->className();
            hasParent = modal->parentWidget() != nullptr;
        },
        "close")});
    QAction* entry = nullptr;
    // Searches the first menu of the menu bar for the entry by its text, with the mnemonic marker
    // included.
    for (QAction* action : window.menuBar()->actions().first()->menu()->actions())
        if (action->text() == "About Us(&U)")
            entry = action;
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(className, QString("CAboutusDialog"));
    // The about dialog is opened without a parent widget.
    QVERIFY(!hasParent);
}

void TestDialogs::dialogsOfAPageAreWindowsOverIt()
{
    QWidget mainWindow;
    auto* page = new ImageDialog(&mainWindow);
    page->setParent(&mainWindow); // embedded, as the home window does with its pages
    // setParent with only a parent clears the window type flags, so the page, itself a dialog,
    // becomes an ordinary child of mainWindow.
    QVERIFY(!page->isWindow());
    // Declared after mainWindow so they are destroyed before it. The heap progress dialog and the
    // page are deleted through their parents.
    GerneralDialog notice(page);
    CommDialog message(page);
    CInputDialog input(page);
    auto* progress = new CProgressDialog(page);
    for (QWidget* dialog : QList<QWidget*>{&notice, &message, &input, progress}) {
        // Dialogs parented to an embedded page must still be separate frameless windows, while
        // keeping the page as their parent widget.
        QVERIFY2(dialog->isWindow(), dialog->metaObject()->className());
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog->parentWidget(), page);
    }
    notice.SetBackGround(":/nwu/select_files_extract", "Please select files to extract.");
    notice.AddOK(123, 0);
    ModalAnswerer answerer({ModalAnswerer::clickButton("btnok", "GerneralDialog")});
    notice.show();
    QCOMPARE(notice.exec(), 1);
}

void TestDialogs::messagesSitOverTheWindowAndFit_data()
{
    // One word wider than the dialog.
    const QString path = "/home/ann/Very Long Folder Name/image_of_the_year_" + QString("x").repeated(40) + ".iso";
    // Six lines, each ending in a newline, so "Extracting failed.\n" + reasons is 7 lines, and
    // three copies give 1 + 18 = 19.
    const QString reasons = QString("ERROR: Cannot open output file : errno=28 : No space left on device : f.bin\n")
                                .repeated(6);
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<int>("lines"); // at least
    QTest::newRow("short error") << "error" << "The image could not be read." << false << 1;
    // The long path must wrap inside its own word, giving at least 2 lines without scrolling.
    QTest::newRow("a path longer than a line") << "error" << "Cannot read " + path << false << 2;
    // A message grows taller up to its most, then scrolls; a notice keeps its size.
    QTest::newRow("a failure with the tool's reasons") << "error" << "Extracting failed.\n" + reasons << false << 7;
    QTest::newRow("a failure with many reasons") << "error" << "Extracting failed.\n" + reasons + reasons + reasons
                                                 << true << 19;
    QTest::newRow("success with a folder") << "open" << "Save ISO file successfully!" << false << 1;
    QTest::newRow("question") << "choose" << "Erase the drive?\n" + reasons + reasons + reasons << true << 19;
    // The notice keeps its size, so the same 7 lines that fit in an error message make it scroll.
    QTest::newRow("notice of a page") << "notice" << "Burning failed.\n" + reasons << true << 7;
}

// Every message opens centred over the window, and its text stays above
// its buttons: wrapped, also inside a long path, and scrolled beyond its room.
void TestDialogs::messagesSitOverTheWindowAndFit()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    QFETCH(int, lines);
    MainWindow window;
    // Moved away from the origin so a dialog placed at the origin or at the screen corner cannot
    // pass the centring check by chance.
    window.move(130, 60);
    window.show();
    // An embedded page, as in dialogsOfAPageAreWindowsOverIt; the notice row parents its dialog to
    // it, and that dialog must still centre over the window.
    auto* page = new ImageDialog(&window);
    page->setParent(&window);
    page->show();
    QPoint centre;
    QRect textArea;
    // Starts at INT_MAX so the first visible button's y sets it. The close button is left out
    // because it sits in the top corner.
    int buttonsTop = INT_MAX;
    bool scrolled = false;
    int shownLines = 0;
    ModalAnswerer answerer({inspectThenClick(
        [&](QWidget* modal) {
            centre = modal->geometry().center();
            auto* area = modal->findChild<QScrollArea*>("labelarea");
            textArea = area->geometry();
            // A scroll bar maximum above 0 means the label is taller than the area's viewport.
            scrolled = area->verticalScrollBar()->maximum() > 0;
            auto* label = modal->findChild<QLabel*>("label");
            // The number of lines the label needs at its current width, rounded down by integer
            // division.
            shownLines = label->heightForWidth(label->width()) / label->fontMetrics().lineSpacing();
            // QCOMPARE inside the lambda returns only from the lambda, so a mismatch is recorded
            // but the click that follows still closes the dialog.
            QCOMPARE(label->text(), text);
            for (CImageButton* button : modal->findChildren<CImageButton*>())
                if (button->isVisible() && button->objectName() != "btnclose")
                    buttonsTop = qMin(buttonsTop, button->y());
        },
        "btnok")});
    // Each kind goes through the helper the application uses for it; the notice is built as a
    // page's notice and run the same way.
    if (kind == "error") {
        Util::ShowError(text);
    } else if (kind == "open") {
        Util::ShowOpen(text, TestSupport::freshDir("saved"));
    } else if (kind == "choose") {
        Util::ShowChoose(":/nwu/format_usb", text);
    } else {
        GerneralDialog notice(page);
        notice.SetBackGround(":/nwu/burn-fails", text);
        notice.AddOK(123, 0);
        notice.show();
        notice.exec();
    }
    QCOMPARE(answerer.answered(), 1);
    // Within one pixel on each axis, which allows for integer rounding in QRect::center.
    QVERIFY2(qAbs(centre.x() - window.geometry().center().x()) <= 1 &&
                 qAbs(centre.y() - window.geometry().center().y()) <= 1,
             qPrintable(QString("centre %1,%2").arg(centre.x()).arg(centre.y())));
    // QRect::bottom() is the last row inside the area, so the strict comparison keeps the text
    // clear of the top of every visible button.
    QVERIFY2(textArea.bottom() < buttonsTop, qPrintable(QString::number(textArea.bottom())));
    QCOMPARE(scrolled, scrolls);
    QVERIFY2(shownLines >= lines, qPrintable(QString::number(shownLines)));
}

QUILLMERE_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
