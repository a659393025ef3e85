/*
 * Tests for the padding builder, which has left, right, top and bottom rows with Abs and Percent
 * options and no Auto. The worked cases compare build's output with the expected declarations. The
 * second test checks enabling and captions inside a ScopedRunner callback that returns Cancel.
 */
#include "BuilderTestSupport.h"

#include <QLocale>

using namespace buildertest;

TEST(Padding, WorkedExamplesAndEdgeCases) {
    // Local to this test, so it does not clash with the Case type in the margins test.
    struct Case {
        const char* what;
        std::function<void(QDialog&)> set;
        QString expected;
    };
    const Case cases[] = {
        {"left absolute, top percentage",
         [](QDialog& d) {
             click(d, "chkLeft");
             type(d, "spinLeft", "10");
             click(d, "chkTop");
             click(d, "optTopPercent");
             type(d, "spinTop", "5");
         },
         " padding-left: 10px; padding-top: 5%;"},
        {"all four with 4",
         [](QDialog& d) {
             for (const char* side : {"Left", "Right", "Top", "Bottom"}) {
                 click(d, (std::string("chk") + side).c_str());
                 type(d, (std::string("spin") + side).c_str(), "4");
             }
         },
         " padding-left: 4px; padding-right: 4px; padding-top: 4px; padding-bottom: 4px;"},
        {"bottom in percent",
         [](QDialog& d) {
             click(d, "chkBottom");
             // No number is typed, so the starting value 0 is written with the % unit.
             click(d, "optBottomPercent");
         },
         " padding-bottom: 0%;"},
        {"texts are written as typed",
         [](QDialog& d) {
             click(d, "chkRight");
             // The decimal separator comes from the current QLocale so that the spin box accepts
             // the text in any locale. The expected string shows that the text is copied
             // unchanged.
             type(d, "spinRight", "-1" + QLocale().decimalPoint() + "5");
             click(d, "chkTop");
             // The empty text still gets its unit, giving " padding-top: px;".
             type(d, "spinTop", "");
         },
         " padding-right: -1" + QLocale().decimalPoint() + "5px; padding-top: px;"},
        {"a row checked and unchecked again",
         [](QDialog& d) {
             click(d, "chkLeft");
             type(d, "spinLeft", "7");
             // Unchecking the row again drops its 7 from the result.
             click(d, "chkLeft");
         },
         ""},
        {"no row checked", [](QDialog&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(BuilderKind::Padding, c.set), c.expected);
    }
}

TEST(Padding, CheckBoxEnablesItsRowAndTheUnitFollowsTheChoice) {
    ScopedRunner runner([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "CSS Padding");
        // Padding creates no Auto option, so the lookup returns null.
        EXPECT_EQ(d.findChild<QWidget*>("optLeftAuto"), nullptr);
        EXPECT_FALSE(enabled(d, "optBottomPercent"));
        EXPECT_FALSE(enabled(d, "spinBottom"));
        click(d, "chkBottom");
        // Checking the box enables all four widgets of its row together.
        for (const char* name : {"optBottomAbs", "optBottomPercent", "spinBottom", "lblBottom"})
            EXPECT_TRUE(enabled(d, name)) << name;
        // Only the Bottom row was checked, so Top stays disabled.
        EXPECT_FALSE(enabled(d, "spinTop"));
        click(d, "optBottomPercent");
        EXPECT_EQ(caption(d, "lblBottom"), "%");
        click(d, "optBottomAbs");
        EXPECT_EQ(caption(d, "lblBottom"), "px");
        click(d, "chkBottom");
        EXPECT_FALSE(enabled(d, "spinBottom"));
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::Padding, nullptr, {});
}
