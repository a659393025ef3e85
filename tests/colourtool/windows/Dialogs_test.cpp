/*
 * Checks the colour editor and the rename dialog directly, without the tool window, building each
 * with default settings, pressing its controls and reading the colour or name back. The editor's
 * mode picks its title, and its luminance and web-safe buttons turn off when they have nothing
 * left to do. The last test for each dialog runs it through its helper with a scripted exec, to
 * show what the caller's variable holds afterwards.
 */
#include "HuewrightTestSupport.h"

#include "colourtool/windows/dialogs/TfrmQuilloHuewrightAdvTools.h"
#include "colourtool/windows/dialogs/TfrmQuilloHuewrightRenameColor.h"
#include "colourtool/windows/widgets/ChannelRows.h"
#include "colourtool/windows/widgets/ColorSlider.h"
#include "colourtool/windows/widgets/HexBox.h"
#include "colourtool/windows/widgets/TioiHeader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

TEST(ColourEditor, TitlesFollowTheMode) {
    TQuilloHuewrightSettings settings;
    for (const auto& [mode, title] : {std::pair{kAdvancedToolsMode, "Advanced Tools"},
                                      std::pair{kEditColorMode, "Edit Color"}}) {
        TfrmQuilloHuewrightAdvTools editor(Hex("#3A7FC0"), mode, settings);
        EXPECT_EQ(editor.windowTitle(), QString::fromLatin1(title));
        // The header band carries the same caption as the window.
        EXPECT_EQ(editor.findChild<TioiHeader*>()->LabelCaption(), QString::fromLatin1(title));
    }
}

TEST(ColourEditor, LighteningWithSnapRepeatsUntilTheWebSafeColourMoves) {
    TQuilloHuewrightSettings settings;
    settings.WebSafeSnapTo = true;
    TfrmQuilloHuewrightAdvTools editor(Hex("#336699"), kAdvancedToolsMode, settings);
    // With snap on, one click gives the same colour as StepLuminance with snapping, which differs
    // from the start and is web-safe.
    editor.button("btnLumInc2")->click();
    EXPECT_NE(editor.color(), Hex("#336699"));
    EXPECT_TRUE(IsWebSafeColor(editor.color()));
    EXPECT_EQ(editor.color(), StepLuminance(Hex("#336699"), +1, true));
    // The result is already web-safe, so Make Websafe has nothing to do and is off.
    EXPECT_FALSE(editor.button("btnWebsafe2")->isEnabled());
}

TEST(ColourEditor, LighteningToTheTopDisablesTheButton) {
    TQuilloHuewrightSettings settings;
    // Luminance 250 is five below the top of 255, and one click reaches the top.
    const TColor base = HslToColor(0, 0, 250);
    TfrmQuilloHuewrightAdvTools editor(base, kAdvancedToolsMode, settings);
    ASSERT_TRUE(editor.button("btnLumInc2")->isEnabled());
    editor.button("btnLumInc2")->click();
    EXPECT_EQ(ColorToHsl(editor.color()).l, 255);
    EXPECT_FALSE(editor.button("btnLumInc2")->isEnabled());
    EXPECT_TRUE(editor.button("btnLumDec2")->isEnabled());
}

TEST(ColourEditor, HexTypingReadsBlanksAsZero) {
    TQuilloHuewrightSettings settings;
    TfrmQuilloHuewrightAdvTools editor(Hex("#3A7FC0"), kEditColorMode, settings);
    HexBox* box = editor.hexBox();
    box->setFocus();
    box->selectAll();
    // After Backspace the box is empty; typing F leaves five digits unset, read as zero, so the
    // colour is #F00000 at once.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_F);
    EXPECT_EQ(editor.color(), Hex("#F00000"));
    QTest::keyClick(box, Qt::Key_F);
    EXPECT_EQ(editor.color(), Hex("#FF0000"));
    EXPECT_EQ(editor.rows()->box(ChannelRows::Red)->value(), 255);
}

TEST(ColourEditor, SlidersAndBoxesEditTheColour) {
    TQuilloHuewrightSettings settings;
    TfrmQuilloHuewrightAdvTools editor(Hex("#3A7FC0"), kEditColorMode, settings);
    editor.rows()->slider(ChannelRows::Green)->setValue(0);
    EXPECT_EQ(editor.color(), Hex("#3A00C0"));
    editor.rows()->slider(ChannelRows::Saturation)->setValue(0);
    EXPECT_EQ(ColorToHsv(editor.color()).s, 0);
    QSpinBox* blue = editor.rows()->box(ChannelRows::Blue);
    blue->selectAll();
    // 257 is over the 255 channel range, yet the colour ends with blue 1 rather than 255.
    QTest::keyClicks(blue, QStringLiteral("257"));
    EXPECT_EQ(BlueOf(editor.color()), 1);
}

TEST(ColourEditor, CancelLeavesTheCallersColour) {
    TQuilloHuewrightSettings settings;
    ScriptedDialogs dialogs([](QDialog& dialog) {
        // The script changes the colour inside the dialog, then rejects.
        static_cast<TfrmQuilloHuewrightAdvTools&>(dialog).button("btnLumDec2")->click();
        return int(QDialog::Rejected);
    });
    TColor color = Hex("#3A7FC0");
    // On rejection the helper returns false and leaves its argument alone.
    EXPECT_FALSE(RunAdvancedTools(nullptr, color, kAdvancedToolsMode, settings));
    EXPECT_EQ(color, Hex("#3A7FC0"));
}

TEST(RenameDialog, TheHexLabelFillsTheNameAndAnEmptyNameIsKept) {
    TfrmQuilloHuewrightRenameColor dialog(QStringLiteral("Sky"), Hex("#3A7FC0"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rename Color"));
    auto* hex = dialog.findChild<QLabel*>(QStringLiteral("lblColorHex"));
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->text(), QStringLiteral("#3A7FC0"));
    // Clicking the hex label copies its text into the name.
    QTest::mouseClick(hex, Qt::LeftButton);
    EXPECT_EQ(dialog.colorName(), QStringLiteral("#3A7FC0"));

    ScriptedDialogs dialogs([](QDialog& d) {
        static_cast<TfrmQuilloHuewrightRenameColor&>(d).nameEdit()->clear();
        return int(QDialog::Accepted);
    });
    QString name = QStringLiteral("Sky");
    // Accepting with a cleared name still counts as a rename: the helper returns true and the name
    // becomes empty.
    EXPECT_TRUE(RenameColor(nullptr, name, Hex("#3A7FC0")));
    EXPECT_EQ(name, QString());
}

} // namespace
