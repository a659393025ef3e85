/*
 * A horizontal slider that paints its range as a gradient band with a marker at the current value,
 * and turns mouse positions into values. A left press calls setSliderDown and then moves the
 * slider position; moves while the slider is down keep moving it; release clears the down state.
 * Listeners can therefore check isSliderDown to tell a drag in progress from a final value, as
 * HueSlPicker does. Every slider change repaints, and a value change also rewrites the tooltip as
 * the prefix followed by the value.
 */
#include "ColorSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {
constexpr int kMarker = 4; // half the marker's width, and the room kept at each end
}

ColorSlider::ColorSlider(const QString& hintPrefix, int maximum, QWidget* parent)
    : QAbstractSlider(parent), m_prefix(hintPrefix) {
    setOrientation(Qt::Horizontal);
    setRange(0, maximum);
    setSingleStep(1);
    // A page is a sixteenth of the range, never less than 1: a maximum of 360 gives 22, 255 gives
    // 15, and 10 gives 1.
    setPageStep(std::max(1, maximum / 16));
    setFocusPolicy(Qt::StrongFocus);
    QString name = hintPrefix;
    // The accessible name is the prefix without ": ", so "Hue: " is announced as "Hue".
    name.remove(QLatin1String(": "));
    setAccessibleName(name);
    setToolTip(m_prefix + QString::number(value()));
    // Until setStops is called, the band runs from black to white.
    m_stops = {{0.0, Qt::black}, {1.0, Qt::white}};
}

void ColorSlider::setStops(const QGradientStops& stops) {
    // Equal stops skip the repaint.
    if (stops == m_stops)
        return;
    m_stops = stops;
    update();
}

QSize ColorSlider::sizeHint() const {
    return QSize(120, 18);
}

QSize ColorSlider::minimumSizeHint() const {
    return QSize(40, 16);
}

QRect ColorSlider::bandRect() const {
    // The band keeps kMarker pixels at the left and kMarker + 1 at the right, so the marker fits
    // at either end. Its bottom edge sits 7 pixels above the widget's bottom, which leaves the
    // lower strip free for the triangle.
    return rect().adjusted(kMarker, 2, -kMarker - 1, -6);
}

int ColorSlider::valueAt(int x) const {
    const QRect band = bandRect();
    // The band has no width once the widget is narrower than about nine pixels; the minimum value
    // avoids a division by zero.
    if (band.width() <= 0)
        return minimum();
    // Points left or right of the band give fractions outside 0..1, which the clamp pulls back to
    // the range. Adding 0.5 rounds to the nearest value: with a range of 0..255, a left edge of 4,
    // a width of 112 and x = 60, the fraction is 0.5 and the value is 128.
    const double fraction = double(x - band.left()) / band.width();
    return std::clamp(minimum() + int(fraction * (maximum() - minimum()) + 0.5), minimum(),
                      maximum());
}

void ColorSlider::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    const QRect band = bandRect();
    QLinearGradient gradient(band.left(), 0, band.right(), 0);
    gradient.setStops(m_stops);
    painter.fillRect(band, isEnabled() ? QBrush(gradient) : palette().brush(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(band);

    // The span is at least 1, so a range with equal ends does not divide by zero.
    const int span = std::max(1, maximum() - minimum());
    // This is the same linear map as valueAt, run the other way.
    const double x = band.left() + double(value() - minimum()) * band.width() / span;
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath marker;
    // The triangle's tip touches the band's bottom edge and its base lies on the widget's last
    // row.
    marker.moveTo(x, height() - 7);
    marker.lineTo(x - kMarker, height() - 1);
    marker.lineTo(x + kMarker, height() - 1);
    marker.closeSubpath();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(hasFocus() ? palette().color(QPalette::Highlight)
                                : palette().color(QPalette::WindowText));
    painter.drawPath(marker);
    // A white three-pixel line under a black one-pixel line keeps the mark visible over both dark
    // and light parts of the band.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(QPointF(x, band.top() + 1), QPointF(x, band.bottom()));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(x, band.top() + 1), QPointF(x, band.bottom()));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ColorSlider::mousePressEvent(QMouseEvent* event) {
    // Other buttons are ignored, so the press goes on to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Down is set before the position, so valueChanged already sees isSliderDown() as true and the
    // press counts as the start of a drag.
    setSliderDown(true);
    setSliderPosition(valueAt(event->position().toPoint().x()));
}

void ColorSlider::mouseMoveEvent(QMouseEvent* event) {
    if (isSliderDown())
        setSliderPosition(valueAt(event->position().toPoint().x()));
}

void ColorSlider::mouseReleaseEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    if (isSliderDown())
        setSliderDown(false);
}

void ColorSlider::sliderChange(SliderChange change) {
    if (change == SliderValueChange)
        setToolTip(m_prefix + QString::number(value()));
    // The base class keeps its own handling, and the repaint follows every kind of change, not
    // just value changes.
    QAbstractSlider::sliderChange(change);
    update();
}
