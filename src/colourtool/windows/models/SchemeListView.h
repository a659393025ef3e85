#pragma once

#include "colourtool/core/ColorDragData.h"

#include <QTreeView>

class HuewrightSession;
class SchemeListModel;

// The scheme list `ctScheme`: several entries can be selected with Ctrl and Shift, an
// entry drags its colour (and, inside the list, itself), colours dropped on an entry go
// before it and elsewhere to the end. A right click on an entry selects it and asks for
// the pop-up; on empty space nothing happens. Alt+Up and Alt+Down move an entry. The colour under
// the pointer is offered through `hovered`.
class SchemeListView : public QTreeView {
    Q_OBJECT
public:
    SchemeListView(HuewrightSession& session, SchemeListModel* model, QWidget* parent = nullptr);

    // Selected entry rows, ascending.
    QList<int> selectedRows() const;
    void selectRows(const QList<int>& rows);
    // Follows the model's modes: tree lines in the tree mode, all collapsed in the flat one.
    void applyModes();

signals:
    void hovered(TColor color);
    // A colour dropped on entry `row`, or below the entries (-1).
    void colorDropped(const ColorDrag& drag, int row);
    void contextMenuWanted(const QPoint& globalPos);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Alt+Up and Alt+Down move the current entry, as a drag inside the list does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int entryAt(const QPoint& pos) const;
    void setDropRow(int row);

    HuewrightSession& m_session;
    SchemeListModel* m_model;
    int m_dropRow = -1; // where the drop indicator is drawn; -1 for none
};
