/*
 * Places, saves and styles the tool's secondary windows: a saved placement wins, then a spot
 * beside the main window, then the centre of a work area.
 */
#include "SecondaryWindowPlacement.h"

#include "WidgetPlacement.h"

#include "colourtool/core/SecondaryPlacement.h"

#include <QWidget>
#include <QWindow>

void RestoreSecondaryPlacement(QWidget* window, const QString& name, QWidget* owner,
                               bool positionOnly) {
    WidgetPlacement placement(window, name, false);
    // Work areas are found from the owner's top-level window, or with no window when there is no
    // owner.
    const ScreenWorkAreas areas(owner ? owner->window()->windowHandle() : nullptr);
    if (RestorePlacement(placement, true, positionOnly, areas))
        return;
    QPoint topLeft;
    if (owner && PlaceBesideMainWindow(owner->window()->frameGeometry(), window->size(),
                                       areas.FallbackWorkArea(), &topLeft))
        window->move(topLeft);
    else
        CentreOnWorkArea(placement, areas);
}

void SaveSecondaryPlacement(QWidget* window, const QString& name) {
    WidgetPlacement placement(window, name, false);
    SavePlacement(placement);
}

Qt::WindowFlags SecondaryWindowFlags(bool maximizable) {
    // CustomizeWindowHint leaves only the listed title-bar hints, so these windows get no minimize
    // button.
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}
