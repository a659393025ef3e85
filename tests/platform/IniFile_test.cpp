#include "platform/IniFile.h"

#include "TestSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(IniFile, ValuesRoundTripVerbatim) {
    TestSettings settings;
    const QString path = settings.file("a.ini");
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
    ASSERT_TRUE(WriteIniInteger(path, "POSITION", "top", 42));
    EXPECT_EQ(ReadIniInteger(path, "Position", "Top", 0), 42);
    // The existing key was replaced, not added again.
    EXPECT_EQ(readAll(path), QByteArray("[Position]\r\nState=1\r\ntop=42\r\n"));
}

TEST(IniFile, WriteKeepsOtherSectionsKeysAndComments) {
    TestSettings settings;
    const QString path = settings.file("c.ini");
    writeAll(path, "; kept\r\n[Browsers]\r\nFavorite=x\r\nOther=y\r\n\r\n[Position]\r\nLeft=5\r\n");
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
    const QString folder = settings.file("folder.ini");
    QDir().mkpath(folder);
    EXPECT_EQ(ReadIniInteger(folder, "Position", "Top", 3), 3);
}

TEST(IniFile, EmptyTextAndNonNumbersReadAsDefault) {
    TestSettings settings;
    const QString path = settings.file("d.ini");
    writeAll(path, "[S]\nEmpty=\nWord=abc\nHex=0x1F\nDollar=$10\nNeg=-12\n");
    EXPECT_EQ(ReadIniString(path, "S", "Empty", "fallback"), QStringLiteral("fallback"));
    EXPECT_EQ(ReadIniInteger(path, "S", "Word", 9), 9);
    EXPECT_EQ(ReadIniInteger(path, "S", "Hex", 0), 31);
    EXPECT_EQ(ReadIniInteger(path, "S", "Dollar", 0), 16);
    EXPECT_EQ(ReadIniInteger(path, "S", "Neg", 0), -12);
}

TEST(IniFile, FailedWriteReturnsFalseAndLeavesFile) {
    TestSettings settings;
    EXPECT_FALSE(WriteIniString(settings.file("no/such/folder/x.ini"), "S", "K", "v"));
    // A folder where the file should be cannot be replaced.
    const QString folder = settings.file("taken.ini");
    QDir().mkpath(folder);
    EXPECT_FALSE(WriteIniInteger(folder, "S", "K", 1));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Line breaks would corrupt the file, so such values are refused.
    EXPECT_FALSE(WriteIniString(settings.file("e.ini"), "S", "K", "two\nlines"));
}
