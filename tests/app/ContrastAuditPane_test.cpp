/*
 * Tests the contrast audit dock: its View command and how its visibility carries over to the next
 * window, its independence from the live preview dock, the rows it lists for the active CSS or
 * HTML document, moving from a row to its rule, and applying a suggested colour. Documents are
 * opened from scratch files and analysed at once through the CSS assistant, so the model can be
 * read straight away. An edit is instead waited for through the assistant's analysed signal.
 */
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "documents/assist/ContrastAuditPane.h"
#include "documents/assist/CssAssistant.h"
#include "preview/PreviewPlugin.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace Command;

namespace {

// Only .muted and #footer set both a text colour and a background, so they make the two rows; body
// sets neither colour, and .only-text has no background.
const QByteArray kSheet = "body { margin: 0; }\n"
                          ".muted {\n  color: #777;\n  background: #fff;\n}\n"
                          ".only-text { color: #000; }\n"
                          "#footer { color: white; background-color: #000080; }\n";

class ContrastAuditTest : public MainWindowTest {
protected:
    // The pane is looked up by type under the dock each time it is needed.
    ContrastAuditPane* pane() const {
        return window->contrastAuditDock()->findChild<ContrastAuditPane*>();
    }
    QString cell(int row, int column) const {
        return pane()->model()->index(row, column).data().toString();
    }
    TfrmCSSEdit* open(const QString& name, const QByteArray& text) {
        TfrmCSSEdit* document = docs()->OpenDocument(scratchFile(name, text), true);
        // Analysing now fills the pane without waiting for the assistant's pause.
        document->cssAssistant()->analyseNow();
        return document;
    }
    // The events a desktop sends for a double click: press, release, then a second press
    // that arrives as the double click, and its release.
    static void doubleClick(QWidget* widget, const QPoint& at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        const QPointF global = widget->mapToGlobal(QPointF(at));
        // The double-click event is built by hand and sent between the first click and the final
        // release, in the order given above.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &twice);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    long caretLine() const {
        return editor()->SendScintilla(
            QsciScintillaBase::SCI_LINEFROMPOSITION,
            editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    }
};

} // namespace

TEST_F(ContrastAuditTest, ViewCommandTogglesThePane) {
    QDockWidget* dock = window->contrastAuditDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), "dockContrastAudit");
    EXPECT_TRUE(dock->isHidden());
    QAction* toggle = action(ViewContrastAudit);
    EXPECT_EQ(toggle->objectName(), "miViewContrastAudit");
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(toggle->icon().isNull());
    auto* view = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuView"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(toggle));

    toggle->trigger();
    EXPECT_FALSE(dock->isHidden());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(pane()->accessibleName().isEmpty());
    EXPECT_FALSE(pane()->auditList()->accessibleName().isEmpty());
    EXPECT_TRUE(pane()->caption()->text().contains("no document"));
    toggle->trigger();
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(toggle->isChecked());

    // Shown when the window closed, shown again when it next opens.
    toggle->trigger();
    ASSERT_TRUE(window->close());
    window.reset();
    create();
    EXPECT_FALSE(window->contrastAuditDock()->isHidden());
    EXPECT_TRUE(action(ViewContrastAudit)->isChecked());
}

// Each pane has its own command: opening the live preview leaves the audit as it was.
TEST_F(ContrastAuditTest, TheLivePreviewCommandLeavesThePaneAlone) {
    // Without its plugin the preview pane opens with a message, and no web engine starts.
    SetPreviewPluginFilesOverride({scratch.filePath(QStringLiteral("missing.so"))});
    // Runs once with the audit hidden and once with it shown; toggling the preview twice must
    // leave the audit as it was both times.
    for (const bool auditShown : {false, true}) {
        if (auditShown)
            window->DispatchCommand(ViewContrastAudit);
        window->DispatchCommand(ViewLivePreview);
        EXPECT_TRUE(window->livePreviewDock()->isVisible());
        EXPECT_EQ(window->contrastAuditDock()->isHidden(), !auditShown);
        EXPECT_EQ(action(ViewContrastAudit)->isChecked(), auditShown);
        window->DispatchCommand(ViewLivePreview);
        EXPECT_FALSE(window->livePreviewDock()->isVisible());
        EXPECT_EQ(window->contrastAuditDock()->isHidden(), !auditShown);
    }
    // Clears the override so that later tests find the plugin as usual.
    SetPreviewPluginFilesOverride({});
}

TEST_F(ContrastAuditTest, ListsTheActiveDocumentsPairsAndGoesToTheRule) {
    window->DispatchCommand(ViewContrastAudit);
    open(QStringLiteral("site.css"), kSheet);
    ASSERT_EQ(pane()->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, ContrastAuditModel::Selector), ".muted");
    EXPECT_EQ(cell(0, ContrastAuditModel::Line), "2");
    EXPECT_EQ(cell(0, ContrastAuditModel::Text), "#777");
    EXPECT_EQ(cell(0, ContrastAuditModel::Background), "#fff");
    // #777 on #fff is 4.48:1. That is under the 4.5:1 that AA asks of normal text but over the 3:1
    // it asks of large text, hence Fail, then Pass.
    EXPECT_EQ(cell(0, ContrastAuditModel::Ratio), "4.48:1");
    EXPECT_TRUE(cell(0, ContrastAuditModel::Aa).contains("Fail"));
    EXPECT_TRUE(cell(0, ContrastAuditModel::AaLarge).contains("Pass"));
    // #767676 reaches 4.54:1, which passes AA for normal text.
    EXPECT_EQ(cell(0, ContrastAuditModel::Suggested), "#767676 (4.54:1)");
    EXPECT_EQ(cell(1, ContrastAuditModel::Selector), "#footer");
    EXPECT_TRUE(cell(1, ContrastAuditModel::Suggested).isEmpty());

    QTreeView* list = pane()->auditList();
    const QModelIndex footer = pane()->model()->index(1, 0);
    // The row has no rectangle until the view lays it out, so the test waits for one before
    // clicking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->visualRect(footer).isEmpty(); }, 2000));
    const QRect row = list->visualRect(footer);
    doubleClick(list->viewport(), row.center());
    EXPECT_EQ(caretLine(), 6);
    EXPECT_TRUE(editor()->hasFocus());
    list->setFocus();
    list->setCurrentIndex(pane()->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(caretLine(), 1);

    // An edit shows after the assistant's pause; another document shows its own pairs.
    QSignalSpy analysed(docs()->ActiveDocument()->cssAssistant(), &CssAssistant::analysed);
    editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(kSheet.indexOf("#777")));
    // Replacing #777 with #000 in place makes black on white, so 21.00:1 shows once the analysis
    // reruns.
    editor()->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, long(kSheet.indexOf("#777")), 4L);
    editor()->insert(QStringLiteral("#000"));
    ASSERT_TRUE(analysed.wait(5000));
    EXPECT_EQ(cell(0, ContrastAuditModel::Ratio), "21.00:1");
    // Opening an HTML page switches the pane to that document, where an inline style attribute is
    // one row.
    open(QStringLiteral("page.html"),
         "<html><body><p style=\"color: #777; background: #fff\">x</p></body></html>\n");
    ASSERT_EQ(pane()->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, ContrastAuditModel::Selector), "<p style>");
}

TEST_F(ContrastAuditTest, UsesTheSuggestedColourAsOneUndoStep) {
    window->DispatchCommand(ViewContrastAudit);
    open(QStringLiteral("site.css"), kSheet);
    ASSERT_EQ(pane()->model()->rowCount(), 2);
    EXPECT_FALSE(pane()->useSuggestedColour(1)); // it passes already
    // Only the value is rewritten; the indent and semicolon stay. It is one undo step, so a single
    // undo gives back kSheet byte for byte.
    ASSERT_TRUE(pane()->useSuggestedColour(0));
    EXPECT_TRUE(editor()->text().contains(QStringLiteral("  color: #767676;\n")));
    EXPECT_EQ(cell(0, ContrastAuditModel::Ratio), "4.54:1");
    EXPECT_TRUE(cell(0, ContrastAuditModel::Aa).contains("Pass"));
    editor()->undo();
    EXPECT_EQ(editor()->text().toUtf8(), kSheet);

    // A value changed since the last check is left alone.
    docs()->ActiveDocument()->cssAssistant()->analyseNow();
    editor()->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, long(kSheet.indexOf("#777")), 1L);
    EXPECT_FALSE(pane()->useSuggestedColour(0));
    EXPECT_TRUE(editor()->text().contains(QStringLiteral("  color: 777;\n")));
}

TEST_F(ContrastAuditTest, WritesTheSuggestionInTheValuesOwnNotation) {
    window->DispatchCommand(ViewContrastAudit);
    // rgb(119, 119, 119) is #777, so the suggestion #767676 comes back as rgb(118, 118, 118).
    const QByteArray sheet = "p { color: rgb(119, 119, 119); background: #fff; }\n";
    open(QStringLiteral("notation.css"), sheet);
    ASSERT_EQ(pane()->model()->rowCount(), 1);
    ASSERT_TRUE(pane()->useSuggestedColour(0));
    EXPECT_EQ(editor()->text(),
              QStringLiteral("p { color: rgb(118, 118, 118); background: #fff; }\n"));
}
