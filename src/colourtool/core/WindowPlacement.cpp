/*
 * Restores and saves window rectangles and states in an INI file, one section per window, and fits
 * restored rectangles onto a monitor's work area. RestorePlacement reads the section, picks a work
 * area through WorkAreas, fits the rectangle with FitIntoWorkArea and applies it through
 * PlacementWindow. SavePlacement writes the same keys back. All screen and window access goes
 * through these two interfaces.
 */
#include "WindowPlacement.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace {

// For example, "frmQuilloHuewrightMain" gives the section "frmQuilloHuewrightMainPosition".
QString sectionOf(const PlacementWindow& window) {
    return window.placementName() + QStringLiteral("Position");
}

// Edges are worked out in 64 bits: a stored rectangle may span the whole integer range.
qint64 workRight(const QRect& area) {
    return qint64(area.x()) + area.width();
}
qint64 workBottom(const QRect& area) {
    return qint64(area.y()) + area.height();
}

// Turns a 64-bit edge back into an int, holding values beyond the range at the int minimum or
// maximum.
int saturated(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

bool ScreenWorkAreas::workAreaAt(const QPoint& point, QRect* area) const {
    const auto screens = QGuiApplication::screens();
    // The first screen whose full geometry holds the point wins. Its available geometry, without
    // task bars, is returned.
    for (const QScreen* screen : screens) {
        if (screen->geometry().contains(point)) {
            *area = screen->availableGeometry();
            return true;
        }
    }
    return false;
}

QRect ScreenWorkAreas::fallbackWorkArea() const {
    const QScreen* screen = m_mainWindow ? m_mainWindow->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

PlacementRect FitIntoWorkArea(PlacementRect rect, const QRect& workArea) {
    qint64 left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    const auto shift = [&](qint64 dx, qint64 dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    };
    // Example with a 1920 by 1080 area at 0,0. Left 1800 and right 2100 shift by -180 to
    // 1620..1920. A 2600-wide rectangle from -100 first shifts so its right edge is at 1920, then
    // back so its left edge is at 0, ending at 0..2600.
    if (right > workRight(workArea))
        shift(workRight(workArea) - right, 0);
    if (bottom > workBottom(workArea))
        shift(0, workBottom(workArea) - bottom);
    if (left < workArea.x())
        shift(workArea.x() - left, 0);
    if (top < workArea.y())
        shift(0, workArea.y() - top);
    return {saturated(left), saturated(top), saturated(right), saturated(bottom)};
}

QRect PlacementWorkArea(const PlacementWindow& window, const QPoint& storedTopLeft,
                        const WorkAreas& areas) {
    QRect area;
    if (window.isApplicationMainWindow() && areas.workAreaAt(storedTopLeft, &area))
        return area;
    return areas.fallbackWorkArea();
}

QString PlacementFilePath() {
    return AppPaths::settingsFolder() + QStringLiteral("forminfo.ini");
}

bool RestorePlacement(PlacementWindow& window, bool skipState, bool positionOnly,
                      const WorkAreas& areas, const QString& iniPath) {
    const IniFile ini(iniPath);
    const QString section = sectionOf(window);
    PlacementRect stored;
    stored.left = ini.readInteger(section, QStringLiteral("Left"), -1);
    // Left alone decides whether a placement exists. A missing Top, Right or Bottom reads as -1
    // and is fitted like any other value.
    if (stored.left == -1)
        return false;
    stored.top = ini.readInteger(section, QStringLiteral("Top"), -1);
    stored.right = ini.readInteger(section, QStringLiteral("Right"), -1);
    stored.bottom = ini.readInteger(section, QStringLiteral("Bottom"), -1);

    const QRect area = PlacementWorkArea(window, QPoint(stored.left, stored.top), areas);
    const PlacementRect fitted = FitIntoWorkArea(stored, area);
    window.moveWindow(fitted.left, fitted.top);
    if (!positionOnly) {
        // A rectangle larger than the work area starts on its edges; it is also cut to
        // the work area's size, or a stored giant would take seconds to paint.
        const QRect current = window.windowRect();
        // Width is taken from the fitted edges in 64 bits and capped at the work area, so the
        // 2600-wide example becomes 1920. A result of 10 or less, as from missing keys, keeps the
        // current width.
        const int width = int(std::min<qint64>(qint64(fitted.right) - fitted.left, area.width()));
        const int height = int(std::min<qint64>(qint64(fitted.bottom) - fitted.top, area.height()));
        window.resizeWindow(width > 10 ? width : current.width(),
                            height > 10 ? height : current.height());
    }
    if (!skipState) {
        const int state = ini.readInteger(section, QStringLiteral("State"), 0);
        // Values outside 0 to 2, the three TPlacementState values, are ignored.
        if (state >= 0 && state <= 2)
            window.setPlacementState(static_cast<TPlacementState>(state));
    }
    return true;
}

void SavePlacement(PlacementWindow& window, const QString& iniPath) {
    IniFile ini(iniPath);
    const QString section = sectionOf(window);
    // A placement that cannot be stored is not worth a message: results go unchecked.
    ini.writeInteger(section, QStringLiteral("State"), static_cast<int>(window.placementState()));
    // The state is stored first. The window is then made normal before its rectangle is read, so
    // the stored rectangle is the one read after that change.
    window.setPlacementState(TPlacementState::Normal);
    const QRect rect = window.windowRect();
    ini.writeInteger(section, QStringLiteral("Top"), rect.y());
    ini.writeInteger(section, QStringLiteral("Left"), rect.x());
    // Right and Bottom are stored exclusive, as left plus width, which is how RestorePlacement
    // reads them back.
    ini.writeInteger(section, QStringLiteral("Right"), rect.x() + rect.width());
    ini.writeInteger(section, QStringLiteral("Bottom"), rect.y() + rect.height());
    ini.save();
}

void CentreOnWorkArea(PlacementWindow& window, const WorkAreas& areas) {
    const QRect area = areas.fallbackWorkArea();
    const QRect rect = window.windowRect();
    // With a 1920-wide area and a 500-wide window, the left edge lands at area.x() + 710. A window
    // wider than the area overhangs both sides by about half the excess.
    window.moveWindow(area.x() + (area.width() - rect.width()) / 2,
                      area.y() + (area.height() - rect.height()) / 2);
}

bool PlaceBesideMainWindow(const QRect& mainFrame, const QSize& ownSize, const QRect& workArea,
                           QPoint* topLeft) {
    // Edges as the placement store counts them: right = left + width.
    const int workRight = workArea.left() + workArea.width();
    const int right = mainFrame.left() + mainFrame.width();
    // The comparisons are strict. A main frame ending at 900 and a 400-wide window give 1300,
    // which is placed only when the work area's right edge is above 1300; exactly touching the
    // edge does not count.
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
