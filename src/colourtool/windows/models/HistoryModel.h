#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>

class HuewrightSession;

// The history box's rows: each entry's hash-hex text with its 15 x 15 framed swatch.
class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kSwatchSize = 15;

    explicit HistoryModel(HuewrightSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    HuewrightSession& m_session;
    // Swatches are shared between equal colours.
    mutable QHash<QString, QPixmap> m_swatches;
};
