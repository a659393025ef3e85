/*
 * Checks the Edit menu's Complete command and the side panel's CSS outline. For the command: its
 * name, key and menu place, and that Ctrl+Space inside a style block opens the completion list
 * without typing a space. For the outline: it lists rules with @media blocks as parents, follows
 * the caret in both directions and empties when the document closes. HTML pages are covered
 * through their style blocks.
 */
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "documents/assist/CssAssistant.h"
#include "sidepanel/CssOutlineModel.h"
#include "sidepanel/CssOutlinePage.h"
#include "sidepanel/SidePanel.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeView>

using namespace Command;

TEST_F(MainWindowTest, CompleteIsAnEditCommandWithItsKey) {
    QAction* complete = action(EditComplete);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->objectName(), "miEditComplete");
    EXPECT_EQ(complete->shortcut(), QKeySequence(QStringLiteral("Ctrl+Space")));
    // Disabled while no document is open; enabled once a style sheet is.
    EXPECT_FALSE(complete->isEnabled());
    auto* edit = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(complete));

    // In a new document's style block, the key opens the list before anything is typed.
    newStyleSheet();
    EXPECT_TRUE(complete->isEnabled());
    editor()->insert(QStringLiteral("p { "));
    // Moves the caret just past "p { ", inside the braces where property names are offered.
    editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                            long(editor()->text().toUtf8().indexOf("p { ") + 4));
    QTest::keyClick(editor(), Qt::Key_Space, Qt::ControlModifier);
    // The list opens asynchronously, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor()->isListActive(); }, 2000));
    EXPECT_TRUE(docs()->ActiveDocument()->cssAssistant()->shownCompletions().contains("color"));
    // The key did not type a space.
    EXPECT_FALSE(editor()->text().contains(QStringLiteral("p {  ")));
}

TEST_F(MainWindowTest, OutlineListsTheRulesAndFollowsTheCaret) {
    const QByteArray text = "body { margin: 0; }\n"
                            "@media print {\n  .no-print { display: none; }\n}\n"
                            "#footer { color: gray; }\n";
    docs()->OpenDocument(scratchFile(QStringLiteral("site.css"), text), true);
    docs()->ActiveDocument()->cssAssistant()->analyseNow();
    CssOutlinePage* page = window->sidePanel()->outlinePage();
    ASSERT_NE(page, nullptr);
    // Showing the page makes the tree visible, so its rows have rectangles to click.
    window->sidePanel()->setCurrentWidget(page);
    CssOutlineModel* model = page->model();
    // Three top-level rows: body, @media print and #footer, with .no-print as the child of @media
    // print.
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(1, 0).data().toString(), "@media print");
    const QModelIndex nested = model->index(0, 0, model->index(1, 0));
    EXPECT_EQ(nested.data().toString(), ".no-print");
    EXPECT_EQ(page->outlineTree()->accessibleName(), "Outline");

    // The caret in a rule selects it in the outline...
    editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(text.indexOf("display")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->outlineTree()->currentIndex() == nested; }, 2000));
    // ...and a click on a rule takes the caret there.
    const QModelIndex footer = model->index(2, 0);
    const QRect cell = page->outlineTree()->visualRect(footer);
    QTest::mouseClick(page->outlineTree()->viewport(), Qt::LeftButton, {}, cell.center());
    // A click puts the caret at the start of the rule, the offset of "#footer".
    EXPECT_EQ(editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
              long(text.indexOf("#footer")));

    // Closing the document empties the page.
    docs()->CloseActiveDocument();
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(MainWindowTest, OutlineOfAPageListsItsStyleBlocks) {
    const QByteArray page = "<html><head><style>\nh1 { color: navy }\n.lead { }\n</style>"
                            "</head><body><p class=\"lead\">x</p></body></html>";
    docs()->OpenDocument(scratchFile(QStringLiteral("index.html"), page), true);
    docs()->ActiveDocument()->cssAssistant()->analyseNow();
    CssOutlineModel* model = window->sidePanel()->outlinePage()->model();
    // Both rules of the style block are top-level rows; the markup around them adds none.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), "h1");
    EXPECT_EQ(model->index(1, 0).data().toString(), ".lead");
}
