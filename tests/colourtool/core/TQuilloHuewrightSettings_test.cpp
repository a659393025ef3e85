/*
 * Checks the settings object and its stream. Defaults are written in a fixed property order, and
 * every property survives a round trip. Empty texts are left out. The reader takes names and
 * values in any case and any suitable encoding; it stops at the first fault but keeps what it had
 * already applied, and it clamps the photo colour count. The last tests use the process-wide
 * settings through Load, Save and Free, with TestSettings redirecting the settings file, so each
 * one frees the object before and after.
 */
#include "CoreTestSupport.h"
#include "FileSizeLimit.h"
#include "StreamBytes.h"
#include "TestSettings.h"

#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <climits>

using namespace streambytes;

namespace {

// Short text holds one length byte, so the length is checked and the text is written as Latin-1.
QByteArray asciiText(const QString& text) {
    EXPECT_LT(text.size(), 256);
    return str(text.toLatin1());
}

// FolderOpenSaveSpecified and LastPhotoFile are empty by default, so they do not appear. Named
// colours such as clNone and clWhite are written as identifiers.
TEST(TQuilloHuewrightSettings, DefaultsAreWrittenInTableOrder) {
    const QString schemes = SchemesFolder();
    EXPECT_EQ(schemes, AppPaths::applicationFolder() + "Schemes" + QDir::separator());
    const TQuilloHuewrightSettings defaults;
    EXPECT_EQ(defaults.LastOpenSaveFolder, schemes);
    EXPECT_EQ(defaults.LastSchemeFile, schemes + "Quillo.hws");

    const QByteArray expected =
        header("TQuilloHuewrightSettings") + name("CaptureCorner") + ident("ccpBottomRight") +
        name("CaptureSampleMode") + ident("csmSingle") + name("CaptureZoomLevel") +
        ident("czlZoom8x") + name("DeleteColorPrompt") + boolean(false) +
        name("LastOpenSaveFolder") + asciiText(schemes) + name("LastSelectedBaseColor") +
        int32(1950704) + name("LastSchemeFile") + asciiText(schemes + "Quillo.hws") +
        name("LastMixerColor1") + ident("clNone") + name("LastMixerColor2") + ident("clWhite") +
        name("LastPhotoColorsCount") + int8(5) + name("RememberLastPhoto") + boolean(true) +
        name("SaveOpenFolderPref") + ident("sofpDefault") + name("ShowDragNotice") + boolean(true) +
        name("ShowColorNames") + boolean(false) + name("StartSchemePref") + ident("sspLast") +
        name("SchemeListType") + ident("sltFull") + name("SchemeTreeType") + ident("sttList") +
        name("UseAdvancedControls") + boolean(false) + name("WebSafeSnapTo") + boolean(false) +
        name("WebsafeHSV") + boolean(false) + end();
    EXPECT_EQ(SettingsToStream(defaults), expected);
}

// Moves every property off its default, including the two texts that are empty by default.
TQuilloHuewrightSettings allChanged() {
    TQuilloHuewrightSettings s;
    s.CaptureCorner = THuewrightCorner::ccpTopLeft;
    s.CaptureSampleMode = THuewrightSampleMode::csm5by5;
    s.CaptureZoomLevel = THuewrightZoomLevel::czlZoom16x;
    s.DeleteColorPrompt = true;
    s.FolderOpenSaveSpecified = QStringLiteral("/home/\u00e9va/schemes/");
    s.LastOpenSaveFolder = QStringLiteral("/last/");
    s.LastSelectedBaseColor = clWhite;
    s.LastSchemeFile = QStringLiteral("/last/x.hws");
    s.LastMixerColor1 = RgbToColor(1, 2, 3);
    s.LastMixerColor2 = clBtnFace;
    s.LastPhotoFile = QStringLiteral("/photos/p.jpg");
    s.LastPhotoColorsCount = 9;
    s.RememberLastPhoto = false;
    s.SaveOpenFolderPref = TSaveOpenFolderPref::sofpSpecified;
    s.ShowDragNotice = false;
    s.ShowColorNames = true;
    s.StartSchemePref = TStartSchemePref::sspUntitled;
    s.SchemeListType = TSchemeListType::sltNormal;
    s.SchemeTreeType = TSchemeTreeType::sttNormal;
    s.UseAdvancedControls = true;
    s.WebSafeSnapTo = true;
    s.WebsafeHSV = true;
    return s;
}

// Writing out what was read must reproduce the bytes exactly. openSaveFolder picks the specified
// folder, the last folder or the schemes folder according to SaveOpenFolderPref.
TEST(TQuilloHuewrightSettings, EveryPropertyRoundTrips) {
    const QByteArray bytes = SettingsToStream(allChanged());
    EXPECT_TRUE(bytes.contains(name("LastSelectedBaseColor") + ident("clWhite")));
    TQuilloHuewrightSettings read;
    ASSERT_TRUE(ReadSettingsStream(read, bytes));
    EXPECT_EQ(SettingsToStream(read), bytes);
    EXPECT_EQ(read.LastMixerColor2, clBtnFace);
    EXPECT_EQ(read.FolderOpenSaveSpecified, allChanged().FolderOpenSaveSpecified);
    EXPECT_EQ(read.openSaveFolder(), read.FolderOpenSaveSpecified);
    read.SaveOpenFolderPref = TSaveOpenFolderPref::sofpLast;
    EXPECT_EQ(read.openSaveFolder(), "/last/");
    read.SaveOpenFolderPref = TSaveOpenFolderPref::sofpDefault;
    EXPECT_EQ(read.openSaveFolder(), SchemesFolder());
}

// Because empty texts are left out, the reader keeps its own default, so the next start opens
// Quillo.hws in the schemes folder.
TEST(TQuilloHuewrightSettings, EmptyTextsAreLeftOutSoTheNextStartSeesTheDefault) {
    // An untitled scheme at close leaves LastSchemeFile empty.
    TQuilloHuewrightSettings closing;
    closing.LastSchemeFile.clear();
    const QByteArray bytes = SettingsToStream(closing);
    EXPECT_FALSE(bytes.contains("LastSchemeFile"));
    TQuilloHuewrightSettings next;
    ASSERT_TRUE(ReadSettingsStream(next, bytes));
    EXPECT_EQ(next.LastSchemeFile, SchemesFolder() + "Quillo.hws");
}

// Property names, booleans, colour identifiers and enumeration identifiers all match without
// regard to case. A colour may also be a plain integer, a text may come in wide, UTF-8 or long
// form, and an integer may have any width.
TEST(TQuilloHuewrightSettings, ReaderTakesAnyOrderAndEveryFormAKindCanCarry) {
    const QByteArray bytes = header("TQuilloHuewrightSettings") + name("webSafeSnapTo") +
                             ident("True") + name("LastMixerColor1") + int16(300) +
                             name("LastMixerColor2") + ident("CLRED") + name("LastPhotoFile") +
                             wstr("p.jpg") + name("LastSchemeFile") + utf8("s.hws") +
                             name("LastOpenSaveFolder") + lstr("/f/") + name("CaptureCorner") +
                             ident("CCPNONE") + name("LastPhotoColorsCount") + int32(7) + end();
    TQuilloHuewrightSettings s;
    ASSERT_TRUE(ReadSettingsStream(s, bytes));
    EXPECT_TRUE(s.WebSafeSnapTo);
    EXPECT_EQ(s.LastMixerColor1, 300);
    EXPECT_EQ(s.LastMixerColor2, clRed);
    EXPECT_EQ(s.LastPhotoFile, "p.jpg");
    EXPECT_EQ(s.LastSchemeFile, "s.hws");
    EXPECT_EQ(s.LastOpenSaveFolder, "/f/");
    EXPECT_EQ(s.CaptureCorner, THuewrightCorner::ccpNone);
    EXPECT_EQ(s.LastPhotoColorsCount, 7);
}

// Unlike the scheme reader, this reader applies properties as it goes. At a fault it returns
// false, keeping what came before (ccpTopLeft, WebSafeSnapTo) and skipping both the faulty value
// and everything after it, so ShowColorNames stays false.
TEST(TQuilloHuewrightSettings, PartlyReadableStreamKeepsWhatCameBeforeTheFault) {
    const QByteArray head = header("TQuilloHuewrightSettings") + name("CaptureCorner") +
                            ident("ccpTopLeft") + name("WebSafeSnapTo") + boolean(true);
    const QByteArray tail = name("ShowColorNames") + boolean(true) + end();
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"unknown property", head + name("Bogus") + boolean(true) + tail},
        {"enumeration value it does not have",
         head + name("SchemeListType") + ident("sltHuge") + tail},
        {"identifier that is no colour", head + name("LastMixerColor2") + ident("clPuce") + tail},
        {"text for an integer", head + name("LastPhotoColorsCount") + str("5") + tail},
        {"unknown tag", head + name("ShowDragNotice") + QByteArray("\x0B") + tail},
        {"truncated", head + name("ShowColorNames") + QByteArray("\x06\x09") + "abc"},
    };
    for (const auto& row : rows) {
        TQuilloHuewrightSettings s;
        EXPECT_FALSE(ReadSettingsStream(s, row.bytes)) << row.what;
        EXPECT_EQ(s.CaptureCorner, THuewrightCorner::ccpTopLeft) << row.what;
        EXPECT_TRUE(s.WebSafeSnapTo) << row.what;
        EXPECT_FALSE(s.ShowColorNames) << row.what;
        EXPECT_EQ(s.SchemeListType, TSchemeListType::sltFull) << row.what;
        EXPECT_EQ(s.LastMixerColor2, clWhite) << row.what;
    }
}

// Counts outside 1 to 10 are clamped rather than refused, so reading still succeeds: 70000 and 11
// become 10, while 0, −5 and INT_MIN become 1.
TEST(TQuilloHuewrightSettings, ThePhotoColourCountIsBroughtIntoItsRange) {
    const struct {
        QByteArray value;
        int expected;
    } rows[] = {
        {int32(70000), 10}, {int8(0), 1}, {int8(-5), 1},   {int8(1), 1},
        {int8(10), 10},     {int8(7), 7}, {int16(11), 10}, {int32(INT_MIN), 1},
    };
    for (const auto& row : rows) {
        TQuilloHuewrightSettings s;
        EXPECT_TRUE(ReadSettingsStream(s, header("TQuilloHuewrightSettings") +
                                              name("LastPhotoColorsCount") + row.value + end()));
        EXPECT_EQ(s.LastPhotoColorsCount, row.expected) << row.value.toHex().constData();
    }
}

// First creates a real settings file in the redirected folder, then saves again under a zero file
// size limit. The error names the path and the reason, and the file keeps its earlier bytes.
// Freeing at the end leaves no settings object for the next test.
TEST(TQuilloHuewrightSettings, SavingOntoAFullDiskRaisesAndKeepsTheOldFile) {
    if (!FileSizeLimit::available())
        GTEST_SKIP() << "no file size limit on this system";
    TestSettings folder;
    FreeHuewrightSettings();
    LoadHuewrightSettings();
    SaveHuewrightSettings();
    QFile file(HuewrightSettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    HuewrightSettings()->ShowColorNames = true;
    QString message;
    {
        const FileSizeLimit fullDisk(0);
        try {
            SaveHuewrightSettings();
        } catch (const HuewrightError& error) {
            message = error.message();
        }
    }
    EXPECT_EQ(message, "Cannot create file " + HuewrightSettingsPath() + ". File too large");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    FreeHuewrightSettings();
}

// HuewrightSettings() is null until the settings are loaded, and loading with no file present
// gives the defaults.
TEST(TQuilloHuewrightSettings, LoadAndSaveTheSettingsFile) {
    TestSettings folder;
    FreeHuewrightSettings();
    EXPECT_EQ(HuewrightSettings(), nullptr);
    EXPECT_EQ(HuewrightSettingsPath(), folder.file("Huewright.dat"));

    // No file: the defaults, silently.
    LoadHuewrightSettings();
    ASSERT_NE(HuewrightSettings(), nullptr);
    EXPECT_EQ(SettingsToStream(*HuewrightSettings()), SettingsToStream(TQuilloHuewrightSettings()));

    *HuewrightSettings() = allChanged();
    SaveHuewrightSettings();
    FreeHuewrightSettings();
    LoadHuewrightSettings();
    EXPECT_EQ(SettingsToStream(*HuewrightSettings()), SettingsToStream(allChanged()));

    // A damaged file is ignored without a word; what it held before the damage counts.
    QFile file(HuewrightSettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The stream breaks at an int8 tag with no value byte after it, so only ShowColorNames, set
    // before the break, differs from the defaults.
    file.write(header("TQuilloHuewrightSettings") + name("ShowColorNames") + boolean(true) +
               "\x02");
    file.close();
    FreeHuewrightSettings();
    LoadHuewrightSettings();
    TQuilloHuewrightSettings expected;
    expected.ShowColorNames = true;
    EXPECT_EQ(SettingsToStream(*HuewrightSettings()), SettingsToStream(expected));
    FreeHuewrightSettings();
}

} // namespace
