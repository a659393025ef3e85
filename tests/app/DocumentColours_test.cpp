/*
 * Drives the colour tool from style sheet documents through the main window. Typed colour values
 * get coloured marks. The edit command and Ctrl+click open the tool on the value under the caret
 * or pointer. "Use in Document" then writes the picked colour back in that value's own notation as
 * one undoable step. Results are checked straight after the trigger, so each test queues its
 * actions with whenToolIsOpen beforehand. Other cases cover a value edited or a document closed
 * while the tool is open, and collecting a sheet's colours into a scheme whose changes are applied
 * only after a confirmation.
 */
#include "ColourToolWindow.h"
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/TfrmQuilloHuewrightMain.h"
#include "documents/ColourMarks.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Base = QsciScintillaBase;

// Once the tool is up: `*opened` becomes the base colour it was opened with, then `colour`
// is picked and "Use in Document" pressed.
void useInDocument(TColor colour, TColor* opened) {
    // The lambda runs later, when the command opens the tool and after this function has returned.
    // So `colour` is captured by value, and `opened` must point at storage that outlives the
    // trigger.
    whenToolIsOpen([colour, opened](TfrmQuilloHuewrightMain& tool) {
        *opened = tool.session().baseColor();
        tool.session().SetBaseColor(colour);
        auto* use = tool.findChild<QPushButton*>(QStringLiteral("btnUseInDocument"));
        ASSERT_NE(use, nullptr);
        // The button is found by object name, and its accessible name is checked as well so it
        // stays usable with assistive tools.
        EXPECT_EQ(use->accessibleName(), QStringLiteral("Use in Document"));
        use->click();
    });
}

class DocumentColoursTest : public MainWindowTest {
protected:
    void SetUp() override {
        // Freeing the tool's settings before the window is built and again after teardown keeps
        // one test's tool settings out of the next.
        FreeHuewrightSettings();
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        FreeHuewrightSettings();
    }
    std::string text() const { return editor()->text().toStdString(); }
    // A new document highlighted as a style sheet file.
    void openSheet(const QString& text) {
        newStyleSheet();
        editor()->setHighlightingFor(QStringLiteral("sheet.css"));
        editor()->setDocumentText(text);
    }
    ColourMarks* marks() const { return docs()->ActiveDocument()->colourMarks(); }
    // Scintilla positions count bytes, so the offset is taken in the UTF-8 text. indexOf gives -1
    // when `what` is absent.
    long positionOf(const char* what) const { return editor()->text().toUtf8().indexOf(what); }
    void caretAt(long position) const {
        editor()->SendScintilla(Base::SCI_GOTOPOS, static_cast<unsigned long>(position));
        // Menu state is renewed by hand so command enablement reflects the new caret at once.
        window->UpdateMenuState();
    }
};

TEST_F(DocumentColoursTest, ATypedValueIsMarkedAndTheToolWritesItBackInItsNotation) {
    newStyleSheet(); // the caret waits inside its style block
    QTest::keyClicks(editor(), QStringLiteral("p { color: #f00; }"));
    const long hex = positionOf("#f00");
    // Marks are applied asynchronously, hence the wait. `hex + 1` lands inside "#f00", past the
    // '#'.
    EXPECT_TRUE(QTest::qWaitFor([&] { return marks()->markAt(int(hex + 1)) == clRed; }));
    // The property name itself carries no colour mark.
    EXPECT_EQ(marks()->markAt(int(positionOf("color"))), clNone);

    caretAt(positionOf("color"));
    // The command is enabled only while the caret sits inside a colour value, not on the property
    // name.
    EXPECT_FALSE(action(Command::EditColourInHuewright)->isEnabled());
    caretAt(hex + 2);
    ASSERT_TRUE(action(Command::EditColourInHuewright)->isEnabled());
    TColor opened = clNone;
    // Queued before the trigger because the tool opens within it and the trigger returns only
    // after the button closes it.
    useInDocument(RgbToColor(0, 128, 0), &opened);
    action(Command::EditColourInHuewright)->trigger();
    EXPECT_EQ(opened, clRed);
    // The short form #f00 comes back as six-digit #008000 on the line the typing went into.
    EXPECT_EQ(editor()->text(4), QStringLiteral("p { color: #008000; }\n"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return marks()->markAt(int(hex + 1)) == RgbToColor(0, 128, 0); }));
    // A single undo restores the original value, so the write-back is one undo step.
    editor()->undo();
    EXPECT_EQ(editor()->text(4), QStringLiteral("p { color: #f00; }\n"));
}

TEST_F(DocumentColoursTest, CtrlClickOpensTheToolOnTheValueAndKeepsRgbNotation) {
    openSheet(QStringLiteral("a { background: rgb(255, 0, 0) }\n"));
    // Marks are computed now instead of waiting for the asynchronous pass, so the Ctrl+click finds
    // a value.
    marks()->refresh();
    const long value = positionOf("rgb");
    // `value + 5` falls inside "rgb(255, 0, 0)". The extra 2 pixels move the point down from the
    // line's top edge into the line.
    const QPoint at(int(editor()->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, value + 5)),
                    int(editor()->SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL, value + 5)) + 2);
    TColor opened = clNone;
    useInDocument(RgbToColor(0, 128, 0), &opened);
    QTest::mouseClick(editor()->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_EQ(opened, clRed);
    // The value keeps rgb() notation: green 0,128,0 is written as rgb(0, 128, 0), not as hex.
    EXPECT_EQ(text(), "a { background: rgb(0, 128, 0) }\n");
    editor()->undo();
    EXPECT_EQ(text(), "a { background: rgb(255, 0, 0) }\n");
}

TEST_F(DocumentColoursTest, TheContextMenuOffersTheCommandOnAValueOnly) {
    openSheet(QStringLiteral("a { color: teal }\n"));
    // Each point is nudged 2 pixels right and down so it falls inside the character at `position`,
    // not on its edge.
    const auto pointAt = [this](long position) {
        return QPoint(int(editor()->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, position)) + 2,
                      int(editor()->SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL, position)) +
                          2);
    };
    for (const char* place : {"teal", "color"}) {
        const QPoint at = pointAt(positionOf(place));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                editor()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(editor()->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << place;
        // The first menu entry is the colour command exactly when the right-click was on the value
        // "teal", and not on "color".
        EXPECT_EQ(menu->actions().value(0) == action(Command::EditColourInHuewright),
                  place == std::string("teal"))
            << place;
        // The right-click also moves the caret to the clicked position.
        EXPECT_EQ(editor()->SendScintilla(Base::SCI_GETCURRENTPOS), positionOf(place)) << place;
        menu->close();
    }
}

TEST_F(DocumentColoursTest, AValueChangedWhileTheToolIsOpenIsLeftAlone) {
    openSheet(QStringLiteral("a { color: red }\n"));
    TfrmCSSEdit* document = docs()->ActiveDocument();
    caretAt(positionOf("red"));
    whenToolIsOpen([&](TfrmQuilloHuewrightMain& tool) {
        // Byte 11 is just before "red" in "a { color: red }". Inserting "dark" there while the
        // tool is open turns the value into "darkred".
        document->tsmEdit()->SendScintilla(Base::SCI_INSERTTEXT, 11UL, "dark");
        tool.findChild<QPushButton*>(QStringLiteral("btnUseInDocument"))->click();
    });
    action(Command::EditColourInHuewright)->trigger();
    // The tool's colour is not written over the changed text. One prompt names the old value
    // instead.
    EXPECT_EQ(text(), "a { color: darkred }\n");
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_TRUE(prompts.records[0].message.text.contains(QStringLiteral("\"red\" has changed")));
}

TEST_F(DocumentColoursTest, ADocumentClosedWhileTheToolIsOpenTakesNothing) {
    openSheet(QStringLiteral("a { color: red }\n"));
    TfrmCSSEdit* document = docs()->ActiveDocument();
    openSheet(QStringLiteral("b { color: blue }\n"));
    // The first sheet is brought back to the front so the caret and the command act on it while
    // the second stays open.
    docs()->ShowDocument(document->displayName());
    caretAt(positionOf("red"));
    whenToolIsOpen([&](TfrmQuilloHuewrightMain& tool) {
        // The document the tool was opened for is closed while the tool is still open. Afterwards
        // only the other sheet remains, untouched, and no prompt appears.
        EXPECT_TRUE(docs()->closeDocument(document));
        tool.findChild<QPushButton*>(QStringLiteral("btnUseInDocument"))->click();
    });
    action(Command::EditColourInHuewright)->trigger();
    ASSERT_EQ(docs()->documents().size(), 1u);
    EXPECT_EQ(text(), "b { color: blue }\n");
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(DocumentColoursTest, CollectedColoursComeBackChangedAfterConfirmation) {
    const QString sheet = QStringLiteral(".button { color: #f00; background: white }\n"
                                         "h1 { color: red; border-color: rgb(0, 0, 255) }\n");
    openSheet(sheet);
    // Applying scheme changes stays disabled until colours have been collected.
    EXPECT_FALSE(action(Command::ToolsApplySchemeChanges)->isEnabled());
    QVector<SchemeEntry> collected;
    whenToolIsOpen([&](TfrmQuilloHuewrightMain& tool) {
        collected = tool.session().entries();
        // Only entry 0 (.button color) is recoloured, to green 0,128,0.
        tool.session().setEntryColor(0, RgbToColor(0, 128, 0));
    });
    // prompts.buttons answers queued message boxes in order.
    prompts.buttons.enqueue(QMessageBox::No); // the tool's "save the scheme?" on closing
    action(Command::ToolsCollectColours)->trigger();
    // "h1 color: red" has the same colour as ".button color", so it forms no separate entry. It
    // counts as the second of the "2 places" in the confirmation. White and blue keep their own
    // entries.
    const QVector<SchemeEntry> expected = {{QStringLiteral(".button color"), clRed},
                                           {QStringLiteral(".button background"), clWhite},
                                           {QStringLiteral("h1 border-color"), clBlue}};
    EXPECT_EQ(collected, expected);

    ASSERT_TRUE(action(Command::ToolsApplySchemeChanges)->isEnabled());
    // Answering No leaves the text unchanged. The question lists only the changed entry, with its
    // old and new colours in hex and how many places use it.
    prompts.buttons.enqueue(QMessageBox::No);
    action(Command::ToolsApplySchemeChanges)->trigger();
    EXPECT_EQ(text(), sheet.toStdString());
    EXPECT_EQ(prompts.last()->message.text,
              QStringLiteral("Replace these colours in Untitled1?\n\n"
                             ".button color: #FF0000 \u2192 #008000 (2 places)"));

    // Yes replaces both places, each in its own notation: "#f00" becomes "#008000" and "red"
    // becomes "green". A single undo then restores the whole sheet.
    prompts.buttons.enqueue(QMessageBox::Yes);
    action(Command::ToolsApplySchemeChanges)->trigger();
    EXPECT_EQ(text(), ".button { color: #008000; background: white }\n"
                      "h1 { color: green; border-color: rgb(0, 0, 255) }\n");
    editor()->undo();
    EXPECT_EQ(text(), sheet.toStdString());
}

} // namespace
