/*
 * Tests the main window built by the fixture: which commands are enabled with and without
 * documents and selections, the Window menu, key handling, where Delete goes, window placement in
 * the settings file, the questions asked on exit, drops, command-line opening, command pictures,
 * the background picture and the help and tool handlers. Most tests drive the window through the
 * fixture's docs(), editor() and action() helpers, then read the scripted prompt records or the
 * recorded shell calls to see what happened. Placement tests close the window so it writes the
 * settings file, then discard it and create a new one that reads the file back.
 * FitIntoNearestWorkArea is also tested on its own against two made-up work areas.
 */
#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "app/MainWindowPlacement.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <climits>

using namespace Command;

namespace {

// Collects the object names of the visible command-table actions whose enabled state equals the
// enabled argument.
QStringList enabledNames(const TfrmCSS& window, bool enabled) {
    QStringList names;
    for (const CommandInfo& info : commandTable()) {
        QAction* a = window.action(info.code);
        if (a->isVisible() && a->isEnabled() == enabled)
            names << a->objectName();
    }
    // The save drop-down is added by its enabled state alone, without the visibility test the
    // table entries get, under a fixed name.
    if (window.action(FileSavePopup)->isEnabled() == enabled)
        names << QStringLiteral("miFileSavePopup");
    // Sorted so that tests compare against an alphabetical list, whatever the order of the command
    // table.
    names.sort();
    return names;
}

} // namespace

// With no document open, only these commands may be enabled; every other visible command must be
// off.
TEST_F(MainWindowTest, NoDocumentEnablesExactlyTheAlwaysAvailableCommands) {
    EXPECT_EQ(
        enabledNames(*window, true),
        QStringList({"miEditFindInFiles", "miExit", "miFileNew", "miFileOpen", "miHelpAbout",
                     "miHelpContactUs", "miHelpContents", "miHelpMoreHelpInternet", "miHuewright",
                     "miMiscInsertIntoDocument", "miMiscOpenFile", "miMiscOpenInAssociated",
                     "miMiscQuickStart", "miToolsLaunchPagewright", "miToolsLaunchZonecraft",
                     "miToolsOptions", "miViewContrastAudit", "miViewLivePreview"}));
    EXPECT_FALSE(window->tagPicker()->isEnabled());
    EXPECT_TRUE(window->recentItemsMenu()->menuAction()->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmoor Ruleforge"));

    // The Window menu is filled when it pops up; with no documents it holds only a disabled "None"
    // entry.
    window->mnuWindowPopup();
    const QList<QAction*> entries = window->windowMenu()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("None"));
    EXPECT_FALSE(entries[0]->isEnabled());
}

// Setting a selection does not refresh the commands by itself; the mouse release on the viewport
// does, and only then may Copy, Cut and the indent commands turn on.
TEST_F(MainWindowTest, SelectionEnablesCopyCutAndIndentAtTheNextMouseUp) {
    newStyleSheet();
    // A fresh document has no selection, so Copy is off while Paste is already on.
    EXPECT_FALSE(action(EditCopy)->isEnabled());
    EXPECT_TRUE(action(EditPaste)->isEnabled());
    EXPECT_TRUE(window->tagPicker()->isEnabled());
    editor()->setSelectionLength(5);
    QTest::mouseRelease(editor()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    for (int code : {EditCopy, EditCut, EditIndent, EditUnindent})
        EXPECT_TRUE(action(code)->isEnabled()) << code;
    // Shrinking the selection to a caret and releasing a key refreshes the commands again, so Copy
    // turns back off.
    editor()->setSelectionStart(0);
    QTest::keyRelease(editor(), Qt::Key_Right);
    EXPECT_FALSE(action(EditCopy)->isEnabled());
}

// Entries are numbered with "&" accelerators in creation order; triggering the first one makes tab
// 0 active, and the title takes the document's name followed by Qt's "[*]" modified placeholder.
TEST_F(MainWindowTest, WindowMenuListsDocumentsInCreationOrderAndSwitches) {
    newStyleSheet();
    newStyleSheet();
    window->mnuWindowPopup();
    const QList<QAction*> entries = window->windowMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 Untitled1"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 Untitled2"));
    entries[0]->trigger();
    EXPECT_EQ(docs()->ActiveDocument()->displayName(), QStringLiteral("Untitled1"));
    EXPECT_EQ(docs()->pcMain()->currentIndex(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmoor Ruleforge - Untitled1[*]"));
}

// Triggering the drop-down's own action must not save: an untitled document would otherwise raise
// a Save As dialog, and no prompt may be recorded.
TEST_F(MainWindowTest, SaveDropDownFaceDoesNotSave) {
    newStyleSheet();
    action(FileSavePopup)->trigger();
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(MainWindowTest, KeyTableRunsEachCommandOnce) {
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(docs()->documents().size(), 1u);
    // Shift is not looked at by the key table.
    QTest::keyClick(editor(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(docs()->documents().size(), 2u);

    // Ctrl+S saves once: one Save As dialog for the untitled document, cancelled.
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    // Exactly one record shows that Ctrl+S ran Save once, not once for the menu shortcut and again
    // through the key table.
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.records[0].file.title, QStringLiteral("Save As"));

    // Ctrl+P has no menu shortcut; the key table prints (no printer here: one message).
    QTest::keyClick(editor(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prompts.messageTexts().size(), 1);
}

TEST_F(MainWindowTest, CtrlShiftSRunsSaveAsOnce) {
    newStyleSheet();
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.records[0].kind, QStringLiteral("save"));
}

// The caret is at 2 in "abcdef", so Delete pressed while the tag picker has focus still removes
// the "c" from the document, giving "abdef".
TEST_F(MainWindowTest, DeleteActsOnTheDocumentWhereverTheFocusIs) {
    newStyleSheet();
    editor()->setDocumentText("abcdef");
    editor()->setSelectionStart(2);
    QComboBox* picker = window->tagPicker();
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Delete);
    EXPECT_EQ(editor()->text(), QStringLiteral("abdef"));
    // A Delete coming from outside the editor must leave it writable.
    EXPECT_FALSE(editor()->isReadOnly());

    // In the editor itself only one character goes, and a selection goes whole.
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_Delete);
    // With the caret still at 2, "abdef" loses its "d" and becomes "abef"; the selection of two
    // from index 1 then removes "be", leaving "af".
    EXPECT_EQ(editor()->text(), QStringLiteral("abef"));
    editor()->setSelectionStart(1);
    editor()->setSelectionLength(2);
    QTest::keyClick(editor(), Qt::Key_Delete);
    EXPECT_EQ(editor()->text(), QStringLiteral("af"));
}

// On a first run with no stored placement, the frame's corner sits at the work area's corner and
// the inside takes the work area's full size.
TEST_F(MainWindowTest, FirstRunFillsTheWorkAreaAndExitWritesPlacement) {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->frameGeometry().topLeft(), work.topLeft());
    EXPECT_EQ(window->geometry().size(), work.size());
    EXPECT_FALSE(window->isMaximized());
    ASSERT_TRUE(window->close());
    const QString ini = AppPaths::settingsFile();
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(ReadIniInteger(ini, "Position", "State", -1), 0);
    EXPECT_EQ(ReadIniInteger(ini, "Position", "Left", -1), work.left());
    EXPECT_EQ(ReadIniInteger(ini, "Position", "Top", -1), work.top());
    // Right and Bottom are stored as left plus width and top plus height; for a 1920 by 1040 work
    // area at the origin that gives 1920 and 1040.
    EXPECT_EQ(ReadIniInteger(ini, "Position", "Right", -1), work.left() + work.width());
    EXPECT_EQ(ReadIniInteger(ini, "Position", "Bottom", -1), work.top() + work.height());
}

// The window is moved and sized while normal, then maximised; the saved state must be 1, while the
// stored bounds stay the normal ones.
TEST_F(MainWindowTest, MaximisedComesBackMaximisedWithItsNormalBounds) {
    window->move(30, 40);
    window->resize(500, 400);
    QCoreApplication::processEvents();
    window->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->close());
    EXPECT_EQ(ReadIniInteger(AppPaths::settingsFile(), "Position", "State", -1), 1);
    // The closed window is dropped so that create() builds a new one that reads the file just
    // written.
    discardWindow();

    create();
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    QCoreApplication::processEvents();
    // showNormal must bring back the bounds held from before maximising: the corner at (30, 40)
    // and a 500 by 400 inside.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(window->geometry().size(), QSize(500, 400));
}

// Each row is written as stored bounds, and a new window must then lie wholly inside the work
// area; the INT_MIN to INT_MAX row checks that sizes worked out from the edges do not overflow.
TEST_F(MainWindowTest, StoredPlacementIsBroughtOntoTheScreen) {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        int left, top, right, bottom;
    } rows[] = {
        {3000, 2000, 3800, 2600},                     // beyond the screen's edges
        {0, 0, 100000, 100000},                       // far larger than the screen
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},         // the whole range: no overflow
        {-5000, work.top(), -4000, work.top() + 300}, // left of the screen
    };
    for (const auto& row : rows) {
        // The previous window goes before the keys are written, so the new window reads only this
        // row's values.
        discardWindow();
        const QString ini = AppPaths::settingsFile();
        WriteIniInteger(ini, "Position", "Left", row.left);
        WriteIniInteger(ini, "Position", "Top", row.top);
        WriteIniInteger(ini, "Position", "Right", row.right);
        WriteIniInteger(ini, "Position", "Bottom", row.bottom);
        create();
        // As stored: the frame's corner with the inside's size, as on the first run.
        const QRect placed(window->frameGeometry().topLeft(), window->size());
        EXPECT_TRUE(work.contains(placed)) << row.left << " " << row.right;
    }
}

// Two work areas side by side: 1280 by 1000 at the origin, and 1920 by 1040 starting at x 1280.
TEST(WindowPlacement, FitsIntoTheNearestWorkArea) {
    const QList<QRect> areas{QRect(0, 0, 1280, 1000), QRect(1280, 0, 1920, 1040)};
    const struct {
        StoredBounds stored;
        QRect expected;
    } rows[] = {
        {{100, 50, 900, 650}, QRect(100, 50, 800, 600)},        // fits as it is
        {{3000, 2000, 3800, 2600}, QRect(2400, 440, 800, 600)}, // nearest: the second
        {{1200, 10, 1500, 310}, QRect(1280, 10, 300, 300)},     // mostly on the second
        {{0, 0, 100000, 100000}, QRect(1280, 0, 1920, 1040)},   // overlaps the second most
        {{-100000, 0, -99000, 500}, QRect(0, 0, 1000, 500)},    // nearest: the first
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, QRect(1280, 0, 1920, 1040)},
        {{500, 500, 400, 400}, QRect(0, 0, 1280, 1000)}, // no size: the work area's
    };
    for (const auto& row : rows)
        EXPECT_EQ(FitIntoNearestWorkArea(row.stored, areas), row.expected)
            << row.stored.left << " " << row.stored.top;
}

// The settings file is seeded with an unrelated section holding a byte that is not UTF-8; closing
// must add the placement and keep those bytes unchanged at the start of the file.
TEST_F(MainWindowTest, ExitWritesThePlacementAndLeavesOtherLinesAsTheyWere) {
    discardWindow();
    const QByteArray favorite = "Favorite=/opt/J\xF6rg/browser\n"; // Latin-1, as it was saved
    QFile file(AppPaths::settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Browsers]\n" + favorite);
    file.close();
    create();
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(fileBytes(AppPaths::settingsFile()).startsWith("[Browsers]\n" + favorite));
    EXPECT_EQ(ReadIniInteger(AppPaths::settingsFile(), "Position", "State", -1), 0);
}

// Only the first of three documents is changed. Exit closes the newest first, so the two unchanged
// ones go without a question. The question for Untitled1 is answered with Cancel: close() fails,
// the changed document is the only one left, and the closing-application flag is cleared.
TEST_F(MainWindowTest, CancelDuringExitKeepsTheWindowAndTheEarlierCloses) {
    TfrmCSSEdit* first = newStyleSheet();
    first->tsmEdit()->insert("changed");
    newStyleSheet();
    newStyleSheet(); // newest first: these two close without a question
    prompts.buttons.enqueue(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.messageTexts(), QStringList{"Save changes to Untitled1?"});
    ASSERT_EQ(docs()->documents().size(), 1u);
    EXPECT_EQ(docs()->documents()[0], first);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_FALSE(docs()->ClosingApplication());
}

// Only the changed file is asked about, by its full path, and Yes writes the appended text to disk
// before the window closes.
TEST_F(MainWindowTest, ExitAsksEachModifiedDocumentAndYesSavesThatOne) {
    const QString path = scratchFile("a.css", "a {}");
    TfrmCSSEdit* modified = docs()->OpenDocument(path, true);
    modified->tsmEdit()->append("\nb {}");
    newStyleSheet(); // active, unmodified
    prompts.buttons.enqueue(QMessageBox::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.messageTexts(), QStringList{"Save changes to " + path + "?"});
    EXPECT_EQ(fileBytes(path), QByteArray("a {}\nb {}"));
}

// Three files are dropped at once, yet only the first one is opened.
TEST_F(MainWindowTest, DropOnTheWindowOpensOnlyTheFirstFile) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(scratchFile("1.css", "x")),
                  QUrl::fromLocalFile(scratchFile("2.css", "y")),
                  QUrl::fromLocalFile(scratchFile("3.css", "z"))});
    // The drag enters the window before the drop, as it would with a real mouse drag.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &drop);
    ASSERT_EQ(docs()->documents().size(), 1u);
    EXPECT_TRUE(docs()->documents()[0]->displayName().endsWith("1.css"));
}

// The arguments mix an HTML file, a missing file, an unknown switch, a folder and a style sheet.
// Only the two existing files open, in argument order, with no prompt about the rest; a document
// opened this way is named by its path.
TEST_F(MainWindowTest, CommandLineOpensExistingFilesInOrderAndSkipsTheRest) {
    discardWindow();
    const QString a = scratchFile("a.css", "a");
    const QString b = scratchFile("b.html", "b");
    create({b, scratch.filePath("missing.css"), "--weird-switch", scratch.path(), a});
    ASSERT_EQ(docs()->documents().size(), 2u);
    EXPECT_EQ(docs()->documents()[0]->displayName(), b);
    EXPECT_EQ(docs()->documents()[1]->displayName(), a);
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_TRUE(action(FileSave)->isEnabled());
}

// Command pictures are read when first drawn, and say they are there before that: each
// must then come out as a picture.
TEST_F(MainWindowTest, EveryCommandPictureDrawsWhenAskedFor) {
    for (const CommandInfo& info : commandTable()) {
        // Commands without a picture are skipped.
        if (!info.icon)
            continue;
        const QIcon icon = window->action(info.code)->icon();
        EXPECT_FALSE(icon.isNull()) << info.name;
        // Asking for a 16 by 16 pixmap in the disabled mode makes the picture load and checks that
        // its disabled form can be drawn too.
        EXPECT_FALSE(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).isNull()) << info.name;
    }
}

// The picture behind the documents is drawn when first painted: it shows once the last
// document of a start with files is closed, and with no files at once.
TEST_F(MainWindowTest, TheBackgroundPictureShowsWhenNoDocumentCoversIt) {
    // The picture is found by object name. It counts as drawn when more than a twentieth of its
    // pixels have any alpha; a 400 by 300 picture needs over 6000 of them.
    const auto pictureShows = [this] {
        auto* picture = window->findChild<QWidget*>(QStringLiteral("imgBKG"));
        if (!picture || !picture->isVisible())
            return false;
        // Drawn: the mark and the name have colour, where an empty picture has none.
        const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        qsizetype coloured = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                coloured += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
        return coloured > drawn.width() * drawn.height() / 20;
    };
    EXPECT_TRUE(pictureShows());
    discardWindow();
    // A start with one file covers the picture; closing that document and letting events run shows
    // it again.
    create({scratchFile("a.css", "a { }")});
    EXPECT_FALSE(pictureShows());
    ASSERT_TRUE(docs()->closeDocument(docs()->documents().front()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(pictureShows());
}

// F1 goes to the help handler, which sends the local index.html to the shell; Contact Us, run
// through DispatchCommand, sends an https address. The call counts show each command ran once.
TEST_F(MainWindowTest, HelpAndToolCommandsReachTheirHandlers) {
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(shell.calls[0].target.endsWith("index.html"));
    window->DispatchCommand(HelpContactUs);
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_TRUE(shell.calls[1].target.startsWith("https://"));
}
