/*
 * Tests the window-placement code against fake windows and monitors. FakeWindow stands for the
 * window being placed and records every state change. FakeWorkAreas maps a point to the work area
 * of the monitor holding it. Each restoring test uses store to write a section named after the
 * window plus "Position" into the placement file. It then calls RestorePlacement with two flags
 * and the work areas, and checks the rectangle and state changes. PlacementFilePath is expected to
 * lie in the TestSettings folder, so each test that uses the file holds a TestSettings.
 */
#include "CoreTestSupport.h"
#include "TestSettings.h"

#include "colourtool/core/WindowPlacement.h"
#include "platform/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVector>
#include <gtest/gtest.h>

#include <climits>

namespace {

class FakeWindow : public PlacementWindow {
public:
    QString name = QStringLiteral("frmQuilloHuewrightMain");
    bool mainWindow = true;
    QRect rect{100, 100, 640, 480};
    TPlacementState state = TPlacementState::Normal;
    // Every state passed to setPlacementState, in order, so a test can see which states a restore
    // applied.
    QVector<TPlacementState> stateChanges;

    QString placementName() const override { return name; }
    bool isApplicationMainWindow() const override { return mainWindow; }
    QRect windowRect() const override { return rect; }
    void moveWindow(int left, int top) override { rect.moveTopLeft(QPoint(left, top)); }
    void resizeWindow(int width, int height) override { rect.setSize(QSize(width, height)); }
    TPlacementState placementState() const override { return state; }
    void setPlacementState(TPlacementState s) override {
        state = s;
        stateChanges.append(s);
        // A maximized window shows its normal rectangle again when restored.
        if (s == TPlacementState::Maximized)
            rect = QRect(0, 0, 1920, 1040);
    }
};

class FakeWorkAreas : public WorkAreas {
public:
    QVector<QRect> monitors; // whole monitors
    QVector<QRect> areas;    // their work areas
    int mainMonitor = 0;

    // Returns the work area of the first monitor containing the point, or false with area
    // untouched when no monitor does.
    bool workAreaAt(const QPoint& point, QRect* area) const override {
        for (int i = 0; i < monitors.size(); ++i) {
            if (monitors[i].contains(point)) {
                *area = areas[i];
                return true;
            }
        }
        return false;
    }
    QRect fallbackWorkArea() const override { return areas.value(mainMonitor); }
};

FakeWorkAreas singleMonitor() {
    FakeWorkAreas areas;
    areas.monitors = {QRect(0, 0, 1920, 1080)};
    areas.areas = {QRect(0, 0, 1920, 1040)};
    return areas;
}

FakeWorkAreas twoMonitors() {
    FakeWorkAreas areas;
    areas.monitors = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    areas.areas = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1000)};
    return areas;
}

// Writes the five placement keys. Right and bottom are one past the last pixel, so a 640-wide
// window at 100 stores right 740.
void store(const QString& ini, const QString& section, int left, int top, int right, int bottom,
           int state) {
    WriteIniInteger(ini, section, "Left", left);
    WriteIniInteger(ini, section, "Top", top);
    WriteIniInteger(ini, section, "Right", right);
    WriteIniInteger(ini, section, "Bottom", bottom);
    WriteIniInteger(ini, section, "State", state);
}

// Right and bottom are moved back inside first, then left and top, keeping the size where it fits.
// Row one: right 2700 is 780 past 1920, so both edges move left by 780, giving 1120..1920. Row
// four is larger than the area: after the right edge moves to 1920, the left edge is moved up to
// 0, and the right edge ends at 2600.
TEST(WindowPlacement, FittingMovesEdgesInOrder) {
    const QRect area(0, 0, 1920, 1040);
    const struct {
        PlacementRect in;
        PlacementRect out;
    } rows[] = {
        {{1900, 100, 2700, 600}, {1120, 100, 1920, 600}},
        {{100, 900, 500, 1200}, {100, 740, 500, 1040}},
        {{-50, -20, 300, 200}, {0, 0, 350, 220}},
        {{-100, -100, 2500, 1500}, {0, 0, 2600, 1600}}, // too large: left and top win
        {{10, 10, 20, 20}, {10, 10, 20, 20}},
        // Edges at the ends of the integer range move without overflowing.
        {{INT_MIN, 0, INT_MAX, 100}, {0, 0, INT_MAX, 100}},
        {{0, INT_MIN, 100, INT_MAX}, {0, 0, 100, INT_MAX}},
        {{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}, {1910, 1030, 1920, 1040}},
    };
    for (const auto& row : rows) {
        const PlacementRect r = FitIntoWorkArea(row.in, area);
        EXPECT_EQ(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                  QRect(QPoint(row.out.left, row.out.top), QPoint(row.out.right, row.out.bottom)));
    }
}

// Stored 1900..2700 by 100..600 with state 1. With both flags false, the state is applied and
// shows as Maximized alone. With the second argument true, no state is applied, and the 800 by 500
// rectangle moves left by 780 to fit.
TEST(WindowPlacement, RestoreTheWorkedExample) {
    TestSettings dir;
    EXPECT_EQ(PlacementFilePath(), dir.file("forminfo.ini"));
    store(PlacementFilePath(), "frmQuilloHuewrightMainPosition", 1900, 100, 2700, 600, 1);
    FakeWindow window;
    ASSERT_TRUE(RestorePlacement(window, false, false, singleMonitor()));
    EXPECT_EQ(window.stateChanges, QVector<TPlacementState>({TPlacementState::Maximized}));
    window.stateChanges.clear();
    FakeWindow plain;
    ASSERT_TRUE(RestorePlacement(plain, true, false, singleMonitor()));
    EXPECT_EQ(plain.rect, QRect(1120, 100, 800, 500));
    EXPECT_TRUE(plain.stateChanges.isEmpty());
}

TEST(WindowPlacement, RestoreFlagsAndMissingPlacements) {
    TestSettings dir;
    const QString ini = PlacementFilePath();
    FakeWindow window;
    window.name = "frmQuilloHuewrightMixer";
    window.mainWindow = false;
    // Neither a missing section nor a stored left of -1 restores anything, and the rectangle is
    // left as it was.
    EXPECT_FALSE(RestorePlacement(window, false, false, singleMonitor()));
    store(ini, "frmQuilloHuewrightMixerPosition", -1, 5, 50, 50, 0);
    EXPECT_FALSE(RestorePlacement(window, false, false, singleMonitor()));
    EXPECT_EQ(window.rect, QRect(100, 100, 640, 480));

    // Position only: the size stays.
    store(ini, "frmQuilloHuewrightMixerPosition", 30, 40, 330, 240, 2);
    // With the third argument true, only the top-left is taken; with the second true, state 2 is
    // not applied.
    ASSERT_TRUE(RestorePlacement(window, true, true, singleMonitor()));
    EXPECT_EQ(window.rect, QRect(30, 40, 640, 480));
    EXPECT_TRUE(window.stateChanges.isEmpty());

    // Sizes of 10 or less are not taken; states outside 0..2 change nothing.
    store(ini, "frmQuilloHuewrightMixerPosition", 30, 40, 40, 240, 7);
    // Width 40 - 30 = 10 is refused and height 240 - 40 = 200 is taken, so only the height
    // changes.
    ASSERT_TRUE(RestorePlacement(window, false, false, singleMonitor()));
    EXPECT_EQ(window.rect, QRect(30, 40, 640, 200));
    EXPECT_TRUE(window.stateChanges.isEmpty());
}

// Stored sizes are cut to the work area before fitting, so both the 100000-wide row and the full
// int range give the whole area. The third row is 800 by 600; its right moves to 1920 and its
// bottom to 1040, giving left 1120 and top 440.
TEST(WindowPlacement, ARestoredWindowIsNoLargerThanItsWorkArea) {
    TestSettings dir;
    const QString section = "frmQuilloHuewrightMainPosition";
    const struct {
        int left, top, right, bottom;
        QRect expected;
    } rows[] = {
        {0, 0, 100000, 100000, QRect(0, 0, 1920, 1040)},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, QRect(0, 0, 1920, 1040)},
        {3000, 2000, 3800, 2600, QRect(1120, 440, 800, 600)},
    };
    for (const auto& row : rows) {
        store(PlacementFilePath(), section, row.left, row.top, row.right, row.bottom, 0);
        FakeWindow window;
        ASSERT_TRUE(RestorePlacement(window, true, false, singleMonitor()));
        EXPECT_EQ(window.rect, row.expected) << row.left << " " << row.right;
    }
}

TEST(WindowPlacement, WorkAreaByMonitor) {
    TestSettings dir;
    const FakeWorkAreas areas = twoMonitors();
    FakeWindow main;
    // Stored on the second monitor: the main window fits into that monitor's work area.
    EXPECT_EQ(PlacementWorkArea(main, QPoint(2000, 10), areas), QRect(1920, 0, 1280, 1000));
    // Nowhere, or not the main window: the main window's monitor.
    EXPECT_EQ(PlacementWorkArea(main, QPoint(5000, 10), areas), QRect(0, 0, 1920, 1040));
    main.mainWindow = false;
    EXPECT_EQ(PlacementWorkArea(main, QPoint(2000, 10), areas), QRect(0, 0, 1920, 1040));

    main.mainWindow = true;
    // The rectangle starts at (3000, 900) on the second monitor, whose work area ends at x 3200
    // and y 1000. The 400 by 200 rectangle ending at 3400 and 1100 moves back to (2800, 800).
    store(PlacementFilePath(), "frmQuilloHuewrightMainPosition", 3000, 900, 3400, 1100, 0);
    ASSERT_TRUE(RestorePlacement(main, false, false, areas));
    EXPECT_EQ(main.rect, QRect(2800, 800, 400, 200));
}

// A minimized window is saved with state 2, right 15 + 300 = 315 and bottom 25 + 200 = 225, and is
// left Normal. The default -5 makes a missing key fail instead of matching.
TEST(WindowPlacement, SaveStoresStateThenTheNormalRectangle) {
    TestSettings dir;
    FakeWindow window;
    window.rect = QRect(15, 25, 300, 200);
    window.state = TPlacementState::Minimized;
    SavePlacement(window);
    EXPECT_EQ(window.state, TPlacementState::Normal);
    IniFile ini(PlacementFilePath());
    const QString section = "frmQuilloHuewrightMainPosition";
    EXPECT_EQ(ini.readInteger(section, "State", -5), 2);
    EXPECT_EQ(ini.readInteger(section, "Left", -5), 15);
    EXPECT_EQ(ini.readInteger(section, "Top", -5), 25);
    EXPECT_EQ(ini.readInteger(section, "Right", -5), 315);
    EXPECT_EQ(ini.readInteger(section, "Bottom", -5), 225);

    FakeWindow restored;
    restored.state = TPlacementState::Maximized;
    ASSERT_TRUE(RestorePlacement(restored, true, false, singleMonitor()));
    EXPECT_EQ(restored.rect, QRect(15, 25, 300, 200));

    // An unwritable file is ignored.
    SavePlacement(window, dir.file("missing folder/forminfo.ini"));
}

// Centring uses the fallback work area, not the monitor under the window: once mainMonitor is 1, a
// window at (0, 0) is centred on monitor 1. (1920 - 801) / 2 = 559.5 becomes 559 and 539 / 2
// becomes 269. Then (1280 - 1400) / 2 = -60 and (1000 - 1100) / 2 = -50 are added to the area's
// corner (1920, 0).
TEST(WindowPlacement, CentreTruncatesTowardZero) {
    FakeWorkAreas areas = twoMonitors();
    FakeWindow window;
    window.rect = QRect(0, 0, 801, 501);
    CentreOnWorkArea(window, areas);
    EXPECT_EQ(window.rect, QRect(559, 269, 801, 501));
    areas.mainMonitor = 1;
    window.rect = QRect(0, 0, 1400, 1100); // larger than the work area: negative halves
    CentreOnWorkArea(window, areas);
    EXPECT_EQ(window.rect.topLeft(), QPoint(1920 - 60, -50));
}

// Needs a QGuiApplication with a primary screen. Its availableGeometry is both the fallback and
// the area at its centre, and a point far off every screen finds none.
TEST(WindowPlacement, RealScreensGiveTheirWorkAreas) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const ScreenWorkAreas areas;
    EXPECT_EQ(areas.fallbackWorkArea(), primary->availableGeometry());
    QRect area;
    ASSERT_TRUE(areas.workAreaAt(primary->geometry().center(), &area));
    EXPECT_EQ(area, primary->availableGeometry());
    EXPECT_FALSE(areas.workAreaAt(QPoint(-100000, -100000), &area));
}

} // namespace

namespace {

// The window goes against the main window's right side if it fits in the work area, else against
// its left side, at the main window's top; otherwise false. Row two: 1814 + 460 = 2274 is too far,
// so 1000 - 460 = 540. Row three: 1460 + 460 reaches 1920 exactly and counts as no room, so 646 -
// 460 = 186. Row four: 1700 + 467 and 300 - 467 both fall outside.
TEST(SecondaryPlacement, RightOfTheMainWindowThenLeftThenNowhere) {
    const QRect work(0, 0, 1920, 1040);
    const struct {
        const char* what;
        QRect main;
        QSize own;
        bool placed;
        QPoint at;
    } rows[] = {
        {"room on the right", {100, 80, 814, 511}, {460, 375}, true, {914, 80}},
        {"no room on the right", {1000, 80, 814, 511}, {460, 375}, true, {540, 80}},
        {"ending on the edge is not left of it", {646, 80, 814, 511}, {460, 375}, true, {186, 80}},
        {"no room either side", {300, 0, 1400, 700}, {467, 438}, false, {}},
    };
    for (const auto& row : rows) {
        QPoint at;
        EXPECT_EQ(PlaceBesideMainWindow(row.main, row.own, work, &at), row.placed) << row.what;
        if (row.placed) {
            EXPECT_EQ(at, row.at) << row.what;
        }
    }
}

// The work area runs from 1920 to 3200, so 2700 + 460 = 3160 fits. In the second call 3000 + 460
// overflows, and 2100 - 460 = 1640 is left of 1920, so nothing is placed.
TEST(SecondaryPlacement, WorkAreaOffsetCounts) {
    // A second monitor to the right: the edges are its own.
    const QRect work(1920, 0, 1280, 1000);
    QPoint at;
    ASSERT_TRUE(PlaceBesideMainWindow({2000, 50, 700, 500}, {460, 375}, work, &at));
    EXPECT_EQ(at, QPoint(2700, 50));
    EXPECT_FALSE(PlaceBesideMainWindow({2100, 50, 900, 500}, {460, 375}, work, &at));
}

} // namespace
