/*
 * Unit tests for the in-memory file tree. An Item holds a path, a folder flag, a listed size and
 * time, an optional source path and a child list whose entries keep their addresses. CTree adds,
 * finds, removes and sizes Items under a root folder and carries a name in m_Name. The tests build
 * trees only through the entry helper, AddItem or direct appends to a child list, then check what
 * GetItem, RemoveItem, Rename, copies, moves and the size queries return. Odd input is covered
 * too: empty paths, doubled slashes and duplicates. Many checks compare raw addresses, so they
 * rely on Items staying where they are while siblings come and go.
 */
#include "support/TestSupport.h"

#include "model/CTree.h"

#include <QTreeWidgetItem>

namespace {

// Sets only the four fields the tests read, so m_SrcPath and the children stay as a default Item
// has them; defaultItemIsAnEmptyFolder pins that state down as empty.
Item entry(const QString& path, bool isDir = false, const QString& size = QString(),
           const QString& time = QString())
{
    Item item;
    item.m_Path = path;
    item.m_IsDir = isDir;
    item.m_Size = size;
    item.m_Time = time;
    return item;
}

// Collects each direct child's m_Path in the order the child list holds them, so one comparison
// checks both membership and order.
QStringList childPaths(const Item& folder)
{
    QStringList paths;
    for (const Item* child : folder.m_Children)
        paths << child->m_Path;
    return paths;
}

} // namespace

class TestCTree : public QObject
{
    Q_OBJECT
private slots:
    void itemNamesAndRelativePaths();
    void renameChangesOnlyTheLastComponent();
    void defaultItemIsAnEmptyFolder();
    void addCreatesImplicitParentFolders();
    void addRefusesEmptyAndDuplicatePaths();
    void childrenKeepInsertionOrder();
    void getItemWalksWholePaths();
    void oddSlashesMakeEmptyComponents();
    void renamedFolderIsFoundByItsNewPathOnly();
    void removeDestroysTheSubtreeAndKeepsOrder();
    void removeOfADuplicateRevealsTheNextOne();
    void addressesStayStableWhileTheTreeGrows();
    void copyIsDeepAndIndependent();
    void moveKeepsAddressesAndParents();
    void assignFromOwnDescendant();
    void totalSizeReadsSourceFilesOnDisk();
    void largeFilesAreFoundByTheirListedSize();
    void clearEmptiesNameAndRoot();
    void pointerTravelsThroughVariantAsItemStar();
    void largeFolderIsNotQuadratic();
};

void TestCTree::itemNamesAndRelativePaths()
{
    QCOMPARE(entry("a/b/c.txt").GetName(), QString("c.txt"));
    QCOMPARE(entry("a/b/c.txt").GetRelPath(), QString("a/b"));
    QCOMPARE(entry("c.txt").GetName(), QString("c.txt"));
    QCOMPARE(entry("c.txt").GetRelPath(), QString());
    QCOMPARE(entry("").GetName(), QString());
    QCOMPARE(entry("").GetRelPath(), QString());
    // A trailing slash leaves an empty last component: the name is what follows the last slash,
    // and the relative path is everything before it.
    QCOMPARE(entry("a/b/").GetName(), QString());
    QCOMPARE(entry("a/b/").GetRelPath(), QString("a/b"));
    // "/x" has an empty part before its slash, so its relative path is empty, just as for a
    // top-level "c.txt".
    QCOMPARE(entry("/x").GetRelPath(), QString());
}

void TestCTree::renameChangesOnlyTheLastComponent()
{
    Item item = entry("a/b/c.txt");
    // Rename swaps only the text after the last slash; a path with no slash, as in "c.txt" below,
    // is replaced whole.
    item.Rename("d.txt");
    QCOMPARE(item.m_Path, QString("a/b/d.txt"));
    Item top = entry("c.txt");
    top.Rename("e");
    QCOMPARE(top.m_Path, QString("e"));
}

void TestCTree::defaultItemIsAnEmptyFolder()
{
    Item item;
    QVERIFY(item.m_IsDir);
    QVERIFY(item.m_Path.isEmpty() && item.m_SrcPath.isEmpty() && item.m_Size.isEmpty() && item.m_Time.isEmpty());
    QVERIFY(item.m_Children.isEmpty());
    // An Item that sits in no child list has a null Parent.
    QVERIFY(!item.Parent());
    CTree tree;
    QVERIFY(tree.m_Name.isEmpty());
    QVERIFY(tree.m_Root.m_IsDir);
    QVERIFY(tree.m_Root.m_Path.isEmpty());
}

void TestCTree::addCreatesImplicitParentFolders()
{
    CTree tree;
    // Adding a file three levels deep makes "a" and "a/b" as folders with empty size and time;
    // only the added entry carries the listed values.
    QVERIFY(tree.AddItem(entry("a/b/c.txt", false, "12", "2026-01-02 03:04:05")));
    Item* a = tree.GetItem("a");
    Item* ab = tree.GetItem("a/b");
    Item* file = tree.GetItem("a/b/c.txt");
    QVERIFY(a && ab && file);
    QVERIFY(a->m_IsDir && ab->m_IsDir && !file->m_IsDir);
    QVERIFY(ab->m_Size.isEmpty() && ab->m_Time.isEmpty());
    QCOMPARE(file->m_Size, QString("12"));
    QCOMPARE(file->Parent(), ab);
    QCOMPARE(ab->Parent(), a);
    // Top-level Items point back to the tree's own m_Root, not to a copy of it.
    QCOMPARE(a->Parent(), &tree.m_Root);

    // An explicit folder entry for a path already made implicitly is refused, not merged: the
    // implicit folder keeps its empty time and its address.
    QVERIFY(!tree.AddItem(entry("a/b", true, "0", "2026-01-02 03:04:05")));
    QVERIFY(tree.GetItem("a/b")->m_Time.isEmpty());
    QCOMPARE(tree.GetItem("a/b"), ab);
}

void TestCTree::addRefusesEmptyAndDuplicatePaths()
{
    CTree tree;
    // The empty path is refused by AddItem, not found by GetItem and ignored by RemoveItem, so the
    // root keeps exactly one child.
    QVERIFY(!tree.AddItem(entry("")));
    QVERIFY(tree.m_Root.m_Children.isEmpty());
    QVERIFY(tree.AddItem(entry("x", false, "1")));
    // A second "x" is refused, and the first entry's size "1" stays.
    QVERIFY(!tree.AddItem(entry("x", false, "2")));
    QCOMPARE(tree.m_Root.m_Children.size(), 1);
    QCOMPARE(tree.GetItem("x")->m_Size, QString("1"));
    QVERIFY(!tree.GetItem(""));
    tree.RemoveItem("");
    QCOMPARE(tree.m_Root.m_Children.size(), 1);
    // Case matters.
    QVERIFY(tree.AddItem(entry("X")));
    QCOMPARE(tree.m_Root.m_Children.size(), 2);
}

void TestCTree::childrenKeepInsertionOrder()
{
    CTree tree;
    tree.AddItem(entry("b"));
    tree.AddItem(entry("a"));
    tree.AddItem(entry("d/2"));
    tree.AddItem(entry("c"));
    tree.AddItem(entry("d/1"));
    // Order is first insertion: "d" is third because "d/2" created it before "c" was added, and
    // adding "d/1" later does not move it.
    QCOMPARE(childPaths(tree.m_Root), QStringList({"b", "a", "d", "c"}));
    QCOMPARE(childPaths(*tree.GetItem("d")), QStringList({"d/2", "d/1"}));
}

void TestCTree::getItemWalksWholePaths()
{
    CTree tree;
    tree.AddItem(entry("a/b/c.txt"));
    // Each step must match a child's whole path: "a/b/" would name an empty child of "a/b", "b" is
    // not top-level, and "a/b/c" is not "a/b/c.txt".
    QVERIFY(!tree.GetItem("a/b/"));
    QVERIFY(!tree.GetItem("b"));
    QVERIFY(!tree.GetItem("a/c.txt"));
    QVERIFY(!tree.GetItem("a/b/c"));
    // An entry appended without the tree's checks is found by its whole
    // path, wherever it sits.
    Item* a = tree.GetItem("a");
    a->m_Children.append(entry("odd"));
    QVERIFY(!tree.GetItem("odd"));
    QVERIFY(tree.GetItem("a/odd") == nullptr);
}

void TestCTree::oddSlashesMakeEmptyComponents()
{
    CTree tree;
    // A leading slash yields an empty first component, so "/x" goes under an implicit folder whose
    // path is the empty string, and "/x" still finds it.
    QVERIFY(tree.AddItem(entry("/x")));
    QCOMPARE(tree.m_Root.m_Children.size(), 1);
    Item* emptyNamed = tree.m_Root.m_Children.at(0);
    QCOMPARE(emptyNamed->m_Path, QString());
    QVERIFY(emptyNamed->m_IsDir);
    QCOMPARE(childPaths(*emptyNamed), QStringList({"/x"}));
    QVERIFY(tree.GetItem("/x"));
    // "a//b" places an implicit folder "a/" between "a" and the file, so "a/" is found but "a/b"
    // is not.
    QVERIFY(tree.AddItem(entry("a//b")));
    QVERIFY(tree.GetItem("a//b"));
    QVERIFY(tree.GetItem("a/"));
    QVERIFY(!tree.GetItem("a/b"));
}

void TestCTree::renamedFolderIsFoundByItsNewPathOnly()
{
    CTree tree;
    tree.AddItem(entry("a/f"));
    tree.AddItem(entry("b"));
    Item* a = tree.GetItem("a");
    // Rename changes only the folder's own path: its child keeps "a/f", so "z/f" is not found and
    // "a/f" no longer has a reachable parent path.
    a->Rename("z");
    QCOMPARE(a->m_Path, QString("z"));
    QCOMPARE(tree.GetItem("z"), a);
    QVERIFY(!tree.GetItem("a"));
    QVERIFY(!tree.GetItem("z/f"));
    QCOMPARE(a->m_Children.at(0)->m_Path, QString("a/f"));
    // The old name is free again.
    QVERIFY(tree.AddItem(entry("a")));
    QCOMPARE(childPaths(tree.m_Root), QStringList({"z", "b", "a"}));
    // Renaming onto a taken name: the first in order is the one found.
    tree.GetItem("a")->Rename("b");
    // Root children 1 and 2 now both have the path "b"; GetItem returns index 1, and once that one
    // is renamed to "y" the one at index 2 is found.
    QCOMPARE(tree.GetItem("b"), tree.m_Root.m_Children.at(1));
    tree.m_Root.m_Children.at(1)->Rename("y");
    QCOMPARE(tree.GetItem("b"), tree.m_Root.m_Children.at(2));
}

void TestCTree::removeDestroysTheSubtreeAndKeepsOrder()
{
    CTree tree;
    tree.AddItem(entry("a"));
    tree.AddItem(entry("b/c/d"));
    tree.AddItem(entry("e"));
    // Removing a folder takes its whole subtree and closes the gap, so "a" and "e" keep their
    // relative order.
    tree.RemoveItem("b");
    QCOMPARE(childPaths(tree.m_Root), QStringList({"a", "e"}));
    QVERIFY(!tree.GetItem("b/c/d"));
    // An unknown path and a path with a trailing slash are ignored, leaving the list as it was.
    tree.RemoveItem("nothing");
    tree.RemoveItem("a/");
    QCOMPARE(childPaths(tree.m_Root), QStringList({"a", "e"}));
    // The same path can be added again after removal.
    QVERIFY(tree.AddItem(entry("b/c/d")));
    QVERIFY(tree.GetItem("b/c"));
}

void TestCTree::removeOfADuplicateRevealsTheNextOne()
{
    CTree tree;
    // Appending straight to the child list skips AddItem's duplicate check and returns the stored
    // Item's address.
    Item* first = tree.m_Root.m_Children.append(entry("dup", false, "1"));
    Item* second = tree.m_Root.m_Children.append(entry("dup", false, "2"));
    QCOMPARE(tree.GetItem("dup"), first);
    // RemoveItem takes only the first Item whose path matches, so the second one becomes the one
    // found.
    tree.RemoveItem("dup");
    QCOMPARE(tree.GetItem("dup"), second);
    QCOMPARE(tree.m_Root.m_Children.size(), 1);
    // Removing by pointer reports true once, and false when that pointer is no longer in the list.
    QVERIFY(tree.m_Root.m_Children.remove(second));
    QVERIFY(!tree.GetItem("dup"));
    QVERIFY(!tree.m_Root.m_Children.remove(second));
}

void TestCTree::addressesStayStableWhileTheTreeGrows()
{
    CTree tree;
    tree.AddItem(entry("keep/inner"));
    Item* keep = tree.GetItem("keep");
    Item* inner = tree.GetItem("keep/inner");
    // The addresses taken before 6,000 additions and one removal must still be the ones GetItem
    // returns.
    for (int i = 0; i < 3000; ++i) {
        tree.AddItem(entry(QString("n%1").arg(i)));
        tree.AddItem(entry(QString("keep/k%1").arg(i)));
    }
    tree.RemoveItem("n0");
    QCOMPARE(tree.GetItem("keep"), keep);
    QCOMPARE(tree.GetItem("keep/inner"), inner);
    QCOMPARE(inner->m_Path, QString("keep/inner"));
    // 3,000 "keep/k" entries plus "inner" gives 3,001 children.
    QCOMPARE(keep->m_Children.size(), 3001);
}

void TestCTree::copyIsDeepAndIndependent()
{
    CTree tree;
    tree.m_Name = "x.iso";
    tree.AddItem(entry("a/b/c", false, "5"));
    // Copying a tree copies m_Name and every Item, and points each copied Item's parent at Items
    // of the copy and at the copy's root.
    CTree copy = tree;
    QCOMPARE(copy.m_Name, QString("x.iso"));
    Item* copied = copy.GetItem("a/b/c");
    QVERIFY(copied);
    QVERIFY(copied != tree.GetItem("a/b/c"));
    QCOMPARE(copied->Parent(), copy.GetItem("a/b"));
    QCOMPARE(copy.GetItem("a")->Parent(), &copy.m_Root);
    // Removing from the copy leaves the source tree intact.
    copy.RemoveItem("a/b");
    QVERIFY(tree.GetItem("a/b/c"));

    // Copying a single Item out of a tree gives a parentless folder whose children point back to
    // that new copy.
    Item folder = *tree.GetItem("a");
    QVERIFY(!folder.Parent());
    QCOMPARE(folder.m_Children.at(0)->Parent(), &folder);
    QCOMPARE(folder.m_Children.at(0)->m_Children.at(0)->m_Size, QString("5"));
}

void TestCTree::moveKeepsAddressesAndParents()
{
    Item folder = entry("f", true);
    Item* child = folder.m_Children.append(entry("f/x"));
    // The move leaves child Items at their addresses, points their Parent at the new owner and
    // leaves the source's child list empty.
    Item moved(std::move(folder));
    QCOMPARE(moved.m_Children.at(0), child);
    QCOMPARE(child->Parent(), &moved);
    QVERIFY(folder.m_Children.isEmpty());

    CTree tree;
    tree.AddItem(entry("t"));
    Item* target = tree.GetItem("t");
    *target = std::move(moved);
    // The move-assignment into an Item that sits in the tree keeps that Item's own parent but
    // takes the path "f", so "t" is no longer found and the moved child now reports target as its
    // parent.
    QCOMPARE(target->Parent(), &tree.m_Root);
    QCOMPARE(tree.GetItem("f"), target);
    QVERIFY(!tree.GetItem("t"));
    QCOMPARE(child->Parent(), target);
}

void TestCTree::assignFromOwnDescendant()
{
    CTree tree;
    tree.AddItem(entry("a/b/c", false, "7"));
    Item* a = tree.GetItem("a");
    *a = *a->m_Children.at(0);
    // The source of the assignment was one of the target's own children, yet its contents survive
    // replacing the target's child list: "a" now has the path "a/b", holds "c" with size "7" and
    // is found under "a/b".
    QCOMPARE(a->m_Path, QString("a/b"));
    QCOMPARE(a->m_Children.at(0)->m_Size, QString("7"));
    QCOMPARE(tree.GetItem("a/b"), a);

    Item owner = entry("o", true);
    owner.m_Children.append(entry("o/p", true))->m_Children.append(entry("o/p/q"));
    // Same case with a move into a stack Item: the grandchild "o/p/q" ends up as the owner's only
    // child and points back to the owner.
    owner = std::move(*owner.m_Children.at(0));
    QCOMPARE(owner.m_Path, QString("o/p"));
    QCOMPARE(owner.m_Children.size(), 1);
    QCOMPARE(owner.m_Children.at(0)->m_Path, QString("o/p/q"));
    QCOMPARE(owner.m_Children.at(0)->Parent(), &owner);
}

void TestCTree::totalSizeReadsSourceFilesOnDisk()
{
    CTree listed;
    listed.AddItem(entry("a/b", false, "1000"));
    // TotalSize ignores listed sizes: an entry listed at "1000" with no source path counts 0.
    QCOMPARE(listed.TotalSize(), qint64(0));

    const QString dir = TestSupport::freshDir("ctree-size");
    CTree tree;
    Item one = entry("one", false, "999");
    one.m_SrcPath = TestSupport::writeFile(dir + "/one", QByteArray(10, 'x'));
    Item two = entry("sub/two");
    two.m_SrcPath = TestSupport::writeFile(dir + "/two", QByteArray(32, 'y'));
    Item gone = entry("sub/gone");
    gone.m_SrcPath = TestSupport::writeFile(dir + "/gone", QByteArray(5, 'z'));
    Item folderWithSource = entry("srcdir", true);
    folderWithSource.m_SrcPath = dir;
    tree.AddItem(one);
    tree.AddItem(two);
    tree.AddItem(gone);
    tree.AddItem(folderWithSource);
    // 47 is 10 + 32 + 5 bytes of the three source files; the listed "999" and the folder whose
    // source is the directory itself add nothing.
    QCOMPARE(tree.TotalSize(), qint64(47));
    QFile::remove(dir + "/gone");
    // Once "gone" is deleted its 5 bytes drop out, 47 − 5 = 42, so a missing source counts as 0.
    QCOMPARE(tree.TotalSize(), qint64(42));
    // Under "sub" only "two" still has a file, so the folder's size is its 32 bytes.
    QCOMPARE(tree.InnerDirSize(*tree.GetItem("sub")), qint64(32));
}

// A save of a 4 GiB file needs "-allow-limited-size": the listing says so
// without a look at the disk.
void TestCTree::largeFilesAreFoundByTheirListedSize()
{
    // 4 << 30 is 4,294,967,296 bytes.
    const qint64 limit = qint64(4) << 30;
    CTree tree;
    // One byte below the limit, and a listed size that is not a plain number, both count as under
    // it.
    tree.AddItem(entry("small", false, "4294967295"));
    tree.AddItem(entry("deep/folder/odd", false, "4 GiB"));
    QVERIFY(!tree.HoldsFileOfAtLeast(limit));
    tree.AddItem(entry("deep/folder/install.wim", false, "4294967296"));
    QVERIFY(tree.HoldsFileOfAtLeast(limit));
    // Removing the folder that holds the large file makes the check false again, so the answer
    // follows the current tree.
    tree.RemoveItem("deep");
    QVERIFY(!tree.HoldsFileOfAtLeast(limit));
}

void TestCTree::clearEmptiesNameAndRoot()
{
    CTree tree;
    tree.m_Name = "image.iso";
    // Root fields are changed by hand so that Clear is seen to reset the root itself, not only its
    // children.
    tree.m_Root.m_Size = "3";
    tree.m_Root.m_IsDir = false;
    tree.AddItem(entry("a/b"));
    tree.Clear();
    QVERIFY(tree.m_Name.isEmpty());
    QVERIFY(tree.m_Root.m_Children.isEmpty());
    QVERIFY(tree.m_Root.m_Size.isEmpty());
    QVERIFY(tree.m_Root.m_IsDir);
    QVERIFY(!tree.GetItem("a"));
    // After Clear the same path can be added anew, so no earlier entry still blocks it.
    QVERIFY(tree.AddItem(entry("a/b")));
}

void TestCTree::pointerTravelsThroughVariantAsItemStar()
{
    CTree tree;
    tree.AddItem(entry("f", true));
    Item* folder = tree.GetItem("f");
    QTreeWidgetItem row;
    // The pointer stored by ToVariant reads back the same through FromVariant and through a plain
    // value<Item*>().
    row.setData(0, Qt::UserRole, Item::ToVariant(folder));
    QCOMPARE(Item::FromVariant(row.data(0, Qt::UserRole)), folder);
    QCOMPARE(row.data(0, Qt::UserRole).value<Item*>(), folder);
    // Qt normalises both spellings to one registered type name; a size of 8 is that of a pointer
    // on a 64-bit build.
    QCOMPARE(QMetaType::type("Item *"), Item::MetaTypeId());
    QCOMPARE(QMetaType::type("Item*"), Item::MetaTypeId());
    QCOMPARE(QMetaType::sizeOf(Item::MetaTypeId()), 8);

    // FromVariant returns null for an int, an empty variant and a string instead of reading them
    // as a pointer.
    row.setData(0, Qt::UserRole, 1);
    QVERIFY(!Item::FromVariant(row.data(0, Qt::UserRole)));
    QVERIFY(!Item::FromVariant(QVariant()));
    QVERIFY(!Item::FromVariant(QVariant(QString("f"))));
}

void TestCTree::largeFolderIsNotQuadratic()
{
    // 60,000 entries in one folder, then as many look-ups: with a linear
    // scan per entry this alone would run into the test's time limit.
    CTree tree;
    for (int i = 0; i < 60000; ++i)
        tree.AddItem(entry(QString("big/file %1.dat").arg(i)));
    for (int i = 0; i < 60000; ++i)
        QVERIFY(tree.GetItem(QString("big/file %1.dat").arg(i)));
    // All 60,000 land in the one folder in insertion order, so the last child is "file 59999.dat".
    QCOMPARE(tree.GetItem("big")->m_Children.size(), 60000);
    QCOMPARE(tree.GetItem("big")->m_Children.last()->m_Path, QString("big/file 59999.dat"));
}

QUILLMERE_TEST_MAIN(TestCTree)
#include "tst_ctree.moc"
