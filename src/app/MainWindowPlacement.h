#pragma once

#include <QList>
#include <QRect>

class QWidget;
class QString;

// Puts `window` where the settings file says, defaulting to the work area, normal state.
void RestoreWindowPlacement(QWidget* window);
// Writes the window's state and normal bounds, then puts it into the normal state.
void SaveWindowPlacement(QWidget* window);

// Stored bounds as read, edges in full range: a hand-edited file may hold anything.
struct StoredBounds {
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = 0;
    qint64 bottom = 0;
};

// Where stored bounds go on screens whose work areas are `workAreas` (not empty): into
// the work area they overlap most, or else the nearest one (the first on a tie), no
// larger than it and wholly inside it. A width or height that is not positive takes the
// work area's.
QRect FitIntoNearestWorkArea(const StoredBounds& bounds, const QList<QRect>& workAreas);
