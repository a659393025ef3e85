/*
 * Reads and writes GIMP palette text. The reader skips a UTF-8 byte order mark and demands "GIMP
 * Palette" at the start of the first line. It then reads each line that is not blank, a # comment,
 * Name: or Columns: as three channel values and an optional name. The first bad line drops every
 * colour read so far and returns only its error. The writer puts out a header the reader skips,
 * then one line per colour.
 */
#include "PaletteReaders.h"
#include "PaletteWriters.h"

#include "colourtool/core/ColorConversions.h"

#include <QIODevice>

#include <cstdio>

namespace {

constexpr QByteArrayView kMagic("GIMP Palette");
// This is the longest token quoted whole in an error message; longer ones are cut to this length
// and end in "...".
constexpr qsizetype kShownTokenLength = 64;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// One line of the palette, without its line end, and where it stands in the file.
struct Line {
    QByteArrayView text;
    int number = 0;
};

// Walks the lines of a text with LF, CR LF or lone CR line ends.
class LineWalker {
public:
    explicit LineWalker(QByteArrayView text) : m_text(text) {}

    // A text that ends in a line end yields no empty last line. "a\n" is one line, "a\n\n" is two
    // ("a" and an empty one), and "\r\r\n" is two empty lines.
    bool next(Line* line) {
        if (m_at >= m_text.size())
            return false;
        qsizetype end = m_at;
        while (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r')
            ++end;
        line->text = m_text.sliced(m_at, end - m_at);
        // Lines are numbered from 1 and skipped lines count too, so errors name the file's own
        // line.
        line->number = ++m_number;
        if (end < m_text.size() && m_text[end] == '\r' && end + 1 < m_text.size() &&
            m_text[end + 1] == '\n')
            ++end;
        m_at = end + 1;
        return true;
    }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
    int m_number = 0;
};

QByteArrayView trimmed(QByteArrayView text) {
    // Only spaces and tabs count as blank.
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The next run of non-blank characters of `rest`, which then starts after it.
QByteArrayView takeToken(QByteArrayView* rest) {
    *rest = trimmed(*rest);
    // "  12 34 x" gives the token "12" and leaves " 34 x".
    qsizetype end = 0;
    while (end < rest->size() && !isBlank(rest->at(end)))
        ++end;
    const QByteArrayView token = rest->first(end);
    *rest = rest->sliced(end);
    return token;
}

QString shown(QByteArrayView token) {
    if (token.size() <= kShownTokenLength)
        return QString::fromUtf8(token);
    return QString::fromUtf8(token.first(kShownTokenLength)) + QStringLiteral("...");
}

// A channel: decimal digits with an optional sign, 0..255. Empty error when it is one.
QString readChannel(QByteArrayView token, const char* channel, int lineNumber, int* value) {
    if (token.isEmpty())
        return QStringLiteral("Line %1 of the palette has no %2 value.")
            .arg(lineNumber)
            .arg(QLatin1String(channel));
    bool ok = false;
    // A token over 12 bytes is taken as not an integer without converting it. Base 10 means "+7"
    // reads as 7 but "0x10" fails.
    const int number = token.size() <= 12 ? token.toByteArray().toInt(&ok, 10) : 0;
    if (!ok)
        return QStringLiteral("'%1' is not a valid integer value (line %2).")
            .arg(shown(token))
            .arg(lineNumber);
    if (number < 0 || number > 255)
        return QStringLiteral("The %1 value %2 is outside 0 to 255 (line %3).")
            .arg(QLatin1String(channel))
            .arg(number)
            .arg(lineNumber);
    *value = number;
    return {};
}

// Reads one colour line into `result`; the error when it breaks the rules.
QString readColorLine(const Line& line, ImportResult& result) {
    QByteArrayView rest = line.text;
    int channels[3] = {0, 0, 0};
    const char* const names[3] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        const QString error = readChannel(takeToken(&rest), names[i], line.number, &channels[i]);
        if (!error.isEmpty())
            return error;
    }
    const TColor color = RgbToColor(channels[0], channels[1], channels[2]);
    // The name is the rest of the line with its outer blanks removed; inner blanks stay. With no
    // name, ColorToHashHex supplies one.
    const QByteArrayView name = trimmed(rest);
    result.colors.append({name.isEmpty() ? ColorToHashHex(color) : QString::fromUtf8(name), color});
    return {};
}

bool isSkipped(QByteArrayView text) {
    // Name: and Columns: lines are skipped anywhere in the file, not only in the header.
    return text.isEmpty() || text.startsWith('#') || text.startsWith("Name:") ||
           text.startsWith("Columns:");
}

// A name is the rest of its line: what would end the line, or the text, goes.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\0')
            c = u' ';
    }
    return text;
}

} // namespace

ImportResult ReadGimpPalette(QIODevice& in) {
    ImportResult result;
    const QByteArray bytes = in.readAll();
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    LineWalker lines(text);
    Line line;
    // Only the start of the first line is checked, and it is not trimmed: text after the magic is
    // allowed, but a leading blank is not.
    if (!lines.next(&line) || !line.text.startsWith(kMagic)) {
        result.error = QStringLiteral("This is not a GIMP palette: its first line is not "
                                      "\"GIMP Palette\".");
        return result;
    }
    while (lines.next(&line)) {
        const QByteArrayView text = trimmed(line.text);
        if (isSkipped(text))
            continue;
        const QString error = readColorLine(line, result);
        if (!error.isEmpty()) {
            // All or nothing: colours read before the bad line are dropped.
            result.colors.clear();
            result.error = error;
            return result;
        }
    }
    return result;
}

QByteArray GimpPaletteBytes(const THuewrightColorList& colors, const QString& paletteName) {
    // The reader skips the Columns: 0 line and the # line.
    QByteArray bytes =
        "GIMP Palette\nName: " + oneLine(paletteName).trimmed().toUtf8() + "\nColumns: 0\n#\n";
    bytes.reserve(bytes.size() + colors.size() * 24);
    // "%3d %3d %3d\t" takes 12 bytes for three-digit channels; for example 5, 128, 255 gives "  5
    // 128 255" followed by a tab.
    char numbers[16];
    for (const THuewrightColor& record : colors) {
        const int length =
            std::snprintf(numbers, sizeof numbers, "%3d %3d %3d\t", RedOf(record.color),
                          GreenOf(record.color), BlueOf(record.color));
        bytes.append(numbers, length);
        // Names are written untrimmed, but reading back trims them, and an empty name comes back
        // named by ColorToHashHex.
        bytes += oneLine(record.name).toUtf8();
        bytes += '\n';
    }
    return bytes;
}

FormatStatus WriteGimpPalette(const THuewrightColorList& colors, const QString& paletteName,
                              QIODevice& out) {
    return WriteAll(out, GimpPaletteBytes(colors, paletteName));
}
