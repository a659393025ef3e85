/*
 * Tests the colour and background builder. The first test runs list cases that set controls and
 * compares the built declarations. The others check that the image controls are enabled only while
 * the image box holds non-blank text, with the position option choosing which spins or combos come
 * on. They also check the colour buttons' captions and colours and the sample that follows them,
 * and that "more colours" and Browse go through the scripted prompter. The last test checks the
 * relabelled buttons and that Enter and Escape leave the dialog open.
 */
#include "BuilderTestSupport.h"

#include "ScriptedPrompter.h"
#include "builders/ColourButton.h"
#include "builders/TfrmCSSBackground.h"

#include <QApplication>

using namespace buildertest;

namespace {

// One case: a name for the failure trace, the control settings to apply, and the text the builder
// must produce.
struct Case {
    const char* what;
    std::function<void(QDialog&)> set;
    QString expected;
};

// Reads one colour role from the sample's palette, which shows the chosen text and background
// colours.
QColor sampleColour(const QDialog& d, QPalette::ColorRole role) {
    return child(d, "statColorSample")->palette().color(role);
}

} // namespace

TEST(Background, WorkedExamplesAndEdgeCases) {
    const Case cases[] = {
        {"foreground red", [](QDialog& d) { pickColour(d, "cpbColorFore", "FF0000"); },
         " color: #FF0000;"},
        {"colours and a full image",
         [](QDialog& d) {
             pickColour(d, "cpbColorFore", "000080");
             pickColour(d, "cpbColorBack", "FFFF99");
             type(d, "txtImage", "bg.gif");
             choose(d, "cboBKGRepeat", "repeat-x");
             choose(d, "cboBKGAttachment", "fixed");
             click(d, "optBKGKeyword");
             choose(d, "cboBKGKeyX", "right");
             choose(d, "cboBKGKeyY", "top");
         },
         " color: #000080; background: #FFFF99; background-image: url(bg.gif); "
         "background-repeat: repeat-x; background-attachment: fixed; "
         "background-position: right top;"},
        {"image placed by percentages",
         [](QDialog& d) {
             type(d, "txtImage", "photo.jpg");
             click(d, "optBKGPercent");
             type(d, "spinBKGPercentX", "50");
             type(d, "spinBKGPercentY", "25");
         },
         " background-image: url(photo.jpg); background-position: 50% 25%;"},
        {"image placed in pixels",
         [](QDialog& d) {
             type(d, "txtImage", "a.png");
             click(d, "optBKGAbs");
             // Only X is typed, so Y keeps the spin's 0 and the position reads "-4px 0px".
             type(d, "spinBKGPixelX", "-4");
         },
         " background-image: url(a.png); background-position: -4px 0px;"},
        {"image settings without an image",
         [](QDialog& d) {
             type(d, "txtImage", "bg.gif");
             choose(d, "cboBKGRepeat", "repeat");
             choose(d, "cboBKGAttachment", "scroll");
             // Clearing the image box drops the repeat and attachment chosen before it was
             // cleared.
             type(d, "txtImage", "");
         },
         ""},
        {"an image box of blanks is no image", [](QDialog& d) { type(d, "txtImage", "   "); }, ""},
        {"attachment typed",
         [](QDialog& d) {
             type(d, "txtImage", "a.png");
             type(d, "cboBKGAttachment", "fixed");
         },
         " background-image: url(a.png); background-attachment: fixed;"},
        {"keyword position untouched",
         [](QDialog& d) {
             type(d, "txtImage", "a.png");
             // Picking the keyword option alone writes the combos' starting "center center".
             click(d, "optBKGKeyword");
         },
         " background-image: url(a.png); background-position: center center;"},
        {"image text written unchanged",
         [](QDialog& d) { type(d, "txtImage", " ../img/my pic.png"); },
         " background-image: url( ../img/my pic.png);"},
        {"white picked although the button holds white",
         [](QDialog& d) { pickColour(d, "cpbColorBack", "FFFFFF"); }, " background: #FFFFFF;"},
        {"a colour picked and reset with None",
         [](QDialog& d) {
             pickColour(d, "cpbColorFore", "FF0000");
             // None undoes the earlier pick, so no color is written.
             pickNone(d, "cpbColorFore");
         },
         ""},
        {"nothing chosen", [](QDialog&) {}, ""},
    };
    // Labels each failure with the case's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(BuilderKind::ColorAndBackground, c.set), c.expected);
    }
}

TEST(Background, ImageControlsFollowTheImageBoxAndThePositionChoice) {
    ScopedRunner runner([](QDialog& d) {
        const char* imageControls[] = {"lblBKGRepeat",     "cboBKGRepeat",  "lblBKGAttachment",
                                       "cboBKGAttachment", "optBKGDefault", "optBKGPercent",
                                       "optBKGAbs",        "optBKGKeyword", "lblBKGxpos",
                                       "lblBKGypos"};
        // With an empty image box every image control starts disabled, with Default as the
        // position and both keyword combos on center.
        for (const char* name : imageControls)
            EXPECT_FALSE(enabled(d, name)) << name;
        EXPECT_TRUE(child<QAbstractButton>(d, "optBKGDefault")->isChecked());
        EXPECT_EQ(child<QComboBox>(d, "cboBKGKeyX")->currentText(), "center");
        EXPECT_EQ(child<QComboBox>(d, "cboBKGKeyY")->currentText(), "center");

        type(d, "txtImage", "x.gif");
        for (const char* name : imageControls)
            EXPECT_TRUE(enabled(d, name)) << name;
        // The position spins stay off until their own option is picked; each option enables only
        // its own spins or combos.
        EXPECT_FALSE(enabled(d, "spinBKGPercentX"));
        click(d, "optBKGPercent");
        EXPECT_TRUE(enabled(d, "spinBKGPercentY"));
        EXPECT_TRUE(enabled(d, "lblBKGPercent"));
        EXPECT_FALSE(enabled(d, "spinBKGPixelX"));
        click(d, "optBKGAbs");
        EXPECT_FALSE(enabled(d, "spinBKGPercentX"));
        EXPECT_TRUE(enabled(d, "lblBKGPixel"));
        click(d, "optBKGKeyword");
        EXPECT_TRUE(enabled(d, "cboBKGKeyY"));
        EXPECT_FALSE(enabled(d, "spinBKGPixelY"));
        // A box holding just a blank counts as empty and turns the image controls off again.
        type(d, "txtImage", " ");
        EXPECT_FALSE(enabled(d, "cboBKGKeyY"));
        EXPECT_FALSE(enabled(d, "optBKGKeyword"));
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::ColorAndBackground, nullptr, {});
}

TEST(Background, ColourButtonsKeepTheChosenFlagAndTheSampleFollows) {
    ScopedRunner runner([](QDialog& d) {
        // With nothing chosen, the foreground button shows "None" in the system button colour, the
        // background button holds white, and the sample uses the system text and base colours.
        const QPalette system = QApplication::palette();
        auto* fore = child<ColourButton>(d, "cpbColorFore");
        auto* back = child<ColourButton>(d, "cpbColorBack");
        EXPECT_EQ(fore->caption(), "None");
        EXPECT_EQ(fore->selectionColour(), system.color(QPalette::Button));
        EXPECT_EQ(back->selectionColour(), QColor(Qt::white));
        EXPECT_EQ(sampleColour(d, QPalette::WindowText), system.color(QPalette::Text));
        EXPECT_EQ(sampleColour(d, QPalette::Window), system.color(QPalette::Base));

        pickColour(d, "cpbColorFore", "FF0000");
        pickColour(d, "cpbColorBack", "FFFF99");
        // A pick clears the caption and the sample takes the picked colours.
        EXPECT_EQ(fore->caption(), "");
        EXPECT_EQ(sampleColour(d, QPalette::WindowText), QColor(0xFF0000));
        EXPECT_EQ(sampleColour(d, QPalette::Window), QColor(0xFFFF99));

        // None restores the "None" caption, the system button colour and the sample's system
        // colours.
        pickNone(d, "cpbColorFore");
        pickNone(d, "cpbColorBack");
        EXPECT_EQ(fore->caption(), "None");
        EXPECT_EQ(back->caption(), "None");
        EXPECT_EQ(back->selectionColour(), system.color(QPalette::Button));
        EXPECT_EQ(sampleColour(d, QPalette::WindowText), system.color(QPalette::Text));
        EXPECT_EQ(sampleColour(d, QPalette::Window), system.color(QPalette::Base));
        return BuilderDialog::mrCancel;
    });
    RunBuilderDialog(BuilderKind::ColorAndBackground, nullptr, {});
}

TEST(Background, MoreColorsAsksThePrompter) {
    ScriptedPrompter prompter;
    // One colour is queued, so the first request gets it and the second finds the queue empty.
    prompter.colours.enqueue(QColor(0x12, 0x34, 0x56));
    const QString text = build(BuilderKind::ColorAndBackground, [](QDialog& d) {
        pickCustom(d, "cpbColorBack");
        // Cancelling the colour dialog picks nothing.
        pickCustom(d, "cpbColorFore");
    });
    EXPECT_EQ(text, " background: #123456;");
    // Both requests reach the prompter as colour dialogs, even though the second one picks
    // nothing.
    ASSERT_EQ(prompter.records.size(), 2);
    EXPECT_EQ(prompter.records[0].kind, "colour");
}

// Browse keeps only the file name, dropping the folders but keeping the space, and that text
// enables the image controls; the second Browse finds no file queued and changes nothing.
TEST(Background, BrowsingPutsTheBareFileNameInTheBox) {
    ScriptedPrompter prompter;
    prompter.files.enqueue(QStringLiteral("/home/someone/pictures/tile 1.png"));
    const QString text = build(BuilderKind::ColorAndBackground, [](QDialog& d) {
        click(d, "btnBrowse");
        EXPECT_TRUE(enabled(d, "cboBKGRepeat"));
        click(d, "btnBrowse"); // cancelled: the box keeps its text
    });
    EXPECT_EQ(text, " background-image: url(tile 1.png);");
    ASSERT_EQ(prompter.records.size(), 2);
    EXPECT_EQ(prompter.records[0].kind, "image");
    // The image dialog offers these filters, compared exactly.
    EXPECT_EQ(prompter.records[0].file.filter,
              "All graphics (*.jpg *.jpeg *.gif *.png);;JPEG Bitmap (*.jpg *.jpeg);;"
              "CompuServe Bitmap (*.gif);;Portable Network Graphics (*.png)");
}

// OK and Cancel carry other captions and OK is not the default button, so Escape and Return both
// leave the dialog open with result 0; closing it by its close box sets the cancel result that
// RunBuilderDialog returns.
TEST(Background, EnterAndEscapeDoNotCloseIt) {
    ScopedRunner runner([](QDialog& d) {
        auto& builder = static_cast<BuilderDialog&>(d);
        EXPECT_EQ(builder.okButton()->text(), "Cool");
        EXPECT_EQ(builder.cancelButton()->text(), "No Way!");
        EXPECT_FALSE(builder.okButton()->isDefault());
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
        d.close(); // the close box still cancels
        return d.result();
    });
    EXPECT_EQ(RunBuilderDialog(BuilderKind::ColorAndBackground, nullptr, {}),
              BuilderDialog::mrCancel);
}
