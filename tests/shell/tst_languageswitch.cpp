/*
 * Checks that the program's language follows the system locale at start-up and can be switched
 * while it runs. initTestCase compiles a German and a Swedish catalogue with lrelease into a
 * scratch folder and points Languages at it; no French catalogue is made. Before each test, init
 * sets a German locale, zeroes golbalLangue and installs a translator filled by
 * Startup::chooseLanguage; cleanup removes that translator and resets the locale. The tests switch
 * through the language entries of the Help menu or through MainWindow's slots, then read tile
 * captions, dialog buttons, the menu title, golbalLangue and Qt's own dialog texts.
 */
#include "support/TestSupport.h"

#include "shell/Languages.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "widgets/CImageButton.h"
#include "widgets/CProgressDialog.h"
#include "widgets/CommDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTranslator>

using namespace TestSupport;

namespace {

// One catalogue message: its context, its source text and the translation.
struct Text {
    const char* context;
    const char* source;
    QString translation;
};

// Builds a catalogue with the toolkit's own compiler from a small source.
void buildCatalogue(const QString& folder, const QString& code, const QList<Text>& texts)
{
    // Builds the .ts XML by hand, giving each message its own context element, with the source and
    // the translation HTML-escaped.
    QString ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" +
                 code + "\">\n";
    for (const Text& t : texts)
        ts += QString("<context><name>%1</name><message><source>%2</source><translation>%3</translation>"
                      "</message></context>\n")
                  .arg(t.context, QString(t.source).toHtmlEscaped(), t.translation.toHtmlEscaped());
    ts += "</TS>\n";
    // For example, code "de" gives src/qt_de.ts, compiled to translations/qt_de.qm.
    const QString source = writeFile(folder + "/src/qt_" + code + ".ts", ts.toUtf8());
    const QString target = folder + "/translations/qt_" + code + ".qm";
    QDir().mkpath(folder + "/translations");
    int exitCode = -1;
    const QByteArray output = runTool(QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lrelease",
                                      {source, "-qm", target}, &exitCode);
    // A failed compile stops the whole run with lrelease's output, because every test depends on
    // these catalogues.
    if (exitCode != 0 || !QFile::exists(target))
        qFatal("lrelease failed: %s", output.constData());
}

QString caption(MainWindow& window, const char* name)
{
    return window.findChild<CImageButton*>(name)->text();
}

// The first entry of the Help menu holds the language submenu. Entries are matched by their exact
// text, and null is returned when none matches.
QAction* languageEntry(MainWindow& window, const QString& text)
{
    QMenu* help = window.menuBar()->actions().first()->menu();
    for (QAction* entry : help->actions().first()->menu()->actions())
        if (entry->text() == text)
            return entry;
    return nullptr;
}

// Delivers pending events, then posted ones, then whatever those posted in turn, so that
// retranslation has reached the widgets before their texts are read.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startupLanguageComesFromTheLocale();
    void switchRetranslatesWindowAndDialogs();
    void missingCatalogueFallsBackToTheStartupLanguage();
    void switchingToTheSameLanguageChangesNothing();
    void everySwitchSetsItsNumber();
    void menuShowsTheNewLanguageAfterItsRebuild();
    void qtOwnTextsFollowTheLanguage();

private:
    QString m_Folder;
    QTranslator* m_Startup = nullptr;
};

void TestLanguageSwitch::initTestCase()
{
    m_Folder = freshDir("catalogues");
    buildCatalogue(m_Folder, "de",
                   {{"MainWindow", "Burn", "Brennen"},
                    {"MainWindow", "Extract", "Extrahieren"},
                    {"MainWindow", "Help", "Hilfe"},
                    {"CommDialog", "NO", "NEIN"},
                    {"CommDialog", "OK", "OK-de"},
                    {"CProgressDialog", "Stop", "Anhalten"}});
    // Swedish lacks some texts: those come from the start-up catalogue.
    buildCatalogue(m_Folder, "sv",
                   {{"MainWindow", "Burn", QString::fromUtf8("Bränn")},
                    {"MainWindow", "Help", QString::fromUtf8("Hjälp")},
                    {"CommDialog", "NO", "NEJ"}});
    // With no French catalogue present, the French switch has to fall back.
    QVERIFY(!QFile::exists(m_Folder + "/translations/qt_fr.qm"));
    Languages::setCatalogueFolder(m_Folder);
}

void TestLanguageSwitch::init()
{
    // Start-up as on a German system.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // golbalLangue is zeroed, so each test sees only the number that chooseLanguage sets.
    golbalLangue = 0;
    m_Startup = new QTranslator;
    Startup::chooseLanguage(*m_Startup);
    QApplication::installTranslator(m_Startup);
}

void TestLanguageSwitch::cleanup()
{
    QApplication::removeTranslator(m_Startup);
    delete m_Startup;
    m_Startup = nullptr;
    // The locale goes back to C, and settle delivers events the test left queued before the next
    // test starts.
    QLocale::setDefault(QLocale::c());
    settle();
}

void TestLanguageSwitch::startupLanguageComesFromTheLocale()
{
    QCOMPARE(golbalLangue, 42);
    // A non-empty translator shows that the German catalogue was loaded.
    QVERIFY(!m_Startup->isEmpty());
    MainWindow window;
    QCOMPARE(caption(window, "burn"), QString("Brennen"));
    // "Create" has no German text, so its source text shows.
    QCOMPARE(caption(window, "create"), QString("Create"));
}

void TestLanguageSwitch::switchRetranslatesWindowAndDialogs()
{
    MainWindow window;
    window.show();
    CommDialog message;
    auto* progress = new CProgressDialog(&window); // owned and hidden, like a page's
    // The German start-up already turns "NO" into NEIN.
    QCOMPARE(message.findChild<CImageButton*>("btncancel")->text(), QString("NEIN"));

    languageEntry(window, "Svenska")->trigger();
    QCOMPARE(golbalLangue, 114);
    QCOMPARE(Languages::askpassScript(golbalLangue), QString("askpass_sv.js"));
    QCOMPARE(caption(window, "burn"), QString::fromUtf8("Bränn"));
    // Swedish lacks "Extract", so the German start-up translator, which is still installed,
    // supplies it.
    QCOMPARE(caption(window, "extract"), QString("Extrahieren"));
    // The dialog is its own window and is not retranslated at once, hence the wait of up to 2 s.
    QVERIFY(waitUntil([&] { return message.findChild<CImageButton*>("btncancel")->text() == "NEJ"; }, 2000));
    // Swedish lacks "OK" and "Stop", so both of these buttons keep their German texts.
    QCOMPARE(message.findChild<CImageButton*>("btnok")->text(), QString("OK-de"));
    QCOMPARE(progress->findChild<CImageButton*>("btncancel")->text(), QString("Anhalten"));
    // Dialogs made after the switch start in the new language.
    CommDialog later;
    QCOMPARE(later.findChild<CImageButton*>("btncancel")->text(), QString("NEJ"));
}

void TestLanguageSwitch::missingCatalogueFallsBackToTheStartupLanguage()
{
    MainWindow window;
    CommDialog message;
    // As the check shows, onSwitzerland brings in the Swedish text NEJ.
    window.onSwitzerland();
    QVERIFY(waitUntil([&] { return message.findChild<CImageButton*>("btncancel")->text() == "NEJ"; }, 2000));

    // With no French catalogue, the switch still sets its number, but every text falls back to the
    // German start-up one.
    window.onFrench();
    QCOMPARE(golbalLangue, 37);
    QCOMPARE(caption(window, "burn"), QString("Brennen"));
    QCOMPARE(caption(window, "create"), QString("Create"));
    QVERIFY(waitUntil([&] { return message.findChild<CImageButton*>("btncancel")->text() == "NEIN"; }, 2000));

    // There is no Dutch catalogue either, so only the number and the askpass script name change.
    window.onNetherlands();
    QCOMPARE(golbalLangue, 151);
    QCOMPARE(Languages::askpassScript(golbalLangue), QString("askpass_nl.js"));
    QCOMPARE(caption(window, "burn"), QString("Brennen"));
}

void TestLanguageSwitch::switchingToTheSameLanguageChangesNothing()
{
    MainWindow window;
    CommDialog message;
    window.onSwitzerland();
    settle();
    const QStringList before{caption(window, "burn"), caption(window, "extract"),
                             message.findChild<CImageButton*>("btncancel")->text()};
    window.onSwitzerland();
    settle();
    const QStringList after{caption(window, "burn"), caption(window, "extract"),
                            message.findChild<CImageButton*>("btncancel")->text()};
    QCOMPARE(after, before);
    QCOMPARE(golbalLangue, 114);
}

void TestLanguageSwitch::everySwitchSetsItsNumber()
{
    MainWindow window;
    const QStringList entries = QString::fromUtf8("English|中文|日本語|Français|Deutsch|Español|Português|"
                                                  "Polski|Italiano|Русский|Nederlands|Svenska").split('|');
    // The numbers pair with the entries by index: "English" with 31 and so on, up to "Svenska"
    // with 114.
    const QList<int> numbers{31, 25, 59, 37, 42, 111, 91, 90, 58, 96, 151, 114};
    for (int i = 0; i < entries.size(); ++i) {
        QAction* entry = languageEntry(window, entries[i]);
        QVERIFY2(entry, qPrintable(entries[i]));
        entry->trigger();
        QCOMPARE(golbalLangue, numbers[i]);
    }
}

void TestLanguageSwitch::menuShowsTheNewLanguageAfterItsRebuild()
{
    MainWindow window;
    window.show();
    QCOMPARE(window.menuBar()->actions().first()->menu()->title(), QString("Hilfe"));
    window.onSwitzerland();
    settle();
    // After the switch, the menu keeps its old title until it is rebuilt.
    QCOMPARE(window.menuBar()->actions().first()->menu()->title(), QString("Hilfe"));
    QTest::mouseClick(window.findChild<CImageButton*>("menu"), Qt::LeftButton);
    // Clicking the menu tile rebuilds the menu, so it is looked up again after the click and then
    // closed so no popup stays open.
    QMenu* rebuilt = window.menuBar()->actions().first()->menu();
    rebuilt->close();
    QCOMPARE(rebuilt->title(), QString::fromUtf8("Hjälp"));
}

void TestLanguageSwitch::qtOwnTextsFollowTheLanguage()
{
    // The file dialog's own name field label.
    const auto fileNameLabel = [] {
        QFileDialog dialog;
        // DontUseNativeDialog gives Qt's widget-based dialog, whose fileNameLabel shows Qt's own
        // translated text.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        return dialog.findChild<QLabel*>("fileNameLabel")->text();
    };
    QCOMPARE(fileNameLabel(), QString("Datei&name:")); // the German system's start-up
    MainWindow window;
    // Each step switches language and expects Qt's own label for that language; the list ends on
    // Deutsch, which the button check relies on.
    const QList<QPair<QString, QString>> switches{{QString::fromUtf8("日本語"), QString::fromUtf8("ファイル名(&N):")},
                                                  {"Svenska", "Fil&namn:"},
                                                  {QString::fromUtf8("Português"), "&Nome do arquivo:"},
                                                  {"English", "File &name:"},
                                                  {"Deutsch", "Datei&name:"}};
    for (const auto& step : switches) {
        languageEntry(window, step.first)->trigger();
        QCOMPARE(fileNameLabel(), step.second);
    }
    // The standard buttons too.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // Cancel reads "Abbrechen" because the last switch went back to German.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));
}

QUILLMERE_TEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
