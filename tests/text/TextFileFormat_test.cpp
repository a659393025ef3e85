/*
 * Checks how TextFileFormat judges raw bytes: whether a byte order mark opens them, whether they
 * are UTF-8, which line end comes first, and how DecodeTextFile, decode and ReadTextFileLines turn
 * them into text. A format is built at once with ofFile or ofPiece, or fed in chunks through feed,
 * and the chunked verdict must match the whole-buffer one. ReadTextFileLines is run against real
 * files in a temporary folder, including a missing file and a folder.
 */
#include "text/TextFileFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using LineEnd = TextFileFormat::LineEnd;

} // namespace

TEST(TextFileFormat, AFileIsUtf8WhenItsMarkOrEveryByteSaysSo) {
    const struct {
        QByteArray bytes;
        bool mark;
        bool utf8;
    } rows[] = {
        {"", false, true},
        {"plain ascii", false, true},
        {"caf\xC3\xA9", false, true},
        {"caf\xE9", false, false},
        {"\xED\xA0\x80", false, false},     // an encoded surrogate
        {"\xC0\xAF", false, false},         // an overlong form
        {"\xF4\x90\x80\x80", false, false}, // beyond U+10FFFF
        {"ab\xE2\x82", false, false},       // a sequence cut off at the end
        {"\xEF\xBB\xBFh1", true, true},
        {"\xEF\xBB\xBF\xE9", true, true}, // the mark decides whatever follows
        {"\xEF\xBB", false, false},       // half a mark is Latin-1
    };
    // The bytes are printed as hex in failure messages because most rows are not printable text.
    for (const auto& row : rows) {
        const TextFileFormat format = TextFileFormat::ofFile(row.bytes);
        EXPECT_EQ(format.byteOrderMark(), row.mark) << row.bytes.toHex().toStdString();
        EXPECT_EQ(format.isUtf8(), row.utf8) << row.bytes.toHex().toStdString();
    }
}

// The mark goes in as one 3-byte chunk, then the rest in steps of 1, 2, 3 and 5 bytes, so the 2-
// and 4-byte sequences are split across feed calls at every offset.
TEST(TextFileFormat, TheVerdictDoesNotDependOnWhereTheStreamIsCut) {
    const QByteArray bytes =
        "\xEF\xBB\xBF" + QByteArray("caf\xC3\xA9 \xF0\x9F\x98\x80").repeated(3);
    for (int step : {1, 2, 3, 5}) {
        TextFileFormat format;
        // feed returns how many mark bytes it consumed; the first call takes all 3 and every later
        // call must add 0, so the total stays 3.
        std::size_t mark = format.feed(bytes.constData(), 3);
        for (qsizetype at = 3; at < bytes.size(); at += step)
            mark += format.feed(bytes.constData() + at,
                                std::size_t(std::min<qsizetype>(step, bytes.size() - at)));
        EXPECT_EQ(mark, 3u);
        EXPECT_TRUE(format.byteOrderMark());
        EXPECT_TRUE(format.isUtf8()) << step;
    }
    // isUtf8 describes the bytes fed so far: an unfinished sequence counts as not UTF-8, the byte
    // that completes it makes it UTF-8 again, and a later invalid byte turns it false.
    TextFileFormat latin1;
    latin1.feed("caf\xC3", 4);
    EXPECT_FALSE(latin1.isUtf8()); // a sequence still open
    latin1.feed("\xA9", 1);
    EXPECT_TRUE(latin1.isUtf8());
    latin1.feed("\xE9!", 2);
    EXPECT_FALSE(latin1.isUtf8());
}

TEST(TextFileFormat, DecodingLeavesTheFilesMarkOutButKeepsAPiecesU_FEFF) {
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBFh1"), QStringLiteral("h1"));
    // One mark opens a file; a second is text, as the editor shows it.
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF\xEF\xBB\xBFh1"), QChar(0xFEFF) + QStringLiteral("h1"));
    EXPECT_EQ(DecodeTextFile("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(DecodeTextFile("caf\xE9"), QString::fromLatin1("caf\xE9"));
    // Within a file (a line of an INI file) a leading U+FEFF is text, and a line that is
    // no UTF-8 is Latin-1 on its own.
    const QByteArray marked = "\xEF\xBB\xBFkey=1";
    // Unlike ofFile, ofPiece never reports a mark, so decode keeps the leading U+FEFF as a
    // character.
    const TextFileFormat piece = TextFileFormat::ofPiece(marked);
    EXPECT_FALSE(piece.byteOrderMark());
    EXPECT_EQ(piece.decode(marked), QChar(0xFEFF) + QStringLiteral("key=1"));
    const QByteArray latin1 = "path=/opt/J\xF6rg";
    EXPECT_EQ(TextFileFormat::ofPiece(latin1).decode(latin1), QString::fromLatin1(latin1));
}

TEST(TextFileFormat, TheFirstLineEndSaysWhichTheTextUses) {
    const std::pair<QByteArray, LineEnd> rows[] = {
        {"", LineEnd::None},        {"one line", LineEnd::None}, {"a\r\nb\nc", LineEnd::CrLf},
        {"a\nb\r\nc", LineEnd::Lf}, {"a\rb\r\n", LineEnd::Cr},   {"a\r", LineEnd::Cr},
        {"\r\n", LineEnd::CrLf},
    };
    // Only the first line end counts: "a\nb\r\nc" is Lf despite the CR LF after it, and a CR with
    // nothing after it is still Cr.
    for (const auto& [text, end] : rows)
        EXPECT_EQ(TextFileFormat::lineEndOf(text), end) << text.toStdString();
}

TEST(ReadTextFileLines, SplitsAtEveryKindOfLineEndAndDecodesLikeTheEditor) {
    QTemporaryDir folder;
    const std::pair<QByteArray, QStringList> cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"", {}},
        {"\n", {""}},
        {"a\n\n\r\nb", {"a", "", "", "b"}},
        {"caf\xC3\xA9", {QString::fromUtf8("caf\xC3\xA9")}},
        {"caf\xE9\n", {QString::fromLatin1("caf\xE9")}},
        {"\xEF\xBB\xBFh1", {"h1"}},
    };
    // Every case truncates and rewrites the same file; read starts as {"left over"}, so a match
    // proves the call replaces the list rather than appending. A final line end adds no empty line
    // ("a\r\n" gives {"a"}), but "\n" alone gives one empty line and "" gives none.
    for (const auto& [bytes, lines] : cases) {
        QFile file(folder.filePath("lines.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QStringList read{"left over"};
        QString error;
        EXPECT_TRUE(ReadTextFileLines(file.fileName(), &read, &error));
        EXPECT_EQ(read, lines) << bytes.toStdString();
    }
    // A missing file fails with an error that names it, and a folder path fails as well.
    QStringList read;
    QString error;
    EXPECT_FALSE(ReadTextFileLines(folder.filePath("gone.txt"), &read, &error));
    EXPECT_TRUE(error.contains("gone.txt")) << error.toStdString();
    EXPECT_FALSE(ReadTextFileLines(folder.path(), &read, &error));
}
