/*
 * Decides where a secondary window opens beside the main window, trying the right side before the
 * left, and writes `topLeft` only when one of them fits.
 */
#include "SecondaryPlacement.h"

bool PlaceBesideMainWindow(const QRect& mainFrame, const QSize& ownSize, const QRect& workArea,
                           QPoint* topLeft) {
    // Edges as the placement store counts them: right = left + width.
    const int workRight = workArea.left() + workArea.width();
    const int right = mainFrame.left() + mainFrame.width();
    // Example: with the main window at left 100 and width 600, an own width of 300 and a work area
    // from 0 to 1280, 1000 < 1280, so the window opens at x 700. Ending exactly on the edge does
    // not fit.
    if (right + ownSize.width() < workRight) {
        *topLeft = QPoint(right, mainFrame.top());
        return true;
    }
    const int left = mainFrame.left() - ownSize.width();
    if (left > workArea.left()) {
        *topLeft = QPoint(left, mainFrame.top());
        return true;
    }
    return false;
}
