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

class SessionTest : public testing::Test {
protected:
    TestSettings folder;
    TQuilloHuewrightSettings settings;
    HuewrightSession session{settings};

    QStringList names() const {
        QStringList list;
        for (const SchemeEntry& e : session.Entries())
            list << e.name;
        return list;
    }
    void addEntries(std::initializer_list<const char*> hexes) {
        for (const char* hex : hexes)
            session.AddToScheme(Hex(hex));
    }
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
    EXPECT_EQ(session.BaseColor(), Hex("#3A7FC0"));
    session.SetBaseColor(clNone);
    EXPECT_EQ(session.BaseColor(), Hex("#3A7FC0"));
    EXPECT_EQ(changed.count(), 1);

    session.SetBaseColor(clBtnFace);
    EXPECT_FALSE(IsSystemColor(session.BaseColor()));

    session.ToggleSnap();
    EXPECT_TRUE(settings.WebSafeSnapTo);
    session.SetBaseColor(Hex("#FF0101"));
    EXPECT_EQ(session.BaseColor(), Hex("#FF0000"));
}

TEST_F(SessionTest, ToggleSnapLeavesTheCurrentBaseColour) {
    session.SetBaseColor(Hex("#3A7FC0"));
    session.ToggleSnap();
    EXPECT_EQ(session.BaseColor(), Hex("#3A7FC0"));
    session.Lighten();
    EXPECT_TRUE(IsWebSafeColor(session.BaseColor()));
}

TEST_F(SessionTest, BusyIsSetWhileTheBaseColourIsAnnounced) {
    bool busyDuringSignal = false;
    QObject::connect(&session, &HuewrightSession::baseColorChanged,
                     [&] { busyDuringSignal = session.Busy(); });
    session.SetBaseColor(Hex("#3A7FC0"));
    EXPECT_TRUE(busyDuringSignal);
    EXPECT_FALSE(session.Busy());
}

TEST_F(SessionTest, AdjustmentsAndTheirAvailability) {
    struct Case {
        const char* base;
        void (HuewrightSession::*step)();
        const char* expected;
    };
    const Case cases[] = {
        {"#3A7FC0", &HuewrightSession::Lighten, "#4789C7"},
        {"#3A7FC0", &HuewrightSession::Darken, "#3575B1"},
        {"#3A7FC0", &HuewrightSession::Saturate, "#337CC0"},
        {"#3A7FC0", &HuewrightSession::Desaturate, "#4283C0"},
        {"#FF0101", &HuewrightSession::MakeWebSafe, "#FF0000"},
    };
    for (const Case& c : cases) {
        session.SetBaseColor(Hex(c.base));
        (session.*c.step)();
        EXPECT_EQ(ColorToHashHex(session.BaseColor()), QString::fromLatin1(c.expected)) << c.base;
    }
    session.SetBaseColor(clBlack);
    EXPECT_FALSE(session.CanDarken());
    EXPECT_TRUE(session.CanLighten());
    EXPECT_FALSE(session.CanDesaturate());
    EXPECT_FALSE(session.CanMakeWebSafe());
    session.SetBaseColor(clWhite);
    EXPECT_FALSE(session.CanLighten());
    // The adjustments leave the history alone.
    EXPECT_TRUE(session.History().isEmpty());
}

TEST_F(SessionTest, RandomColourIsAPaletteCellButNeverTheLast) {
    int bound = 0;
    session.SetRandomSource([&](int b) {
        bound = b;
        return b - 1;
    });
    session.RandomColor();
    EXPECT_EQ(bound, 215);
    EXPECT_EQ(session.BaseColor(), PaletteCellColor(214));
    EXPECT_NE(session.BaseColor(), PaletteCellColor(215));
    EXPECT_TRUE(session.History().isEmpty());
}

TEST(WebSafePalette, CellsRunBlueGreenRed) {
    EXPECT_EQ(PaletteCellColor(0), clBlack);
    EXPECT_EQ(PaletteCellColor(1), RgbToColor(51, 0, 0));
    EXPECT_EQ(PaletteCellColor(2), RgbToColor(102, 0, 0));
    EXPECT_EQ(PaletteCellColor(6), RgbToColor(0, 51, 0));
    EXPECT_EQ(PaletteCellColor(36), RgbToColor(0, 0, 51));
    EXPECT_EQ(PaletteCellColor(215), clWhite);
    for (int i = 0; i < kPaletteCellCount; ++i)
        ASSERT_EQ(PaletteCellOf(PaletteCellColor(i)), i);
    EXPECT_EQ(PaletteCellOf(Hex("#3A7FC0")), -1);
}

// --- History -----------------------------------------------------------------------------------

TEST_F(SessionTest, HistorySkipsOnlyARepeatOfTheLastEntry) {
    for (const char* hex : {"#111111", "#111111", "#222222", "#111111"})
        session.AddToHistory(Hex(hex));
    EXPECT_EQ(session.History(), QStringList({"#111111", "#222222", "#111111"}));
    EXPECT_EQ(session.HistoryPosition(), 2);
    session.AddToHistory(Hex("#333333"), QStringLiteral("#ABCDEF"));
    EXPECT_EQ(session.History().last(), QStringLiteral("#ABCDEF"));
}

TEST_F(SessionTest, UndoRedoWalkTheHistoryAndAColourAfterUndoGoesToTheEnd) {
    for (const char* hex : {"#111111", "#222222", "#333333"})
        session.SetBaseColorWithHistory(Hex(hex));
    EXPECT_TRUE(session.CanUndo());
    EXPECT_FALSE(session.CanRedo());
    session.Undo();
    session.Undo();
    EXPECT_EQ(session.BaseColor(), Hex("#111111"));
    EXPECT_FALSE(session.CanUndo());
    EXPECT_TRUE(session.CanRedo());
    session.Undo(); // nothing left to undo
    EXPECT_EQ(session.HistoryPosition(), 0);
    session.Redo();
    EXPECT_EQ(session.BaseColor(), Hex("#222222"));
    // Undo and Redo never add entries.
    EXPECT_EQ(session.History().size(), 3);

    session.SetBaseColorWithHistory(Hex("#444444"));
    EXPECT_EQ(session.History(), QStringList({"#111111", "#222222", "#333333", "#444444"}));
    EXPECT_FALSE(session.CanRedo());
}

TEST_F(SessionTest, ChoosingAHistoryEntryKeepsTheUndoPosition) {
    for (const char* hex : {"#111111", "#222222", "#333333"})
        session.SetBaseColorWithHistory(Hex(hex));
    session.SelectHistory(0);
    EXPECT_EQ(session.BaseColor(), Hex("#111111"));
    EXPECT_EQ(session.HistoryPosition(), 2);
    session.SelectHistory(7); // out of range: nothing
    EXPECT_EQ(session.BaseColor(), Hex("#111111"));
}

TEST_F(SessionTest, ClearHistoryLeavesTheBaseColourAsOnlyEntry) {
    session.SetBaseColorWithHistory(Hex("#111111"));
    session.SetBaseColorWithHistory(Hex("#222222"));
    session.ClearHistory();
    EXPECT_EQ(session.History(), QStringList({"#222222"}));
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.CanRedo());
}

// --- Scheme entries and the modified rule
// ---------------------------------------------------------

TEST_F(SessionTest, AddToSchemeNamesByHexMarksModifiedAndAddsHistory) {
    QSignalSpy state(&session, &HuewrightSession::schemeStateChanged);
    session.AddToScheme(Hex("#3A7FC0"));
    ASSERT_EQ(session.EntryCount(), 1);
    EXPECT_EQ(session.Entry(0).name, QStringLiteral("#3A7FC0"));
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.ModifiedPaneText(), QStringLiteral("Not Saved"));
    EXPECT_EQ(session.History(), QStringList({"#3A7FC0"}));
    EXPECT_GE(state.count(), 1);
    session.AddToScheme(clNone);
    EXPECT_EQ(session.EntryCount(), 1);
}

TEST_F(SessionTest, MovesAndDropsFollowTheSchemeListRules) {
    addEntries({"#111111", "#222222", "#333333"});
    session.MoveEntry(2, 0); // the third onto the first
    EXPECT_EQ(names(), QStringList({"#333333", "#111111", "#222222"}));
    session.MoveEntry(0, 3); // below the last
    EXPECT_EQ(names(), QStringList({"#111111", "#222222", "#333333"}));

    // A colour from elsewhere dropped on the second entry goes before it.
    session.DropOnScheme({Hex("#C07B3A"), ColorDragSource::Wheel}, 1);
    EXPECT_EQ(names(), QStringList({"#111111", "#C07B3A", "#222222", "#333333"}));
    // Dropped below the entries it is appended.
    session.DropOnScheme({Hex("#0000FF"), ColorDragSource::Other}, -1);
    EXPECT_EQ(names().last(), QStringLiteral("#0000FF"));
    // An entry of this list moves; one claiming to come from another session is a new colour.
    ColorDrag own{Hex("#333333"), ColorDragSource::SchemeList, 3, session.Id()};
    session.DropOnScheme(own, 0);
    EXPECT_EQ(names().first(), QStringLiteral("#333333"));
    EXPECT_EQ(session.EntryCount(), 5);
    ColorDrag foreign{Hex("#333333"), ColorDragSource::SchemeList, 0, session.Id() + 1};
    session.DropOnScheme(foreign, -1);
    EXPECT_EQ(session.EntryCount(), 6);
}

TEST_F(SessionTest, DragHintCounter) {
    session.ShowDragHintIfWanted();
    EXPECT_TRUE(session.DragHintShown());
    session.DropOnScheme({Hex("#111111")}, -1);
    EXPECT_TRUE(session.DragHintShown()); // after the first drop it stays
    session.DropOnScheme({Hex("#222222")}, -1);
    EXPECT_FALSE(session.DragHintShown());
    session.NewScheme();
    EXPECT_EQ(session.DragHintCounter(), 0);
    EXPECT_TRUE(session.DragHintShown());
    session.DismissDragHint();
    EXPECT_FALSE(session.DragHintShown());
    EXPECT_EQ(session.DragHintCounter(), 2);

    settings.ShowDragNotice = false;
    session.NewScheme();
    EXPECT_FALSE(session.DragHintShown());
}

TEST_F(SessionTest, MakeWebSafeRenamesOnlyHexNamesAndOnlyWhenTheColourChanges) {
    session.InsertEntry(0, {QStringLiteral("#FF0101"), Hex("#FF0101")});
    session.InsertEntry(1, {QStringLiteral("Sky"), Hex("#3A7FC0")});
    session.InsertEntry(2, {QStringLiteral("#"), Hex("#010101")});
    session.InsertEntry(3, {QStringLiteral("#ABCDEF"), Hex("#336699")});
    session.SetModified(false);
    EXPECT_FALSE(session.MakeEntriesWebSafe({3}));
    EXPECT_FALSE(session.Modified());
    EXPECT_EQ(session.Entry(3).name, QStringLiteral("#ABCDEF"));

    EXPECT_TRUE(session.MakeEntriesWebSafe({0, 1, 2}));
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.Entry(0), (SchemeEntry{QStringLiteral("#FF0000"), Hex("#FF0000")}));
    EXPECT_EQ(session.Entry(1), (SchemeEntry{QStringLiteral("Sky"), Hex("#3366CC")}));
    EXPECT_EQ(session.Entry(2).name, QStringLiteral("#"));
}

TEST_F(SessionTest, RemoveRenameRecolourAndCopyAll) {
    addEntries({"#111111", "#222222", "#333333"});
    session.RemoveEntries({2, 0, 2, 9});
    EXPECT_EQ(names(), QStringList({"#222222"}));
    session.RenameEntry(0, QString());
    EXPECT_EQ(session.Entry(0).name, QString());
    session.SetEntryColor(0, clBtnFace);
    EXPECT_FALSE(IsSystemColor(session.Entry(0).color));
    session.SetEntryColor(0, Hex("#3A7FC0"));
    addEntries({"#C07B3A"});
    EXPECT_EQ(session.AllHexColorsText(), QStringLiteral("#3A7FC0\r\n#C07B3A\r\n"));
}

TEST_F(SessionTest, BatchAppendAnnouncesOnceAtTheEnd) {
    QSignalSpy inserting(&session, &HuewrightSession::entriesAboutToBeInserted);
    session.BeginBatch();
    for (int i = 0; i < 100; ++i)
        session.AppendEntry(QStringLiteral("c%1").arg(i), RgbToColor(i, 0, 0));
    EXPECT_EQ(session.EntryCount(), 0);
    EXPECT_EQ(inserting.count(), 0);
    session.EndBatch();
    EXPECT_EQ(session.EntryCount(), 100);
    ASSERT_EQ(inserting.count(), 1);
    EXPECT_EQ(inserting.at(0).at(0).toInt(), 0);
    EXPECT_EQ(inserting.at(0).at(1).toInt(), 99);
    // The caller marks the scheme modified.
    EXPECT_FALSE(session.Modified());
}

// --- The file ----------------------------------------------------------------------------------

TEST_F(SessionTest, CaptionAndModifiedPaneFollowTheFileState) {
    EXPECT_EQ(session.Caption(), QStringLiteral("Quillmoor Huewright Version 3.0 - [Untitled]"));
    EXPECT_EQ(session.ModifiedPaneText(), QStringLiteral("Untitled New"));
    session.AddToScheme(Hex("#3A7FC0"));
    EXPECT_EQ(session.ModifiedPaneText(), QStringLiteral("Not Saved"));
    const QString path = folder.file(QStringLiteral("saved.hws"));
    session.SaveSchemeAs(path);
    EXPECT_EQ(session.ModifiedPaneText(), QStringLiteral("Saved"));
    EXPECT_EQ(session.Caption(), QStringLiteral("Quillmoor Huewright Version 3.0 - ") + path);
    EXPECT_EQ(session.RecentList().Item(0), path);

    TColorScheme read;
    ASSERT_TRUE(LoadSchemeFile(read, path));
    EXPECT_EQ(read.ColorNames(), QStringList({"#3A7FC0"}));
    EXPECT_EQ(read.ColorValues(), QStringList({ColorToStoredText(Hex("#3A7FC0"))}));
}

TEST_F(SessionTest, AFailedSaveAsKeepsTheFileNameThatWasReallyKept) {
    session.AddToScheme(Hex("#3A7FC0"));
    const QString bad = folder.file(QStringLiteral("missing/folder/x.hws"));
    EXPECT_THROW(session.SaveSchemeAs(bad), HuewrightError);
    EXPECT_TRUE(session.Untitled());
    EXPECT_TRUE(session.Modified());
    EXPECT_EQ(session.RecentList().Count(), 0);
}

TEST_F(SessionTest, OpenReplacesEntriesBaseColourAndHistory) {
    const QString path = writeScheme(QStringLiteral("blue.hws"), {"Blue", "Sky", "Panel"},
                                     {"clBlue", ColorToStoredText(Hex("#3A7FC0")), "clBtnFace"});
    addEntries({"#111111"});
    session.SetBaseColorWithHistory(Hex("#222222"));
    ASSERT_EQ(session.OpenScheme(path), HuewrightSession::OpenResult::Opened);
    EXPECT_EQ(names(), QStringList({"Blue", "Sky", "Panel"}));
    EXPECT_FALSE(IsSystemColor(session.Entry(2).color));
    EXPECT_EQ(session.BaseColor(), clBlue);
    EXPECT_EQ(session.History(), QStringList({"#0000FF"}));
    EXPECT_FALSE(session.Modified());
    EXPECT_FALSE(session.Untitled());
    EXPECT_EQ(session.DragHintCounter(), 1);
    EXPECT_EQ(session.RecentList().Item(0), path);
}

TEST_F(SessionTest, APartlyUnreadableFileChangesNothing) {
    addEntries({"#111111", "#222222"});
    const QString good = folder.file(QStringLiteral("good.hws"));
    session.SaveSchemeAs(good);
    const QString bad = writeScheme(QStringLiteral("bad.hws"), {"One", "Two"}, {"clRed", "bogus"});
    try {
        session.OpenScheme(bad);
        FAIL() << "an unreadable colour text must be reported";
    } catch (const HuewrightError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'bogus' is not a valid integer value"));
    }
    EXPECT_EQ(names(), QStringList({"#111111", "#222222"}));
    EXPECT_EQ(session.FileName(), good);
    EXPECT_FALSE(session.Modified());
    // So a Save still writes the whole scheme to the file that was open.
    session.SaveScheme();
    TColorScheme read;
    ASSERT_TRUE(LoadSchemeFile(read, good));
    EXPECT_EQ(read.ColorNames().size(), 2);
}

TEST_F(SessionTest, MissingAndDamagedFilesChangeNothing) {
    addEntries({"#111111"});
    EXPECT_EQ(session.OpenScheme(folder.file(QStringLiteral("none.hws"))),
              HuewrightSession::OpenResult::NotFound);
    QFile damaged(folder.file(QStringLiteral("damaged.hws")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("TPF0 not a scheme");
    damaged.close();
    EXPECT_EQ(session.OpenScheme(damaged.fileName()), HuewrightSession::OpenResult::Unreadable);
    EXPECT_EQ(session.EntryCount(), 1);
    EXPECT_TRUE(session.Untitled());
}

TEST_F(SessionTest, LastStateIsKeptForTheNextStart) {
    session.SetBaseColor(Hex("#3A7FC0"));
    session.StoreLastState();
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
    for (const auto& c : cases)
        EXPECT_EQ(StartupSchemeArgument(c.arguments), QString::fromLatin1(c.expected))
            << c.arguments.join(u' ').toStdString();
}

TEST(StartupScheme, LastSchemeOnlyWhenWantedAndPresent) {
    TestSettings folder;
    TQuilloHuewrightSettings settings;
    settings.LastSchemeFile = folder.file(QStringLiteral("last.hws"));
    EXPECT_TRUE(ChooseStartupScheme(QString(), settings).path.isEmpty());
    QFile file(settings.LastSchemeFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ChooseStartupScheme(QString(), settings).path, settings.LastSchemeFile);
    EXPECT_FALSE(ChooseStartupScheme(QString(), settings).fromArgument);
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
    EXPECT_FALSE(HasColorMimeData(&files));
}

} // namespace
