#pragma once

#include <QAbstractSlider>
#include <QGradientStops>

// A horizontal slider drawn as the band of colours it runs through, with a marker at its
// value. Its hint reads the prefix and the value ("Red: 58").
class ColorSlider : public QAbstractSlider {
    Q_OBJECT
public:
    // `hintPrefix` is also the accessible name without its ": ".
    explicit ColorSlider(const QString& hintPrefix, int maximum, QWidget* parent = nullptr);

    // The colours along the band, positions 0..1.
    void setStops(const QGradientStops& stops);
    const QGradientStops& stops() const { return m_stops; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    QRect bandRect() const;
    int valueAt(int x) const;

    QString m_prefix;
    QGradientStops m_stops;
};
