#pragma once

#include <QImage>
#include <QPixmap>
#include <QVector>
#include <QWidget>

// The photo palette's photo area (`Image`): the photo scaled to fit with nearest-neighbour
// sampling, and a ring over each sampled pixel. A ring is highlighted (and joined to its
// swatch) while the pointer is over it or its swatch, or while everything is shown. The
// left button drags a ring; the right button, held, shows every ring.
class PhotoView : public QWidget {
    Q_OBJECT
public:
    explicit PhotoView(QWidget* parent = nullptr);

    // The photo shown; not owned, null for none. Call again when it changes.
    void setPhoto(const QImage* photo);
    // The photo points of the rings in use.
    void setPoints(const QVector<QPoint>& points);
    const QVector<QPoint>& points() const { return m_points; }

    int hovered() const { return m_hovered; }
    void setHovered(int index);
    bool showAll() const { return m_showAll; }
    void setShowAll(bool on);
    // The ring being dragged, or -1.
    int dragging() const { return m_dragging; }

    // The current display scale in per cent and a ring's display point.
    double scale() const { return m_scale; }
    QPoint displayPoint(int index) const;

signals:
    // The left button moved ring `index` onto photo pixel `pixel`.
    void pointDragged(int index, const QPoint& pixel);
    void hoveredChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void rescale();
    QVector<QPoint> displayPoints() const;
    void paintMarker(QPainter& painter, int index) const;

    const QImage* m_photo = nullptr;
    // The photo at its display size, made when the photo or the size changes, so a repaint
    // during a drag is a copy and a few rings.
    QPixmap m_scaled;
    double m_scale = 0;
    QVector<QPoint> m_points;
    int m_hovered = -1;
    bool m_showAll = false;
    int m_dragging = -1;
};
