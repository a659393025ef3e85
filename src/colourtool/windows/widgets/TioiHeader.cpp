/*
 * Paints a dialog header: a white ground, a horizontal blue gradient over its top part, a framed
 * picture at the left and the caption in white beside it. Caption and picture are Qt properties
 * whose setters repaint. The caption setter also makes the layout ask for size again, because
 * minimumSizeHint is measured from the caption's width in the title font.
 */
#include "TioiHeader.h"

#include "colourtool/windows/HuewrightArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
const QColor kBandLeft(0x00, 0x67, 0xCE);
const QColor kBandRight(0x28, 0x95, 0xFF);
} // namespace

TioiHeader::TioiHeader(const QString& caption, const QPixmap& picture, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ioiHeader1"));
    // Stretches across the dialog while the fixed vertical policy holds the height at the hint's
    // kHeight.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetLabelCaption(caption);
    // A null picture falls back to the tool's own mark.
    SetPicture(picture.isNull() ? toolPicture() : picture);
}

void TioiHeader::SetLabelCaption(const QString& caption) {
    m_caption = caption;
    setAccessibleName(caption);
    // The caption's width sets the size hints, so the layout must be told they changed.
    updateGeometry();
    update();
}

void TioiHeader::SetPicture(const QPixmap& picture) {
    // A picture that is already 48 x 48 is kept as given. Others are scaled smoothly to fit with
    // their aspect kept, so a 96 x 48 picture becomes 48 x 24.
    m_picture = picture.size() == QSize(kPictureSize, kPictureSize)
                    ? picture
                    : picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
    update();
}

QPixmap TioiHeader::namedPicture(const QString& name) {
    return HuewrightIcon(name).pixmap(QSize(kPictureSize, kPictureSize));
}

QPixmap TioiHeader::toolPicture() {
    return namedPicture(QStringLiteral("ruleforge-huewright"));
}

QFont TioiHeader::titleFont() const {
    // The title's face is the dialogs' own sans face, at 12 points.
    QFont font = this->font();
    font.setPointSizeF(12);
    return font;
}

QSize TioiHeader::sizeHint() const {
    return minimumSizeHint();
}

QSize TioiHeader::minimumSizeHint() const {
    // Wide enough that the title is never cut off.
    const int title = QFontMetrics(titleFont()).horizontalAdvance(m_caption);
    // Title start plus measured text plus 12 pixels: a 200-pixel caption gives 80 + 200 + 12 =
    // 292.
    return QSize(kTitleLeft + title + 12, kHeight);
}

void TioiHeader::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, kBandLeft);
    band.setColorAt(1, kBandRight);
    painter.fillRect(QRect(0, 0, width(), kBandHeight), band);

    // A 64-pixel square at (6, 6) is filled in the lighter blue, with a white square inset by 4
    // inside it. The 48-pixel picture sits 8 pixels in, centred, since 8 + 48 + 8 = 64.
    const QRect frame(kFrameLeft, kFrameLeft, kFrameSize, kFrameSize);
    painter.fillRect(frame, kBandRight);
    painter.fillRect(frame.adjusted(kFrameBorder, kFrameBorder, -kFrameBorder, -kFrameBorder),
                     Qt::white);
    painter.drawPixmap(frame.topLeft() + QPoint(kPictureInset, kPictureInset), m_picture);

    painter.setFont(titleFont());
    painter.setPen(Qt::white);
    const QFontMetrics metrics(painter.font());
    // drawText takes a baseline point, so the ascent is added to bring the text's top to
    // kTitleTop.
    painter.drawText(QPoint(kTitleLeft, kTitleTop + metrics.ascent()), m_caption);
}
