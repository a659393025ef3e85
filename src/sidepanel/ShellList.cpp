#include "ShellList.h"

#include "CachedFileIconProvider.h"

#include "platform/AppPaths.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace {

// Desktop masks in the model's terms: "*.*" matches names without a dot as well.
QStringList nameMasks(const QString& filter) {
    QStringList masks;
    for (const QString& part : filter.split(u';', Qt::SkipEmptyParts)) {
        const QString mask = part.trimmed();
        if (!mask.isEmpty())
            masks << (mask == QLatin1String("*.*") ? QStringLiteral("*") : mask);
    }
    if (masks.isEmpty())
        masks << QStringLiteral("*");
    return masks;
}

QString cleanFolder(const QString& path) {
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

ShellList::ShellList(const QString& name, QWidget* parent)
    : QTreeView(parent), m_filter(QStringLiteral("*.*")) {
    setObjectName(name);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
}

QFileSystemModel* ShellList::files() {
    if (!m_files)
        m_files = createModel();
    return m_files;
}

QStandardItemModel* ShellList::nothing() {
    // The same columns as a folder's listing, without a file system model to ask when
    // the list shows a folder that is not there.
    if (m_nothing.columnCount() == 0) {
        QStringList headers;
        for (int column = 0; column < files()->columnCount(); ++column)
            headers << files()->headerData(column, Qt::Horizontal).toString();
        m_nothing.setColumnCount(headers.size());
        m_nothing.setHorizontalHeaderLabels(headers);
    }
    return &m_nothing;
}

QFileSystemModel* ShellList::createModel() {
    auto* model = new QFileSystemModel(this);
    // The panel browses; it never renames, moves or deletes anything.
    model->setReadOnly(true);
    model->setIconProvider(
        &CachedFileIconProvider::shared(CachedFileIconProvider::Shown::FilesAndFolders));
    model->setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    model->setNameFilterDisables(false);
    model->setNameFilters(nameMasks(m_filter));
    return model;
}

void ShellList::showModel(QAbstractItemModel* model) {
    if (this->model() == model)
        return;
    // setModel leaves the old selection model behind; it belongs to us to free.
    QItemSelectionModel* previous = selectionModel();
    setModel(model);
    delete previous;
    if (!model)
        return;
    header()->setStretchLastSection(false);
    header()->resizeSection(0, 170);
}

void ShellList::showFolder() {
    m_waiting = false;
    const QString path = cleanFolder(m_folder);
    if (QFileInfo(path).isDir()) {
        showModel(files());
        setRootIndex(m_files->setRootPath(path));
    } else {
        showModel(nothing());
    }
}

void ShellList::setFolder(const QString& path) {
    m_folder = AppPaths::withTrailingSeparator(cleanFolder(path));
    if (selectionModel())
        selectionModel()->clear();
    if (isVisible())
        showFolder();
    else
        m_waiting = true;
    emit folderChanged(m_folder);
}

void ShellList::catchUp() const {
    // Asking for the entries is as good as looking at them.
    if (m_waiting)
        const_cast<ShellList*>(this)->showFolder();
}

void ShellList::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    if (m_waiting)
        showFolder();
}

void ShellList::setFilter(const QString& masks) {
    m_filter = masks;
    if (m_files)
        m_files->setNameFilters(nameMasks(masks));
}

int ShellList::selectedCount() const {
    return selectedNames().size();
}

QStringList ShellList::selectedNames() const {
    if (!m_files || model() != m_files || !selectionModel())
        return {};
    QModelIndexList entries;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (index.column() == 0 && index.parent() == rootIndex())
            entries << index;
    std::sort(entries.begin(), entries.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList names;
    for (const QModelIndex& index : entries)
        names << m_files->fileName(index);
    return names;
}

QStringList ShellList::listedNames() const {
    catchUp();
    QStringList names;
    if (!m_files || model() != m_files)
        return names;
    const QModelIndex root = rootIndex();
    for (int row = 0; row < m_files->rowCount(root); ++row)
        names << m_files->fileName(m_files->index(row, 0, root));
    return names;
}

bool ShellList::hasItemAt(const QPoint& point) const {
    return indexAt(point).isValid();
}

void ShellList::upOneFolder() {
    const QString path = cleanFolder(m_folder);
    const QString parent = QFileInfo(path).path();
    if (parent != path)
        setFolder(parent);
}

void ShellList::refresh() {
    // The model keeps what it once read; a fresh one reads the disk again.
    QFileSystemModel* previous = std::exchange(m_files, nullptr);
    if (isVisible())
        showFolder();
    else
        m_waiting = true;
    if (model() == previous)
        showModel(nullptr);
    delete previous;
}

void ShellList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}

void ShellList::mouseReleaseEvent(QMouseEvent* event) {
    // The view would drop the selection when the right button comes up over empty
    // space; where the menu follows the release, it would then find nothing selected.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listClicked();
}

void ShellList::keyPressEvent(QKeyEvent* event) {
    // Enter does what a double-click does, and moving through the list with the keys
    // previews like a click, so the panel works without a mouse.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit listDoubleClicked();
        return;
    }
    const QModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    if (currentIndex() != before)
        emit listClicked();
}

void ShellList::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() != QContextMenuEvent::Keyboard) {
        emit contextPopup(event->pos(), event->globalPos());
        return;
    }
    // From the keyboard the menu belongs to the current entry, or to empty space.
    const QModelIndex current = currentIndex();
    const QPoint point = current.isValid() ? visualRect(current).center() : QPoint(-1, -1);
    emit contextPopup(point, viewport()->mapToGlobal(current.isValid() ? point : QPoint()));
}
