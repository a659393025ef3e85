/*
 * Tests the ini reader and writer through the one-call functions ReadIniString, ReadIniInteger,
 * WriteIniString and WriteIniInteger, and through an IniFile object. A one-call write changes one
 * key and keeps every other line byte for byte, and sections and keys match ignoring case. A
 * missing or unreadable file, an empty value or a non-number reads as the default. IniFile reads
 * the file once when made, serves reads and writes from its copy and writes only on save.
 * parseInteger accepts decimal, 0x and $ hexadecimal, all within 32 bits.
 */
#include "platform/IniFile.h"

#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fails the running test if the file cannot be created; ASSERT is allowed here because the helper
// returns void.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(IniFile, ValuesRoundTripVerbatim) {
    TestSettings settings;
    const QString path = settings.file("a.ini");
    // Separators, outer spaces, quotes, a comment sign and non-ASCII letters must all come back
    // unchanged.
    const QStringList values = {
        QStringLiteral("C:\\Program Files\\Browser\\browser.exe"),
        QStringLiteral("a = b = c"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("\"quoted\""),
        QStringLiteral("; not a comment"),
        QStringLiteral("Grüße"),
    };
    for (const QString& value : values) {
        ASSERT_TRUE(WriteIniString(path, "Browsers", "Favorite", value));
        EXPECT_EQ(ReadIniString(path, "Browsers", "Favorite", "default"), value);
    }
}

TEST(IniFile, SectionsAndKeysMatchIgnoringCase) {
    TestSettings settings;
    const QString path = settings.file("b.ini");
    writeAll(path, "[Position]\r\nState=1\r\nTop=20\r\n");
    EXPECT_EQ(ReadIniInteger(path, "position", "STATE", 0), 1);
    // The file takes the spelling of this write for the key (top=42), but the section header keeps
    // its own.
    ASSERT_TRUE(WriteIniInteger(path, "POSITION", "top", 42));
    EXPECT_EQ(ReadIniInteger(path, "Position", "Top", 0), 42);
    // The existing key was replaced, not added again.
    EXPECT_EQ(readAll(path), QByteArray("[Position]\r\nState=1\r\ntop=42\r\n"));
}

TEST(IniFile, WriteKeepsOtherSectionsKeysAndComments) {
    TestSettings settings;
    const QString path = settings.file("c.ini");
    writeAll(path, "; kept\r\n[Browsers]\r\nFavorite=x\r\nOther=y\r\n\r\n[Position]\r\nLeft=5\r\n");
    // A new key goes at the end of its section, before the blank line. A new section is added at
    // the end, after a blank line.
    ASSERT_TRUE(WriteIniInteger(path, "Position", "Right", 700));
    ASSERT_TRUE(WriteIniString(path, "Browsers", "Favorite", "z"));
    ASSERT_TRUE(WriteIniString(path, "New", "Key", "v"));
    EXPECT_EQ(readAll(path),
              QByteArray("; kept\r\n[Browsers]\r\nFavorite=z\r\nOther=y\r\n\r\n"
                         "[Position]\r\nLeft=5\r\nRight=700\r\n\r\n[New]\r\nKey=v\r\n"));
}

TEST(IniFile, MissingOrUnreadableFileGivesDefaults) {
    TestSettings settings;
    const QString missing = settings.file("missing.ini");
    EXPECT_EQ(ReadIniInteger(missing, "Position", "Top", 17), 17);
    EXPECT_EQ(ReadIniString(missing, "Position", "Top", "d"), QStringLiteral("d"));
    // A folder by the file's name cannot be read as a file, so the default comes back.
    const QString folder = settings.file("folder.ini");
    QDir().mkpath(folder);
    EXPECT_EQ(ReadIniInteger(folder, "Position", "Top", 3), 3);
}

TEST(IniFile, EmptyTextAndNonNumbersReadAsDefault) {
    TestSettings settings;
    const QString path = settings.file("d.ini");
    // The 0x and $ prefixes read as hexadecimal: 0x1F gives 31 and $10 gives 16.
    writeAll(path, "[S]\nEmpty=\nWord=abc\nHex=0x1F\nDollar=$10\nNeg=-12\n");
    EXPECT_EQ(ReadIniString(path, "S", "Empty", "fallback"), QStringLiteral("fallback"));
    EXPECT_EQ(ReadIniInteger(path, "S", "Word", 9), 9);
    EXPECT_EQ(ReadIniInteger(path, "S", "Hex", 0), 31);
    EXPECT_EQ(ReadIniInteger(path, "S", "Dollar", 0), 16);
    EXPECT_EQ(ReadIniInteger(path, "S", "Neg", 0), -12);
}

TEST(IniFile, FailedWriteReturnsFalseAndLeavesFile) {
    TestSettings settings;
    // The folder does not exist, so nothing can be written there.
    EXPECT_FALSE(WriteIniString(settings.file("no/such/folder/x.ini"), "S", "K", "v"));
    // A folder where the file should be cannot be replaced.
    const QString folder = settings.file("taken.ini");
    QDir().mkpath(folder);
    EXPECT_FALSE(WriteIniInteger(folder, "S", "K", 1));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Line breaks would corrupt the file, so such values are refused.
    EXPECT_FALSE(WriteIniString(settings.file("e.ini"), "S", "K", "two\nlines"));
}

TEST(IniFile, IntegersParseWithoutOverflow) {
    // Each row holds the text, whether it parses, and the value when it does.
    const struct {
        const char* text;
        bool ok;
        int value;
    } rows[] = {
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"+12", true, 12},
        {" 0x1f ", true, 31},
        {"0xFFFFFFFF", true, -1}, // a negative 32-bit value spelt in hexadecimal
        {"-0x1", true, -1},
        {"$80000000", true, INT_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"0x100000000", false, 0},
        {"-9223372036854775808", false, 0},
        {"99999999999999999999999", false, 0},
        {"-0x-8000000000000000", false, 0},
        {"0x-5", false, 0},
        {"$+5", false, 0},
        {"--5", false, 0},
        {"0x0x5", false, 0},
        {"1 2", false, 0},
        {"", false, 0},
        {"0x", false, 0},
    };
    // The value is checked only for accepted rows, so nothing is assumed about what a rejected
    // parse leaves in it.
    for (const auto& row : rows) {
        int value = 0;
        EXPECT_EQ(IniFile::parseInteger(QString::fromLatin1(row.text), &value), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(value, row.value) << row.text;
        }
    }
}

TEST(IniFile, LinesThatAreNotWrittenKeepTheirBytes) {
    TestSettings settings;
    const QString path = settings.file("f.ini");
    // A path in Latin-1, line ends of two kinds, and a last line without one.
    const QByteArray favorite = "Favorite=/home/J\xF6rg/browser\n";
    // The 0xF6 byte is not valid UTF-8. The writes must leave its line untouched, yet it still
    // reads back as ö.
    writeAll(path, "[Browsers]\n" + favorite + "[Position]\r\nLeft=5\r\nTop=6");
    ASSERT_TRUE(WriteIniInteger(path, "Position", "Left", 70));
    ASSERT_TRUE(WriteIniInteger(path, "Position", "Right", 700));
    // The edited line keeps its CRLF, while the added line and the last line, which had no ending,
    // get LF.
    EXPECT_EQ(readAll(path),
              "[Browsers]\n" + favorite + "[Position]\r\nLeft=70\r\nTop=6\nRight=700\n");
    EXPECT_EQ(ReadIniString(path, "Browsers", "Favorite", ""),
              QStringLiteral("/home/J\u00F6rg/browser"));
}

TEST(IniFile, OneReadAtTheStartAndOneWriteAtTheEnd) {
    TestSettings settings;
    const QString path = settings.file("g.ini");
    writeAll(path, "[S]\r\nA=1\r\n");
    IniFile ini(path);
    writeAll(path, "[S]\r\nA=2\r\n"); // changed behind its back: the copy stands
    EXPECT_EQ(ini.readInteger("S", "A", 0), 1);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(ini.writeInteger("S", QStringLiteral("K%1").arg(i), i));
    EXPECT_EQ(readAll(path), QByteArray("[S]\r\nA=2\r\n")); // nothing written yet
    EXPECT_EQ(ini.readInteger("S", "K7", -1), 7);
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(ReadIniInteger(path, "S", "K19", -1), 19);
    // save wrote the object's copy, so A is back to 1 over the change made on disk.
    EXPECT_EQ(ReadIniInteger(path, "S", "A", -1), 1);
    // A plus K0 to K19 makes 21 keys.
    EXPECT_EQ(ini.keys("S").size(), 21);
}
