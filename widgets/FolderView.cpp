/*
 * Fills the image browser's two views from an Item tree. One is a QTreeWidget of folders only,
 * each row carrying its Item* in column 0's Qt::UserRole. The other is a QTableWidget of one
 * folder's entries in four columns: name, size, type and time. SetTopRow comes first: it clears
 * the tree and makes the root row under which AddFolderRows hangs the sub-folders, and FindRow and
 * SelectFolderRow then find rows by the stored pointers. FillRows builds table rows through
 * FillRow, and CheckedRows, SetAllChecked and ToggleChecked read and write their column-0 check
 * states.
 */
#include "widgets/FolderView.h"

#include "model/CTree.h"
#include "services/Util.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

QTreeWidgetItem* FolderView::AddFolderRow(Item* child, QTreeWidget* widget, QTreeWidgetItem* parent)
{
    auto* row = new QTreeWidgetItem;
    row->setText(0, ShownName(*child));
    row->setIcon(0, FolderIcon());
    // Only an entry that cannot be handled gets a tooltip; handled rows show none.
    if (!child->CanBeHandled())
        row->setToolTip(0, UnhandledText());
    // FindRow matches this stored pointer, so it is the row's identity, not its text.
    row->setData(0, Qt::UserRole, Item::ToVariant(child));
    if (widget)
        widget->addTopLevelItem(row);
    else
        parent->addChild(row);
    return row;
}

void FolderView::AddFolderRows(Item* item, QTreeWidget* widget, QTreeWidgetItem* parent)
{
    if (!item || !parent)
        return;
    // Files are skipped. Each folder's new row becomes the parent of its own sub-folders, passed
    // with a null widget, so every deeper level is a child row.
    for (Item* child : item->m_Children) {
        if (child->m_IsDir)
            AddFolderRows(child, nullptr, AddFolderRow(child, widget, parent));
    }
}

QTreeWidgetItem* FolderView::SetTopRow(QTreeWidget* tree, CTree& content)
{
    tree->clear();
    auto* top = new QTreeWidgetItem;
    top->setText(0, content.m_Name);
    // The row carries the root Item, not the CTree, so FindRow(top, &content.m_Root) returns this
    // row.
    top->setData(0, Qt::UserRole, Item::ToVariant(&content.m_Root));
    top->setIcon(0, FolderIcon());
    tree->addTopLevelItem(top);
    return top;
}

QString FolderView::ShownName(const Item& entry)
{
    QString name = entry.GetName();
    // Handled names come back untouched. In the others, each code point from 0x00 to 0x1F and 0x7F
    // is replaced one for one, so the length stays the same.
    if (entry.CanBeHandled())
        return name;
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar(QChar::ReplacementCharacter);
    }
    return name;
}

QString FolderView::UnhandledText()
{
    return QCoreApplication::translate("FolderView",
                                       "This name cannot be a file's name on this computer, so this entry "
                                       "is never extracted, renamed or deleted.");
}

void FolderView::MarkUnhandled(QTableWidgetItem* cell)
{
    cell->setForeground(QColor(150, 150, 150));
    cell->setToolTip(UnhandledText());
}

QTreeWidgetItem* FolderView::FindRow(QTreeWidgetItem* node, Item* item)
{
    if (!node || !item)
        return nullptr;
    if (Item::FromVariant(node->data(0, Qt::UserRole)) == item)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QTreeWidgetItem* found = FindRow(node->child(i), item))
            return found;
    }
    return nullptr;
}

QString FolderView::PrefixOf(QTreeWidgetItem* row)
{
    QString prefix;
    // The loop stops before the top row, so the image's own name never enters the path. For rows
    // image > a > b, b gives "a/b/"; the top row gives an empty prefix.
    for (QTreeWidgetItem* at = row; at && at->parent(); at = at->parent())
        prefix = at->text(0) + "/" + prefix;
    return prefix;
}

void FolderView::SelectFolderRow(QTreeWidget* tree, Item* folder)
{
    if (tree->topLevelItemCount() == 0)
        return;
    // Only the first top-level row, the one SetTopRow makes, is searched.
    QTreeWidgetItem* row = FindRow(tree->topLevelItem(0), folder);
    if (!row)
        return;
    // Only the direct parent is expanded; higher ancestors keep their state.
    if (row->parent() && !row->parent()->isExpanded())
        row->parent()->setExpanded(true);
    tree->clearSelection();
    row->setSelected(true);
    row->setExpanded(true);
}

void FolderView::FillTable(QTableWidget* table, const Item* folder)
{
    QList<Item*> entries;
    if (folder) {
        entries.reserve(folder->m_Children.size());
        for (Item* child : folder->m_Children)
            entries.append(child);
    }
    FillRows(table, entries, QString("Folder"));
}

void FolderView::FillRows(QTableWidget* table, const QList<Item*>& entries, const QString& folderType,
                          int entryRole)
{
    table->setRowCount(0);
    if (entries.isEmpty())
        return;
    // The earlier updates state is restored at the end, so a caller that had switched updates off
    // keeps them off.
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    table->setRowCount(entries.size());
    {
        // One change notice for the whole table instead of one per cell:
        // the view has nothing to redraw before the last cell is in.
        const QSignalBlocker quiet(table->model());
        int row = 0;
        for (Item* entry : entries)
            FillRow(table, row++, entry, folderType, entryRole);
    }
    QAbstractItemModel* model = table->model();
    // The range covers every cell, from (0,0) to the last row and column.
    emit model->dataChanged(model->index(0, 0), model->index(table->rowCount() - 1, table->columnCount() - 1));
    table->setUpdatesEnabled(updates);
}

void FolderView::FillRow(QTableWidget* table, int row, Item* item, const QString& folderType, int entryRole)
{
    const Item& entry = *item;
    const QString name = entry.GetName();
    // Folders get the shared folder icon, files an icon chosen from their name's extension.
    auto* nameCell = new QTableWidgetItem(entry.m_IsDir ? FolderIcon() : Util::GetExtensionIcon(name), ShownName(entry));
    nameCell->setCheckState(Qt::Unchecked);
    if (!entry.CanBeHandled())
        MarkUnhandled(nameCell);
    // The 1 in Qt::UserRole marks a folder row for whoever reads the table later.
    if (entry.m_IsDir)
        nameCell->setData(Qt::UserRole, 1);
    if (entryRole >= 0)
        nameCell->setData(entryRole, Item::ToVariant(item));
    table->setItem(row, 0, nameCell);
    // Folders leave the size cell empty. For files, the stored size text passes through SizeValue,
    // so a text that is not a number shows as size 0.
    table->setItem(row, 1, new QTableWidgetItem(entry.m_IsDir ? QString() : Util::SizeToString(SizeValue(entry.m_Size))));
    table->setItem(row, 2, new QTableWidgetItem(entry.m_IsDir ? folderType : Util::GetExtensionString(name)));
    table->setItem(row, 3, new QTableWidgetItem(entry.m_Time));
}

QList<int> FolderView::CheckedRows(const QTableWidget* table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* cell = table->item(row, 0);
        // Rows without a column-0 cell are skipped; the indexes come out in ascending order.
        if (cell && cell->checkState() == Qt::Checked)
            rows << row;
    }
    return rows;
}

void FolderView::SetAllChecked(QTableWidget* table, bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* cell = table->item(row, 0))
            cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void FolderView::ToggleChecked(QTableWidget* table, int row)
{
    QTableWidgetItem* cell = table->item(row, 0);
    if (!cell)
        return;
    const Qt::CheckState state = cell->checkState();
    if (state == Qt::Checked)
        cell->setCheckState(Qt::Unchecked);
    else if (state == Qt::Unchecked)
        cell->setCheckState(Qt::Checked);
    else
        cell->setCheckState(state);
}

qint64 FolderView::SizeValue(const QString& size)
{
    bool ok = false;
    // Base 10 and unsigned: "-5" or "12k" fails and gives 0.
    const qulonglong value = size.toULongLong(&ok, 10);
    return ok ? static_cast<qint64>(value) : 0;
}

// Asked once: the icon provider builds the icon anew on every call.
QIcon FolderView::FolderIcon()
{
    // Built on the first call and returned by every later one.
    static const QIcon icon = QFileIconProvider().icon(QFileIconProvider::Folder);
    return icon;
}
