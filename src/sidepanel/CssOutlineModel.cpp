/*
 * Turns the flat outline, where each item names its parent's position (negative for the top
 * level), into per-entry child lists. These let index, parent and row be answered by direct
 * look-up. Every model index carries its entry's position as its internal id.
 */
#include "CssOutlineModel.h"

void CssOutlineModel::setOutline(std::vector<CssOutlineItem> outline) {
    beginResetModel();
    m_items = std::move(outline);
    m_children.assign(m_items.size(), {});
    m_top.clear();
    m_row.assign(m_items.size(), 0);
    // Items may come in any order, since every child list exists before the loop; parents [-1, 0,
    // 0, -1] give top {0, 3}, children of 0 {1, 2} and rows [0, 0, 1, 1].
    for (int i = 0; i < int(m_items.size()); ++i) {
        std::vector<int>& siblings = m_items[i].parent < 0 ? m_top : m_children[m_items[i].parent];
        m_row[i] = int(siblings.size());
        siblings.push_back(i);
    }
    endResetModel();
}

const std::vector<int>& CssOutlineModel::childrenOf(int entry) const {
    return entry < 0 ? m_top : m_children[entry];
}

QModelIndex CssOutlineModel::indexOfEntry(int entry) const {
    if (entry < 0 || entry >= int(m_items.size()))
        return {};
    // The stored row must match the entry's place in its parent's list, or views would see an
    // index that index() never makes.
    return createIndex(m_row[entry], 0, quintptr(entry));
}

int CssOutlineModel::entryOf(const QModelIndex& index) const {
    return index.isValid() ? int(index.internalId()) : -1;
}

QModelIndex CssOutlineModel::index(int row, int column, const QModelIndex& parent) const {
    const std::vector<int>& siblings = childrenOf(entryOf(parent));
    if (row < 0 || row >= int(siblings.size()) || column != 0)
        return {};
    return createIndex(row, 0, quintptr(siblings[row]));
}

QModelIndex CssOutlineModel::parent(const QModelIndex& child) const {
    const int entry = entryOf(child);
    // A top-level entry's negative parent makes indexOfEntry return the invalid root index.
    return entry < 0 ? QModelIndex() : indexOfEntry(m_items[entry].parent);
}

int CssOutlineModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return int(childrenOf(entryOf(parent)).size());
}

int CssOutlineModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant CssOutlineModel::data(const QModelIndex& index, int role) const {
    const int entry = entryOf(index);
    if (entry < 0)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
        return m_items[entry].label;
    return {};
}
