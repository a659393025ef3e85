#include "HuewrightArt.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

// The pictures live in static libraries, so they are registered by hand before first use.
static void registerHuewrightPictures() {
    Q_INIT_RESOURCE(huewright);
    Q_INIT_RESOURCE(icons);
}

namespace {

void initResources() {
    static const bool done = (registerHuewrightPictures(), true);
    Q_UNUSED(done);
}

QPixmap pickerPixmap() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // An eyedropper whose tip is the hot spot at the bottom left.
    QPainterPath body;
    body.moveTo(3, 29);
    body.lineTo(5, 23);
    body.lineTo(18, 10);
    body.lineTo(22, 14);
    body.lineTo(9, 27);
    body.closeSubpath();
    painter.setPen(QPen(Qt::white, 3.5));
    painter.drawPath(body);
    painter.setPen(QPen(Qt::black, 1.4));
    painter.setBrush(QColor(230, 236, 242));
    painter.drawPath(body);
    painter.setBrush(QColor(51, 71, 91));
    painter.drawRoundedRect(QRectF(17, 4, 9, 13), 3, 3);
    return pixmap;
}

QPixmap dragPixmap() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(11, 19);
    arrow.lineTo(8, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.2));
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
    // A little chip of colours says what is being carried.
    painter.setPen(QPen(Qt::black, 1));
    const QColor chips[3] = {QColor(58, 127, 192), QColor(240, 195, 29), QColor(192, 80, 58)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(chips[i]);
        painter.drawRect(QRectF(14.5 + 5 * i, 20.5, 5, 9));
    }
    return pixmap;
}

} // namespace

QIcon HuewrightIcon(const QString& name) {
    initResources();
    const QString ours = QStringLiteral(":/huewright/%1.svg").arg(name);
    if (QFile::exists(ours))
        return QIcon(ours);
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}

void PaintHuewrightPicture(QPainter& painter, const QString& name, const QRectF& target) {
    initResources();
    QString path = QStringLiteral(":/huewright/%1.svg").arg(name);
    if (!QFile::exists(path))
        path = QStringLiteral(":/icons/%1.svg").arg(name);
    QSvgRenderer(path).render(&painter, target);
}

// The pointers live as long as the program: made on first use and never freed, so none
// outlives the application object it was made under.
const QCursor& PickerCursor() {
    static const QCursor* cursor = new QCursor(pickerPixmap(), 3, 29);
    return *cursor;
}

const QCursor& ColorDragCursor() {
    static const QCursor* cursor = new QCursor(dragPixmap(), 1, 1);
    return *cursor;
}

QPixmap FramedSwatch(TColor color, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size - 1, size - 1);
    return pixmap;
}

QColor TextColorOver(TColor color) {
    // Perceived brightness, weighted as the eye weighs the channels.
    const int brightness = (RedOf(color) * 299 + GreenOf(color) * 587 + BlueOf(color) * 114) / 1000;
    return brightness >= 140 ? Qt::black : Qt::white;
}
