/*
 * Tests the controls the builders are made from, each built on its own without a dialog. These are
 * the number-only spin box with no bounds, the colour drop-down button, the list of installed font
 * families, and the file dialog that previews pictures. Each is driven by clicks, keys or direct
 * calls and judged by its text, signals or child widgets. ScriptedPrompter answers the More Colors
 * prompt from its queue and records every request.
 */
#include "ScriptedPrompter.h"
#include "builders/ColourButton.h"
#include "builders/ColourPopup.h"
#include "builders/FontNameList.h"
#include "builders/TfrmCSSBackground.h"
#include "builders/UnboundedSpinBox.h"
#include "platform/ImagePreviewFileDialog.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Selects all of the spin box's inner line edit and deletes it, then types the keys one at a time,
// so the spin box's own key filter decides which characters stay.
void retype(UnboundedSpinBox& spin, const QString& keys) {
    auto* edit = spin.findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

} // namespace

TEST(UnboundedSpinBox, AcceptsOnlyNumberCharactersAndKeepsTheTextAsTyped) {
    // The C locale makes '.' the decimal separator whatever locale the machine uses.
    QLocale::setDefault(QLocale::c());
    UnboundedSpinBox spin;
    EXPECT_EQ(spin.text(), "0");
    retype(spin, "1a2 .5x-+");
    // Letters, the space and 'x' are refused. Digits, '.', '-' and '+' stay in the order typed,
    // even though "12.5-+" is no number.
    EXPECT_EQ(spin.text(), "12.5-+");
    retype(spin, "");
    EXPECT_EQ(spin.text(), "");
    retype(spin, "007");
    // Leading zeros survive, so the text is not rewritten into a normalised number.
    EXPECT_EQ(spin.text(), "007");
}

TEST(UnboundedSpinBox, StepsFromTheNumberWithoutBounds) {
    QLocale::setDefault(QLocale::c());
    // Text that does not read as a number ("" or "--") steps from 0. "+4" stepped by -2 gives 2,
    // "1.5" by 1 keeps its fraction as 2.5, and 999999 + 1 and -70000 - 30000 show that there are
    // no bounds.
    const struct {
        const char* from;
        int steps;
        const char* to;
    } cases[] = {
        {"0", 1, "1"},
        {"0", -1, "-1"},
        {"-1", 1, "0"},
        {"1.5", 1, "2.5"},
        {"", 1, "1"},
        {"--", 1, "1"},
        {"+4", -2, "2"},
        {"999999", 1, "1000000"},
        {"-70000", -30000, "-100000"},
    };
    for (const auto& c : cases) {
        UnboundedSpinBox spin;
        spin.setText(c.from);
        spin.stepBy(c.steps);
        EXPECT_EQ(spin.text(), c.to) << c.from << " by " << c.steps;
    }
    UnboundedSpinBox spin;
    EXPECT_TRUE(spin.findChild<QLineEdit*>()->isEnabled());
    // Up on the spin box itself steps by one from the starting 0 to 1.
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.text(), "1");
}

TEST(ColourButton, DropsDownFortyColoursInEightColumnsWithNoneAndMoreColors) {
    ColourButton button;
    button.click();
    auto* popup = button.findChild<QWidget*>("colourPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(StandardColours().size(), 40);
    auto* grid = popup->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    // The grid has one item per colour: 40 swatches in 8 columns make 5 rows.
    EXPECT_EQ(grid->count(), 40);
    EXPECT_EQ(grid->columnCount(), 8);
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(popup->findChild<QAbstractButton*>("btnDefaultColour")->text(), "None");
    EXPECT_EQ(popup->findChild<QAbstractButton*>("btnCustomColour")->text(), "More Colors");
    EXPECT_EQ(button.popupSpacing(), 8);
}

TEST(ColourButton, ReportsEveryPickAndTheDefaultEntry) {
    // The prompter answers More Colors with the next queued colour and treats an empty queue as
    // cancelled.
    ScriptedPrompter prompter;
    ColourButton button;
    button.setSelectionColour(Qt::black);
    QSignalSpy picked(&button, &ColourButton::colourPicked);
    QSignalSpy defaults(&button, &ColourButton::defaultSelected);
    // Opens the drop-down, clicks the named entry and checks that the drop-down closed again.
    auto pick = [&](const char* name) {
        button.click();
        auto* entry = button.findChild<QAbstractButton*>(name);
        ASSERT_NE(entry, nullptr) << name;
        entry->click();
        EXPECT_FALSE(button.findChild<QWidget*>("colourPopup")->isVisible());
    };

    pick("swatch000000"); // the colour it already holds still counts
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.last().at(0).value<QColor>(), QColor(Qt::black));

    pick("swatchFF0000");
    EXPECT_EQ(button.selectionColour(), QColor(0xFF0000));
    pick("btnDefaultColour");
    // None emits defaultSelected rather than colourPicked.
    EXPECT_EQ(defaults.count(), 1);
    EXPECT_EQ(button.selectionColour(), QColor(0xFF0000)); // None leaves the colour alone

    prompter.colours.enqueue(QColor(1, 2, 3));
    pick("btnCustomColour");
    EXPECT_EQ(button.selectionColour(), QColor(1, 2, 3));
    pick("btnCustomColour"); // cancelled
    // Three picks are counted (black, FF0000 and the custom colour). The cancelled prompt and None
    // add nothing, though the prompter was asked both times.
    EXPECT_EQ(picked.count(), 3);
    EXPECT_EQ(prompter.records.size(), 2);

    // The caption belongs to the owner and screen readers hear it with the colour.
    button.setCaption("None");
    // The description is the caption followed by the colour in brackets, and just the colour when
    // the caption is empty.
    EXPECT_EQ(button.accessibleDescription(), "None (#010203)");
    button.setCaption("");
    EXPECT_EQ(button.accessibleDescription(), "#010203");
}

TEST(ColourButton, KeyboardMovesThroughTheGridByRowsAndColumns) {
    ColourButton button;
    button.setSelectionColour(QColor(0xFF0000)); // row 3, column 1
    button.show();
    QApplication::setActiveWindow(&button);
    // Alt+Down opens the drop-down from the keyboard.
    QTest::keyClick(&button, Qt::Key_Down, Qt::AltModifier);
    auto* popup = button.findChild<QWidget*>("colourPopup");
    ASSERT_TRUE(popup && popup->isVisible());
    QSignalSpy picked(&button, &ColourButton::colourPicked);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : popup, key);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : popup,
                    Qt::Key_Return);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.last().at(0).value<QColor>(), QColor(0xFFCC00)); // Gold
}

TEST(FontNameList, InstalledFamiliesSortedAndDrawnInTheirOwnFace) {
    const QStringList families = FontNameList::installedFamilies();
    // Families must be ordered by a locale-aware, case-folded comparison, so a lowercase name does
    // not sort after every uppercase one.
    for (int i = 1; i < families.size(); ++i)
        EXPECT_LE(
            QString::localeAwareCompare(families[i - 1].toCaseFolded(), families[i].toCaseFolded()),
            0)
            << families[i - 1].toStdString() << " before " << families[i].toStdString();
    FontNameList list;
    EXPECT_FALSE(list.isEditable());
    EXPECT_EQ(list.maxVisibleItems(), 18);
    ASSERT_EQ(list.count(), families.size());
    for (int i = 0; i < list.count(); ++i) {
        const QVariant face = list.itemData(i, Qt::FontRole);
        // An item without font data is allowed. An item that has it must be drawn in the family it
        // names.
        if (face.isValid()) {
            EXPECT_EQ(face.value<QFont>().family(), list.itemText(i));
        }
    }
}

TEST(FontNameList, TheFontConfigurationsAliasesAreNoFamilies) {
    // A browser knows no family called "Sans Serif"; the font configuration's generic
    // names would be offered as if they were faces.
    const QStringList families = FontNameList::installedFamilies();
    // The aliases are compared without case, so "sans serif" would fail as well.
    for (const char* alias : {"Sans Serif", "Serif", "Monospace", "Sans", "Mono"})
        EXPECT_FALSE(families.contains(QLatin1String(alias), Qt::CaseInsensitive)) << alias;
    EXPECT_FALSE(families.isEmpty()); // the real faces stay
}

TEST(ImagePreviewFileDialog, ShowsThePictureScaledWithItsSize) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("wide.png");
    // A 400 x 100 picture, 4:1, so the scaled preview can be checked for its aspect ratio.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    const QString notPicture = dir.filePath("notes.png");
    {
        // A .png file that holds text, to show that the name alone does not make a preview.
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }

    ImagePreviewFileDialog dialog(nullptr, "Open", dir.path(),
                                  qtFileFilter(TfrmCSSBackground::ImageFilter));
    // The background builder's image filter turns into four name filters.
    EXPECT_EQ(dialog.nameFilters().size(), 4);
    auto* shown = dialog.findChild<QLabel*>("previewPicture");
    auto* details = dialog.findChild<QLabel*>("previewDetails");
    ASSERT_TRUE(shown && details);

    dialog.showPreview(picture);
    const QPixmap preview = shown->pixmap();
    ASSERT_FALSE(preview.isNull());
    EXPECT_LE(preview.width(), shown->width());
    // The preview is scaled to fit the label but keeps the 4:1 shape, while the details give the
    // real size.
    EXPECT_EQ(preview.width(), preview.height() * 4);
    EXPECT_EQ(details->text(), "400 x 100 pixels");

    // A file that is no picture, a folder and a missing file each clear both the picture and the
    // details.
    for (const QString& other : {notPicture, dir.path(), dir.filePath("missing.png")}) {
        dialog.showPreview(other);
        EXPECT_TRUE(shown->pixmap().isNull()) << other.toStdString();
        EXPECT_EQ(details->text(), "");
    }
}
