#pragma once

#include "css/CssAnalysis.h"

#include <QAbstractItemModel>

#include <vector>

// A document's outline as a tree: each rule under the rule or at-rule that holds it.
// Item ids are the rows of the flat outline, so a model index maps straight to its entry.
class CssOutlineModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    void setOutline(std::vector<CssOutlineItem> outline);
    const std::vector<CssOutlineItem>& outline() const { return m_items; }
    // The index of entry `entry` of the flat outline (invalid for -1).
    QModelIndex indexOfEntry(int entry) const;
    int entryOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const std::vector<int>& childrenOf(int entry) const;

    std::vector<CssOutlineItem> m_items;
    std::vector<std::vector<int>> m_children; // per entry
    std::vector<int> m_top;
    std::vector<int> m_row; // each entry's row under its parent
};
