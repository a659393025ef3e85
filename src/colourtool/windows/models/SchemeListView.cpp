/*
 * Shows the scheme entries through SchemeListModel and turns drags, drops, hovering, right clicks
 * and Alt+arrow keys into session calls or signals. Points and indexes become entry rows through
 * SchemeListModel::entryRow, so an info line of the tree mode counts as its parent entry.
 * m_dropRow is shared state: the drag handlers set it, paintEvent draws the insertion line from
 * it, and dropEvent and dragLeaveEvent reset it to -1. applyModes runs once here and again after
 * every model reset, because the tree and flat modes need different decoration.
 */
#include "SchemeListView.h"

#include "SchemeListModel.h"

#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/ColorDragging.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>

SchemeListView::SchemeListView(HuewrightSession& session, SchemeListModel* model, QWidget* parent)
    : QTreeView(parent), m_session(session), m_model(model) {
    setObjectName(QStringLiteral("ctScheme"));
    setAccessibleName(QStringLiteral("Scheme colors"));
    setModel(model);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Mouse tracking makes mouseMoveEvent run with no button held, so `hovered` follows the
    // pointer.
    setMouseTracking(true);
    // Rows differ in height: entries and info lines differ, and entries of a narrow list wrap to
    // two lines.
    setUniformRowHeights(false);
    setIndentation(12);
    setExpandsOnDoubleClick(true);
    applyModes();
    // A reset may switch between tree and flat mode, so decoration and collapsing are applied
    // again.
    connect(model, &QAbstractItemModel::modelReset, this, &SchemeListView::applyModes);
}

void SchemeListView::applyModes() {
    setRootIsDecorated(m_model->treeMode());
    // Collapsing keeps no branch open from the tree mode.
    if (!m_model->treeMode())
        collapseAll();
    // Row heights are recomputed, since the mode changes what each row holds.
    scheduleDelayedItemsLayout();
}

QList<int> SchemeListView::selectedRows() const {
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        const int row = SchemeListModel::entryRow(index);
        // Info lines (valid parent) are skipped and each entry is added once; selecting entries 4
        // and 1 gives {1, 4} after the sort.
        if (row >= 0 && !index.parent().isValid() && !rows.contains(row))
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SchemeListView::selectRows(const QList<int>& rows) {
    QItemSelection selection;
    for (int row : rows) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.isValid())
            selection.select(index, index);
    }
    // ClearAndSelect replaces the whole selection; rows that give an invalid index were left out
    // above.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty())
        selectionModel()->setCurrentIndex(m_model->index(rows.first(), 0),
                                          QItemSelectionModel::NoUpdate);
}

int SchemeListView::entryAt(const QPoint& pos) const {
    return SchemeListModel::entryRow(indexAt(pos));
}

void SchemeListView::startDrag(Qt::DropActions supportedActions) {
    Q_UNUSED(supportedActions);
    const int row = SchemeListModel::entryRow(currentIndex());
    // The current index may be stale after entries were removed, so the row is checked against the
    // session.
    if (row < 0 || row >= m_session.entryCount())
        return;
    // The drag carries the entry's colour, SchemeList as its source and the row it came from.
    RunColorDrag(this, m_session, {m_session.entry(row).color, ColorDragSource::SchemeList, row});
}

void SchemeListView::setDropRow(int row) {
    // dragMoveEvent calls this on every pointer move, so the viewport repaints only when the row
    // changes.
    if (row == m_dropRow)
        return;
    m_dropRow = row;
    viewport()->update();
}

void SchemeListView::dragEnterEvent(QDragEnterEvent* event) {
    // Files dropped from the desktop are the window's business, not the list's.
    if (!HasColorMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void SchemeListView::dragMoveEvent(QDragMoveEvent* event) {
    if (!HasColorMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    const int row = entryAt(event->position().toPoint());
    // Below the entries entryAt gives -1 and the indicator goes after the last entry; with 5
    // entries it is row 5.
    setDropRow(row < 0 ? m_session.entryCount() : row);
    event->acceptProposedAction();
}

void SchemeListView::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropRow(-1);
    QTreeView::dragLeaveEvent(event);
}

void SchemeListView::dropEvent(QDropEvent* event) {
    // Cleared first so the indicator goes away even when the data cannot be read.
    setDropRow(-1);
    ColorDrag drag;
    if (!ReadColorMimeData(event->mimeData(), &drag)) {
        event->ignore();
        return;
    }
    // The drop is reported as a copy whatever action was proposed.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The row is -1 below the entries; over an info line it is that line's entry.
    emit colorDropped(drag, entryAt(event->position().toPoint()));
}

void SchemeListView::mouseMoveEvent(QMouseEvent* event) {
    const int row = entryAt(event->position().toPoint());
    // clNone tells listeners the pointer is over no entry.
    emit hovered(row < 0 ? clNone : m_session.entry(row).color);
    QTreeView::mouseMoveEvent(event);
}

void SchemeListView::leaveEvent(QEvent* event) {
    emit hovered(clNone);
    QTreeView::leaveEvent(event);
}

void SchemeListView::contextMenuEvent(QContextMenuEvent* event) {
    // A keyboard request uses the current item; a mouse request uses the item under the pointer.
    QModelIndex index =
        event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
    const int row = SchemeListModel::entryRow(index);
    if (row < 0)
        return;
    const QModelIndex entry = m_model->index(row, 0);
    // A click inside a multi-selection keeps it; otherwise the clicked entry alone becomes
    // selected and current.
    if (!selectionModel()->isSelected(entry))
        selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    // For the keyboard the menu opens at the centre of the entry, mapped from viewport to screen.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(visualRect(entry).center())
                          : event->globalPos();
    emit contextMenuWanted(at);
}

void SchemeListView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (m_dropRow < 0)
        return;
    // With no entries y stays 0 and the line is drawn at the top.
    int y = 0;
    if (m_dropRow < m_session.entryCount()) {
        y = visualRect(m_model->index(m_dropRow, 0)).top();
    } else if (m_session.entryCount() > 0) {
        const QModelIndex last = m_model->index(m_session.entryCount() - 1, 0);
        QRect r = visualRect(last);
        // An expanded last entry ends with its third info line (child row 2), so the line goes
        // below that.
        if (isExpanded(last))
            r = visualRect(m_model->index(2, 0, last));
        // QRect::bottom() is the last pixel inside the rectangle, so +1 is the first pixel below
        // it.
        y = r.bottom() + 1;
    }
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // A 2-pixel line in the highlight colour, inset 2 pixels from each side.
    painter.drawLine(2, y, viewport()->width() - 3, y);
}

void SchemeListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    // Rows of a narrow list take two lines: their heights follow the width.
    if (event->size().width() != event->oldSize().width())
        scheduleDelayedItemsLayout();
}

void SchemeListView::keyPressEvent(QKeyEvent* event) {
    const int row = SchemeListModel::entryRow(currentIndex());
    const bool alt = event->modifiers() == Qt::AltModifier;
    // Only Alt alone counts; with no current entry the keys fall through to normal navigation.
    if (alt && row >= 0 && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const bool up = event->key() == Qt::Key_Up;
        if (up ? row > 0 : row < m_session.entryCount() - 1) {
            // The target is the position the entry is put before, counted with the entry still in
            // place: moving row 3 down passes 5, the entry lands at 4, and that is the row
            // selected next.
            m_session.moveEntry(row, up ? row - 1 : row + 2);
            selectRows({up ? row - 1 : row + 1});
        }
        // At the first or last entry the key is still swallowed, so it does not move the current
        // item.
        return;
    }
    QTreeView::keyPressEvent(event);
}
