#include "BlendGridView.h"

#include "BlendListModel.h"

#include "colourtool/core/ColorMixerRules.h"
#include "colourtool/windows/ColorDragging.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// A cell is its colour edge to edge; the selected cell has a double frame and the keyboard's
// cell a dotted ring, both in a colour that stands out from the cell.
class BlendCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const TColor c = index.data(BlendListModel::ColorRole).toInt();
        const QRect cell = option.rect.adjusted(0, 0, -1, -1);
        painter->fillRect(option.rect, ToQColor(c));
        painter->setPen(QColor(160, 160, 160));
        painter->drawRect(cell);
        const QColor contrast = TextColorOver(c);
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(contrast, 2));
            painter->drawRect(cell.adjusted(1, 1, 0, 0));
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(contrast, 1, Qt::DotLine));
            painter->drawRect(cell.adjusted(4, 4, -4, -4));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(kMixerCellSize, kMixerCellSize);
    }
};

} // namespace

BlendGridView::BlendGridView(HuewrightSession& session, BlendListModel* model, QWidget* parent)
    : QListView(parent), m_session(session), m_model(model) {
    setObjectName(QStringLiteral("cpMain"));
    setAccessibleName(QStringLiteral("Mixed colors"));
    setModel(model);
    setItemDelegate(new BlendCellDelegate(this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setUniformItemSizes(true);
    setGridSize(QSize(kMixerCellSize, kMixerCellSize));
    setSpacing(0);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The largest blend fits, so no room is kept for a scroll bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(false);
    setMouseTracking(true);
    const int rows = (kMixerMaxSteps + 1 + kMixerGridColumns - 1) / kMixerGridColumns;
    // The list wraps a row once a cell would reach its last pixel column, so 17 cells of 25
    // need one pixel more than their 425.
    setFixedSize(kMixerGridWidth + 1, rows * kMixerCellSize);
}

int BlendGridView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void BlendGridView::selectRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

void BlendGridView::forgetRowsFrom(int count) {
    // A single-selection view selects a neighbour when its current row goes; the rule here
    // is that a selection past the end is simply gone.
    if (currentIndex().isValid() && currentIndex().row() >= count)
        selectionModel()->clearCurrentIndex();
    if (selectedRow() >= count)
        selectionModel()->clearSelection();
}

QRect BlendGridView::cellRect(int row) const {
    return visualRect(m_model->index(row));
}

void BlendGridView::mousePressEvent(QMouseEvent* event) {
    m_pressAt = event->position().toPoint();
    // A press beside the cells starts nothing.
    m_pressed = event->button() == Qt::LeftButton ? QPersistentModelIndex(indexAt(m_pressAt))
                                                  : QPersistentModelIndex();
    QListView::mousePressEvent(event);
}

void BlendGridView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    if (!m_pressed.isValid() || !ColorDragDistanceReached(m_pressAt, event->position().toPoint()))
        return;
    const TColor c = m_model->colorAt(m_pressed.row());
    m_pressed = QPersistentModelIndex();
    RunColorDrag(this, m_session, {c, ColorDragSource::Secondary});
}

void BlendGridView::mouseReleaseEvent(QMouseEvent* event) {
    m_pressed = QPersistentModelIndex();
    QListView::mouseReleaseEvent(event);
}
