/*
 * Checks a colour scheme's in-memory state and its stream form. Writing must match a stored
 * fixture, and reading must take properties in any order, any case and any text encoding. A fault
 * of any kind must leave the scheme exactly as it was. Loading from a file sets the file name to
 * the path opened and clears Modified; saving clears Modified only on success and reports failure
 * as a HuewrightError.
 */
#include "CoreTestSupport.h"
#include "FileSizeLimit.h"
#include "StreamBytes.h"
#include "TestSettings.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/TColorScheme.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace streambytes;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Differs from a new scheme in every property. The colour 58, 127, 192 is stored as $00C07F3A,
// with blue first, while clRed keeps its name.
TColorScheme twoColours() {
    TColorScheme scheme;
    scheme.SetFileName(QStringLiteral("C:\\Schemes\\Two.hws"));
    scheme.SetModified(true);
    scheme.ColorNames() = QStringList{"Sky", "Red"};
    scheme.ColorValues() =
        QStringList{ColorToStoredText(RgbToColor(58, 127, 192)), ColorToStoredText(clRed)};
    return scheme;
}

// Compares every property the stream carries, so any change a failed read makes is caught.
void expectSameScheme(const TColorScheme& a, const TColorScheme& b) {
    EXPECT_EQ(a.FileName(), b.FileName());
    EXPECT_EQ(a.Untitled(), b.Untitled());
    EXPECT_EQ(a.Modified(), b.Modified());
    EXPECT_EQ(a.ColorNames(), b.ColorNames());
    EXPECT_EQ(a.ColorValues(), b.ColorValues());
}

// Resetting returns the scheme to the state of a new one. Untitled follows the file name and turns
// false once a name is set.
TEST(TColorScheme, NewResetAndFileName) {
    TColorScheme scheme = twoColours();
    scheme.ResetScheme();
    expectSameScheme(scheme, TColorScheme());
    EXPECT_TRUE(scheme.Untitled());
    EXPECT_FALSE(scheme.Modified());
    EXPECT_TRUE(scheme.ColorNames().isEmpty());
    scheme.SetFileName("x.hws");
    EXPECT_FALSE(scheme.Untitled());
}

TEST(TColorScheme, WritesTheGoldenFileAndReadsItBack) {
    const QByteArray golden = readFile(fixturePath(RF_TESTS_DIR, "fixtures/two_colours.hws"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(SchemeToStream(twoColours()), golden);

    TestSettings dir;
    const QString path = dir.file("copy.hws");
    writeFile(path, golden);
    TColorScheme scheme;
    scheme.SetModified(true);
    // The scheme starts Modified so that loading has to clear it.
    ASSERT_TRUE(LoadSchemeFile(scheme, path));
    // The path opened counts, not the one stored in the file.
    EXPECT_EQ(scheme.FileName(), path);
    EXPECT_FALSE(scheme.Untitled());
    EXPECT_FALSE(scheme.Modified());
    EXPECT_EQ(scheme.ColorNames(), QStringList({"Sky", "Red"}));
    EXPECT_EQ(scheme.ColorValues(), QStringList({"$00C07F3A", "clRed"}));
}

// Non-ASCII names and paths must survive a save and load. The accented name is the first list
// item, so its UTF-8 tag sits right after the list tag 0x01.
TEST(TColorScheme, SaveAndLoadRoundTripNonAsciiNames) {
    TestSettings dir;
    TColorScheme scheme = twoColours();
    const QString name = QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e");
    scheme.ColorNames()[0] = name;
    scheme.SetFileName(dir.file(QStringLiteral("d\u00e9j\u00e0.hws")));
    SaveSchemeFile(scheme);
    EXPECT_FALSE(scheme.Modified());

    const QByteArray bytes = readFile(scheme.FileName());
    EXPECT_TRUE(bytes.contains(QByteArray("\x01") + utf8(name))) << "tag 14 for the accented name";
    TColorScheme loaded;
    ASSERT_TRUE(LoadSchemeFile(loaded, scheme.FileName()));
    EXPECT_EQ(loaded.ColorNames(), scheme.ColorNames());
    EXPECT_EQ(loaded.ColorValues(), scheme.ColorValues());
    EXPECT_EQ(loaded.FileName(), scheme.FileName());
}

// With no colours, both lists are left out and only the three plain properties follow the header.
// Reading that stream into a scheme that has colours empties both lists rather than keeping them.
TEST(TColorScheme, EmptySchemeHasNoListsAndEmptiesTheReader) {
    TestSettings dir;
    TColorScheme empty;
    empty.SetFileName(dir.file("empty.hws"));
    SaveSchemeFile(empty);
    const QByteArray fileName = empty.FileName().toLatin1();
    EXPECT_EQ(readFile(empty.FileName()), header("TColorScheme") + name("FileName") +
                                              str(fileName) + name("Untitled") + boolean(false) +
                                              name("Modified") + boolean(false) + end());
    TColorScheme scheme = twoColours();
    ASSERT_TRUE(LoadSchemeFile(scheme, empty.FileName()));
    EXPECT_TRUE(scheme.ColorNames().isEmpty());
    EXPECT_TRUE(scheme.ColorValues().isEmpty());
}

// Property names match without regard to case, booleans may be the identifiers TRUE or false, and
// every text tag is accepted both in lists and for FileName. A repeated FileName is simply read
// again. List order is kept, and the 300-byte name needs lstr's four-byte length.
TEST(TColorScheme, ReadsAHandBuiltStreamOutOfOrderWithEveryTextTag) {
    const QString wideName = QStringLiteral("\u8272 one");
    const QByteArray bytes = header("TColorScheme") + name("ColorValues.Strings") +
                             list(lstr("clRed") + utf8("$00C07F3A") + str("clNavy")) +
                             name("MODIFIED") + ident("TRUE") + name("FileName") +
                             wstr("C:\\stored.hws") + name("Untitled") + ident("false") +
                             name("ColorNames.Strings") +
                             list(utf8(wideName) + str("two") + lstr(QByteArray(300, 't'))) +
                             name("FileName") + lstr("again") + end();
    TColorScheme scheme;
    ASSERT_TRUE(SchemeFromStream(scheme, bytes));
    EXPECT_EQ(scheme.ColorNames(), QStringList({wideName, "two", QString(300, u't')}));
    EXPECT_EQ(scheme.ColorValues(), QStringList({"clRed", "$00C07F3A", "clNavy"}));
}

// Every row must be refused and leave the scheme unchanged, both from bytes and from a file. The
// rows cover broken framing, a wrong signature, unknown or settings-only properties, a wrong kind
// of value, a names list without a values list, trailing bytes and a non-empty component name.
TEST(TColorScheme, UnreadableFilesChangeNothing) {
    const QByteArray good = readFile(fixturePath(RF_TESTS_DIR, "fixtures/two_colours.hws"));
    const QByteArray head = header("TColorScheme");
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"empty file", QByteArray()},
        {"truncated", good.left(good.size() - 1)},
        {"cut in a list", good.left(0x5C)},
        {"wrong signature", "TPF9" + good.mid(4)},
        {"unknown property", head + name("Colour") + str("x") + end()},
        {"settings property", head + name("WebSafeSnapTo") + boolean(true) + end()},
        {"integer for a Boolean", head + name("Untitled") + int8(1) + end()},
        {"other identifier for a Boolean", head + name("Modified") + ident("Yes") + end()},
        {"identifier for a text", head + name("FileName") + ident("clRed") + end()},
        {"text for a list", head + name("ColorNames.Strings") + str("x") + end()},
        {"integer in a list", head + name("ColorNames.Strings") + list(int8(3)) + end()},
        {"names without values", head + name("ColorNames.Strings") + list(str("x")) + end()},
        {"unknown tag", head + name("FileName") + QByteArray("\x0A") + le32(0) + end()},
        {"a byte after the end", good + 'x'},
        {"a component name",
         "TPF0" + shortText("TColorScheme") + shortText("Named") + good.mid(int(head.size()))},
    };
    // The same bad.hws is rewritten for each row.
    TestSettings dir;
    for (const auto& row : rows) {
        TColorScheme scheme = twoColours();
        EXPECT_FALSE(SchemeFromStream(scheme, row.bytes)) << row.what;
        expectSameScheme(scheme, twoColours());
        const QString path = dir.file("bad.hws");
        writeFile(path, row.bytes);
        EXPECT_FALSE(LoadSchemeFile(scheme, path)) << row.what;
        expectSameScheme(scheme, twoColours());
    }
    // A file that does not exist is refused the same way.
    TColorScheme scheme = twoColours();
    EXPECT_FALSE(LoadSchemeFile(scheme, dir.file("missing.hws")));
    expectSameScheme(scheme, twoColours());
}

// While FileSizeLimit(0) lives, any write past zero bytes fails; its scope closes before the file
// is read back. The error names the path and the reason, the old bytes stay in place, and Modified
// stays set.
TEST(TColorScheme, SavingOntoAFullDiskRaisesAndKeepsTheOldFile) {
    if (!FileSizeLimit::available())
        GTEST_SKIP() << "no file size limit on this system";
    TestSettings dir;
    const QString path = dir.file("kept.hws");
    writeFile(path, "old scheme");
    TColorScheme scheme = twoColours();
    scheme.SetFileName(path);
    scheme.SetModified(true);
    QString message;
    {
        const FileSizeLimit fullDisk(0);
        try {
            SaveSchemeFile(scheme);
        } catch (const HuewrightError& error) {
            message = error.message();
        }
    }
    EXPECT_EQ(message, "Cannot create file " + path + ". File too large");
    EXPECT_EQ(readFile(path), QByteArray("old scheme"));
    EXPECT_TRUE(scheme.Modified());
}

// A missing folder gives the fixed prefix followed by a non-empty system reason. The scheme keeps
// its file name and its Modified flag.
TEST(TColorScheme, SaveFailureRaisesAndKeepsModified) {
    TestSettings dir;
    TColorScheme scheme = twoColours();
    const QString path = dir.file("no such folder/x.hws");
    scheme.SetFileName(path);
    try {
        SaveSchemeFile(scheme);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const HuewrightError& error) {
        // The system's reason follows the path.
        EXPECT_TRUE(error.message().startsWith("Cannot create file " + path + ". "))
            << qPrintable(error.message());
        EXPECT_GT(error.message().size(), ("Cannot create file " + path + ". ").size());
    }
    EXPECT_TRUE(scheme.Modified());
    EXPECT_EQ(scheme.FileName(), path);
}

} // namespace
