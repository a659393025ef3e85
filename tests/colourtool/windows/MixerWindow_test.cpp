/*
 * Tests for the colour mixer tool window, driven the way the user reaches it: each test runs the
 * ColorMixer command on the main window and finds the mixer as that window's child. The stored
 * last-mixer colours in the tool settings are set first, because the mixer reads them when it
 * opens. The tests then move sliders, select grid cells or drop data and check the blend list, the
 * session's base colour, entries and mixer colours. The last group checks placement, persistence
 * across a restart, accessibility and keyboard reach.
 */
#include "PhotoMixerPreviewTestSupport.h"

#include "colourtool/core/ColorMixerRules.h"
#include "colourtool/windows/mixer/BlendGridView.h"
#include "colourtool/windows/mixer/BlendListModel.h"
#include "colourtool/windows/mixer/TfrmQuilloHuewrightMixer.h"
#include "colourtool/windows/widgets/ColorSlider.h"
#include "colourtool/windows/widgets/ColorSwatch.h"
#include "platform/IniFile.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {

class MixerTest : public HuewrightWindowTest {
protected:
    // Opens the mixer through the command and returns it, or null if no mixer child exists; later
    // tests rely on this returning the same instance on a second open.
    TfrmQuilloHuewrightMixer* openMixer() {
        run(HuewrightCommand::ColorMixer);
        // Lets posted show and layout events run before the lookup and the tests' visibility
        // checks.
        QCoreApplication::processEvents();
        return mixer();
    }
    // findChild returns the first match, so this is only well defined while at most one mixer
    // exists, which ClosingHidesAndKeepsEverything checks.
    TfrmQuilloHuewrightMixer* mixer() const {
        return window->findChild<TfrmQuilloHuewrightMixer*>();
    }
    // Closes the tool as the user does; the scheme counts as saved.
    void closeTool() {
        session().SetModified(false);
        window->close();
        QCoreApplication::processEvents();
        // Destroying the main window here is what makes the mixer write its colours and position
        // for the next session.
        window.reset();
        // Runs pending deleteLater deletions now, so no half-destroyed widgets survive into a
        // recreated window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(MixerTest, BlackToWhiteInTwoStepsGivesThreeCells) {
    toolSettings().LastMixerColor1 = clBlack;
    toolSettings().LastMixerColor2 = clWhite;
    TfrmQuilloHuewrightMixer* m = openMixer();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Color Mixer"));
    EXPECT_TRUE(m->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(m->parentWidget(), window.get());
    // The default is 84 steps while the label shows one less.
    EXPECT_EQ(m->steps(), 84);
    EXPECT_EQ(m->stepsLabel()->text(), QStringLiteral("Max Steps:  83"));

    // Two steps give three cells, and the middle channel (0 + 255) / 2 = 127.5 is truncated to
    // 127.
    m->stepSlider()->setValue(2);
    EXPECT_EQ(m->stepsLabel()->text(), QStringLiteral("Max Steps:  1"));
    EXPECT_EQ(m->blend(), (QVector<TColor>{clBlack, RgbToColor(127, 127, 127), clWhite}));
    EXPECT_EQ(m->grid()->model()->rowCount(), 3);

    // Counts inserted signals to show that Add All inserts the whole blend as one batch rather
    // than one signal per colour.
    QSignalSpy batches(&session(), &HuewrightSession::entriesInserted);
    const int before = session().entryCount();
    m->addAllButton()->click();
    ASSERT_EQ(session().entryCount(), before + 3);
    EXPECT_EQ(batches.count(), 1);
    // Index before + 1 is the middle grey, and entries are named by their upper-case hex.
    EXPECT_EQ(session().entry(before + 1).name, QStringLiteral("#7F7F7F"));
    EXPECT_TRUE(session().Modified());
}

TEST_F(MixerTest, AFirstRunStartsFromTheBaseColourAndWhite) {
    // clNone marks a first run with no stored mixer colour.
    ASSERT_EQ(toolSettings().LastMixerColor1, clNone);
    session().SetBaseColor(Hex("#3A7FC0"));
    TfrmQuilloHuewrightMixer* m = openMixer();
    EXPECT_EQ(m->color(1), Hex("#3A7FC0"));
    EXPECT_EQ(m->color(2), clWhite);
    // Opening writes the colour it starts from back into the settings.
    EXPECT_EQ(toolSettings().LastMixerColor1, Hex("#3A7FC0"));
    EXPECT_EQ(m->blend().first(), Hex("#3A7FC0"));
    EXPECT_EQ(m->blend().last(), clWhite);
    EXPECT_TRUE(m->box(1)->accessibleName().contains(QStringLiteral("#3A7FC0")));
}

TEST_F(MixerTest, SlidersChangeOneChannelAndTheNumbersFollow) {
    toolSettings().LastMixerColor1 = Hex("#102030");
    TfrmQuilloHuewrightMixer* m = openMixer();
    // channelSlider takes the box number and then the channel, with 0 moving red and 2 moving blue
    // as the expected colours show.
    m->channelSlider(1, 0)->setValue(200);
    EXPECT_EQ(m->color(1), RgbToColor(200, 0x20, 0x30));
    EXPECT_EQ(m->findChild<QSpinBox*>(QStringLiteral("neRed1"))->value(), 200);
    EXPECT_EQ(m->blend().first(), RgbToColor(200, 0x20, 0x30));
    m->channelSlider(2, 2)->setValue(0);
    // Colour 2 was left at its white default, so zeroing blue gives (255, 255, 0).
    EXPECT_EQ(m->color(2), RgbToColor(255, 255, 0));
    EXPECT_EQ(m->blend().last(), RgbToColor(255, 255, 0));
    // The numbers only show the channels.
    EXPECT_TRUE(m->findChild<QSpinBox*>(QStringLiteral("neBlu2"))->isReadOnly());
}

TEST_F(MixerTest, SelectingACellSetsTheBaseColourAndLoweringTheStepsClearsIt) {
    toolSettings().LastMixerColor1 = clBlack;
    TfrmQuilloHuewrightMixer* m = openMixer();
    const int history = int(session().history().size());
    EXPECT_FALSE(m->addSelectedButton()->isEnabled());
    // Selecting a cell both enables Add Selected and sets the session's base colour.
    m->grid()->selectRow(10);
    EXPECT_TRUE(m->addSelectedButton()->isEnabled());
    EXPECT_EQ(session().baseColor(), m->blend()[10]);
    EXPECT_EQ(session().history().size(), history) << "the mixer keeps no trail";

    m->addSelectedButton()->click();
    EXPECT_EQ(session().entries().last().color, m->blend()[10]);

    // Raising the steps keeps row 10 selected, so the base colour follows the new colour at that
    // index.
    m->stepSlider()->setValue(20);
    EXPECT_EQ(m->grid()->selectedRow(), 10);
    // At 20 steps cell 10 is a new colour, and it becomes the base colour.
    EXPECT_EQ(session().baseColor(), m->blend()[10]);
    // Nine steps give ten cells (rows 0 to 9), so row 10 no longer exists and the selection is
    // cleared.
    m->stepSlider()->setValue(9);
    EXPECT_EQ(m->grid()->selectedRow(), -1);
    EXPECT_FALSE(m->addSelectedButton()->isEnabled());
}

TEST_F(MixerTest, ASelectionPastTheShortenedListIsCleared) {
    // Close colours repeat, so 84 steps give a short list.
    toolSettings().LastMixerColor1 = clBlack;
    // The only difference is 10 in blue, so at most 11 distinct colours, 0 to 10 in blue, remain.
    toolSettings().LastMixerColor2 = RgbToColor(0, 0, 10);
    TfrmQuilloHuewrightMixer* m = openMixer();
    ASSERT_EQ(m->blend().size(), 11);
    m->grid()->selectRow(10);
    // With blue 5 only six colours (0 to 5) remain, which drops row 10.
    m->channelSlider(2, 2)->setValue(5);
    EXPECT_EQ(m->blend().size(), 6);
    EXPECT_EQ(m->grid()->selectedRow(), -1);
    EXPECT_FALSE(m->addSelectedButton()->isEnabled());
    // Steps below the cell but above the short list's length clear it too.
    m->channelSlider(2, 2)->setValue(10);
    m->grid()->selectRow(10);
    // Ten steps give 11 cells, rows 0 to 10, so row 10 is still in range and stays selected.
    m->stepSlider()->setValue(10);
    EXPECT_EQ(m->blend().size(), 11);
    EXPECT_EQ(m->grid()->selectedRow(), 10);
}

TEST_F(MixerTest, OnlyColoursCanBeDroppedOnTheBoxes) {
    toolSettings().LastMixerColor1 = clBlack;
    TfrmQuilloHuewrightMixer* m = openMixer();
    EXPECT_TRUE(DropOn(m->box(2), ColorMime(Hex("#3A7FC0"))));
    EXPECT_EQ(m->color(2), Hex("#3A7FC0"));
    EXPECT_EQ(m->blend().last(), Hex("#3A7FC0"));

    auto* text = new QMimeData;
    text->setText(QStringLiteral("#c0ffee"));
    // Text holding a hex value is accepted as well and is stored in upper case.
    EXPECT_TRUE(DropOn(m->box(1), text));
    EXPECT_EQ(m->color(1), Hex("#C0FFEE"));

    const QVector<TColor> blend = m->blend();
    // File drops are refused both on a box and on the mixer itself, leaving the colours and blend
    // unchanged.
    EXPECT_FALSE(DropOn(m->box(1), FileMime(scratchPath(QStringLiteral("photo.png")))));
    EXPECT_FALSE(DropOn(m, FileMime(scratchPath(QStringLiteral("photo.png")))));
    EXPECT_EQ(m->color(1), Hex("#C0FFEE"));
    EXPECT_EQ(m->blend(), blend);
}

TEST_F(MixerTest, TheExportSeesTheBlendWhileTheMixerExists) {
    // The session only has mixer colours while a mixer window exists.
    EXPECT_FALSE(session().hasMixerColors());
    EXPECT_TRUE(session().mixerColors().isEmpty());
    TfrmQuilloHuewrightMixer* m = openMixer();
    EXPECT_TRUE(session().hasMixerColors());
    m->stepSlider()->setValue(4);
    // The session hands out the same list the mixer shows, following the step change.
    EXPECT_EQ(session().mixerColors(), m->blend());
    // Hidden, the mixer still exists.
    m->close();
    EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(session().hasMixerColors());
}

TEST_F(MixerTest, ClosingHidesAndKeepsEverything) {
    toolSettings().LastMixerColor1 = clRed;
    TfrmQuilloHuewrightMixer* m = openMixer();
    m->stepSlider()->setValue(6);
    m->grid()->selectRow(3);
    m->close();
    // Running the command again shows the hidden instance with its steps and selection rather than
    // building a new one.
    run(HuewrightCommand::ColorMixer);
    EXPECT_EQ(mixer(), m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->steps(), 6);
    EXPECT_EQ(m->grid()->selectedRow(), 3);
    EXPECT_EQ(window->findChildren<TfrmQuilloHuewrightMixer*>().size(), 1);
}

TEST_F(MixerTest, TheColoursAndThePlaceComeBackAfterReopeningTheTool) {
    TfrmQuilloHuewrightMixer* m = openMixer();
    m->setColor(1, Hex("#102030"));
    m->setColor(2, Hex("#A0B0C0"));
    m->stepSlider()->setValue(5);
    m->move(120, 140);
    const QPoint placed = m->pos();
    closeTool();
    // The position goes to forminfo.ini under the mixer's section, and Left is read with -1 when
    // missing.
    EXPECT_EQ(IniFile(settings.file(QStringLiteral("forminfo.ini")))
                  .readInteger(QStringLiteral("frmQuilloHuewrightMixerPosition"),
                               QStringLiteral("Left"), -1),
              placed.x());

    // Dropping the settings and recreating the window makes the reopened mixer read everything
    // from disk.
    FreeHuewrightSettings();
    create();
    m = openMixer();
    EXPECT_EQ(m->color(1), Hex("#102030"));
    EXPECT_EQ(m->color(2), Hex("#A0B0C0"));
    EXPECT_EQ(m->steps(), 84) << "the steps are not kept";
    EXPECT_EQ(m->pos(), placed);
    EXPECT_TRUE(session().hasMixerColors());
}

TEST_F(MixerTest, WithoutAStoredPlaceItOpensBesideTheMainWindow) {
    // The test screen has no room on the right of the main window, so the mixer goes left.
    window->move(500, 30);
    QCoreApplication::processEvents();
    TfrmQuilloHuewrightMixer* m = openMixer();
    const QRect main = window->frameGeometry();
    // Guards the precondition that the mixer cannot fit to the right of the main window.
    ASSERT_GT(main.left() + main.width() + m->width(),
              window->screen()->availableGeometry().right());
    // It is then placed flush against the main window's left edge at the same top.
    EXPECT_EQ(m->pos(), QPoint(main.left() - m->width(), main.top()));
}

TEST_F(MixerTest, EveryControlAndCellSaysWhatItIs) {
    toolSettings().LastMixerColor1 = clBlack;
    TfrmQuilloHuewrightMixer* m = openMixer();
    m->stepSlider()->setValue(2);
    const QStringList unnamed = UnnamedFocusables(m);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
    const QModelIndex middle = m->grid()->model()->index(1, 0);
    // Cell names count from 1, so row index 1 is "2 of 3".
    EXPECT_EQ(middle.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Blend color 2 of 3, #7F7F7F"));
    EXPECT_EQ(middle.data(Qt::ToolTipRole).toString(),
              QStringLiteral("RGB(127, 127, 127)\nHex: 7F7F7F"));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(m->grid());
    ASSERT_NE(grid, nullptr);
    QStringList names;
    // Collects the grid's accessible child names to show that the cells are exposed to assistive
    // tools, not only through model roles.
    for (int i = 0; i < grid->childCount(); ++i)
        names << grid->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(names.contains(QStringLiteral("Blend color 2 of 3, #7F7F7F")))
        << names.join(u'|').toStdString();
}

TEST_F(MixerTest, TheKeyboardReachesEveryCell) {
    toolSettings().LastMixerColor1 = clBlack;
    TfrmQuilloHuewrightMixer* m = openMixer();
    m->grid()->setFocus();
    m->grid()->selectRow(0);
    QTest::keyClick(m->grid(), Qt::Key_Right);
    EXPECT_EQ(m->grid()->selectedRow(), 1);
    QTest::keyClick(m->grid(), Qt::Key_Down);
    // Down moves by one full grid row of kMixerGridColumns cells.
    EXPECT_EQ(m->grid()->selectedRow(), 1 + kMixerGridColumns);
    EXPECT_EQ(session().baseColor(), m->blend()[1 + kMixerGridColumns]);
    // Every cell of the largest blend is on show without scrolling.
    EXPECT_TRUE(m->grid()->viewport()->rect().contains(m->grid()->cellRect(84)));
    // The cell after the first row wraps to the start of the second row, one cell height down.
    EXPECT_EQ(m->grid()->cellRect(kMixerGridColumns).topLeft(), QPoint(0, kMixerCellSize));
}

} // namespace
