#include "HexBox.h"

#include "colourtool/core/ColorConversions.h"

#include <QKeyEvent>

HexBox::HexBox(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral(">hhhhhh"));
    setMaxLength(6);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Wide enough for six digits in the application's font.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("DDDDDD")) + 16);
    // A masked edit's text() drops the blanks; the displayed text keeps all six positions.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_editing = true;
        emit colorEdited(ReadHtmlColor(displayText()));
        m_editing = false;
    });
}

TColor HexBox::color() const {
    return ReadHtmlColor(displayText());
}

void HexBox::setColor(TColor color) {
    // While the user types, the colour read from the box comes back: the blanks stay.
    if (displayText() == ColorToBareHex(color) || (m_editing && this->color() == color))
        return;
    const int cursor = cursorPosition();
    setText(ColorToBareHex(color));
    if (m_editing)
        setCursorPosition(cursor);
}

bool HexBox::isTyping(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    const QString text = event->text();
    return text.size() == 1 && text[0].isPrint();
}

bool HexBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Copy is the box's own; every other combination stays the window's shortcut.
        if (key->matches(QKeySequence::Copy)) {
            event->accept();
            return true;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void HexBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (isTyping(event)) {
        const QChar c = event->text()[0];
        const bool hex = c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
        if (hex && c.unicode() < 128)
            QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!(event->modifiers() & Qt::ControlModifier)) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        break;
    default:
        break;
    }
    // Enter, Escape and the like belong to the window (a dialog's default button).
    event->ignore();
}
