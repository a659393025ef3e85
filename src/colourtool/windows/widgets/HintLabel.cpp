/*
 * A frame with a 24-pixel icon at the top left and word-wrapped text filling the rest of the
 * width. A left double click emits doubleClicked.
 */
#include "HintLabel.h"

#include "colourtool/windows/HuewrightArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

HintLabel::HintLabel(const QString& iconName, const QString& text, QWidget* parent)
    : QFrame(parent) {
    auto* icon = new QLabel(this);
    icon->setPixmap(HuewrightIcon(iconName).pixmap(24, 24));
    icon->setAlignment(Qt::AlignTop);
    m_text = new QLabel(text, this);
    m_text->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(6);
    layout->addWidget(icon);
    // The text label gets all the spare width.
    layout->addWidget(m_text, 1);
    // The accessible name is set once, from the constructor's text.
    setAccessibleName(text);
}

void HintLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
