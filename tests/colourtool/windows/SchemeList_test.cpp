/*
 * Exercises the main window's scheme list through the fixture's window, session and scripted
 * prompts. Each test queues answers in prompts.files or prompts.buttons before the command that
 * will ask. It then runs a command by its id or sends input events, and checks the session
 * entries, the list model, the status pane and the window title. The helpers synthesize drag-enter
 * then drop pairs either on the list viewport or on the whole window. writeScheme puts real scheme
 * files in the scratch folder, so the Open and drop tests go through the file loader.
 */
#include "HuewrightTestSupport.h"

#include "colourtool/core/ColorDragData.h"
#include "colourtool/core/TColorScheme.h"
#include "colourtool/windows/dialogs/TfrmQuilloHuewrightAdvTools.h"
#include "colourtool/windows/dialogs/TfrmQuilloHuewrightRenameColor.h"
#include "colourtool/windows/models/SchemeListModel.h"
#include "colourtool/windows/models/SchemeListView.h"
#include "colourtool/windows/panels/HuewrightStatusBar.h"
#include "colourtool/windows/panels/SchemePanel.h"
#include "colourtool/windows/widgets/HintLabel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace HuewrightCommand;

namespace {

class SchemeListTest : public HuewrightWindowTest {
protected:
    SchemeListView* list() const { return window->schemePanel()->list(); }
    // Keeps the entry order, so comparing against a whole QStringList also checks where each entry
    // ended up.
    QStringList names() const {
        QStringList list;
        for (const SchemeEntry& e : session().entries())
            list << e.name;
        return list;
    }
    // Adds one entry per hex string, in the order given; until renamed, an entry's name is its hex
    // text, as the round trip in the SaveAs test shows.
    void add(std::initializer_list<const char*> hexes) {
        for (const char* hex : hexes)
            session().AddToScheme(Hex(hex));
    }
    // The drag-enter is sent first at the same point as the drop so the viewport accepts the drag
    // before it gets the drop; the events only point at data, so the caller keeps ownership of it.
    void dropOnList(QMimeData* data, const QPoint& at) {
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list()->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list()->viewport(), &drop);
    }
    // visualRect is in viewport coordinates, which are the coordinates dropOnList delivers to the
    // viewport, so the drop lands in the middle of that row.
    QPoint rowPoint(int row) const {
        return list()->visualRect(list()->model()->index(row, 0)).center();
    }
    // Sends the drop to the window itself rather than the list, as a drop of files from the
    // desktop shell would arrive; processEvents then handles anything the drop queued before the
    // caller checks messages or entries.
    void dropFiles(const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        // A drop goes where the drag was taken in, so the drag enters first.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        QCoreApplication::processEvents();
    }
    // names and values are parallel lists; values are stored text such as "clBlue" or
    // ColorToStoredText output. The path comes back from scheme.FileName() after saving, so
    // callers use the name the file was given.
    QString writeScheme(const QString& name, const QStringList& names, const QStringList& values) {
        TColorScheme scheme;
        scheme.SetFileName(scratchPath(name));
        scheme.ColorNames() = names;
        scheme.ColorValues() = values;
        SaveSchemeFile(scheme);
        return scheme.FileName();
    }
};

// The path typed into the save prompt has no extension, and the checks expect ".hws" to be
// appended. After the save they cover the prompt details, a read-back through the loader, the
// title, the status pane, the remembered folder and the recent-files list.
TEST_F(SchemeListTest, SaveAsWritesWhatTheReaderReadsBack) {
    add({"#3A7FC0", "#C07B3A"});
    // A non-ASCII name checks that the file keeps the text intact through a save and load.
    session().renameEntry(1, QStringLiteral("Rust \u00e9"));
    const QString path = scratchPath(QStringLiteral("mine"));
    // The answer is queued before the command runs because the save prompt takes it from this
    // queue while SaveAs is still executing.
    prompts.files.enqueue(path);
    run(SaveAs);
    const QString saved = path + QStringLiteral(".hws");
    ASSERT_EQ(prompts.last()->kind, QStringLiteral("save"));
    EXPECT_EQ(prompts.last()->file.title, QStringLiteral("Save Scheme As..."));
    EXPECT_EQ(prompts.last()->file.fileName, QStringLiteral("untitled.hws"));
    EXPECT_TRUE(prompts.last()->file.filter.contains(QStringLiteral("*.hws")));
    TColorScheme read;
    ASSERT_TRUE(LoadSchemeFile(read, saved));
    // Only entry 1 was renamed, so entry 0 still carries its hex text as its name.
    EXPECT_EQ(read.ColorNames(), QStringList({"#3A7FC0", QStringLiteral("Rust \u00e9")}));
    EXPECT_EQ(read.ColorValues(),
              QStringList({ColorToStoredText(Hex("#3A7FC0")), ColorToStoredText(Hex("#C07B3A"))}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmoor Huewright Version 3.0 - ") + saved);
    EXPECT_EQ(window->statusPanes()->modifiedPane()->text(), QStringLiteral("Saved"));
    // The folder is kept in native separators and always ends with a separator.
    EXPECT_EQ(toolSettings().LastOpenSaveFolder,
              QDir::toNativeSeparators(scratch.path()) + QDir::separator());
    // The recent-files list is read only after discard(); it must hold exactly the saved path
    // followed by CRLF.
    discard();
    QFile mru(settings.file(QStringLiteral("Huewright.mru")));
    ASSERT_TRUE(mru.open(QIODevice::ReadOnly));
    EXPECT_EQ(mru.readAll(), saved.toUtf8() + "\r\n");
}

// Three answers to the same save question on close: Cancel and Yes-then-cancelled-save both make
// close() return false; only No lets it close.
TEST_F(SchemeListTest, AModifiedCloseAsksAndCancelKeepsTheWindow) {
    add({"#3A7FC0"});
    prompts.buttons.enqueue(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Save Changes?"));
    EXPECT_EQ(prompts.last()->message.text,
              QStringLiteral("The scheme colors have been modified.\n\nWould you like to save the "
                             "scheme?\n\n"));
    // Yes with a cancelled save dialog keeps it open too; No closes without saving.
    prompts.buttons.enqueue(QMessageBox::Yes);
    // No file is queued in prompts.files for the save dialog that Yes opens here.
    EXPECT_FALSE(window->close());
    prompts.buttons.enqueue(QMessageBox::No);
    EXPECT_TRUE(window->close());
}

// The second page is shown first so the test can see New return to the first page; No declines
// saving the modified scheme. An empty scheme shows the drag hint again.
TEST_F(SchemeListTest, NewAsksFirstAndEmptiesTheScheme) {
    add({"#3A7FC0"});
    window->pages()->setCurrentIndex(1);
    prompts.buttons.enqueue(QMessageBox::No);
    run(New);
    EXPECT_EQ(session().entryCount(), 0);
    EXPECT_EQ(window->statusPanes()->modifiedPane()->text(), QStringLiteral("Untitled New"));
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    EXPECT_TRUE(window->schemePanel()->dragHint()->isVisibleTo(window.get()));
}

// The first half opens a valid file; the second opens one whose second value cannot be read, and
// expects an error while the scheme, title and status stay exactly as the first file left them,
// even though its first value is readable.
TEST_F(SchemeListTest, OpeningShowsTheSchemeAndAPartlyUnreadableOneChangesNothing) {
    const QString blue = writeScheme(QStringLiteral("blue.hws"), {"Blue", "Sky"},
                                     {"clBlue", ColorToStoredText(Hex("#3A7FC0"))});
    prompts.files.enqueue(blue);
    run(Open);
    EXPECT_EQ(prompts.last()->file.title, QStringLiteral("Open Scheme..."));
    EXPECT_EQ(names(), QStringList({"Blue", "Sky"}));
    // Opening sets the base colour from the file's first value and puts it into the history as hex
    // text.
    EXPECT_EQ(session().baseColor(), clBlue);
    EXPECT_EQ(session().history(), QStringList({"#0000FF"}));
    // The accessible text of a row joins its name and hex value with a comma.
    EXPECT_EQ(
        list()->model()->data(list()->model()->index(1, 0), Qt::AccessibleTextRole).toString(),
        QStringLiteral("Sky, #3A7FC0"));

    const QString bad = writeScheme(QStringLiteral("bad.hws"), {"A", "B"}, {"clRed", "bogus"});
    // Opens directly through files(), so no file prompt is involved and nothing needs queuing.
    window->files().open(bad);
    EXPECT_EQ(prompts.messageTexts().last(),
              QStringLiteral("'bogus' is not a valid integer value"));
    EXPECT_EQ(names(), QStringList({"Blue", "Sky"}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillmoor Huewright Version 3.0 - ") + blue);
    EXPECT_EQ(window->statusPanes()->modifiedPane()->text(), QStringLiteral("Saved"));
}

TEST_F(SchemeListTest, ShellDropsOpenOnlyTheFirstHwsFile) {
    const QString text = scratchPath(QStringLiteral("colors.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is created empty, so it exists and can only be refused for its extension.
    file.close();
    dropFiles({text});
    ASSERT_FALSE(prompts.messageTexts().isEmpty());
    EXPECT_EQ(prompts.messageTexts().last(),
              QStringLiteral("Only files with a .hws extension are accepted as drop files."));
    dropFiles({scratchPath(QStringLiteral("missing.hws"))});
    EXPECT_EQ(prompts.messageTexts().last(),
              QStringLiteral("File Not Found:\n\n") + scratchPath(QStringLiteral("missing.hws")));
    const QString one = writeScheme(QStringLiteral("one.hws"), {"One"}, {"clRed"});
    const QString two = writeScheme(QStringLiteral("two.hws"), {"Two"}, {"clLime"});
    // With two valid scheme files in one drop, only the first is opened.
    dropFiles({one, two});
    EXPECT_EQ(names(), QStringList({"One"}));
}

// The list's own drag carries its source, row index and session id, and the drop must treat it as
// a move: three entries stay three. Other sources insert a new entry.
TEST_F(SchemeListTest, DraggingTheThirdEntryOntoTheFirstReorders) {
    add({"#111111", "#222222", "#333333"});
    std::unique_ptr<QMimeData> own(
        CreateColorMimeData({Hex("#333333"), ColorDragSource::SchemeList, 2, session().id()}));
    dropOnList(own.get(), rowPoint(0));
    EXPECT_EQ(names(), QStringList({"#333333", "#111111", "#222222"}));
    // A wheel colour dropped on the second entry goes before it.
    std::unique_ptr<QMimeData> wheel(CreateColorMimeData({Hex("#C07B3A"), ColorDragSource::Wheel}));
    dropOnList(wheel.get(), rowPoint(1));
    EXPECT_EQ(names(), QStringList({"#333333", "#C07B3A", "#111111", "#222222"}));
    // Text from another program, dropped below the entries, is appended.
    QMimeData text;
    text.setText(QStringLiteral("#0A0B0C"));
    dropOnList(&text, QPoint(5, list()->viewport()->height() - 3));
    EXPECT_EQ(names().last(), QStringLiteral("#0A0B0C"));
    // Once entries exist, the drag hint is hidden.
    EXPECT_FALSE(window->schemePanel()->dragHint()->isVisibleTo(window.get()));

    // The keyboard moves entries too.
    list()->selectRows({0});
    QTest::keyClick(list(), Qt::Key_Down, Qt::AltModifier);
    // Before the key press the order is #333333, #C07B3A, #111111, #222222, #0A0B0C, so moving row
    // 0 down swaps the first two.
    EXPECT_EQ(names().mid(0, 2), QStringList({"#C07B3A", "#333333"}));
    EXPECT_EQ(list()->selectedRows(), QList<int>({1}));
    QTest::keyClick(list(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(names().first(), QStringLiteral("#333333"));
}

// Rename stays disabled with no selection and with two rows selected, while delete and web-safe
// need only a non-empty selection.
TEST_F(SchemeListTest, SchemeCommandsFollowTheSelection) {
    add({"#FF0101", "#3A7FC0"});
    EXPECT_FALSE(action(SchemeRename)->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("btnSchemeDelete"))->isEnabled());
    list()->selectRows({0, 1});
    EXPECT_FALSE(action(SchemeRename)->isEnabled());
    EXPECT_TRUE(action(SchemeDelete)->isEnabled());
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("btnSchemeWebsafe"))->isEnabled());
    // A disabled command arriving through its menu item does nothing.
    ScriptedDialogs dialogs([](QDialog&) { return int(QDialog::Accepted); });
    // ScriptedDialogs counts every dialog shown, so zero proves the disabled command opened
    // nothing.
    run(SchemeRename);
    EXPECT_EQ(dialogs.shown, 0);

    run(SchemeWebsafe);
    // Web-safe rounding sends each channel to the nearest multiple of 0x33: 0x3A (58) to 0x33,
    // 0x7F (127) to 0x66, 0xC0 (192) to 0xCC, 0x01 to 0x00. Names that were hex text follow the
    // new colour.
    EXPECT_EQ(names(), QStringList({"#FF0000", "#3366CC"}));
    EXPECT_EQ(session().entry(0).color, Hex("#FF0000"));
    EXPECT_EQ(list()->selectedRows(), QList<int>({0, 1}));

    list()->selectRows({1});
    // Setting a base colour appends its hex text to the history.
    run(SchemeSetAsBase);
    EXPECT_EQ(session().baseColor(), Hex("#3366CC"));
    EXPECT_EQ(session().history().last(), QStringLiteral("#3366CC"));
    run(SelectAll);
    EXPECT_EQ(list()->selectedRows().size(), 2);
}

// With the prompt setting on, No keeps all three entries and Yes removes rows 0 and 2. With it
// off, the Delete key removes the selection and adds no prompt record.
TEST_F(SchemeListTest, DeleteAsksOnlyWhenTheSettingSaysSo) {
    add({"#111111", "#222222", "#333333"});
    list()->selectRows({0, 2});
    toolSettings().DeleteColorPrompt = true;
    prompts.buttons.enqueue(QMessageBox::No);
    run(SchemeDelete);
    EXPECT_EQ(session().entryCount(), 3);
    EXPECT_EQ(prompts.last()->message.text, QStringLiteral("Delete Selected Scheme Colors?"));
    EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
    prompts.buttons.enqueue(QMessageBox::Yes);
    run(SchemeDelete);
    EXPECT_EQ(names(), QStringList({"#222222"}));

    toolSettings().DeleteColorPrompt = false;
    // The record count is taken before the key press so any new prompt would show as a difference.
    const int asked = int(prompts.records.size());
    list()->selectRows({0});
    // The list gets focus and the window is activated so the key press reaches a focused list in
    // an active window, as it would for a keyboard user.
    list()->setFocus();
    window->activateWindow();
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(session().entryCount(), 0);
    EXPECT_EQ(prompts.records.size(), asked);
}

// One script answers both dialogs. The rename dialog must open with the current name fully
// selected, and the test types "Sky". The colour editor must be titled "Edit Color", and its
// web-safe button is clicked. Both are accepted.
TEST_F(SchemeListTest, RenameAndEditColourGoThroughTheirDialogs) {
    add({"#3A7FC0"});
    list()->selectRows({0});
    QString shownName;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        if (auto* rename = qobject_cast<TfrmQuilloHuewrightRenameColor*>(&dialog)) {
            shownName = rename->nameEdit()->text();
            EXPECT_EQ(rename->nameEdit()->selectedText(), shownName);
            rename->nameEdit()->setText(QStringLiteral("Sky"));
        } else if (auto* editor = qobject_cast<TfrmQuilloHuewrightAdvTools*>(&dialog)) {
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Color"));
            editor->button("btnWebsafe2")->click();
        }
        return int(QDialog::Accepted);
    });
    // The modified flag is cleared first so Modified() afterwards can only be true because of the
    // rename.
    session().SetModified(false);
    window->activateWindow();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F2);
    EXPECT_EQ(shownName, QStringLiteral("#3A7FC0"));
    EXPECT_EQ(session().entry(0).name, QStringLiteral("Sky"));
    EXPECT_TRUE(session().Modified());
    EXPECT_EQ(list()->selectedRows(), QList<int>({0}));

    run(EditColor);
    // Editing the colour replaces only the colour: the renamed entry keeps "Sky" and gets the
    // web-safe value of #3A7FC0.
    EXPECT_EQ(session().entry(0), (SchemeEntry{QStringLiteral("Sky"), Hex("#3366CC")}));
}

// In the default mode entries have no children. After switching to the tree mode with names shown
// and notifying the session, each entry gets three info rows, and its own text joins the name, the
// hex without "#" and the RGB as dotted decimals (0x3A, 0x7F, 0xC0 give 58.127.192).
TEST_F(SchemeListTest, ModesShowInfoLinesAndNames) {
    add({"#3A7FC0"});
    SchemeListModel* model = window->schemePanel()->model();
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
    toolSettings().SchemeTreeType = TSchemeTreeType::sttNormal;
    toolSettings().ShowColorNames = true;
    // The setting fields are plain values, so the model is told of the change through the session
    // before the test reads rows.
    session().notifySettingsChanged();
    const QModelIndex entry = model->index(0, 0);
    ASSERT_EQ(model->rowCount(entry), 3);
    EXPECT_EQ(model->index(0, 0, entry).data().toString(), QStringLiteral("Color Values:"));
    EXPECT_EQ(model->index(1, 0, entry).data().toString(), QStringLiteral("RGB: 58.127.192"));
    EXPECT_EQ(model->index(2, 0, entry).data().toString(), QStringLiteral("HEX: #3A7FC0"));
    EXPECT_EQ(entry.data().toString(), QStringLiteral("#3A7FC0  Hex: 3A7FC0  RGB: 58.127.192"));
    // Adding in the tree mode still shows the new entry.
    add({"#C07B3A"});
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->rowCount(model->index(1, 0)), 3);
}

} // namespace
