#pragma once

#include "colourtool/core/TColor.h"

#include <QAbstractListModel>
#include <QVector>

// The mixer's blend list as rows of colours: a tool tip with RGB and hex, and a name for
// assistive technology that says the colour ("Blend color 3 of 12, #3A7FC0").
class BlendListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int ColorRole = Qt::UserRole + 1;

    explicit BlendListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Rows that stay keep their place (and a selection on them); rows past the new end go.
    void setColors(const QVector<TColor>& colors);
    const QVector<TColor>& colors() const { return m_colors; }
    TColor colorAt(int row) const { return m_colors.value(row, clNone); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVector<TColor> m_colors;
};
