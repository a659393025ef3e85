/*
 * Checks the Font Designer builder. Case tables work the dialog's lists, size forms and keyword
 * boxes and compare the text that OK writes. A runner test inspects the opening state, the
 * relabelled OK and Cancel buttons, and which size controls each size form enables. Font names are
 * taken from the machine's installed families, so the results do not depend on one set of fonts.
 */
#include "BuilderTestSupport.h"

#include "builders/FontNameList.h"

using namespace buildertest;

namespace {

// One case: a label for failure traces, a function that works the dialog, and the exact text OK
// must write.
struct Case {
    const char* what;
    std::function<void(QDialog&)> set;
    QString expected;
};

// Each case gets its own dialog through build, so one case's choices never carry into the next.
void checkCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(BuilderKind::Font, c.set), c.expected);
    }
}

} // namespace

// The worked examples name fonts this machine may not have; two installed families stand
// in for them, which also shows that names with spaces get no quotes.
TEST(FontDesigner, FontFamilies) {
    const QStringList families = FontNameList::installedFamilies();
    // Fewer than two families means the cases cannot be built, so the test is skipped rather than
    // failed.
    if (families.size() < 2)
        GTEST_SKIP() << "needs two installed font families";
    const QString first = families[0], second = families[1];
    checkCases({
        {"two fonts, generic, length, weight and style",
         [&](QDialog& d) {
             choose(d, "fcboFont1", first);
             choose(d, "fcboFont2", second);
             // The generic family follows the two chosen fonts in font-family.
             choose(d, "cboFontGeneric", "Sans-serif");
             click(d, "optLength");
             type(d, "cboFontLength", "12");
             // "700 - Bold" writes only the number before the dash.
             choose(d, "cboFontWeight", "700 - Bold");
             choose(d, "cboFontStyle", "italic");
         },
         QStringLiteral(" font-family: %1, %2, Sans-serif; font-size: 12px; font-weight: 700; "
                        "font-style: italic;")
             .arg(first, second)},
        {"only the second list set", [&](QDialog& d) { choose(d, "fcboFont2", second); },
         QStringLiteral(" font-family: %1;").arg(second)},
        {"the same font twice",
         [&](QDialog& d) {
             choose(d, "fcboFont1", first);
             // The same family twice is written twice, not merged.
             choose(d, "fcboFont2", first);
         },
         QStringLiteral(" font-family: %1, %1;").arg(first)},
        {"Delete clears the first list",
         [&](QDialog& d) {
             choose(d, "fcboFont1", first);
             // Delete puts the first list back on index 0, its empty entry, so no font-family is
             // written.
             QTest::keyClick(child(d, "fcboFont1"), Qt::Key_Delete);
             EXPECT_EQ(child<QComboBox>(d, "fcboFont1")->currentIndex(), 0);
         },
         ""},
        {"the generic text is written untrimmed",
         [&](QDialog& d) {
             choose(d, "fcboFont1", first);
             // The generic text is added after ", " exactly as typed, so the spaces round "fancy"
             // leave two spaces after the comma.
             type(d, "cboFontGeneric", " fancy ");
         },
         QStringLiteral(" font-family: %1,  fancy ;").arg(first)},
    });
}

TEST(FontDesigner, SizesWeightsAndKeywords) {
    checkCases({
        {"generic only, percentage entry, transform",
         [](QDialog& d) {
             // Given alone, the generic name becomes the whole font-family.
             choose(d, "cboFontGeneric", "Monospace");
             click(d, "optPercentage");
             choose(d, "cboPercent", "80");
             choose(d, "cboFontTransform", "uppercase");
         },
         " font-family: Monospace; font-size: 80%; text-transform: uppercase;"},
        {"relative, decoration, variant",
         [](QDialog& d) {
             click(d, "optRelative");
             choose(d, "cboRelFontSize", "larger");
             choose(d, "cboFontDecoration", "underline");
             choose(d, "cboFontVariant", "small-caps");
         },
         " font-size: larger; text-decoration: underline; font-variant: small-caps;"},
        {"length with an empty box", [](QDialog& d) { click(d, "optLength"); }, ""},
        {"length with blanks only",
         [](QDialog& d) {
             click(d, "optLength");
             // Blank length text is left out as well, so the length is judged without blanks,
             // unlike the generic text.
             type(d, "cboFontLength", "  ");
         },
         ""},
        {"only the chosen size form counts",
         [](QDialog& d) {
             choose(d, "cboAbsFontSize", "small");
             click(d, "optPercentage");
             // Only the checked size form is read: "small" in the absolute list is ignored once
             // Percentage is chosen.
             type(d, "cboPercent", "50");
         },
         " font-size: 50%;"},
        {"absolute keyword typed", [](QDialog& d) { type(d, "cboAbsFontSize", "12pt"); },
         " font-size: 12pt;"},
        {"typed weight is written whole", [](QDialog& d) { type(d, "cboFontWeight", "bold"); },
         " font-weight: bold;"},
        {"chosen weight gives its number",
         [](QDialog& d) { choose(d, "cboFontWeight", "400 - Normal"); }, " font-weight: 400;"},
        {"weight blanks are left out", [](QDialog& d) { type(d, "cboFontWeight", "   "); }, ""},
        {"style typed", [](QDialog& d) { type(d, "cboFontStyle", "inherit"); },
         " font-style: inherit;"},
        {"OK at once", [](QDialog&) {}, ""},
    });
}

TEST(FontDesigner, OpensWithAbsoluteChosenAndRelabelledButtons) {
    ScopedRunner runner([](QDialog& d) {
        auto& builder = static_cast<BuilderDialog&>(d);
        EXPECT_EQ(d.windowTitle(), "CSS Font Designer");
        // The OK and Cancel buttons get the captions "Cool" and "No Way!", but OK keeps its object
        // name and stays the default button.
        EXPECT_EQ(builder.okButton()->text(), "Cool");
        EXPECT_EQ(builder.cancelButton()->text(), "No Way!");
        EXPECT_TRUE(builder.okButton()->isDefault());
        EXPECT_EQ(builder.okButton()->objectName(), "btnOK");
        for (const char* list : {"fcboFont1", "fcboFont2"}) {
            auto* fonts = child<QComboBox>(d, list);
            EXPECT_FALSE(fonts->isEditable());
            EXPECT_EQ(fonts->currentIndex(), 0);
            EXPECT_EQ(fonts->itemText(0), "");
            EXPECT_EQ(fonts->maxVisibleItems(), 18);
            // Each family list is the installed families plus an empty first entry, which is
            // chosen at start.
            EXPECT_EQ(fonts->count(), FontNameList::installedFamilies().size() + 1);
        }
        EXPECT_TRUE(child<QAbstractButton>(d, "optAbsolute")->isChecked());
        EXPECT_TRUE(enabled(d, "cboAbsFontSize"));
        for (const char* name :
             {"cboRelFontSize", "cboFontLength", "lblPixels", "cboPercent", "lblPercent"})
            EXPECT_FALSE(enabled(d, name)) << name;

        click(d, "optLength");
        EXPECT_FALSE(enabled(d, "cboAbsFontSize"));
        EXPECT_TRUE(enabled(d, "cboFontLength"));
        // Each size form enables only its own box and unit label: pixels go with Length and
        // percent with Percentage.
        EXPECT_TRUE(enabled(d, "lblPixels"));
        EXPECT_FALSE(enabled(d, "lblPercent"));
        click(d, "optPercentage");
        EXPECT_TRUE(enabled(d, "cboPercent"));
        EXPECT_TRUE(enabled(d, "lblPercent"));
        EXPECT_FALSE(enabled(d, "lblPixels"));
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::Font, nullptr, {});
}
