/*
 * Holds a hue bar from 0 to 360 and a square for saturation and luminance, each from 0 to 255, and
 * combines them into one colour. SlSquare caches its HSL plane as an image and redraws it only
 * when the hue or the size changes. Mouse or key input goes through userMove to setPoint, then to
 * pointChanged, and finally to HueSlPicker::announce. announce emits colorChanged only when
 * m_updating is clear, so a colour set by setColor is never announced back.
 */
#include "HueSlPicker.h"

#include "ColorSlider.h"

#include "colourtool/core/ColorConversions.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxChannel = 255;

QRgb rgbOf(TColor c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

SlSquare::SlSquare(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cpSHLSquare"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Saturation and luminance"));
    setMinimumSize(120, 120);
    setCursor(Qt::CrossCursor);
}

QSize SlSquare::sizeHint() const {
    return QSize(200, 200);
}

QRect SlSquare::squareRect() const {
    // The square is inset to leave room for the frame drawn around the image in paintEvent.
    return rect().adjusted(1, 1, -2, -2);
}

QString SlSquare::hint() const {
    return QStringLiteral("S: %1, L: %2, Hex: %3")
        .arg(m_saturation)
        .arg(m_luminance)
        .arg(ColorToBareHex(HslToColor(m_hue, m_saturation, m_luminance)));
}

void SlSquare::setHue(int hue) {
    // The same hue causes neither a new tooltip nor a repaint.
    if (hue == m_hue)
        return;
    m_hue = hue;
    setToolTip(hint());
    update();
}

void SlSquare::setPoint(int saturation, int luminance) {
    // Values past either end are clamped: Shift+Right at saturation 250 gives 260, which is stored
    // as 255.
    m_saturation = std::clamp(saturation, 0, kMaxChannel);
    m_luminance = std::clamp(luminance, 0, kMaxChannel);
    setToolTip(hint());
    setAccessibleDescription(hint());
    update();
}

void SlSquare::resizeEvent(QResizeEvent* event) {
    // The image must match the new size; -1 never equals a hue, so the next paint redraws it.
    m_imageHue = -1;
    QWidget::resizeEvent(event);
}

void SlSquare::renderSquare() {
    // Along a row the luminance is fixed and each channel moves in a straight line from the
    // grey of that luminance (no saturation) to the full hue, which is the HSL model: the
    // row is drawn with two end points and fixed-point steps instead of a conversion per
    // pixel, since it is redrawn at every base colour change while the page shows.
    const QRect r = squareRect();
    m_image = QImage(std::max(1, r.width()), std::max(1, r.height()), QImage::Format_RGB32);
    // Full saturation at luminance 128 gives the pure colour of the hue. Its three channels, each
    // as a fraction from 0 to 1, are the ends that the rows aim at.
    const TColor pure = HslToColor(m_hue, kMaxChannel, 128);
    const double hue[3] = {RedOf(pure) / 255.0, GreenOf(pure) / 255.0, BlueOf(pure) / 255.0};
    const int w = m_image.width();
    const int h = m_image.height();
    for (int y = 0; y < h; ++y) {
        // Luminance runs from 1 on the top row to 0 on the bottom row; an image one row high uses
        // 0.5.
        const double l = h > 1 ? 1.0 - double(y) / (h - 1) : 0.5;
        const double chroma = 1 - std::abs(2 * l - 1);
        qint64 value[3];
        qint64 step[3];
        for (int k = 0; k < 3; ++k) {
            const double from = l * 255;
            // Each channel ends at l + chroma * (channel - 0.5). At l = 0.75 the chroma is 0.5, so
            // a full channel reaches 255 and an empty channel reaches 127.5, which is HSL at full
            // saturation.
            const double to = std::clamp((l + chroma * (hue[k] - 0.5)) * 255, 0.0, 255.0);
            // The value is held in 16.16 fixed point; adding half a unit makes the later >> 16
            // round to the nearest integer.
            value[k] = qint64(from * 65536) + 32768;
            // Dividing by w - 1 makes the last pixel reach `to`, up to truncation. A one-pixel row
            // does not step at all.
            step[k] = w > 1 ? qint64((to - from) * 65536 / (w - 1)) : 0;
        }
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            line[x] = qRgb(int(value[0] >> 16), int(value[1] >> 16), int(value[2] >> 16));
            value[0] += step[0];
            value[1] += step[1];
            value[2] += step[2];
        }
    }
    // Recording the hue lets paintEvent skip redrawing until the hue or the size changes.
    m_imageHue = m_hue;
}

void SlSquare::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    if (m_imageHue != m_hue)
        renderSquare();
    QPainter painter(this);
    const QRect r = squareRect();
    painter.drawImage(r.topLeft(), m_image);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(r.adjusted(-1, -1, 0, 0));
    // This is the inverse of pointFrom: saturation 0 is the left pixel column, 255 the right one,
    // and luminance 255 the top row.
    const double x = r.left() + double(m_saturation) * (r.width() - 1) / kMaxChannel;
    const double y = r.top() + (1.0 - double(m_luminance) / kMaxChannel) * (r.height() - 1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A white ring under a black ring stays visible on any colour.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(x, y), 5, 5);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.drawEllipse(QPointF(x, y), 5, 5);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SlSquare::pointFrom(const QPoint& pos) {
    const QRect r = squareRect();
    // With a 200-pixel widget the square is 197 wide, so an offset of 98 gives 98 * 255 / 196 =
    // 127.5, which rounds to 128. Offsets outside the square are clamped by setPoint.
    const int s =
        int(std::lround(double(pos.x() - r.left()) * kMaxChannel / std::max(1, r.width() - 1)));
    const int l = int(
        std::lround((1.0 - double(pos.y() - r.top()) / std::max(1, r.height() - 1)) * kMaxChannel));
    // Mouse moves report an unfinished gesture; the release sends the finished one.
    userMove(s, l, false);
}

void SlSquare::userMove(int saturation, int luminance, bool finished) {
    // setPoint clamps before the signal, so listeners read values within 0..255.
    setPoint(saturation, luminance);
    // Only moves made by the user raise DescriptionChanged; setColor updates the description
    // silently.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    emit pointChanged(finished);
}

void SlSquare::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    pointFrom(event->position().toPoint());
}

void SlSquare::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressed)
        pointFrom(event->position().toPoint());
}

void SlSquare::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    // The release does not move the point; it confirms the last position as final.
    emit pointChanged(true);
}

void SlSquare::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    int s = m_saturation;
    int l = m_luminance;
    switch (event->key()) {
    case Qt::Key_Left:
        s -= step;
        break;
    case Qt::Key_Right:
        s += step;
        break;
    case Qt::Key_Up:
        l += step;
        break;
    case Qt::Key_Down:
        l -= step;
        break;
    default:
        // Other keys go to QWidget's handling and so can reach the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    // Each arrow press is a finished change on its own.
    userMove(s, l, true);
}

HueSlPicker::HueSlPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cpSHL"));
    m_hueBar = new ColorSlider(QStringLiteral("Hue: "), 360, this);
    m_hueBar->setObjectName(QStringLiteral("cpSHLHue"));
    QGradientStops stops;
    // Seven stops, one every 60 degrees: stop i sits at i / 6 of the band, which matches the value
    // 60 * i on the 0..360 bar.
    for (int i = 0; i <= 6; ++i)
        stops.append({i / 6.0, QColor(rgbOf(HslToColor(60 * i, kMaxChannel, 128)))});
    m_hueBar->setStops(stops);
    m_square = new SlSquare(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_hueBar);
    layout->addWidget(m_square, 1);

    // The square follows the bar even while setColor runs. A change is announced as finished only
    // when it did not come from a drag.
    connect(m_hueBar, &QAbstractSlider::valueChanged, this, [this](int hue) {
        m_square->setHue(hue);
        if (!m_updating)
            announce(!m_hueBar->isSliderDown());
    });
    // Releasing the bar announces the final colour of the drag as finished.
    connect(m_hueBar, &QAbstractSlider::sliderReleased, this, [this] { announce(true); });
    connect(m_square, &SlSquare::pointChanged, this, &HueSlPicker::announce);
}

void HueSlPicker::setColor(TColor color) {
    const HslTriple hsl = ColorToHsl(color);
    // Setting the bar's value emits valueChanged, which must not be announced, so the flag is
    // raised first.
    m_updating = true;
    // A grey has no hue of its own: the bar stays where it was, as the user left it.
    if (hsl.s != 0)
        m_hueBar->setValue(hsl.h);
    // The hue is passed on explicitly, because setValue with an unchanged value, or a grey that
    // skips setValue, emits no valueChanged.
    m_square->setHue(m_hueBar->value());
    m_square->setPoint(hsl.s, hsl.l);
    m_updating = false;
}

TColor HueSlPicker::color() const {
    // The colour is always rebuilt from the controls as they stand, not from the value last set.
    return HslToColor(m_hueBar->value(), m_square->saturation(), m_square->luminance());
}

void HueSlPicker::announce(bool finished) {
    // announce also checks the flag, because pointChanged reaches it without going through the
    // bar's handler.
    if (!m_updating)
        emit colorChanged(color(), finished);
}
