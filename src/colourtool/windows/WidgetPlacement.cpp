/*
 * Adapts a QWidget to the placement store's PlacementWindow interface and uses it to save and
 * restore secondary windows by name. Restoring tries the stored rectangle first. Failing that, it
 * tries a spot beside the owner's top-level window, and otherwise centres the window on a work
 * area. SecondaryWindowFlags supplies the shared window flags.
 */
#include "WidgetPlacement.h"

#include <QWidget>
#include <QWindow>

QRect WidgetPlacement::windowRect() const {
    // A window not yet shown has no frame; its position is then the frame's.
    return QRect(m_window->pos(), m_window->size());
}

void WidgetPlacement::moveWindow(int left, int top) {
    m_window->move(left, top);
}

void WidgetPlacement::resizeWindow(int width, int height) {
    m_window->resize(width, height);
}

TPlacementState WidgetPlacement::placementState() const {
    const Qt::WindowStates state = m_window->windowState();
    if (state.testFlag(Qt::WindowMinimized))
        return TPlacementState::Minimized;
    if (state.testFlag(Qt::WindowMaximized))
        return TPlacementState::Maximized;
    return TPlacementState::Normal;
}

void WidgetPlacement::setPlacementState(TPlacementState state) {
    // Clears only the minimized and maximized bits, so other state flags survive. Normal leaves
    // neither bit set.
    Qt::WindowStates flags = m_window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == TPlacementState::Maximized)
        flags |= Qt::WindowMaximized;
    else if (state == TPlacementState::Minimized)
        flags |= Qt::WindowMinimized;
    m_window->setWindowState(flags);
}

void RestoreSecondaryPlacement(QWidget* window, const QString& name, QWidget* owner,
                               bool positionOnly) {
    WidgetPlacement placement(window, name, false);
    // Work areas are taken from the owner's top-level window handle, or null with no owner.
    const ScreenWorkAreas areas(owner ? owner->window()->windowHandle() : nullptr);
    // A true result means the stored placement was applied, and nothing else is done.
    if (RestorePlacement(placement, true, positionOnly, areas))
        return;
    QPoint topLeft;
    // Uses the frame geometry, so the window lands outside the main window's border.
    if (owner && PlaceBesideMainWindow(owner->window()->frameGeometry(), window->size(),
                                       areas.fallbackWorkArea(), &topLeft))
        window->move(topLeft);
    else
        CentreOnWorkArea(placement, areas);
}

void SaveSecondaryPlacement(QWidget* window, const QString& name) {
    WidgetPlacement placement(window, name, false);
    SavePlacement(placement);
}

Qt::WindowFlags SecondaryWindowFlags(bool maximizable) {
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}
