/*
 * Checks the component stream writer and reader against byte strings built with the streambytes
 * helpers: a header naming the class, then name and tagged value pairs, then the end marker. The
 * writer must choose the tag each test expects, and finish returns the whole stream.
 * ReadComponentStream parses bytes back into a class name, a property list and a complete flag.
 * The reader keeps the properties it read before a fault but marks the result incomplete, so
 * callers check complete before trusting the content.
 */
#include "CoreTestSupport.h"
#include "StreamBytes.h"

#include "colourtool/core/ComponentStream.h"

#include <gtest/gtest.h>

using namespace streambytes;

namespace {

// Runs a writing function on a fresh writer for class TX and returns the finished bytes, so one
// expectation can compare a whole stream.
QByteArray written(void (*write)(ComponentStreamWriter&)) {
    ComponentStreamWriter writer("TX");
    write(writer);
    return writer.finish();
}

TEST(ComponentStreamWriter, ChoosesTheSmallestIntegerTag) {
    const struct {
        qint32 value;
        QByteArray bytes;
    } rows[] = {
        {0, int8(0)},
        {127, int8(127)},
        {-128, int8(-128)},
        {128, int16(128)},
        {-129, int16(-129)},
        {32767, int16(32767)},
        {-32768, int16(-32768)},
        {32768, int32(32768)},
        {1950704, int32(1950704)},
        {-2147483647 - 1, int32(-2147483647 - 1)},
    };
    // Each value gets the narrowest signed tag that holds it: -128..127 in one byte, -32768..32767
    // in two, anything else in four, so 128 and -129 are the first values to need two bytes.
    for (const auto& row : rows) {
        ComponentStreamWriter writer("TX");
        writer.writeInteger("N", row.value);
        EXPECT_EQ(writer.finish(), header("TX") + name("N") + row.bytes + end()) << row.value;
    }
}

TEST(ComponentStreamWriter, TextTagsByContent) {
    const QString accented = QStringLiteral("Caf\u00e9 cr\u00e8me");
    const QString cjk = QStringLiteral("\u8272\u5f69"); // 3 UTF-8 bytes per unit: wide text
    const QString long256 = QString(256, u'x');
    const struct {
        QString text;
        QByteArray value;
    } rows[] = {
        {"Quillo", str("Quillo")},
        {QString(255, u'y'), str(QByteArray(255, 'y'))},
        {long256, lstr(long256.toLatin1())},
        {accented, utf8(accented)},
        {cjk, wstr(cjk)},
    };
    // Up to 255 single-byte characters use the short tag and 256 need the long one; the accented
    // text goes as UTF-8, while the CJK text goes as wide text.
    for (const auto& row : rows) {
        ComponentStreamWriter writer("TX");
        writer.writeText("T", row.text);
        EXPECT_EQ(writer.finish(), header("TX") + name("T") + row.value + end());
    }
    // Lists never use wide text, and empty texts and lists are left out.
    ComponentStreamWriter writer("TX");
    writer.writeText("Empty", QString());
    writer.writeTextList("None.Strings", {});
    writer.writeTextList("L.Strings", {"a", cjk, long256});
    // The CJK item goes as UTF-8 inside the list. The empty text and the empty list write nothing,
    // not even their names.
    EXPECT_EQ(writer.finish(), header("TX") + name("L.Strings") +
                                   list(str("a") + utf8(cjk) + lstr(long256.toLatin1())) + end());
}

TEST(ComponentStreamWriter, ColoursAndEnumerations) {
    // Named colours, clNone included, are written as identifiers; any other colour is a four-byte
    // integer, and 240, 195, 29 gives 1950704, which is 29·65536 + 195·256 + 240. Booleans use
    // their own true and false tags.
    EXPECT_EQ(written([](ComponentStreamWriter& w) {
                  w.writeColor("C", clWhite);
                  w.writeColor("D", RgbToColor(240, 195, 29));
                  w.writeColor("E", clNone);
                  w.writeBoolean("F", true);
                  w.writeBoolean("G", false);
                  w.writeIdent("H", "sltFull");
              }),
              header("TX") + name("C") + ident("clWhite") + name("D") + int32(1950704) + name("E") +
                  ident("clNone") + name("F") + boolean(true) + name("G") + boolean(false) +
                  name("H") + ident("sltFull") + end());
}

TEST(ComponentStreamReader, ReadsEveryTag) {
    const QString wide = QStringLiteral("w\u00fcnsch\u8272");
    const QByteArray bytes = header("TAny") + name("A") + int8(-5) + name("B") + int16(-300) +
                             name("C") + int32(1950704) + name("D") + str("short") + name("E") +
                             ident("clRed") + name("F") + boolean(false) + name("G") +
                             boolean(true) + name("H") + lstr("long") + name("I") + wstr(wide) +
                             name("J") + utf8(wide) + name("K") + list(str("x") + utf8(wide)) +
                             name("Ansi") + str("\x80\xe9") + end();
    // One stream holds every tag the reader accepts, and each value is checked by its position in
    // the property list.
    const ComponentStreamContent content = ReadComponentStream(bytes);
    ASSERT_TRUE(content.complete);
    EXPECT_EQ(content.className, "TAny");
    // Properties A to K plus Ansi, kept in stream order.
    ASSERT_EQ(content.properties.size(), 12);
    const auto& p = content.properties;
    EXPECT_EQ(p[0].value.integer, -5);
    EXPECT_EQ(p[1].value.integer, -300);
    EXPECT_EQ(p[2].value.integer, 1950704);
    EXPECT_EQ(p[3].value.text, "short");
    EXPECT_EQ(p[4].value.tag, StreamTag::Ident);
    EXPECT_EQ(p[4].value.text, "clRed");
    // A boolean is told by its tag alone, False or True.
    EXPECT_EQ(p[5].value.tag, StreamTag::False);
    EXPECT_EQ(p[6].value.tag, StreamTag::True);
    EXPECT_EQ(p[7].value.text, "long");
    EXPECT_EQ(p[8].value.text, wide);
    EXPECT_EQ(p[9].value.text, wide);
    ASSERT_EQ(p[10].value.items.size(), 2);
    EXPECT_EQ(p[10].value.items[1], wide);
    // Single-byte texts are in the Western Windows code page.
    EXPECT_EQ(p[11].value.text, QStringLiteral("\u20ac\u00e9"));
}

TEST(ComponentStreamReader, RejectsBrokenStreams) {
    const QByteArray good = header("TColorScheme") + name("FileName") + str("a.hws") +
                            name("L.Strings") + list(str("x") + lstr("yy")) + end();
    // The base stream must be accepted first, so each rejection below comes from its one change.
    ASSERT_TRUE(ReadComponentStream(good).complete);
    // Every cut of a good stream is incomplete, and never reads past its end.
    for (int size = 0; size < good.size(); ++size)
        EXPECT_FALSE(ReadComponentStream(good.left(size)).complete) << size;

    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"signature", "TPF1" + good.mid(4)},
        {"unknown tag 05",
         header("T") + name("X") + QByteArray("\x05") + QByteArray(10, '\0') + end()},
        {"tag 0x13", header("T") + name("X") + QByteArray("\x13") + QByteArray(8, '\0') + end()},
        {"list in a list", header("T") + name("X") + list(list(str("a"))) + end()},
        {"negative length", header("T") + name("X") + QByteArray("\x0C") + le32(-1) + end()},
        {"length beyond the end",
         header("T") + name("X") + QByteArray("\x14") + le32(1000) + "ab" + end()},
        {"wide count overflow",
         header("T") + name("X") + QByteArray("\x12") + le32(0x7FFFFFFF) + end()},
        {"no child list end", header("T") + name("X") + boolean(true) + '\0'},
        {"child list not empty", header("T") + name("X") + boolean(true) + '\0' + '\x01'},
        {"a byte after the end", good + '\0'},
        {"anything after the end", good + good},
        {"a component name", "TPF0" + shortText("TColorScheme") + shortText("Scheme1") +
                                 good.mid(int(header("TColorScheme").size()))},
    };
    // Each row breaks a valid stream in one way: a wrong signature, an unknown tag, a nested list,
    // a bad length, a missing or non-empty child list after the properties, trailing bytes, or a
    // component name in the header.
    for (const auto& row : rows)
        EXPECT_FALSE(ReadComponentStream(row.bytes).complete) << row.what;
}

TEST(ComponentStreamReader, KeepsWhatWasReadBeforeAFault) {
    const QByteArray bytes = header("T") + name("A") + int8(1) + name("B") + str("two") +
                             name("C") + QByteArray("\x05") + end();
    const ComponentStreamContent content = ReadComponentStream(bytes);
    // The unknown tag at property C stops reading, but A and B stay in the result.
    EXPECT_FALSE(content.complete);
    ASSERT_EQ(content.properties.size(), 2);
    EXPECT_EQ(content.properties[1].value.text, "two");
}

} // namespace
