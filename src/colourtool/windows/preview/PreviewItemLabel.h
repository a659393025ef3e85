#pragma once

#include "colourtool/core/PreviewPage.h"

#include <QLabel>

class HuewrightSession;

// One coloured part of the mock page: a text (its colour is the text's) or an area (its
// colour is the background, and it holds other parts). It takes colours dropped on it, or
// pasted with Ctrl+V, gives its colour to a drag of 4 pixels, and asks for its menu on a
// right click or the menu key. Assistive technology hears its part and colour.
class PreviewItemLabel : public QLabel {
    Q_OBJECT
public:
    PreviewItemLabel(PreviewItem item, HuewrightSession& session, QWidget* parent = nullptr);

    PreviewItem item() const { return m_item; }
    PreviewItemKind kind() const;
    TColor color() const { return m_color; }
    void setColor(TColor color);

signals:
    void menuWanted(PreviewItem item, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PreviewItem m_item;
    HuewrightSession& m_session;
    TColor m_color = clNone;
    QPoint m_pressAt;
    bool m_pressed = false;
};
