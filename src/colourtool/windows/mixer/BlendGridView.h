#pragma once

#include "colourtool/core/TColor.h"

#include <QListView>

class BlendListModel;
class HuewrightSession;

// The mixer's grid of blend colours (`cpMain`): 25-pixel cells, 17 to a row. Clicking or
// moving with the arrow keys selects a cell; a cell dragged 4 pixels with the left button
// carries its colour to the tool's other windows (or to other programs).
class BlendGridView : public QListView {
    Q_OBJECT
public:
    BlendGridView(HuewrightSession& session, BlendListModel* model, QWidget* parent = nullptr);

    // The selected cell, or -1.
    int selectedRow() const;
    void selectRow(int row);
    // Before the list shrinks to `count` rows: a selection or keyboard cell beyond it goes.
    void forgetRowsFrom(int count);
    QRect cellRect(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    HuewrightSession& m_session;
    BlendListModel* m_model;
    QPersistentModelIndex m_pressed;
    QPoint m_pressAt;
};
