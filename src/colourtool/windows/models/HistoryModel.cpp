/*
 * Shows the session's history as list rows of text with a framed swatch. The rows are rebuilt on
 * every historyChanged signal, and each distinct text's swatch is painted only once.
 */
#include "HistoryModel.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/HuewrightArt.h"

HistoryModel::HistoryModel(HuewrightSession& session, QObject* parent)
    : QAbstractListModel(parent), m_session(session) {
    // The history only grows at its end or is emptied; a reset is as cheap as anything.
    connect(&session, &HuewrightSession::historyChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_session.history().size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_session.history().size())
        return {};
    const QString& text = m_session.history().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text;
    case Qt::DecorationRole: {
        // Swatches are made on first request and kept for the model's lifetime, keyed by the entry
        // text, so a colour repeated in the history is painted once. The hash is mutable because
        // data() is const.
        auto it = m_swatches.find(text);
        if (it == m_swatches.end())
            it = m_swatches.insert(text, FramedSwatch(ReadHtmlColor(text), kSwatchSize));
        return *it;
    }
    default:
        return {};
    }
}
