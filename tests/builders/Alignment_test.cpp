/*
 * Tests the alignment builder. The first test runs one case per list entry: the case's function
 * sets controls through the helpers, and the text the builder produces is compared with the
 * expected declarations, each declaration starting with a space and coming in a fixed order. The
 * second test checks the dialog as it opens (title, default button, unit captions, which controls
 * are enabled or shown) and then how each radio button and check box switches the controls that
 * depend on it.
 */
#include "BuilderTestSupport.h"

using namespace buildertest;

TEST(Alignment, WorkedExamplesAndEdgeCases) {
    struct Case {
        const char* what;
        std::function<void(QDialog&)> set;
        QString expected;
    };
    const Case cases[] = {
        {"indent length, horizontal justify",
         [](QDialog& d) {
             click(d, "optIndentLength");
             type(d, "spinIndent", "20");
             choose(d, "cboHorizontal", "justify");
         },
         " text-indent: 20px; text-align: justify;"},
        {"multiplier, vertical keyword, word spacing",
         [](QDialog& d) {
             // The multiplier writes no unit, and checking vertical without choosing a keyword
             // writes the combo's starting "middle".
             click(d, "optLineHeightMulti");
             type(d, "spinLineHeight", "2");
             click(d, "chkVertical");
             click(d, "chkWord");
             type(d, "spinWord", "3");
         },
         " line-height: 2; vertical-align: middle; word-spacing: 3px;"},
        {"vertical percentage, letter spacing, float, clear",
         [](QDialog& d) {
             click(d, "chkVertical");
             click(d, "optVertPercent");
             type(d, "spinAlign", "50");
             click(d, "chkLetter");
             type(d, "spinLetter", "1");
             choose(d, "cboFloat", "left");
             choose(d, "cboClear", "both");
         },
         " vertical-align: 50%; letter-spacing: 1px; float: left; clear: both;"},
        {"back from percentage to keyword",
         [](QDialog& d) {
             click(d, "chkVertical");
             click(d, "optVertPercent");
             // Going back to the keyword drops the typed percentage, so only the chosen keyword is
             // written.
             click(d, "optVertKeyword");
             choose(d, "cboAlign", "text-top");
         },
         " vertical-align: text-top;"},
        {"vertical unchecked while on percentage",
         [](QDialog& d) {
             click(d, "chkVertical");
             click(d, "optVertPercent");
             type(d, "spinAlign", "50");
             // Unchecking vertical drops vertical-align altogether, even with 50 typed, so nothing
             // is written.
             click(d, "chkVertical");
         },
         ""},
        {"indent percentage at 0", [](QDialog& d) { click(d, "optIndentPercent"); },
         " text-indent: 0%;"},
        {"line height in lengths and percentages",
         [](QDialog& d) {
             click(d, "optLineHeightPercent");
             type(d, "spinLineHeight", "150");
         },
         " line-height: 150%;"},
        {"float typed", [](QDialog& d) { type(d, "cboFloat", "inherit"); }, " float: inherit;"},
        {"horizontal blanks are left out", [](QDialog& d) { type(d, "cboHorizontal", "  "); }, ""},
        {"OK at once", [](QDialog&) {}, ""},
    };
    for (const Case& c : cases) {
        // Labels each failure with the case's name.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(BuilderKind::Alignment, c.set), c.expected);
    }
}

TEST(Alignment, InitialStateAndEnableRules) {
    ScopedRunner runner([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "CSS Alignment");
        EXPECT_TRUE(static_cast<BuilderDialog&>(d).okButton()->isDefault());
        EXPECT_EQ(caption(d, "lblIndent"), "px");
        EXPECT_EQ(caption(d, "lblLineHeight"), "px");
        EXPECT_EQ(caption(d, "lblAlign"), "%");
        for (const char* name : {"spinIndent", "lblIndent", "spinLineHeight", "optVertKeyword",
                                 "cboAlign", "spinAlign", "spinWord", "lblLetter"})
            EXPECT_FALSE(enabled(d, name)) << name;
        // The keyword combo starts on "middle", which is why the multiplier case writes middle
        // without choosing it.
        EXPECT_EQ(child<QComboBox>(d, "cboAlign")->currentText(), "middle");
        EXPECT_TRUE(shown(d, "cboAlign"));
        EXPECT_FALSE(shown(d, "spinAlign"));
        // The percentage spin and its "%" caption stay hidden until the percentage option is
        // picked, while the keyword combo shows.
        EXPECT_FALSE(shown(d, "lblAlign"));

        click(d, "optIndentLength");
        EXPECT_TRUE(enabled(d, "spinIndent"));
        click(d, "optIndentPercent");
        // The indent caption follows the unit chosen, "px" or "%"; going back to Default disables
        // it.
        EXPECT_EQ(caption(d, "lblIndent"), "%");
        click(d, "optIndentDefault");
        EXPECT_FALSE(enabled(d, "lblIndent"));

        click(d, "optLineHeightMulti");
        // The multiplier has no unit, so the caption goes blank.
        EXPECT_EQ(caption(d, "lblLineHeight"), "");
        EXPECT_TRUE(enabled(d, "spinLineHeight"));
        click(d, "optLineHeightPercent");
        click(d, "optDefault"); // Default keeps the unit as it was
        EXPECT_EQ(caption(d, "lblLineHeight"), "%");
        EXPECT_FALSE(enabled(d, "spinLineHeight"));

        click(d, "chkVertical");
        EXPECT_TRUE(enabled(d, "optVertPercent"));
        click(d, "optVertPercent");
        EXPECT_TRUE(shown(d, "spinAlign"));
        EXPECT_TRUE(shown(d, "lblAlign"));
        EXPECT_FALSE(shown(d, "cboAlign"));

        click(d, "chkWord");
        EXPECT_TRUE(enabled(d, "spinWord"));
        // Checking word spacing enables only its own spin; the letter-spacing spin stays off.
        EXPECT_FALSE(enabled(d, "spinLetter"));
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::Alignment, nullptr, {});
}
