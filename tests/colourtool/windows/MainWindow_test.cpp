/*
 * Checks that the main window's base-colour controls, panels, status panes and actions all follow
 * the session, driven by synthetic keys, mouse clicks, drags and commands. Each test starts from
 * the fixture's fresh window and private settings, where the first base colour is 240, 195, 29 and
 * the history holds only that colour. Helpers read the simple panel's base line, the status bar's
 * hex pane, the advanced panel's hex box and the colour wheel. History, undo position, websafe
 * snapping and stored settings are read back through session and settings calls. The last test
 * walks every page in both panel modes looking for focusable controls without an accessible name.
 */
#include "HuewrightTestSupport.h"

#include "colourtool/core/WebSafePalette.h"
#include "colourtool/windows/panels/AdvancedBasePanel.h"
#include "colourtool/windows/panels/ColorPickerPage.h"
#include "colourtool/windows/panels/HuewrightStatusBar.h"
#include "colourtool/windows/panels/SimpleBasePanel.h"
#include "colourtool/windows/widgets/ChannelRows.h"
#include "colourtool/windows/widgets/ColorSwatch.h"
#include "colourtool/windows/widgets/HexBox.h"
#include "colourtool/windows/widgets/HueSlPicker.h"
#include "colourtool/windows/widgets/PaletteStrip.h"
#include "colourtool/windows/widgets/WheelView.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace HuewrightCommand;

namespace {

class MainWindowTest : public HuewrightWindowTest {
protected:
    QString baseLine() const { return window->simplePanel()->baseLine()->text(); }
    QString hexPane() const { return window->statusPanes()->hexPane()->text(); }
    HexBox* hexBox() const { return window->advancedPanel()->hexBox(); }
    WheelView* wheel() const { return window->wheelView(); }
    // Empties the hex box as a person would: select everything, then Backspace.
    void emptyHexBox(HexBox* box) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    // Press and double-click events report the left button held, a release reports none held;
    // sending the events directly keeps them in exactly the order a test gives.
    void sendMouse(QWidget* w, QEvent::Type type, const QPoint& at) {
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
};

TEST_F(MainWindowTest, StartsUntitledWithTheLastBaseColourAndNoQuestion) {
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Quillmoor Huewright Version 3.0 - [Untitled]"));
    EXPECT_EQ(window->statusPanes()->snapPane()->text(),
              QStringLiteral("Snap to Websafe Color is Off"));
    EXPECT_EQ(window->statusPanes()->modifiedPane()->text(), QStringLiteral("Untitled New"));
    // The first start takes the stored last base colour, which is also the only history entry.
    EXPECT_EQ(session().baseColor(), RgbToColor(240, 195, 29));
    EXPECT_EQ(session().history(), QStringList({"#F0C31D"}));
    EXPECT_TRUE(prompts.records.isEmpty());
    // Without a stored place the window starts narrowed by the advanced panel's width.
    EXPECT_EQ(window->width(), 814 - 171);
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    // With only the first history entry there is nothing to undo.
    EXPECT_FALSE(action(Undo)->isEnabled());
}

TEST_F(MainWindowTest, HexBoxChangesTheBaseColourAtEveryKeystroke) {
    HexBox* box = hexBox();
    emptyHexBox(box);
    QTest::keyClicks(box, QStringLiteral("3a7fc0"));
    // Lower-case input is shown in upper case, and the simple panel and picker page follow at
    // once.
    EXPECT_EQ(box->displayText(), QStringLiteral("3A7FC0"));
    EXPECT_EQ(baseLine(), QStringLiteral("Hex: #3A7FC0  RGB: 58.127.192"));
    EXPECT_EQ(window->pickerPage()->hexBox()->displayText(), QStringLiteral("3A7FC0"));
    // The hex boxes do not add to the history.
    EXPECT_EQ(session().history().size(), 1);

    // Blanks read as 0: emptied, then F, gives #F00000, and a second F #FF0000.
    emptyHexBox(box);
    QTest::keyClick(box, Qt::Key_F);
    EXPECT_EQ(session().baseColor(), Hex("#F00000"));
    // One typed digit followed by five blanks is what the box shows.
    EXPECT_EQ(box->displayText(), QStringLiteral("F     "));
    QTest::keyClick(box, Qt::Key_F);
    EXPECT_EQ(session().baseColor(), Hex("#FF0000"));
    // Other characters are not typed at all.
    QTest::keyClicks(box, QStringLiteral("g#z"));
    EXPECT_EQ(box->displayText(), QStringLiteral("FF    "));
}

TEST_F(MainWindowTest, HexBoxLeavesTheWindowsShortcutsAlone) {
    // Putting a colour in the history gives Ctrl+Z a step; getting the start colour back proves
    // the shortcut reached the window rather than being eaten by the box.
    session().setBaseColorWithHistory(Hex("#3A7FC0"));
    HexBox* box = hexBox();
    window->activateWindow();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(session().baseColor(), RgbToColor(240, 195, 29));
}

TEST_F(MainWindowTest, NumberBoxesTakeTheirValueModulo256) {
    session().SetBaseColor(Hex("#3A7FC0"));
    QSpinBox* red = window->advancedPanel()->rows()->box(ChannelRows::Red);
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("300"));
    // 300 modulo 256 is 44; only red changes, green keeps 127.
    EXPECT_EQ(RedOf(session().baseColor()), 44);
    EXPECT_EQ(GreenOf(session().baseColor()), 127);
    EXPECT_EQ(red->value(), 44);
}

TEST_F(MainWindowTest, SaturationAndLuminanceBoxesActOnEnter) {
    session().SetBaseColor(Hex("#3A7FC0"));
    QSpinBox* lum = window->advancedPanel()->rows()->box(ChannelRows::Luminance);
    lum->selectAll();
    QTest::keyClicks(lum, QStringLiteral("200"));
    // Typing alone leaves the colour as it was; only Return applies the new luminance.
    EXPECT_EQ(session().baseColor(), Hex("#3A7FC0"));
    QTest::keyClick(lum, Qt::Key_Return);
    EXPECT_EQ(session().baseColor(), WithLuminance(Hex("#3A7FC0"), 200));
}

TEST_F(MainWindowTest, EveryControlFollowsTheBaseColour) {
    session().SetBaseColor(Hex("#3A7FC0"));
    const AdvancedBasePanel* advanced = window->advancedPanel();
    EXPECT_EQ(window->simplePanel()->swatch()->color(), Hex("#3A7FC0"));
    EXPECT_EQ(advanced->swatch()->color(), Hex("#3A7FC0"));
    EXPECT_EQ(advanced->rows()->box(ChannelRows::Blue)->value(), 192);
    EXPECT_EQ(advanced->rows()->box(ChannelRows::Saturation)->value(),
              ColorToHsv(Hex("#3A7FC0")).s);
    EXPECT_EQ(advanced->webSafeLabel()->text(), QStringLiteral("Base color is not Websafe."));
    // The picker page holds the same colour in hue, saturation and luminance form.
    EXPECT_EQ(window->pickerPage()->picker()->color(), HslToColor(209, 137, 125));
    EXPECT_EQ(hexPane(), QStringLiteral("HEX: #3A7FC0"));
    EXPECT_EQ(wheel()->cellColor(0), Hex("#3A7FC0"));
    EXPECT_TRUE(action(MakeWebsafe)->isEnabled());
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("btnWebsafe2"))->isEnabled());
    // Colours say their value to assistive technology.
    EXPECT_TRUE(
        window->simplePanel()->swatch()->accessibleName().contains(QStringLiteral("#3A7FC0")));

    run(MakeWebsafe);
    // Each channel goes to the nearest multiple of 0x33: 58 to 51, 127 to 102, 192 to 204, giving
    // #3366CC, after which both websafe buttons turn off.
    EXPECT_EQ(session().baseColor(), Hex("#3366CC"));
    EXPECT_EQ(advanced->webSafeLabel()->text(), QStringLiteral("Base color is Websafe."));
    EXPECT_FALSE(action(MakeWebsafe)->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("btnWebsafe2"))->isEnabled());
}

TEST_F(MainWindowTest, AdjustmentsAreEnabledByTheirRules) {
    session().SetBaseColor(clWhite);
    // White is at full luminance and has no saturation, so raising luminance and lowering
    // saturation are both disabled in the menu and on both panels.
    EXPECT_FALSE(action(LumInc)->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("btnLumInc2"))->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("btnLumInc"))->isEnabled());
    EXPECT_FALSE(action(SatDec)->isEnabled());
    run(LumDec);
    // One luminance step down gives 245 in each channel and enables raising luminance again.
    EXPECT_EQ(session().baseColor(), Hex("#F5F5F5"));
    EXPECT_TRUE(action(LumInc)->isEnabled());
}

TEST_F(MainWindowTest, HoveringTheWheelShowsTheCellAndAClickWaitsHalfASecond) {
    session().SetBaseColor(Hex("#3A7FC0"));
    const QPoint opposite = wheel()->cellCentre(6);
    QTest::mouseMove(wheel(), opposite);
    // Hovering a cell shows its colour in the hex pane and the wheel's accessible description;
    // leaving the cells restores the base colour's hex.
    EXPECT_EQ(hexPane(), QStringLiteral("HEX: #C07B3A"));
    EXPECT_EQ(wheel()->accessibleDescription(), QStringLiteral("#C07B3A"));
    EXPECT_EQ(wheel()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(wheel(), QPoint(2, 2));
    EXPECT_EQ(hexPane(), QStringLiteral("HEX: #3A7FC0"));

    QTest::mouseClick(wheel(), Qt::LeftButton, {}, opposite);
    // A click does not change the colour at once; it starts the click timer, and the cell's colour
    // arrives when that wait ends, waited for up to three seconds.
    EXPECT_EQ(session().baseColor(), Hex("#3A7FC0"));
    EXPECT_TRUE(wheel()->clickTimer().isActive());
    QTRY_COMPARE_WITH_TIMEOUT(session().baseColor(), Hex("#C07B3A"), 3000);
    // A colour chosen on the wheel is not added to the history.
    EXPECT_EQ(session().history().size(), 1);

    // A click on the background changes nothing.
    QTest::mouseClick(wheel(), Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY_WITH_TIMEOUT(!wheel()->clickTimer().isActive(), 3000);
    EXPECT_EQ(session().baseColor(), Hex("#C07B3A"));
}

TEST_F(MainWindowTest, ADoubleClickOnTheWheelAddsToTheSchemeWithoutChangingTheBase) {
    session().SetBaseColor(Hex("#3A7FC0"));
    const QPoint cell = wheel()->cellCentre(6);
    // Press, release, double-click, release is the order a real double click arrives in.
    sendMouse(wheel(), QEvent::MouseButtonPress, cell);
    sendMouse(wheel(), QEvent::MouseButtonRelease, cell);
    sendMouse(wheel(), QEvent::MouseButtonDblClick, cell);
    sendMouse(wheel(), QEvent::MouseButtonRelease, cell);
    // The release after the double click does not start a new wait.
    EXPECT_FALSE(wheel()->clickTimer().isActive());
    ASSERT_EQ(session().entryCount(), 1);
    EXPECT_EQ(session().entry(0).name, QStringLiteral("#C07B3A"));
    // The new entry leaves the scheme unsaved, while the base colour stays and the history gains
    // the cell's colour.
    EXPECT_EQ(window->statusPanes()->modifiedPane()->text(), QStringLiteral("Not Saved"));
    EXPECT_EQ(session().baseColor(), Hex("#3A7FC0"));
    EXPECT_EQ(session().history().last(), QStringLiteral("#C07B3A"));
}

TEST_F(MainWindowTest, UndoUndoThenAPaletteClickDisablesRedo) {
    PaletteStrip* palette = window->paletteStrip();
    for (int cell : {1, 2, 3})
        QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(cell).center());
    // Three palette clicks add three entries to the start colour, four in all.
    EXPECT_EQ(session().history().size(), 4);
    run(Undo);
    run(Undo);
    EXPECT_EQ(session().baseColor(), PaletteCellColor(1));
    EXPECT_TRUE(action(Redo)->isEnabled());
    QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(40).center());
    // The new colour is appended after all four entries rather than replacing the undone ones, and
    // Redo turns off.
    EXPECT_EQ(session().history().size(), 5);
    EXPECT_EQ(session().history().last(), ColorToHashHex(PaletteCellColor(40)));
    EXPECT_FALSE(action(Redo)->isEnabled());
    // The same cell twice adds one entry.
    QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(40).center());
    EXPECT_EQ(session().history().size(), 5);
    // The history box shows the last of the five entries.
    EXPECT_EQ(window->simplePanel()->history()->currentIndex(), 4);
    EXPECT_EQ(PaletteStrip::cellHint(1), QStringLiteral("RGB (51, 0, 0)\nHex: 330000"));
}

TEST_F(MainWindowTest, ChoosingInTheHistoryBoxKeepsTheUndoPosition) {
    session().setBaseColorWithHistory(Hex("#111111"));
    QComboBox* box = window->simplePanel()->history();
    box->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the test emits it as a user choice would.
    emit box->activated(0);
    EXPECT_EQ(session().baseColor(), RgbToColor(240, 195, 29));
    // The base colour goes back to the first entry while the undo position stays at 1.
    EXPECT_EQ(session().historyPosition(), 1);
    EXPECT_EQ(box->itemData(0, Qt::DecorationRole).value<QPixmap>().size(), QSize(15, 15));
}

TEST_F(MainWindowTest, PickerChangesTheBaseColourAndEndsInTheHistory) {
    window->pages()->setCurrentWidget(window->pickerPage());
    SlSquare* square = window->pickerPage()->picker()->square();
    square->setFocus();
    // One arrow key in the saturation-luminance square picks a new colour, which is also added to
    // the history.
    QTest::keyClick(square, Qt::Key_Up);
    const TColor picked = session().baseColor();
    EXPECT_NE(picked, RgbToColor(240, 195, 29));
    EXPECT_EQ(session().history().last(), ColorToHashHex(picked));

    window->pickerPage()->webSafeOnly()->setChecked(true);
    // With websafe only checked, the next colour from the square must be websafe.
    QTest::keyClick(square, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(IsWebSafeColor(session().baseColor()));
}

TEST_F(MainWindowTest, DropsOnTheSwatchesSetTheBaseColourWithHistory) {
    ColorSwatch* swatch = window->simplePanel()->swatch();
    QMimeData data;
    data.setText(QStringLiteral("#3A7FC0"));
    const QPoint at = swatch->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(swatch, &enter);
    // The swatch accepts a drag whose text reads as a colour and takes it with history; other text
    // is refused on entry.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(swatch, &drop);
    EXPECT_EQ(session().baseColor(), Hex("#3A7FC0"));
    EXPECT_EQ(session().history().last(), QStringLiteral("#3A7FC0"));

    QMimeData words;
    words.setText(QStringLiteral("not a colour"));
    QDragEnterEvent refused(at, Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(swatch, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(MainWindowTest, DisplayKeysSwitchAndAreStored) {
    QStackedWidget* panels = window->findChild<QStackedWidget*>();
    EXPECT_EQ(panels->currentWidget(), window->simplePanel());
    // The window is activated so the Ctrl+Shift function-key shortcuts reach it; each key switches
    // a display and writes the choice into the tool settings.
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(toolSettings().UseAdvancedControls);
    EXPECT_EQ(panels->currentWidget(), window->advancedPanel());
    QTest::keyClick(window.get(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(toolSettings().SchemeListType, TSchemeListType::sltNormal);
    QTest::keyClick(window.get(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(toolSettings().ShowColorNames);
    QTest::keyClick(window.get(), Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(toolSettings().SchemeTreeType, TSchemeTreeType::sttNormal);
}

TEST_F(MainWindowTest, SnapToggleChangesThePaneAndTheNextColourOnly) {
    session().SetBaseColor(Hex("#3A7FC0"));
    run(WebSafeSnapTo);
    EXPECT_TRUE(action(WebSafeSnapTo)->isChecked());
    EXPECT_EQ(window->statusPanes()->snapPane()->text(),
              QStringLiteral("Snap to Websafe Color is On"));
    // Turning snapping on leaves the current colour alone; the next change, one luminance step,
    // lands on a websafe colour.
    EXPECT_EQ(session().baseColor(), Hex("#3A7FC0"));
    run(LumInc);
    EXPECT_TRUE(IsWebSafeColor(session().baseColor()));
    EXPECT_NE(session().baseColor(), Hex("#3A7FC0"));
}

TEST_F(MainWindowTest, RandomColourIsAPaletteColourWithoutHistory) {
    run(Random);
    // The random colour must be one of palette cells 0 to 214, and it is not added to the history.
    EXPECT_GE(PaletteCellOf(session().baseColor()), 0);
    EXPECT_LT(PaletteCellOf(session().baseColor()), 215);
    EXPECT_EQ(session().history().size(), 1);
}

TEST_F(MainWindowTest, ClosingKeepsTheBaseColourForTheNextStart) {
    session().SetBaseColor(Hex("#3A7FC0"));
    // Closing stores the base colour; the settings are then freed and reloaded from the fixture's
    // folder, and a new window must start from it.
    window->close();
    discard();
    FreeHuewrightSettings();
    LoadHuewrightSettings();
    EXPECT_EQ(HuewrightSettings()->LastSelectedBaseColor, Hex("#3A7FC0"));
    create();
    EXPECT_EQ(session().baseColor(), Hex("#3A7FC0"));
}

} // namespace

namespace {

// Every control a person can reach carries a name that assistive technology can read.
TEST_F(MainWindowTest, EveryFocusableControlHasAnAccessibleName) {
    // Both base panels are checked, each on every page of the window.
    for (bool advanced : {false, true}) {
        toolSettings().UseAdvancedControls = advanced;
        window->chooseBasePanel();
        for (int page = 0; page < window->pages()->count(); ++page) {
            window->pages()->setCurrentIndex(page);
            QStringList unnamed;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // Hidden controls and controls that never take focus are not reachable, so they
                // are skipped.
                if (!w->isVisibleTo(window.get()) || w->focusPolicy() == Qt::NoFocus)
                    continue;
                // A spin box's own text field is part of the spin box, named with it.
                if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                    continue;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
                // A control with no accessible interface or a blank name is listed with its object
                // name and class for the failure message.
                if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(),
                                                             w->metaObject()->className());
            }
            EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
        }
    }
}

} // namespace
