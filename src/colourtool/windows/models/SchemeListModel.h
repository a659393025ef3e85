#pragma once

#include <QAbstractItemModel>

class HuewrightSession;
struct SchemeEntry;

// The scheme's entries as the scheme list shows them. In the flat mode (sttList) each entry
// is a row; in the tree mode (sttNormal) each entry also holds three info lines:
// "Color Values:", "RGB: 58.127.192" and "HEX: #3A7FC0".
class SchemeListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        ColorRole = Qt::UserRole + 1, // TColor of the entry
        NameRole,                     // the entry's name
        WebSafeRole,                  // bool
        InfoLineRole,                 // true on the three info lines of the tree mode
    };

    explicit SchemeListModel(HuewrightSession& session, QObject* parent = nullptr);

    // Re-reads SchemeTreeType and ShowColorNames.
    void refreshModes();
    bool treeMode() const { return m_tree; }
    bool showNames() const { return m_names; }

    // The entry an index stands for (its own row, or its parent's for an info line); -1
    // for an invalid index.
    static int entryRow(const QModelIndex& index);
    // "Hex: 3A7FC0  RGB: 58.127.192".
    static QString rowText(const SchemeEntry& entry);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant entryData(int row, int role) const;
    QVariant infoData(int entry, int line, int role) const;

    HuewrightSession& m_session;
    bool m_tree = false;
    bool m_names = false;
};
