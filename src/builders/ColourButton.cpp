/*
 * Paints a push button as a colour swatch, an optional caption and a down arrow, and opens a
 * ColourPopup below it on a click, Alt+Down or F4. The popup calls back into pick, pickDefault and
 * pickCustom, which hide it. They then either set the colour and emit colourPicked, or emit
 * defaultSelected. updateDescription keeps the tooltip and accessible description in step with the
 * colour and caption.
 */
#include "ColourButton.h"

#include "ColourPopup.h"
#include "DeclarationText.h"
#include "platform/Prompter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
constexpr int kGap = 6;
int swatchWidth(const QFontMetrics& metrics) {
    // Swatch and arrow scale with the font: at a font height of 15 the swatch is 30 pixels wide
    // and the arrow 10.
    return metrics.height() * 2;
}
int arrowWidth(const QFontMetrics& metrics) {
    return metrics.height() * 2 / 3;
}
} // namespace

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {
    // Not auto-default, so having focus on this button does not take Enter away from the dialog's
    // default button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColourButton::showPopup);
    updateDescription();
}

ColourButton::~ColourButton() = default;

void ColourButton::setSelectionColour(const QColor& colour) {
    m_colour = colour;
    updateDescription();
    update();
}

void ColourButton::setCaption(const QString& caption) {
    // An unchanged caption skips the relayout and repaint.
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateDescription();
    updateGeometry();
    update();
}

void ColourButton::showPopup() {
    if (!m_popup)
        m_popup = new ColourPopup(this);
    m_popup->popUp();
}

void ColourButton::pick(const QColor& colour) {
    if (m_popup)
        m_popup->hide();
    setSelectionColour(colour);
    emit colourPicked(colour);
}

void ColourButton::pickDefault() {
    if (m_popup)
        m_popup->hide();
    emit defaultSelected();
}

void ColourButton::pickCustom() {
    if (m_popup)
        m_popup->hide();
    const QColor colour = prompter().colour(window(), m_colour, customText());
    // An invalid colour from the prompter changes nothing and reports no pick.
    if (colour.isValid())
        pick(colour);
}

void ColourButton::updateDescription() {
    // A screen reader hears which colour is held and whether the caption says none is chosen.
    const QString hex = ColorToCssHex(m_colour);
    setAccessibleDescription(m_caption.isEmpty() ? hex
                                                 : QStringLiteral("%1 (%2)").arg(m_caption, hex));
    setToolTip(hex);
}

QSize ColourButton::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int captionWidth =
        qMax(metrics.horizontalAdvance(m_caption), metrics.horizontalAdvance(defaultText()));
    const QSize contents(swatchWidth(metrics) + kGap + captionWidth + kGap + arrowWidth(metrics),
                         metrics.height());
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so the style adds its padding around the custom contents only.
    option.text.clear();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const int arrow = arrowWidth(metrics);

    QRect swatch(contents.left() + 2, contents.center().y() - metrics.height() / 2,
                 swatchWidth(metrics), metrics.height());
    if (m_caption.isEmpty())
        swatch.setRight(contents.right() - arrow - kGap);
    painter.save();
    if (!isEnabled())
        painter.setOpacity(0.4);
    painter.fillRect(swatch, m_colour);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.restore();

    if (!m_caption.isEmpty()) {
        const QRect text(swatch.right() + kGap, contents.top(),
                         contents.right() - arrow - kGap - swatch.right() - kGap,
                         contents.height());
        style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                              isEnabled(), m_caption, QPalette::ButtonText);
    }

    QStyleOption arrowOption;
    arrowOption.initFrom(this);
    arrowOption.rect = QRect(contents.right() - arrow, contents.top(), arrow, contents.height());
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOption, &painter, this);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColourButton::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    // Alt+Down and F4 open the popup; every other key goes to QPushButton.
    if (altDown || event->key() == Qt::Key_F4) {
        showPopup();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
