/*
 * Presents the session's scheme entries as an item model: either a flat list or, in the tree mode,
 * a tree in which each entry owns three read-only info lines. The mode and the name display are
 * cached from the settings at construction and by refreshModes. The session's change signals are
 * forwarded as row inserts, moves and data changes. Each row carries an internal id that lets
 * index(), parent() and data() find its entry.
 */
#include "SchemeListModel.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"

namespace {

// Top-level rows carry id 0; an info line carries its entry's row + 1.
constexpr quintptr kTopLevel = 0;
// Info lines under each entry: a heading, the RGB values and the hash hex.
constexpr int kInfoLines = 3;

QString dottedRgb(TColor c) {
    return QStringLiteral("%1.%2.%3").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
}

} // namespace

SchemeListModel::SchemeListModel(HuewrightSession& session, QObject* parent)
    : QAbstractItemModel(parent), m_session(session) {
    // sttNormal is the mode that shows info lines, and m_tree caches that choice.
    m_tree = session.settings().SchemeTreeType == TSchemeTreeType::sttNormal;
    m_names = session.settings().ShowColorNames;
    // In the tree mode an info line's id names its entry's row, which a structural change
    // would leave behind: the whole list is rebuilt then instead.
    connect(&session, &HuewrightSession::entriesAboutToBeReset, this,
            &SchemeListModel::beginResetModel);
    connect(&session, &HuewrightSession::entriesReset, this, &SchemeListModel::endResetModel);
    connect(&session, &HuewrightSession::entriesAboutToBeInserted, this,
            [this](int first, int last) {
                // The list mode forwards the exact inserted range; the tree mode resets instead.
                if (m_tree)
                    beginResetModel();
                else
                    beginInsertRows({}, first, last);
            });
    connect(&session, &HuewrightSession::entriesInserted, this, [this] {
        if (m_tree)
            endResetModel();
        else
            endInsertRows();
    });
    // The destination is the row the entry will stand before, passed on as the session reports it.
    connect(&session, &HuewrightSession::entryAboutToMove, this, [this](int from, int before) {
        if (m_tree)
            beginResetModel();
        else
            beginMoveRows({}, from, from, {}, before);
    });
    connect(&session, &HuewrightSession::entryMoved, this, [this] {
        if (m_tree)
            endResetModel();
        else
            endMoveRows();
    });
    connect(&session, &HuewrightSession::entryChanged, this, [this](int row) {
        const QModelIndex entry = index(row, 0);
        emit dataChanged(entry, entry);
        // The three info lines repeat the entry's colour, so they are refreshed along with it.
        if (m_tree)
            emit dataChanged(index(0, 0, entry), index(kInfoLines - 1, 0, entry));
    });
}

// The cached modes change only here, so this has to be called after the tree type or
// ShowColorNames setting changes. The reset makes views drop every row and ask again.
void SchemeListModel::refreshModes() {
    beginResetModel();
    m_tree = m_session.settings().SchemeTreeType == TSchemeTreeType::sttNormal;
    m_names = m_session.settings().ShowColorNames;
    endResetModel();
}

// Maps any index to its entry's row. For example, an info line with id 5 belongs to entry 4, and a
// top-level row is its own entry.
int SchemeListModel::entryRow(const QModelIndex& index) {
    if (!index.isValid())
        return -1;
    return index.internalId() == kTopLevel ? index.row() : int(index.internalId()) - 1;
}

QString SchemeListModel::rowText(const SchemeEntry& entry) {
    return QStringLiteral("Hex: %1  RGB: %2")
        .arg(ColorToBareHex(entry.color), dottedRgb(entry.color));
}

// Top-level rows exist up to entryCount. Children exist only in the tree mode, only under
// top-level rows and only for rows 0 to 2, and they carry the parent's row + 1 so that id 0 stays
// the top-level mark.
QModelIndex SchemeListModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_session.entryCount() ? createIndex(row, 0, kTopLevel) : QModelIndex();
    if (!m_tree || parent.internalId() != kTopLevel || row >= kInfoLines)
        return {};
    return createIndex(row, 0, quintptr(parent.row()) + 1);
}

QModelIndex SchemeListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kTopLevel)
        return {};
    return createIndex(int(child.internalId()) - 1, 0, kTopLevel);
}

int SchemeListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return m_session.entryCount();
    return m_tree && parent.internalId() == kTopLevel ? kInfoLines : 0;
}

int SchemeListModel::columnCount(const QModelIndex& parent) const {
    Q_UNUSED(parent);
    return 1;
}

// The invalid index is the root, made drop-enabled so drops on the empty area are accepted. Info
// lines are enabled but can't be selected, dragged or dropped on.
Qt::ItemFlags SchemeListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (index.internalId() != kTopLevel)
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    Qt::ItemFlags f =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // In the list mode, entries never show an expand mark.
    if (!m_tree)
        f |= Qt::ItemNeverHasChildren;
    return f;
}

QVariant SchemeListModel::data(const QModelIndex& index, int role) const {
    const int row = entryRow(index);
    if (row < 0 || row >= m_session.entryCount())
        return {};
    if (index.internalId() == kTopLevel)
        return entryData(row, role);
    return infoData(row, index.row(), role);
}

QVariant SchemeListModel::entryData(int row, int role) const {
    const SchemeEntry& entry = m_session.entry(row);
    const bool webSafe = IsWebSafeColor(entry.color);
    switch (role) {
    case Qt::DisplayRole:
        // With names on, the text is the name, two spaces, then rowText.
        return m_names ? entry.name + QStringLiteral("  ") + rowText(entry) : rowText(entry);
    case Qt::ToolTipRole:
        return QStringLiteral("%1\n%2").arg(entry.name, rowText(entry));
    case Qt::AccessibleTextRole:
        // An empty name is spoken as "Unnamed", and web-safe colours add ", web-safe".
        return QStringLiteral("%1, %2%3")
            .arg(entry.name.isEmpty() ? QStringLiteral("Unnamed") : entry.name,
                 ColorToHashHex(entry.color), webSafe ? QStringLiteral(", web-safe") : QString());
    case Qt::AccessibleDescriptionRole:
        return ColorToHashHex(entry.color);
    case ColorRole:
        return entry.color;
    case NameRole:
        return entry.name;
    case WebSafeRole:
        return webSafe;
    // Lets the delegate tell entries from info lines without looking at the index's parent.
    case InfoLineRole:
        return false;
    default:
        return {};
    }
}

QVariant SchemeListModel::infoData(int entry, int line, int role) const {
    const TColor color = m_session.entry(entry).color;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (line == 0)
            return QStringLiteral("Color Values:");
        if (line == 1)
            return QStringLiteral("RGB: ") + dottedRgb(color);
        return QStringLiteral("HEX: ") + ColorToHashHex(color);
    case ColorRole:
        return color;
    case InfoLineRole:
        return true;
    default:
        return {};
    }
}
