/*
 * Tests for the margins builder dialog. Each worked case drives the dialog's check boxes, option
 * buttons and spin boxes through the click and type helpers, then compares the declaration text
 * that build returns. The other tests run the dialog under a ScopedRunner callback, which inspects
 * widget state and returns Cancel, so nothing is built. The expected strings fix the output order:
 * left, right, top and bottom, then width and height. Each declaration in them begins with a
 * space.
 */
#include "BuilderTestSupport.h"

using namespace buildertest;

namespace {

// Pairs a trace label with a callback that sets up the dialog and with the exact text expected
// from it.
struct Case {
    const char* what;
    std::function<void(QDialog&)> set;
    QString expected;
};

} // namespace

TEST(Margins, WorkedExamplesAndEdgeCases) {
    const Case cases[] = {
        {"left and right on auto",
         [](QDialog& d) {
             click(d, "chkLeft");
             click(d, "optLeftAuto");
             click(d, "chkRight");
             click(d, "optRightAuto");
         },
         " margin-left: auto; margin-right: auto;"},
        {"top absolute, bottom percentage",
         [](QDialog& d) {
             click(d, "chkTop");
             type(d, "spinTop", "10");
             click(d, "chkBottom");
             click(d, "optBottomPercent");
             type(d, "spinBottom", "5");
         },
         " margin-top: 10px; margin-bottom: 5%;"},
        {"four sides with their initial settings",
         [](QDialog& d) {
             // No number is typed, so each side writes its starting spin value 0 with the px unit
             // that the preselected Abs option gives.
             for (const char* c : {"chkLeft", "chkRight", "chkTop", "chkBottom"})
                 click(d, c);
         },
         " margin-left: 0px; margin-right: 0px; margin-top: 0px; margin-bottom: 0px;"},
        {"a row set up and then unchecked",
         [](QDialog& d) {
             click(d, "chkLeft");
             click(d, "optLeftPercent");
             type(d, "spinLeft", "15");
             // The second click on chkLeft unchecks the row, so its Percent choice and its 15 are
             // left out and nothing is written.
             click(d, "chkLeft");
         },
         ""},
        {"auto ignores the number",
         [](QDialog& d) {
             click(d, "chkRight");
             type(d, "spinRight", "30");
             // The 30 typed before Auto is chosen is dropped, because Auto writes the keyword with
             // no number or unit.
             click(d, "optRightAuto");
         },
         " margin-right: auto;"},
        {"width and height follow the sides, width first",
         [](QDialog& d) {
             // Height is set first but written last, so the order comes from the row and not from
             // the order of the clicks. The -3 shows that negative margins pass through as typed.
             click(d, "chkHeight");
             click(d, "optHeightPercent");
             type(d, "spinHeight", "50");
             click(d, "chkWidth");
             click(d, "optWidthAuto");
             click(d, "chkLeft");
             type(d, "spinLeft", "-3");
         },
         " margin-left: -3px; width: auto; height: 50%;"},
        {"an emptied spin box writes the unit alone",
         [](QDialog& d) {
             click(d, "chkWidth");
             // The cleared spin box gives empty text, and the unit is still appended, giving "
             // width: px;".
             type(d, "spinWidth", "");
         },
         " width: px;"},
        {"nothing chosen", [](QDialog&) {}, ""},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT, so the trace label names the case that failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(BuilderKind::Margins, c.set), c.expected);
    }
}

TEST(Margins, RowsStartDisabledOnAbsolute) {
    ScopedRunner runner([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "CSS Margins");
        EXPECT_EQ(static_cast<BuilderDialog&>(d).okButton()->text(), "OK");
        EXPECT_EQ(static_cast<BuilderDialog&>(d).cancelButton()->text(), "Cancel");
        // Only Left, Right and Width have an Auto option. For the other rows, findChild must
        // return null.
        for (const char* side : {"Left", "Right", "Top", "Bottom", "Width", "Height"}) {
            SCOPED_TRACE(side);
            const std::string s(side);
            EXPECT_FALSE(child<QAbstractButton>(d, ("chk" + s).c_str())->isChecked());
            EXPECT_TRUE(child<QAbstractButton>(d, ("opt" + s + "Abs").c_str())->isChecked());
            EXPECT_FALSE(enabled(d, ("opt" + s + "Abs").c_str()));
            EXPECT_FALSE(enabled(d, ("spin" + s).c_str()));
            EXPECT_EQ(caption(d, ("lbl" + s).c_str()), "px");
            EXPECT_EQ(d.findChild<QWidget*>(QString::fromStdString("opt" + s + "Auto")) != nullptr,
                      s == "Left" || s == "Right" || s == "Width");
        }
        // Returning mrCancel ends the dialog without building any text.
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::Margins, nullptr, {});
}

TEST(Margins, AutoDisablesTheNumberAndPercentageChangesTheUnit) {
    ScopedRunner runner([](QDialog& d) {
        click(d, "chkLeft");
        EXPECT_TRUE(enabled(d, "optLeftAuto"));
        EXPECT_TRUE(enabled(d, "spinLeft"));
        click(d, "optLeftPercent");
        EXPECT_EQ(caption(d, "lblLeft"), "%");
        // Auto disables the number and its label, and resets the caption to px even though Percent
        // was chosen just before.
        click(d, "optLeftAuto");
        EXPECT_FALSE(enabled(d, "spinLeft"));
        EXPECT_FALSE(enabled(d, "lblLeft"));
        EXPECT_EQ(caption(d, "lblLeft"), "px");
        // Switching the row off and on again keeps Auto, and the number stays unused.
        click(d, "chkLeft");
        EXPECT_FALSE(enabled(d, "optLeftAuto"));
        // Checking the row again keeps Auto selected, so the spin box stays disabled until Abs is
        // picked.
        click(d, "chkLeft");
        EXPECT_TRUE(enabled(d, "optLeftAuto"));
        EXPECT_FALSE(enabled(d, "spinLeft"));
        click(d, "optLeftAbs");
        EXPECT_TRUE(enabled(d, "spinLeft"));
        // Rows without Auto only switch the unit.
        click(d, "chkTop");
        click(d, "optTopPercent");
        EXPECT_EQ(caption(d, "lblTop"), "%");
        click(d, "optTopAbs");
        EXPECT_EQ(caption(d, "lblTop"), "px");
        // The Right row was never checked, so its spin box stays disabled while Left and Top
        // change.
        EXPECT_FALSE(enabled(d, "spinRight")); // rows are independent
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::Margins, nullptr, {});
}
