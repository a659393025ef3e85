/*
 * Drives the live preview pane inside a full main window. It opens the pane through its command,
 * runs scripts in the web page the pane shows and waits for their answers, and types into the
 * editor to see changes reach that page. A sheet is shown in a test page or a chosen page and
 * swapped in place, while a page is shown as it stands. The pane's open state and chosen page
 * carry over to a new window, and a missing plugin leaves a message instead of a surface.
 */
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "platform/AppPaths.h"
#include "preview/LivePreviewPage.h"
#include "preview/LivePreviewPane.h"
#include "preview/PreviewPlugin.h"
#include "preview/PreviewSurface.h"

#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A web engine starts slowly on a loaded machine; these bounds only stop a hung test.
constexpr int kPageWait = 30000;

class LivePreviewTest : public MainWindowTest {
protected:
    LivePreviewPane* pane() const {
        return window->findChild<LivePreviewPane*>(QStringLiteral("pnlLivePreview"));
    }
    QDockWidget* dock() const {
        return window->findChild<QDockWidget*>(QStringLiteral("dockLivePreview"));
    }
    // Opens the pane through its command and waits for the first page to show.
    void openPane() {
        // The spy is made before dispatching, so an update emitted during the command is still
        // counted.
        QSignalSpy updated(pane(), &LivePreviewPane::previewUpdated);
        window->DispatchCommand(Command::ViewLivePreview);
        ASSERT_TRUE(dock()->isVisible());
        // A null surface means the pane has no preview to show; the message label's text is
        // printed to say why.
        ASSERT_NE(pane()->surface(), nullptr) << label("lblLivePreviewMessage").toStdString();
        ASSERT_TRUE(updated.wait(kPageWait));
    }
    // Runs `script` in the preview and waits for its result.
    QVariant evaluate(const QString& script) {
        QVariant result;
        bool done = false;
        // runScript answers through a callback, so the result is caught in locals and the event
        // loop runs until the callback has fired; on a timeout an invalid QVariant comes back.
        pane()->surface()->runScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kPageWait)) << script.toStdString();
        return result;
    }
    // Waits until `script` gives `expected` in the preview.
    bool waitFor(const QString& script, const QVariant& expected) {
        // Each poll runs the script afresh and waits for its own answer, all within the outer
        // bound.
        return QTest::qWaitFor([&] { return evaluate(script) == expected; }, kPageWait);
    }
    QString label(const char* name) const {
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QString colourOf(const QString& selector) const {
        return QStringLiteral("getComputedStyle(document.querySelector('%1')).color").arg(selector);
    }
    // Replaces the first `from` in the active editor by typing `to` over it, key by key.
    void typeOver(const QString& from, const QString& to) {
        // Selecting the text and typing over it sends real key events, so the editor changes one
        // character at a time, as it does for a person.
        const int at = editor()->text().indexOf(from);
        ASSERT_GE(at, 0);
        editor()->setSelectionStart(at);
        editor()->setSelectionLength(from.size());
        QTest::keyClicks(editor(), to);
    }
};

TEST_F(LivePreviewTest, StyleSheetChangesShowInPlaceAsTheyAreTyped) {
    // The h2 content holds a closing style tag and a script tag, to show the sheet reaches the
    // page as text; the tall body lets the page scroll to 300.
    const QString sheet = scratchFile(
        "site.css", "h1 { color: rgb(0, 0, 255); }\nh2 { content: \"</style><script>\"; }\n"
                    "body { min-height: 4000px; }\n");
    docs()->OpenDocument(sheet, true);
    openPane();
    EXPECT_EQ(label("lblLivePreviewPage"), QStringLiteral("Shown in the test page"));
    ASSERT_TRUE(waitFor(colourOf("h1"), QStringLiteral("rgb(0, 0, 255)")));
    evaluate(QStringLiteral("window.scrollTo(0, 300)"));
    ASSERT_TRUE(waitFor(QStringLiteral("window.scrollY"), 300));
    // The script count before the edit must be the same after it, so no script came in from the
    // sheet.
    const QVariant scripts = evaluate(QStringLiteral("document.scripts.length"));

    typeOver(QStringLiteral("0, 0, 255"), QStringLiteral("0, 128, 0"));
    EXPECT_TRUE(waitFor(colourOf("h1"), QStringLiteral("rgb(0, 128, 0)")));
    // Swapped in place: no reload, so the page stays where it was scrolled to; and the
    // text arrives as it stands, markup and quotes included.
    EXPECT_EQ(evaluate(QStringLiteral("window.scrollY")), 300);
    EXPECT_EQ(
        evaluate(QStringLiteral("document.getElementById('%1').textContent").arg(kLiveStyleId)),
        editor()->text());
    EXPECT_EQ(evaluate(QStringLiteral("document.scripts.length")), scripts);
}

TEST_F(LivePreviewTest, ClickingAnElementJumpsToItsFirstRule) {
    const QString sheet =
        scratchFile("site.css", "/* a */\nh1 { color: red; }\n\nmain  h2,h3 { color: green; }\n");
    docs()->OpenDocument(sheet, true);
    openPane();
    // Starting at 0 gives the wait below a change to notice.
    editor()->setSelectionStart(0);
    evaluate(QStringLiteral("document.querySelector('h2').click()"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor()->selectionStart() != 0; }, kPageWait));
    EXPECT_EQ(editor()->selectionStart(), editor()->text().indexOf(QStringLiteral("main")));
}

TEST_F(LivePreviewTest, PagesPreviewAsTheyStandAndFollowTyping) {
    scratchFile("look.css", "p { color: rgb(1, 2, 3); }");
    const QString page =
        scratchFile("page.html", "<html><head><link rel=\"stylesheet\" href=\"look.css\"></head>"
                                 "<body><p id=\"x\">one</p></body></html>");
    docs()->OpenDocument(page, true);
    openPane();
    EXPECT_EQ(label("lblLivePreviewPage"), QStringLiteral("Showing this page"));
    // A page is its own preview, so there is no page to choose.
    EXPECT_FALSE(window->findChild<QPushButton*>("btnLivePreviewChoosePage")->isEnabled());
    // Relative addresses resolve against the page's own folder.
    ASSERT_TRUE(waitFor(colourOf("#x"), QStringLiteral("rgb(1, 2, 3)")));
    typeOver(QStringLiteral(">one<"), QStringLiteral(">two<"));
    EXPECT_TRUE(
        waitFor(QStringLiteral("document.getElementById('x').textContent"), QStringLiteral("two")));
}

TEST_F(LivePreviewTest, AChosenPageShowsTheSheetAndIsRememberedForIt) {
    const QString sheet = scratchFile("site.css", ".note { color: rgb(9, 9, 9); }");
    const QString page =
        scratchFile("page.html", "<html><head><link rel=\"stylesheet\" href=\"site.css\"></head>"
                                 "<body><p class=\"note\">n</p></body></html>");
    docs()->OpenDocument(sheet, true);
    openPane();
    // The queued file is the answer the file prompt gives when the choose button asks.
    prompts.files << page;
    QSignalSpy updated(pane(), &LivePreviewPane::previewUpdated);
    window->findChild<QPushButton*>("btnLivePreviewChoosePage")->click();
    ASSERT_TRUE(updated.wait(kPageWait));
    EXPECT_EQ(label("lblLivePreviewPage"), QStringLiteral("Shown in page.html"));
    // The typed text stands in for the saved copy the page links to.
    typeOver(QStringLiteral("9, 9, 9"), QStringLiteral("7, 7, 7"));
    EXPECT_TRUE(waitFor(colourOf(".note"), QStringLiteral("rgb(7, 7, 7)")));
    // No link is left in the page, so the new colour can come only from the typed text.
    EXPECT_EQ(evaluate(QStringLiteral("document.querySelectorAll('link').length")), 0);

    // A fresh window with the sheet open finds the same chosen page again.
    discardWindow();
    create({sheet});
    window->DispatchCommand(Command::ViewLivePreview);
    EXPECT_EQ(pane()->chosenPage(), page);
    EXPECT_EQ(label("lblLivePreviewPage"), QStringLiteral("Shown in page.html"));
}

TEST_F(LivePreviewTest, WithoutItsPluginThePaneSaysSo) {
    discardWindow();
    // Pointing the plugin list at a file that does not exist makes the preview unavailable; the
    // override is cleared after the command so later windows load normally.
    SetPreviewPluginFilesOverride({scratch.filePath(QStringLiteral("missing.so"))});
    create();
    window->DispatchCommand(Command::ViewLivePreview);
    SetPreviewPluginFilesOverride({});
    EXPECT_TRUE(dock()->isVisible());
    EXPECT_TRUE(window->contrastAuditDock()->isHidden()); // the one command, not the next
    EXPECT_EQ(pane()->surface(), nullptr);
    EXPECT_TRUE(label("lblLivePreviewMessage").startsWith("The live preview is not available"));
    EXPECT_TRUE(window->findChild<QLabel*>("lblLivePreviewMessage")->isVisible());
}

TEST_F(LivePreviewTest, ThePaneCommandTogglesAndItsStateOutlivesTheWindow) {
    QAction* command = action(Command::ViewLivePreview);
    EXPECT_TRUE(command->isCheckable());
    EXPECT_FALSE(command->isChecked());
    command->trigger();
    EXPECT_TRUE(dock()->isVisible());
    EXPECT_TRUE(command->isChecked());
    window->close();
    window.reset();
    // The new window shows the pane again, so its open state was kept when the old window closed.
    create();
    EXPECT_TRUE(dock()->isVisible());
    command = action(Command::ViewLivePreview);
    command->trigger();
    EXPECT_FALSE(dock()->isVisible());
    EXPECT_FALSE(command->isChecked());
}

} // namespace

TEST_F(LivePreviewTest, AClosedPaneIsNotRedrawnAndCatchesUpWhenShown) {
    docs()->OpenDocument(scratchFile("site.css", "h1 { color: rgb(0, 0, 255); }\n"), true);
    openPane();
    ASSERT_TRUE(waitFor(colourOf("h1"), QStringLiteral("rgb(0, 0, 255)")));
    // The same command hides the pane again.
    window->DispatchCommand(Command::ViewLivePreview);
    ASSERT_FALSE(dock()->isVisible());

    QSignalSpy updated(pane(), &LivePreviewPane::previewUpdated);
    typeOver(QStringLiteral("0, 0, 255"), QStringLiteral("0, 128, 0"));
    // While the pane is hidden, typing brings no update within a second and the page keeps its old
    // colour; showing the pane again brings the new one.
    EXPECT_FALSE(updated.wait(1000));
    EXPECT_EQ(evaluate(colourOf("h1")), QStringLiteral("rgb(0, 0, 255)"));

    window->DispatchCommand(Command::ViewLivePreview);
    EXPECT_TRUE(waitFor(colourOf("h1"), QStringLiteral("rgb(0, 128, 0)")));
}
