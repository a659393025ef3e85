#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWindow;

// Window placements of the colour tool, one section per window in "forminfo.ini": the
// window's component name + "Position", keys Left, Top, Right, Bottom and State.

enum class TPlacementState { Normal = 0, Maximized = 1, Minimized = 2 };

// What placement needs of a window; the windows implement it, tests fake it.
class PlacementWindow {
public:
    virtual ~PlacementWindow() = default;
    // The component name, e.g. "frmQuilloHuewrightMain".
    virtual QString placementName() const = 0;
    virtual bool isApplicationMainWindow() const = 0;
    // Left, top, width and height of the window in screen pixels.
    virtual QRect windowRect() const = 0;
    virtual void moveWindow(int left, int top) = 0;
    virtual void resizeWindow(int width, int height) = 0;
    virtual TPlacementState placementState() const = 0;
    virtual void setPlacementState(TPlacementState state) = 0;
};

// The work areas of the monitors (their area without task bars).
class WorkAreas {
public:
    virtual ~WorkAreas() = default;
    // The work area of the monitor that contains `point`; false when none does.
    virtual bool workAreaAt(const QPoint& point, QRect* area) const = 0;
    // The work area of the main window's monitor, or the primary monitor's without one.
    virtual QRect fallbackWorkArea() const = 0;
};

// The work areas of the real screens; `mainWindow` may be null.
class ScreenWorkAreas : public WorkAreas {
public:
    explicit ScreenWorkAreas(const QWindow* mainWindow = nullptr) : m_mainWindow(mainWindow) {}
    bool workAreaAt(const QPoint& point, QRect* area) const override;
    QRect fallbackWorkArea() const override;

private:
    const QWindow* m_mainWindow;
};

// A stored rectangle by its four edges, Right and Bottom exclusive as stored.
struct PlacementRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Moves the rectangle into the work area: right edge, bottom, left, top, in that order,
// so a rectangle too large ends on the work area's left and top edges. Edges beyond the
// integer range after the move are held at its ends.
PlacementRect FitIntoWorkArea(PlacementRect rect, const QRect& workArea);

// The work area a stored placement is fitted into: for the main window the monitor
// holding the stored top-left corner when there is one, otherwise the fallback.
QRect PlacementWorkArea(const PlacementWindow& window, const QPoint& storedTopLeft,
                        const WorkAreas& areas);

// The full path of "forminfo.ini".
QString PlacementFilePath();

// False, changing nothing, when no placement is stored (a Left of -1 counts as none).
// Otherwise moves the window to the fitted position, sizes it unless `positionOnly`
// (each of width and height only when above 10, and no larger than the work area), and
// unless `skipState` restores the stored state.
bool RestorePlacement(PlacementWindow& window, bool skipState, bool positionOnly,
                      const WorkAreas& areas, const QString& iniPath = PlacementFilePath());

// Stores the state, returns the window to normal, then stores its rectangle. A file that
// cannot be written is ignored.
void SavePlacement(PlacementWindow& window, const QString& iniPath = PlacementFilePath());

// Centres the window on the fallback work area (truncating division).
void CentreOnWorkArea(PlacementWindow& window, const WorkAreas& areas);

// Where a secondary window of the tool opens when no placement is stored for it: to the
// right of the main window at the same top when it then ends left of the work area's right
// edge, else to its left when it then starts right of the work area's left edge. False when
// neither fits; the caller centres the window on the work area then.
// `mainFrame` is the main window's frame; `workArea` the work area of its monitor.
bool PlaceBesideMainWindow(const QRect& mainFrame, const QSize& ownSize, const QRect& workArea,
                           QPoint* topLeft);
