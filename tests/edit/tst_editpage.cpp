/*
 * Drives the ISO edit page through EditPageDriver: each test function opens a fresh CPage4, loads
 * an image that EditImages builds or that the grub-rescue or ipxe packages install, edits it
 * through the page's slots while ModalAnswerer answers the dialogs, then saves. The saved copy's
 * boot entries and content listing are compared with the source's. All outputs go under the one
 * folder made in initTestCase. A test skips itself when isolinux cannot build its image or the
 * installed image is absent. On any page, load must come before edits and save.
 */
#include "support/TestSupport.h"

#include "edit/CPage4.h"
#include "support/EditImages.h"
#include "support/EditPageDriver.h"
#include "support/ModalAnswerer.h"
#include "widgets/CProgressDialog.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

using namespace TestSupport;

namespace {

// Fixed install paths of packaged images; the tests using them skip when the file does not exist.
const QString kGrub = "/usr/lib/grub-rescue/grub-rescue-cdrom.iso";
const QString kIpxe = "/usr/lib/ipxe/ipxe.iso";

} // namespace

class TestEditPage : public QObject
{
    Q_OBJECT

private:
    // Set once in initTestCase; every output name is built from it.
    EditPageDriver m_Driver;
    QString m_Dir;

    CPage4* openPage() { return m_Driver.openPage(); }
    bool load(CPage4* page, const QString& iso) { return m_Driver.load(page, iso); }
    QStringList save(CPage4* page, const QString& output) { return m_Driver.save(page, output); }
    static QTableWidget* table(CPage4* page) { return EditPageDriver::table(page); }
    static int rowOf(CPage4* page, const QString& name) { return EditPageDriver::rowOf(page, name); }
    static void clickRow(CPage4* page, int row, int x) { EditPageDriver::clickRow(page, row, x); }
    static bool isChecked(CPage4* page, int row) { return EditPageDriver::isChecked(page, row); }

    // Round trip with no edits. QVERIFY inside this helper returns only from the helper, so the
    // caller's own checks still run after a failure here.
    void saveKeepsBootEntries(const QString& iso)
    {
        CPage4* page = openPage();
        QVERIFY(load(page, iso));
        // For example, ipxe.iso becomes m_Dir + "/ipxe-copy.iso".
        const QString output = m_Dir + "/" + QFileInfo(iso).completeBaseName() + "-copy.iso";
        const QStringList texts = save(page, output);
        QVERIFY2(texts.join('|').contains("Save ISO file successfully!"), qPrintable(texts.join('|')));
        QCOMPARE(EditImages::bootEntries(output), EditImages::bootEntries(iso));
        QCOMPARE(EditImages::contentListing(output), EditImages::contentListing(iso));
        // The save command line must not name boot.bin, and the work folder must hold no [BOOT]
        // entry after the save.
        QVERIFY(!page->lastSaveArguments().contains("boot.bin"));
        QVERIFY(!QFileInfo::exists(page->workFolder() + "[BOOT]"));
    }

private slots:
    void initTestCase() { m_Dir = freshDir("editpage"); }

    void savedIsolinuxImageKeepsItsBoot()
    {
        const QString iso = EditImages::buildIsolinuxImage(freshDir("iso-plain"));
        if (iso.isEmpty())
            QSKIP("isolinux not installed");
        saveKeepsBootEntries(iso);
    }

    void savedGrubImageKeepsItsBoot()
    {
        if (!QFile::exists(kGrub))
            QSKIP("grub-rescue-pc not installed");
        saveKeepsBootEntries(kGrub);
    }

    void savedIpxeImageKeepsBothEntries()
    {
        if (!QFile::exists(kIpxe))
            QSKIP("ipxe not installed");
        saveKeepsBootEntries(kIpxe);
        // Listing ipxe.iso with two entries makes the equality in the helper cover more than one
        // boot entry.
        QCOMPARE(EditImages::bootEntries(kIpxe).size(), 2);
    }

    void editsReachTheSavedImageAndNothingElse()
    {
        const QString iso = EditImages::buildIsolinuxImage(freshDir("iso-edit"));
        if (iso.isEmpty())
            QSKIP("isolinux not installed");
        CPage4* page = openPage();
        QVERIFY(load(page, iso));
        // rowOf gives a negative row when the name is absent, so a loaded image must show no
        // [BOOT] row.
        QVERIFY(rowOf(page, "[BOOT]") < 0);

        const QString added = writeFile(freshDir("addsrc") + "/added.txt", "added\n");
        {
            // The answerer lives only in this block, so its typed path answers only OnAdd's file
            // dialog.
            ModalAnswerer answerer({ModalAnswerer::typePath(added)});
            page->OnAdd();
        }
        QVERIFY(rowOf(page, "added.txt") >= 0);

        // A click at x 40 toggles the row's check as well, so docs is checked and becomes the
        // target of OnRename.
        clickRow(page, rowOf(page, "docs"), 40);
        QVERIFY(isChecked(page, rowOf(page, "docs")));
        {
            ModalAnswerer answerer({ModalAnswerer::typeAndAccept("manuals")});
            page->OnRename();
            QVERIFY(answerer.allAnswered());
        }
        QCOMPARE(rowOf(page, "docs"), -1);
        // Clears the docs check so that OnDelete removes only old.txt.
        page->slotSelectAll(false);
        clickRow(page, rowOf(page, "old.txt"), 40);
        page->OnDelete();
        QCOMPARE(rowOf(page, "old.txt"), -1);

        const QString output = m_Dir + "/edited.iso";
        QVERIFY(save(page, output).join('|').contains("Save ISO file successfully!"));
        QStringList expected;
        for (const QString& entry : EditImages::contentListing(iso)) {
            if (entry.startsWith("old.txt"))
                continue;
            // mid(4) drops the "docs" prefix, so an entry such as "docs/a" is expected as
            // "manuals/a".
            expected << (entry.startsWith("docs") ? "manuals" + entry.mid(4) : entry);
        }
        // "added\n" is 6 bytes, hence the size 6 after the name; the list is sorted because the
        // comparison needs the same order as contentListing.
        expected << "added.txt 6";
        expected.sort();
        QCOMPARE(EditImages::contentListing(output), expected);
        QCOMPARE(EditImages::bootEntries(output), EditImages::bootEntries(iso));
    }

    void checkBoxesSearchAndNavigation()
    {
        const QString iso = EditImages::buildIsolinuxImage(freshDir("iso-browse"));
        if (iso.isEmpty())
            QSKIP("isolinux not installed");
        CPage4* page = openPage();
        QVERIFY(load(page, iso));
        QTableWidget* list = table(page);
        const int rows = list->rowCount();
        QVERIFY(rows >= 4);
        // On the check box the box itself toggles, and only once.
        clickRow(page, 0, 10);
        QVERIFY(isChecked(page, 0));
        clickRow(page, 0, 40);
        QVERIFY(!isChecked(page, 0));
        clickRow(page, 1, 40);
        QVERIFY(isChecked(page, 1));
        page->slotSelectAll(true);
        for (int row = 0; row < rows; ++row)
            QVERIFY(isChecked(page, row));

        auto* search = page->findChild<QLineEdit*>("search");
        // A filter that matches nothing empties the table but leaves the tree's children in place.
        search->setText("nothing-matches");
        QCOMPARE(list->rowCount(), 0);
        QVERIFY(page->findChild<QTreeWidget*>("tree")->topLevelItem(0)->childCount() > 0);
        // "OLD" still matches old.txt, so the filter ignores case.
        search->setText("OLD");
        QCOMPARE(list->rowCount(), 1);
        search->setText("do");
        QCOMPARE(list->item(0, 0)->text(), QString("docs"));
        list->setCurrentCell(0, 0);
        // Double-clicking the docs row enters that folder. The filter "do" still applies there and
        // matches none of its entries; clearing it shows its two.
        page->OnListViewDoubleClicked();
        QCOMPARE(page->currentItem()->m_Path, QString("docs"));
        QCOMPARE(list->rowCount(), 0); // the filter still applies inside the folder
        search->clear();
        QCOMPARE(list->rowCount(), 2);
    }

    void refusesNamesThatLeaveTheWorkingFolder()
    {
        const QString iso = EditImages::buildIsolinuxImage(freshDir("iso-names"));
        if (iso.isEmpty())
            QSKIP("isolinux not installed");
        CPage4* page = openPage();
        QVERIFY(load(page, iso));
        const QString outside = freshDir("outside");
        writeFile(outside + "/victim.txt", "keep me");
        clickRow(page, rowOf(page, "old.txt"), 40);
        // Three kinds of refused name: one climbing out of the work folder, the parent name alone,
        // and one holding a separator. Each must raise the "cannot be used as a name" message,
        // which the OK click closes, and the row must keep its old name.
        for (const QString& name : {QString("../../outside/moved.txt"), QString(".."), QString("a/b")}) {
            ModalAnswerer answerer({ModalAnswerer::typeAndAccept(name), ModalAnswerer::clickButton("btnok")});
            page->OnRename();
            QVERIFY(waitUntil([&] { return answerer.allAnswered(); }));
            QVERIFY(answerer.lastText().contains("cannot be used as a name"));
            QVERIFY(rowOf(page, "old.txt") >= 0);
        }
        // old.txt must still be in the work folder, and the outside folder must hold only
        // victim.txt, so no rename reached the disk.
        QVERIFY(waitUntil([&] { return QFile::exists(page->workFolder() + "old.txt"); }));
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{"victim.txt"});
    }

    void failedSaveIsNeverASuccess()
    {
        const QString iso = EditImages::buildIsolinuxImage(freshDir("iso-fail"));
        if (iso.isEmpty())
            QSKIP("isolinux not installed");
        CPage4* page = openPage();
        QVERIFY(load(page, iso));
        // The image cannot even be begun in a folder that is not there.
        const QString output = m_Dir + "/no such folder/blocked.iso";
        const QStringList texts = save(page, output);
        QVERIFY(!texts.join('|').contains("successfully"));
        QVERIFY2(texts.join('|').contains("could not be saved"), qPrintable(texts.join('|')));
        // The failure text must name the output in native separators.
        QVERIFY2(texts.join('|').contains(QDir::toNativeSeparators(output)), qPrintable(texts.join('|')));
        QVERIFY(!QFile::exists(output));
    }

    // The image is written into a file made for it beside the output,
    // never through a link someone planted at "NAME.part".
    void saveNeverWritesThroughALinkBesideTheOutput()
    {
        const QString iso = EditImages::buildIsolinuxImage(freshDir("iso-link"));
        if (iso.isEmpty())
            QSKIP("isolinux not installed");
        CPage4* page = openPage();
        QVERIFY(load(page, iso));
        const QString victim = writeFile(freshDir("victim") + "/victim.txt", "not an image");
        const QString output = m_Dir + "/linked.iso";
        // A link planted at NAME.part points at victim. The save must still succeed, leave the
        // victim's bytes and the link as they were, and leave no partial files beside the output.
        QVERIFY(QFile::link(victim, output + ".part"));
        const QStringList texts = save(page, output);
        QVERIFY2(texts.join('|').contains("successfully"), qPrintable(texts.join('|')));
        QCOMPARE(readFile(victim), QByteArray("not an image"));
        QVERIFY(QFileInfo(output + ".part").isSymLink());
        QCOMPARE(EditImages::contentListing(output), EditImages::contentListing(iso));
        QCOMPARE(partialsBeside(output), QStringList());
    }

    void twoPagesKeepTheirOwnWork()
    {
        const QString iso = EditImages::buildIsolinuxImage(freshDir("iso-two"));
        if (iso.isEmpty())
            QSKIP("isolinux not installed");
        CPage4* first = openPage();
        QVERIFY(load(first, iso));
        CPage4* second = openPage();
        QVERIFY(load(second, iso));
        // Two pages loading the same image get separate work folders and boot image files.
        QVERIFY(first->workFolder() != second->workFolder());
        QVERIFY(first->bootImageFile() != second->bootImageFile());
        QTest::qWait(300);
        QVERIFY(QFile::exists(first->workFolder() + "isolinux/isolinux.bin"));
        const QString oldFolder = second->workFolder();
        QVERIFY(load(second, iso));
        // Reloading a page removes its previous work folder, possibly later, hence the wait. The
        // other page's files must survive this.
        QVERIFY(waitUntil([&] { return !QFileInfo::exists(oldFolder); }));
        QVERIFY(QFile::exists(second->workFolder() + "isolinux/isolinux.bin"));
        QVERIFY(QFile::exists(first->workFolder() + "isolinux/isolinux.bin"));
    }
};

QUILLMERE_TEST_MAIN(TestEditPage)
#include "tst_editpage.moc"
