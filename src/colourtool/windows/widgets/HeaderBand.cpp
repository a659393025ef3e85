/*
 * A strip of fixed height, used as a dialog's header. It paints a pale gradient fading to white, a
 * rule along the bottom, the tool's icon scaled to fit, and the title in bold at 1.25 times the
 * font size.
 */
#include "HeaderBand.h"

#include "colourtool/windows/HuewrightArt.h"

#include <QPainter>

HeaderBand::HeaderBand(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    setObjectName(QStringLiteral("ioiHeader1"));
    setAccessibleName(title);
    // The fixed vertical policy keeps the height at the size hint's 44 pixels, while the width
    // stretches.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize HeaderBand::sizeHint() const {
    return QSize(200, 44);
}

void HeaderBand::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(234, 241, 250));
    band.setColorAt(1, Qt::white);
    painter.fillRect(rect(), band);
    painter.setPen(QColor(200, 210, 222));
    painter.drawLine(0, height() - 1, width(), height() - 1);
    // The icon is square and leaves 8 pixels above and below it: at a height of 44 it is 28
    // pixels, drawn from x = 10.
    const int mark = height() - 16;
    HuewrightIcon(QStringLiteral("ruleforge-huewright")).paint(&painter, QRect(10, 8, mark, mark));
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    painter.setFont(font);
    painter.setPen(QColor(40, 56, 74));
    // The title starts 10 pixels past the icon's right edge, at x = 48 when the icon is 28 pixels.
    painter.drawText(rect().adjusted(mark + 20, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     m_title);
}
