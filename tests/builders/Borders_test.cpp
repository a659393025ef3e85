/*
 * Checks the Borders builder dialog through its real controls. A table of cases works the controls
 * of a fresh dialog and compares the declarations that OK writes, leading space included. Two
 * runner-driven tests inspect the opening state of every side, and how the check box and the width
 * forms enable, show and relabel a side's controls. Those two return mrCancel and pass an empty
 * callback, so nothing is written.
 */
#include "BuilderTestSupport.h"

#include "builders/ColourButton.h"

using namespace buildertest;

TEST(Borders, WorkedExamplesAndEdgeCases) {
    // One case: a label for failure traces, a function that works the open dialog, and the exact
    // text expected from OK.
    struct Case {
        const char* what;
        std::function<void(QDialog&)> set;
        QString expected;
    };
    const Case cases[] = {
        {"width, style and colour",
         [](QDialog& d) {
             // The side's check box goes first because every control of a side starts disabled
             // (see SidesStartDisabledWithTheSpinBoxShown).
             click(d, "chkBorderLeft");
             type(d, "spinBorderLeft", "1");
             choose(d, "cboBorderLeftStyle", "solid");
             pickColour(d, "cpbBorderLeft", "FF0000");
         },
         " border-left: 1px solid #FF0000;"},
        {"fixed width keyword, no colour",
         [](QDialog& d) {
             click(d, "chkBorderBottom");
             // Fixed hides the spin box and shows the keyword list, so the width comes from
             // cboBorderBottomFixed and carries no unit.
             click(d, "optBorderBottomFixed");
             choose(d, "cboBorderBottomFixed", "thick");
             choose(d, "cboBorderBottomStyle", "double");
         },
         " border-bottom: thick double;"},
        {"percentage beside an untouched side",
         [](QDialog& d) {
             click(d, "chkBorderRight");
             click(d, "optBorderRightPercent");
             type(d, "spinBorderRight", "10");
             choose(d, "cboBorderRightStyle", "dotted");
             // Top is checked but left alone, so it writes only its default width, 0px, with
             // neither its default style nor a colour.
             click(d, "chkBorderTop");
         },
         " border-right: 10% dotted; border-top: 0px;"},
        {"a colour picked and reset with None",
         [](QDialog& d) {
             click(d, "chkBorderTop");
             pickColour(d, "cpbBorderTop", "FF0000");
             // None keeps the button's colour, as ColourButton's own test shows, yet the border
             // colour drops out of the declaration, so the side writes only its width.
             pickNone(d, "cpbBorderTop");
         },
         " border-top: 0px;"},
        {"black picked although the button holds black",
         [](QDialog& d) {
             click(d, "chkBorderRight");
             // The button's colour is black from the start, but colourPicked fires on every pick,
             // so #000000 is written.
             pickColour(d, "cpbBorderRight", "000000");
         },
         " border-right: 0px #000000;"},
        {"width keyword none is written, style none is not",
         [](QDialog& d) {
             click(d, "chkBorderLeft");
             // Fixed leaves cboBorderLeftFixed on its initial "none", and that word is written as
             // the width.
             click(d, "optBorderLeftFixed");
             choose(d, "cboBorderLeftStyle", "dashed");
         },
         " border-left: none dashed;"},
        {"sides come out left, right, top, bottom",
         [](QDialog& d) {
             // The sides are checked in reverse order, yet the text keeps the order left, right,
             // top, bottom.
             for (const char* c :
                  {"chkBorderBottom", "chkBorderTop", "chkBorderRight", "chkBorderLeft"})
                 click(d, c);
         },
         " border-left: 0px; border-right: 0px; border-top: 0px; border-bottom: 0px;"},
        {"an unchecked side keeps its choices but writes nothing",
         [](QDialog& d) {
             click(d, "chkBorderLeft");
             pickColour(d, "cpbBorderLeft", "FF0000");
             // The second click unchecks the side. The red pick stays on the button, but an
             // unchecked side contributes nothing, so OK writes empty text.
             click(d, "chkBorderLeft");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // build opens a new dialog for each case, so no case sees another's choices.
        EXPECT_EQ(build(BuilderKind::Borders, c.set), c.expected);
    }
}

TEST(Borders, SidesStartDisabledWithTheSpinBoxShown) {
    // The runner replaces a person. It inspects the dialog and returns instead of waiting for
    // input.
    ScopedRunner runner([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "CSS Borders");
        for (const char* side : {"Left", "Right", "Top", "Bottom"}) {
            SCOPED_TRACE(side);
            const std::string s(side);
            auto name = [&](const char* pattern) {
                return QString::asprintf(pattern, side).toStdString();
            };
            // The check box captions may carry an access-key '&', which is removed before they are
            // compared with "Left Border" and the others.
            EXPECT_EQ(caption(d, name("chkBorder%s").c_str()).remove('&'),
                      name("%s Border").c_str());
            for (const char* n : {"optBorder%sFixed", "optBorder%sAbs", "optBorder%sPercent",
                                  "spinBorder%s", "lblBorder%s", "cboBorder%sStyle",
                                  "lblBorder%sStyle", "lblBorder%sColor", "cpbBorder%s"})
                EXPECT_FALSE(enabled(d, name(n).c_str())) << name(n);
            // Absolute is the form checked at start, which is why the spin box is the visible
            // width control and the keyword list is hidden.
            EXPECT_TRUE(child<QAbstractButton>(d, name("optBorder%sAbs").c_str())->isChecked());
            EXPECT_TRUE(shown(d, name("spinBorder%s").c_str()));
            EXPECT_FALSE(shown(d, name("cboBorder%sFixed").c_str()));
            EXPECT_EQ(child<QComboBox>(d, name("cboBorder%sFixed").c_str())->currentText(), "none");
            EXPECT_EQ(child<QComboBox>(d, name("cboBorder%sStyle").c_str())->currentText(), "none");
            auto* colour = child<ColourButton>(d, name("cpbBorder%s").c_str());
            // The colour button starts with the caption "None" but holds black, so "no colour"
            // comes from the caption, not from the colour.
            EXPECT_EQ(colour->caption(), "None");
            EXPECT_EQ(colour->selectionColour(), QColor(Qt::black));
        }
        // Cancel closes the dialog, and RunBuilderDialog has no callback to write anything
        // through.
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::Borders, nullptr, {});
}

TEST(Borders, WidthFormsSwapTheirControlsAndFollowTheCheckBox) {
    ScopedRunner runner([](QDialog& d) {
        click(d, "chkBorderLeft");
        for (const char* n : {"optBorderLeftFixed", "spinBorderLeft", "lblBorderLeft",
                              "cboBorderLeftStyle", "cpbBorderLeft", "lblBorderLeftColor"})
            EXPECT_TRUE(enabled(d, n)) << n;
        // Checking Left must leave the Right side's controls disabled.
        EXPECT_FALSE(enabled(d, "optBorderRightFixed")); // only the side's own controls

        click(d, "optBorderLeftPercent");
        // Percentage relabels the unit label beside the spin box as "%".
        EXPECT_EQ(caption(d, "lblBorderLeft"), "%");
        click(d, "optBorderLeftFixed");
        // Fixed swaps the spin box and its unit label for the keyword list.
        EXPECT_TRUE(shown(d, "cboBorderLeftFixed"));
        EXPECT_FALSE(shown(d, "spinBorderLeft"));
        EXPECT_FALSE(shown(d, "lblBorderLeft"));
        click(d, "chkBorderLeft");
        // Unchecking the side disables the keyword list as well, though Fixed is still chosen.
        EXPECT_FALSE(enabled(d, "cboBorderLeftFixed"));

        // Checked, unchecked and checked again with Percentage: the unit is back and live.
        click(d, "chkBorderTop");
        click(d, "optBorderTopPercent");
        click(d, "chkBorderTop");
        EXPECT_FALSE(enabled(d, "lblBorderTop"));
        click(d, "chkBorderTop");
        // Checking the side again re-enables the unit label and keeps the "%" caption that
        // Percentage gave it.
        EXPECT_TRUE(enabled(d, "lblBorderTop"));
        EXPECT_TRUE(enabled(d, "spinBorderTop"));
        EXPECT_EQ(caption(d, "lblBorderTop"), "%");
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::Borders, nullptr, {});
}
