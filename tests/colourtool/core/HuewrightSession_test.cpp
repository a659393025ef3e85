/*
 * Exercises HuewrightSession, the state behind the colour tool. It covers the base colour and its
 * adjustments, an undo history of hex texts, and the scheme entry list with its drag and drop
 * rules. It also covers the drag hint counter and the opening and saving of scheme files. Each
 * fixture test builds fresh settings in a test folder and a session that reads them, drives the
 * session through public calls, and checks its state, its signals through QSignalSpy, and the
 * settings it writes back. Separate tests cover the web-safe palette, the choice of a start-up
 * scheme, and reading colour drag data.
 */
#include "CoreTestSupport.h"
#include "TestSettings.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/ColorDragData.h"
#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/StartupScheme.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/core/WebSafePalette.h"

#include <QColor>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Members are built in declaration order, so settings exists before session takes a reference to
// it; swapping them would hand the session an unbuilt object.
class SessionTest : public testing::Test {
protected:
    TestSettings folder;
    TQuilloHuewrightSettings settings;
    HuewrightSession session{settings};

    QStringList names() const {
        QStringList list;
        for (const SchemeEntry& e : session.entries())
            list << e.name;
        return list;
    }
    // Adds each colour the way a user does, so every entry is named by its hash hex.
    void addEntries(std::initializer_list<const char*> hexes) {
        for (const char* hex : hexes)
            session.AddToScheme(Hex(hex));
    }
    // Writes a scheme file directly, so a test can plant names and stored colour texts the session
    // would never produce, such as an unreadable value; returns the full path.
    QString writeScheme(const QString& name, const QStringList& names, const QStringList& values) {
        TColorScheme scheme;
        scheme.SetFileName(folder.file(name));
        scheme.ColorNames() = names;
        scheme.ColorValues() = values;
        SaveSchemeFile(scheme);
        return scheme.FileName();
    }
};

// --- Base colour and the snap rule -----------------------------------------------------------

TEST_F(SessionTest, BaseColourIsResolvedSnappedWhenAskedAndNeverNone) {
    QSignalSpy changed(&session, &HuewrightSession::baseColorChanged);
    session.SetBaseColor(Hex("#3A7FC0"));
    EXPECT_EQ(session.baseColor(), Hex("#3A7FC0"));
    // clNone is ignored: the base colour stays the same and only the first call announces a
    // change.
    session.SetBaseColor(clNone);
    EXPECT_EQ(session.baseColor(), Hex("#3A7FC0"));
    EXPECT_EQ(changed.count(), 1);

    // A system colour is resolved to plain RGB before it becomes the base colour.
    session.SetBaseColor(clBtnFace);
    EXPECT_FALSE(IsSystemColor(session.baseColor()));

    session.toggleSnap();
    EXPECT_TRUE(settings.WebSafeSnapTo);
    // With snapping on, #FF0101 is stored as the web-safe #FF0000.
    session.SetBaseColor(Hex("#FF0101"));
    EXPECT_EQ(session.baseColor(), Hex("#FF0000"));
}

TEST_F(SessionTest, ToggleSnapLeavesTheCurrentBaseColour) {
    session.SetBaseColor(Hex("#3A7FC0"));
    // Turning snapping on leaves the current colour unsnapped; only the next change, here lighten,
    // gives a web-safe result.
    session.toggleSnap();
    EXPECT_EQ(session.baseColor(), Hex("#3A7FC0"));
    session.lighten();
    EXPECT_TRUE(IsWebSafeColor(session.baseColor()));
}

TEST_F(SessionTest, BusyIsSetWhileTheBaseColourIsAnnounced) {
    bool busyDuringSignal = false;
    // The handler reads busy while the signal is being delivered, which is the only time the
    // session reports busy.
    QObject::connect(&session, &HuewrightSession::baseColorChanged,
                     [&] { busyDuringSignal = session.busy(); });
    session.SetBaseColor(Hex("#3A7FC0"));
    EXPECT_TRUE(busyDuringSignal);
    EXPECT_FALSE(session.busy());
}

TEST_F(SessionTest, AdjustmentsAndTheirAvailability) {
    struct Case {
        const char* base;
        void (HuewrightSession::*step)();
        const char* expected;
    };
    const Case cases[] = {
        {"#3A7FC0", &HuewrightSession::lighten, "#4789C7"},
        {"#3A7FC0", &HuewrightSession::darken, "#3575B1"},
        {"#3A7FC0", &HuewrightSession::saturate, "#337CC0"},
        {"#3A7FC0", &HuewrightSession::desaturate, "#4283C0"},
        {"#FF0101", &HuewrightSession::makeWebSafe, "#FF0000"},
    };
    // Each case sets a base colour, applies one step through a member pointer and compares the hex
    // result.
    for (const Case& c : cases) {
        session.SetBaseColor(Hex(c.base));
        (session.*c.step)();
        EXPECT_EQ(ColorToHashHex(session.baseColor()), QString::fromLatin1(c.expected)) << c.base;
    }
    // Black cannot get darker or lose saturation, and it is already web-safe, so those three are
    // unavailable while lighten is still available.
    session.SetBaseColor(clBlack);
    EXPECT_FALSE(session.canDarken());
    EXPECT_TRUE(session.canLighten());
    EXPECT_FALSE(session.canDesaturate());
    EXPECT_FALSE(session.canMakeWebSafe());
    session.SetBaseColor(clWhite);
    EXPECT_FALSE(session.canLighten());
    // The adjustments leave the history alone.
    EXPECT_TRUE(session.history().isEmpty());
}

TEST_F(SessionTest, RandomColourIsAPaletteCellButNeverTheLast) {
    int bound = 0;
    // The fake source records the bound it is given and returns the largest allowed value, b - 1.
    session.setRandomSource([&](int b) {
        bound = b;
        return b - 1;
    });
    session.randomColor();
    // A bound of 215 with a largest result of 214 means cell 215, white, is never chosen.
    EXPECT_EQ(bound, 215);
    EXPECT_EQ(session.baseColor(), PaletteCellColor(214));
    EXPECT_NE(session.baseColor(), PaletteCellColor(215));
    EXPECT_TRUE(session.history().isEmpty());
}

TEST(WebSafePalette, CellsRunBlueGreenRed) {
    // Red changes fastest, then green, then blue, in steps of 51, so the cell index is r + 6g +
    // 36b with each of r, g, b from 0 to 5; cell 36 is therefore 0, 0, 51.
    EXPECT_EQ(PaletteCellColor(0), clBlack);
    EXPECT_EQ(PaletteCellColor(1), RgbToColor(51, 0, 0));
    EXPECT_EQ(PaletteCellColor(2), RgbToColor(102, 0, 0));
    EXPECT_EQ(PaletteCellColor(6), RgbToColor(0, 51, 0));
    EXPECT_EQ(PaletteCellColor(36), RgbToColor(0, 0, 51));
    EXPECT_EQ(PaletteCellColor(215), clWhite);
    // PaletteCellOf inverts PaletteCellColor for every cell and returns -1 for a colour off the
    // palette.
    for (int i = 0; i < kPaletteCellCount; ++i)
        ASSERT_EQ(PaletteCellOf(PaletteCellColor(i)), i);
    EXPECT_EQ(PaletteCellOf(Hex("#3A7FC0")), -1);
}

// --- History -----------------------------------------------------------------------------------

TEST_F(SessionTest, HistorySkipsOnlyARepeatOfTheLastEntry) {
    for (const char* hex : {"#111111", "#111111", "#222222", "#111111"})
        session.AddToHistory(Hex(hex));
    // Only a repeat of the newest entry is skipped, so #111111 can return after #222222; the
    // position points at the newest entry, index 2.
    EXPECT_EQ(session.history(), QStringList({"#111111", "#222222", "#111111"}));
    EXPECT_EQ(session.historyPosition(), 2);
    // The optional second argument is the text stored in the history, which can differ from the
    // colour.
    session.AddToHistory(Hex("#333333"), QStringLiteral("#ABCDEF"));
    EXPECT_EQ(session.history().last(), QStringLiteral("#ABCDEF"));
}

TEST_F(SessionTest, UndoRedoWalkTheHistoryAndAColourAfterUndoGoesToTheEnd) {
    for (const char* hex : {"#111111", "#222222", "#333333"})
        session.setBaseColorWithHistory(Hex(hex));
    EXPECT_TRUE(session.canUndo());
    EXPECT_FALSE(session.canRedo());
    // Each undo moves the position back one entry and sets the base colour from that entry.
    session.undo();
    session.undo();
    EXPECT_EQ(session.baseColor(), Hex("#111111"));
    EXPECT_FALSE(session.canUndo());
    EXPECT_TRUE(session.canRedo());
    session.undo(); // nothing left to undo
    EXPECT_EQ(session.historyPosition(), 0);
    session.redo();
    EXPECT_EQ(session.baseColor(), Hex("#222222"));
    // Undo and Redo never add entries.
    EXPECT_EQ(session.history().size(), 3);

    // A colour chosen after an undo is appended after all the entries rather than replacing the
    // ones ahead of the position; the position moves to it, so redo is no longer possible.
    session.setBaseColorWithHistory(Hex("#444444"));
    EXPECT_EQ(session.history(), QStringList({"#111111", "#222222", "#333333", "#444444"}));
    EXPECT_FALSE(session.canRedo());
}

TEST_F(SessionTest, ChoosingAHistoryEntryKeepsTheUndoPosition) {
    for (const char* hex : {"#111111", "#222222", "#333333"})
        session.setBaseColorWithHistory(Hex(hex));
    // Choosing an entry sets the base colour but leaves the undo position on the newest entry.
    session.selectHistory(0);
    EXPECT_EQ(session.baseColor(), Hex("#111111"));
    EXPECT_EQ(session.historyPosition(), 2);
    session.selectHistory(7); // out of range: nothing
    EXPECT_EQ(session.baseColor(), Hex("#111111"));
}

TEST_F(SessionTest, ClearHistoryLeavesTheBaseColourAsOnlyEntry) {
    session.setBaseColorWithHistory(Hex("#111111"));
    session.setBaseColorWithHistory(Hex("#222222"));
    // Clearing keeps only the current base colour's entry, so nothing is left to undo or redo.
    session.clearHistory();
    EXPECT_EQ(session.history(), QStringList({"#222222"}));
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.canRedo());
}

// --- Scheme entries and the modified rule
// ---------------------------------------------------------

TEST_F(SessionTest, AddToSchemeNamesByHexMarksModifiedAndAddsHistory) {
    QSignalSpy state(&session, &HuewrightSession::schemeStateChanged);
    session.AddToScheme(Hex("#3A7FC0"));
    ASSERT_EQ(session.entryCount(), 1);
    EXPECT_EQ(session.entry(0).name, QStringLiteral("#3A7FC0"));
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.modifiedPaneText(), QStringLiteral("Not Saved"));
    EXPECT_EQ(session.history(), QStringList({"#3A7FC0"}));
    EXPECT_GE(state.count(), 1);
    // clNone adds no entry.
    session.AddToScheme(clNone);
    EXPECT_EQ(session.entryCount(), 1);
}

TEST_F(SessionTest, MovesAndDropsFollowTheSchemeListRules) {
    addEntries({"#111111", "#222222", "#333333"});
    // The target index is an insert-before position in the list as it was before the move, so 3,
    // one past the last entry, means the end.
    session.moveEntry(2, 0); // the third onto the first
    EXPECT_EQ(names(), QStringList({"#333333", "#111111", "#222222"}));
    session.moveEntry(0, 3); // below the last
    EXPECT_EQ(names(), QStringList({"#111111", "#222222", "#333333"}));

    // A colour from elsewhere dropped on the second entry goes before it.
    session.dropOnScheme({Hex("#C07B3A"), ColorDragSource::Wheel}, 1);
    EXPECT_EQ(names(), QStringList({"#111111", "#C07B3A", "#222222", "#333333"}));
    // Dropped below the entries it is appended.
    session.dropOnScheme({Hex("#0000FF"), ColorDragSource::Other}, -1);
    EXPECT_EQ(names().last(), QStringLiteral("#0000FF"));
    // An entry of this list moves; one claiming to come from another session is a new colour.
    ColorDrag own{Hex("#333333"), ColorDragSource::SchemeList, 3, session.id()};
    session.dropOnScheme(own, 0);
    EXPECT_EQ(names().first(), QStringLiteral("#333333"));
    EXPECT_EQ(session.entryCount(), 5);
    // A different session id turns the same drag into a new colour, appended because the target is
    // -1.
    ColorDrag foreign{Hex("#333333"), ColorDragSource::SchemeList, 0, session.id() + 1};
    session.dropOnScheme(foreign, -1);
    EXPECT_EQ(session.entryCount(), 6);
}

TEST_F(SessionTest, DragHintCounter) {
    session.showDragHintIfWanted();
    EXPECT_TRUE(session.dragHintShown());
    session.dropOnScheme({Hex("#111111")}, -1);
    EXPECT_TRUE(session.dragHintShown()); // after the first drop it stays
    session.dropOnScheme({Hex("#222222")}, -1);
    EXPECT_FALSE(session.dragHintShown());
    // A new scheme resets the counter to zero and shows the hint again.
    session.newScheme();
    EXPECT_EQ(session.dragHintCounter(), 0);
    EXPECT_TRUE(session.dragHintShown());
    // Dismissing hides the hint and sets the counter to 2.
    session.dismissDragHint();
    EXPECT_FALSE(session.dragHintShown());
    EXPECT_EQ(session.dragHintCounter(), 2);

    // With the notice turned off in the settings, the hint stays hidden even after a new scheme.
    settings.ShowDragNotice = false;
    session.newScheme();
    EXPECT_FALSE(session.dragHintShown());
}

TEST_F(SessionTest, MakeWebSafeRenamesOnlyHexNamesAndOnlyWhenTheColourChanges) {
    // insertEntry places entries straight into the list, and SetModified(false) then clears the
    // flag so the checks below see only what makeEntriesWebSafe does.
    session.insertEntry(0, {QStringLiteral("#FF0101"), Hex("#FF0101")});
    session.insertEntry(1, {QStringLiteral("Sky"), Hex("#3A7FC0")});
    session.insertEntry(2, {QStringLiteral("#"), Hex("#010101")});
    session.insertEntry(3, {QStringLiteral("#ABCDEF"), Hex("#336699")});
    session.SetModified(false);
    // #336699 is already web-safe, so the call returns false, leaves the flag clear and keeps the
    // name.
    EXPECT_FALSE(session.makeEntriesWebSafe({3}));
    EXPECT_FALSE(session.Modified());
    EXPECT_EQ(session.entry(3).name, QStringLiteral("#ABCDEF"));

    // An entry named by its own hex gets the new hex as its name, a plain name such as Sky is
    // kept, and a lone "#" is not treated as a hex name.
    EXPECT_TRUE(session.makeEntriesWebSafe({0, 1, 2}));
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.entry(0), (SchemeEntry{QStringLiteral("#FF0000"), Hex("#FF0000")}));
    EXPECT_EQ(session.entry(1), (SchemeEntry{QStringLiteral("Sky"), Hex("#3366CC")}));
    EXPECT_EQ(session.entry(2).name, QStringLiteral("#"));
}

TEST_F(SessionTest, RemoveRenameRecolourAndCopyAll) {
    addEntries({"#111111", "#222222", "#333333"});
    // Indexes may repeat, come unsorted or lie out of range; only entries 0 and 2 are removed,
    // each once.
    session.removeEntries({2, 0, 2, 9});
    EXPECT_EQ(names(), QStringList({"#222222"}));
    session.renameEntry(0, QString());
    EXPECT_EQ(session.entry(0).name, QString());
    // Entry colours are resolved from system colours just as the base colour is.
    session.setEntryColor(0, clBtnFace);
    EXPECT_FALSE(IsSystemColor(session.entry(0).color));
    session.setEntryColor(0, Hex("#3A7FC0"));
    addEntries({"#C07B3A"});
    // Unlike WheelColorsText, every line here ends with CRLF, the last one included.
    EXPECT_EQ(session.allHexColorsText(), QStringLiteral("#3A7FC0\r\n#C07B3A\r\n"));
}

TEST_F(SessionTest, BatchAppendAnnouncesOnceAtTheEnd) {
    QSignalSpy inserting(&session, &HuewrightSession::entriesAboutToBeInserted);
    // Inside a batch, appended entries are held back: both the count and the insertion signal wait
    // for endBatch.
    session.beginBatch();
    for (int i = 0; i < 100; ++i)
        session.appendEntry(QStringLiteral("c%1").arg(i), RgbToColor(i, 0, 0));
    EXPECT_EQ(session.entryCount(), 0);
    EXPECT_EQ(inserting.count(), 0);
    session.endBatch();
    EXPECT_EQ(session.entryCount(), 100);
    ASSERT_EQ(inserting.count(), 1);
    // One signal covers the whole range, first row 0 and last row 99, both inclusive.
    EXPECT_EQ(inserting.at(0).at(0).toInt(), 0);
    EXPECT_EQ(inserting.at(0).at(1).toInt(), 99);
    // The caller marks the scheme modified.
    EXPECT_FALSE(session.Modified());
}

// --- The file ----------------------------------------------------------------------------------

TEST_F(SessionTest, CaptionAndModifiedPaneFollowTheFileState) {
    // An untitled scheme shows [Untitled] in the caption; after a save the caption shows the full
    // path instead.
    EXPECT_EQ(session.caption(), QStringLiteral("Quillmoor Huewright Version 3.0 - [Untitled]"));
    EXPECT_EQ(session.modifiedPaneText(), QStringLiteral("Untitled New"));
    session.AddToScheme(Hex("#3A7FC0"));
    EXPECT_EQ(session.modifiedPaneText(), QStringLiteral("Not Saved"));
    const QString path = folder.file(QStringLiteral("saved.hws"));
    // Saving under a new name clears the modified flag, gives the scheme a title and puts the path
    // first in the recent list.
    session.saveSchemeAs(path);
    EXPECT_EQ(session.modifiedPaneText(), QStringLiteral("Saved"));
    EXPECT_EQ(session.caption(), QStringLiteral("Quillmoor Huewright Version 3.0 - ") + path);
    EXPECT_EQ(session.recentList().item(0), path);

    TColorScheme read;
    ASSERT_TRUE(LoadSchemeFile(read, path));
    EXPECT_EQ(read.ColorNames(), QStringList({"#3A7FC0"}));
    // The file keeps the hex name together with the colour's stored text.
    EXPECT_EQ(read.ColorValues(), QStringList({ColorToStoredText(Hex("#3A7FC0"))}));
}

TEST_F(SessionTest, AFailedSaveAsKeepsTheFileNameThatWasReallyKept) {
    session.AddToScheme(Hex("#3A7FC0"));
    const QString bad = folder.file(QStringLiteral("missing/folder/x.hws"));
    // Saving into a folder that does not exist throws HuewrightError; the session stays untitled
    // and modified, and no recent entry is added.
    EXPECT_THROW(session.saveSchemeAs(bad), HuewrightError);
    EXPECT_TRUE(session.Untitled());
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.recentList().count(), 0);
}

TEST_F(SessionTest, OpenReplacesEntriesBaseColourAndHistory) {
    // The values mix a named colour, a stored non-named colour and a system colour, so each
    // reading path is used.
    const QString path = writeScheme(QStringLiteral("blue.hws"), {"Blue", "Sky", "Panel"},
                                     {"clBlue", ColorToStoredText(Hex("#3A7FC0")), "clBtnFace"});
    addEntries({"#111111"});
    session.setBaseColorWithHistory(Hex("#222222"));
    // Opening replaces the entries, resolves system colours and makes the first entry's colour the
    // base. It also restarts the history with that colour alone, clears the modified flag, sets
    // the drag hint counter to 1 and records the path as most recent.
    ASSERT_EQ(session.openScheme(path), HuewrightSession::OpenResult::Opened);
    EXPECT_EQ(names(), QStringList({"Blue", "Sky", "Panel"}));
    EXPECT_FALSE(IsSystemColor(session.entry(2).color));
    EXPECT_EQ(session.baseColor(), clBlue);
    EXPECT_EQ(session.history(), QStringList({"#0000FF"}));
    EXPECT_FALSE(session.Modified());
    EXPECT_FALSE(session.Untitled());
    EXPECT_EQ(session.dragHintCounter(), 1);
    EXPECT_EQ(session.recentList().item(0), path);
}

TEST_F(SessionTest, APartlyUnreadableFileChangesNothing) {
    addEntries({"#111111", "#222222"});
    const QString good = folder.file(QStringLiteral("good.hws"));
    session.saveSchemeAs(good);
    // "bogus" cannot be read as a colour value, so opening this file must throw.
    const QString bad = writeScheme(QStringLiteral("bad.hws"), {"One", "Two"}, {"clRed", "bogus"});
    try {
        session.openScheme(bad);
        FAIL() << "an unreadable colour text must be reported";
    } catch (const HuewrightError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'bogus' is not a valid integer value"));
    }
    // The failed read leaves the entries, the file name and the modified flag as they were.
    EXPECT_EQ(names(), QStringList({"#111111", "#222222"}));
    EXPECT_EQ(session.FileName(), good);
    EXPECT_FALSE(session.Modified());
    // So a Save still writes the whole scheme to the file that was open.
    session.saveScheme();
    TColorScheme read;
    ASSERT_TRUE(LoadSchemeFile(read, good));
    EXPECT_EQ(read.ColorNames().size(), 2);
}

TEST_F(SessionTest, MissingAndDamagedFilesChangeNothing) {
    addEntries({"#111111"});
    // A missing file reports NotFound and a file with the signature but no valid stream reports
    // Unreadable; neither result changes the session.
    EXPECT_EQ(session.openScheme(folder.file(QStringLiteral("none.hws"))),
              HuewrightSession::OpenResult::NotFound);
    QFile damaged(folder.file(QStringLiteral("damaged.hws")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("TPF0 not a scheme");
    damaged.close();
    EXPECT_EQ(session.openScheme(damaged.fileName()), HuewrightSession::OpenResult::Unreadable);
    EXPECT_EQ(session.entryCount(), 1);
    EXPECT_TRUE(session.Untitled());
}

TEST_F(SessionTest, LastStateIsKeptForTheNextStart) {
    session.SetBaseColor(Hex("#3A7FC0"));
    // storeLastState copies the base colour into the settings; the scheme file stays empty because
    // the scheme is untitled.
    session.storeLastState();
    EXPECT_EQ(settings.LastSelectedBaseColor, Hex("#3A7FC0"));
    EXPECT_EQ(settings.LastSchemeFile, QString());
}

// --- Start-up scheme -----------------------------------------------------------------------------

TEST(StartupScheme, OnlyAFirstFileArgumentEndingInHwsCounts) {
    const struct {
        QStringList arguments;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{"--settings-dir", "X"}, ""},
        {{"--settings-dir", "X", "a.hws"}, "a.hws"},
        {{"B.HWS"}, "B.HWS"},
        {{"site.css", "a.hws"}, ""},
        {{"--gtest_filter=*", "a.hws"}, "a.hws"},
        {{"a.hwsx"}, ""},
    };
    // Option arguments, and the value after --settings-dir, are skipped. The first remaining
    // argument decides, and it counts only if it ends in .hws in any letter case, so site.css
    // first means no scheme.
    for (const auto& c : cases)
        EXPECT_EQ(StartupSchemeArgument(c.arguments), QString::fromLatin1(c.expected))
            << c.arguments.join(u' ').toStdString();
}

TEST(StartupScheme, LastSchemeOnlyWhenWantedAndPresent) {
    TestSettings folder;
    TQuilloHuewrightSettings settings;
    settings.LastSchemeFile = folder.file(QStringLiteral("last.hws"));
    // A remembered last scheme is used only when its file exists; creating the empty file makes it
    // the choice, marked as not coming from an argument.
    EXPECT_TRUE(ChooseStartupScheme(QString(), settings).path.isEmpty());
    QFile file(settings.LastSchemeFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ChooseStartupScheme(QString(), settings).path, settings.LastSchemeFile);
    EXPECT_FALSE(ChooseStartupScheme(QString(), settings).fromArgument);
    // With the untitled preference no last scheme is opened, but an argument still wins and is
    // marked as coming from the argument.
    settings.StartSchemePref = TStartSchemePref::sspUntitled;
    EXPECT_TRUE(ChooseStartupScheme(QString(), settings).path.isEmpty());
    const StartupScheme argument = ChooseStartupScheme(QStringLiteral("x.hws"), settings);
    EXPECT_EQ(argument.path, QStringLiteral("x.hws"));
    EXPECT_TRUE(argument.fromArgument);
}

// --- Colour drags
// ----------------------------------------------------------------------------------

TEST(ColorDragData, OwnDragsRoundTripAndOtherProgramsAreReadToo) {
    std::unique_ptr<QMimeData> own(
        CreateColorMimeData({Hex("#3A7FC0"), ColorDragSource::SchemeList, 2, 7}));
    // Own drag data carries the hex as text and the colour as Qt colour data, and it reads back
    // with source, index and session intact.
    EXPECT_EQ(own->text(), QStringLiteral("#3A7FC0"));
    EXPECT_EQ(qvariant_cast<QColor>(own->colorData()), QColor(58, 127, 192));
    ColorDrag read;
    ASSERT_TRUE(ReadColorMimeData(own.get(), &read));
    EXPECT_EQ(read.color, Hex("#3A7FC0"));
    EXPECT_EQ(read.source, ColorDragSource::SchemeList);
    EXPECT_EQ(read.index, 2);
    EXPECT_EQ(read.session, 7u);

    // Another process's drag keeps only its colour.
    QMimeData foreign;
    // Data of this type from another process keeps only its colour; the source becomes Other and
    // the index -1, so the drop adds a colour rather than moving an entry.
    foreign.setData(kColorDragMimeType, "3A7FC0 4 2 7 1");
    ASSERT_TRUE(ReadColorMimeData(&foreign, &read));
    EXPECT_EQ(read.source, ColorDragSource::Other);
    EXPECT_EQ(read.index, -1);

    const struct {
        const char* text;
        bool colour;
        const char* hex;
    } texts[] = {{"#3a7fc0", true, "#3A7FC0"},
                 {" 3A7FC0 ", true, "#3A7FC0"},
                 {"#3AF", true, "#33AAFF"},
                 {"3AF", false, ""},
                 {"#3A7FC", false, ""},
                 {"blue", false, ""},
                 {"", false, ""}};
    // Plain text counts as a colour when it is six hex digits in either case, with or without #
    // and surrounding spaces, or # with three digits, each of which is doubled; three digits
    // without # and any other text are refused.
    for (const auto& t : texts) {
        QMimeData data;
        data.setText(QString::fromLatin1(t.text));
        ColorDrag drag;
        EXPECT_EQ(ReadColorMimeData(&data, &drag), t.colour) << t.text;
        if (t.colour) {
            EXPECT_EQ(ColorToHashHex(drag.color), QString::fromLatin1(t.hex));
        }
    }
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.hws"))});
    // File URLs alone are not colour data.
    EXPECT_FALSE(HasColorMimeData(&files));
}

} // namespace
