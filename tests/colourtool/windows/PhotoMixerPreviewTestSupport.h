#pragma once

#include "HuewrightTestSupport.h"

#include "colourtool/core/ColorDragData.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

// Drops and pointer events for the tool's secondary windows, sent the way the desktop sends
// them (through the application, so they reach the widget that takes them).

// The data of a colour drag from the tool's own windows.
inline QMimeData* ColorMime(TColor color) {
    return CreateColorMimeData({color, ColorDragSource::Secondary});
}

// The data of a file dragged from the file manager.
inline QMimeData* FileMime(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setText(QUrl::fromLocalFile(path).toString());
    return data;
}

// Enters, moves and drops `data` (taken) at `at` in `target`; true when the drop was taken.
inline bool DropOn(QWidget* target, QMimeData* data, QPoint at = QPoint(-1, -1)) {
    std::unique_ptr<QMimeData> owned(data);
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The focusable controls of `window` that assistive technology cannot name.
inline QStringList UnnamedFocusables(QWidget* window) {
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return unnamed;
}
