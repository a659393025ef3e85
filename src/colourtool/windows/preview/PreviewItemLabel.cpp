/*
 * Shows one part of the preview page in its colour, as the background for an area and as the text
 * colour for a text. It exchanges that colour by drag, drop and paste. Drops and pastes both store
 * the colour through setColor, which skips clNone, converts with ToolColor, updates the palette
 * and refreshes the accessible name. A left press followed by a long enough move starts
 * RunColorDrag. contextMenuEvent only emits menuWanted so the owner can show the menu.
 */
#include "PreviewItemLabel.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/ColorDragData.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/ColorDragging.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QAccessible>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

PreviewItemLabel::PreviewItemLabel(PreviewItem item, HuewrightSession& session, QWidget* parent)
    : QLabel(parent), m_item(item), m_session(session) {
    setObjectName(QString::fromLatin1(PreviewItemAt(item).name));
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Only areas paint their background; a text part lets the area behind it show through.
    setAutoFillBackground(kind() == PreviewItemKind::Area);
    setAccessibleDescription(
        QStringLiteral("Drop or paste a color here; the context menu copies this color"));
}

PreviewItemKind PreviewItemLabel::kind() const {
    return PreviewItemAt(m_item).kind;
}

void PreviewItemLabel::setColor(TColor color) {
    // clNone is ignored, so a drop or paste without a colour keeps the current one.
    if (color == clNone)
        return;
    m_color = ToolColor(color);
    QPalette p = palette();
    p.setColor(kind() == PreviewItemKind::Area ? QPalette::Window : QPalette::WindowText,
               ToQColor(m_color));
    setPalette(p);
    setAccessibleName(QStringLiteral("%1 %2").arg(QLatin1String(PreviewItemAt(m_item).label),
                                                  ColorToHashHex(m_color)));
    // NameChanged tells assistive technology that the part now reads with its new colour.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PreviewItemLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // The focus rectangle contrasts with the area's own colour; for a text part, it contrasts with
    // white.
    const TColor under = kind() == PreviewItemKind::Area ? m_color : clWhite;
    painter.setPen(QPen(TextColorOver(under), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void PreviewItemLabel::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a drag; the press point is kept to measure the drag distance.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position().toPoint();
    event->accept();
}

void PreviewItemLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) ||
        !ColorDragDistanceReached(m_pressAt, event->position().toPoint()))
        return;
    // Cleared before the drag, so the rest of the same press cannot start a second drag.
    m_pressed = false;
    RunColorDrag(this, m_session, {m_color, ColorDragSource::Secondary});
}

void PreviewItemLabel::mouseReleaseEvent(QMouseEvent* event) {
    m_pressed = false;
    event->accept();
}

void PreviewItemLabel::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(QPoint(width() / 2, height() / 2));
    emit menuWanted(m_item, at);
}

void PreviewItemLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        ColorDrag pasted;
        // Only clipboard data that carries a colour is used. Either way the paste key is consumed
        // and not passed to QLabel.
        if (ReadColorMimeData(QGuiApplication::clipboard()->mimeData(), &pasted))
            setColor(pasted.color);
        return;
    }
    QLabel::keyPressEvent(event);
}

void PreviewItemLabel::dragEnterEvent(QDragEnterEvent* event) {
    // Colours only: a file from the file manager is not a colour.
    if (HasColorMimeData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PreviewItemLabel::dragMoveEvent(QDragMoveEvent* event) {
    if (HasColorMimeData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PreviewItemLabel::dropEvent(QDropEvent* event) {
    ColorDrag drag;
    if (!ReadColorMimeData(event->mimeData(), &drag))
        return;
    // The drop is taken as a copy, so the drag source keeps its colour.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setColor(drag.color);
}
