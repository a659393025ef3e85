/*
 * Holds the mixer's blend colours as a flat list model and updates it in place, so the grid view
 * keeps its selection on rows that survive. For each row, data() gives the colour, a tool tip and
 * spoken text.
 */
#include "BlendListModel.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/ColorMixerRules.h"

#include <algorithm>

// Shrinking removes the tail first, then the kept rows are rewritten, then growing appends. For
// example, going from 12 to 9 rows removes rows 9 to 11 and signals rows 0 to 8 as changed,
// because their "of N" text changed.
void BlendListModel::setColors(const QVector<TColor>& colors) {
    const int before = int(m_colors.size());
    const int after = int(colors.size());
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        m_colors.resize(after);
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    bool changed = false;
    for (int row = 0; row < kept; ++row) {
        changed = changed || m_colors[row] != colors[row];
        m_colors[row] = colors[row];
    }
    // The names say "of N", so every kept row changes when the count does.
    if (kept > 0 && (changed || after != before))
        emit dataChanged(index(0), index(kept - 1));
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        // The kept rows already hold the new values, so copying the whole vector here only adds
        // the new tail rows.
        m_colors = colors;
        endInsertRows();
    }
}

int BlendListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_colors.size());
}

QVariant BlendListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_colors.size())
        return {};
    const TColor c = m_colors[index.row()];
    switch (role) {
    case ColorRole:
        return c;
    case Qt::ToolTipRole:
        return MixerCellHint(c);
    case Qt::AccessibleTextRole:
        return QStringLiteral("Blend color %1 of %2, %3")
            .arg(index.row() + 1)
            .arg(m_colors.size())
            .arg(ColorToHashHex(c));
    case Qt::AccessibleDescriptionRole:
        return QStringLiteral("RGB %1").arg(ColorToRgbTriple(c));
    default:
        return {};
    }
}

Qt::ItemFlags BlendListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
