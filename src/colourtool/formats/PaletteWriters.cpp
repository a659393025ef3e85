/*
 * Builds the bytes of the HTML chart, class style sheet, colour table, JASC palette and colour set
 * exports. Each format has a builder (a *Bytes or *Text function) that works on the list alone,
 * paired with a Write* function that hands the result to WriteAll. Text formats pass through
 * CrLfText, so they come out as UTF-8 with CR LF after every line. The HTML chart adds a template
 * step: placeholders are replaced, then the page is split into lines again so that all its line
 * ends become CR LF.
 */
#include "PaletteWriters.h"

#include "colourtool/core/ColorConversions.h"

#include <QIODevice>
#include <QStringList>

namespace {

constexpr int kAdobeTableEntries = 256;
// Matches the "ROWS 12" and "COLS 22" header lines, so the set holds at most 264 colour lines.
constexpr int kCorelColorLines = 12 * 22;

const char* const kChartTitle = "Quillmoor Huewright Chart";

// Names end up inside element content of a page that may be opened in a browser, so
// every character with a meaning in markup is written as an entity.
QString escapeMarkup(const QString& text) {
    QString escaped = text.toHtmlEscaped(); // & < > "
    // toHtmlEscaped leaves the apostrophe as it is, so it is replaced here: "it's" becomes
    // "it&#39;s".
    escaped.replace(u'\'', QLatin1String("&#39;"));
    return escaped;
}

QString swatchBlock(const THuewrightColor& record) {
    // The hex text fills two slots (%3 and %5), and the border and shadow take the colour darkened
    // by 20 and by 10. The multi-argument arg() substitutes in a single pass, so a name that
    // contains "%1" is not substituted again.
    const QString hex = ColorToHashHex(record.color);
    return QStringLiteral("<div class=\"swatch\">"
                          "  <div class=\"outer\">"
                          "    <div class=\"shadow\" style=\"border:1px solid %1;"
                          "background-color:%2;\">"
                          "      <div class=\"color\" style=\"background-color:%3;\"></div>"
                          "    </div>"
                          "  </div>"
                          "  <div class=\"caption\"><h3>%4</h3>HEX: %5<br />RGB: %6</div>"
                          "</div>")
        .arg(ColorToShadedHashHex(record.color, -20), ColorToShadedHashHex(record.color, -10), hex,
             escapeMarkup(record.name), hex, ColorToRgbTriple(record.color));
}

// The template may use any line ends; the chart is written line by line with CR LF, and
// a final line break makes no extra empty line.
QStringList splitLines(QString text) {
    // CR LF must be folded first. Folding lone CR first would turn each CR LF into two breaks and
    // add empty lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and "", and becomes two lines; CrLfText adds the final break
    // back. An empty template gives one empty piece, which is removed, so the output is empty.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString rgbWords(TColor color, const char* format) {
    // The format's three conversions receive red, green and blue, in that order.
    return QString::asprintf(format, RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace

// Every line, the last one included, gets CR LF after it. An empty list gives an empty array.
QByteArray CrLfText(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

// QIODevice::write may accept fewer bytes than asked, so the loop resumes at the offset reached. A
// return of 0 or -1 stops with the device's error string, so a device that accepts nothing cannot
// keep the loop spinning. Empty input succeeds without any write.
FormatStatus WriteAll(QIODevice& out, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return FormatStatus::failure(out.errorString());
        done += written;
    }
    return FormatStatus::success();
}

QString HtmlChartText(const THuewrightColorList& colors, const QString& templateText) {
    QString content;
    for (const THuewrightColor& record : colors) {
        content += swatchBlock(record);
        content += QLatin1String("\r\n");
    }
    QString page = templateText;
    // The title goes in before the swatches are inserted, so a colour name containing "%title%" is
    // left as written. The page content is matched case-sensitively and only at its first
    // occurrence; later ones stay in the page.
    page.replace(QLatin1String("%title%"), QLatin1String(kChartTitle), Qt::CaseInsensitive);
    const int at = page.indexOf(QLatin1String("%pagecontent%"));
    // A template without "%pagecontent%" gives a page with no swatches.
    if (at >= 0)
        page.replace(at, int(qstrlen("%pagecontent%")), content);
    return page;
}

FormatStatus WriteHtmlChart(const THuewrightColorList& colors, const QString& templateText,
                            QIODevice& out) {
    return WriteAll(out, CrLfText(splitLines(HtmlChartText(colors, templateText))));
}

QByteArray CssStyleSheetBytes(const THuewrightColorList& colors) {
    QStringList lines;
    // Four lines per colour: the selector, the colour, the closing brace and a blank line.
    lines.reserve(colors.size() * 4);
    for (const THuewrightColor& record : colors) {
        lines << u'.' + record.name + QLatin1String(" {")
              << QLatin1String("  Color: ") + ColorToHashHex(record.color) + u';'
              << QStringLiteral("}") << QString();
    }
    return CrLfText(lines);
}

FormatStatus WriteCssStyleSheet(const THuewrightColorList& colors, QIODevice& out) {
    return WriteAll(out, CssStyleSheetBytes(colors));
}

QByteArray AdobeColorTableBytes(const THuewrightColorList& colors) {
    // The array is zero-filled first, so every entry past the list stays black and the size is
    // always 768.
    QByteArray bytes(kAdobeTableEntries * 3, '\0');
    const int used = qMin(int(colors.size()), kAdobeTableEntries);
    for (int i = 0; i < used; ++i) {
        const TColor color = colors[i].color;
        // char() keeps the low eight bits of each channel value.
        bytes[i * 3] = char(RedOf(color));
        bytes[i * 3 + 1] = char(GreenOf(color));
        bytes[i * 3 + 2] = char(BlueOf(color));
    }
    return bytes;
}

FormatStatus WriteAdobeColorTable(const THuewrightColorList& colors, QIODevice& out) {
    return WriteAll(out, AdobeColorTableBytes(colors));
}

QByteArray JascPaletteBytes(const THuewrightColorList& colors) {
    // The count line says 256 whatever follows; readers of the format expect that.
    QStringList lines{QStringLiteral("JASC-PAL"), QStringLiteral("0100"), QStringLiteral("256")};
    lines.reserve(colors.size() + 3);
    for (const THuewrightColor& record : colors)
        lines << rgbWords(record.color, "%d %d %d");
    return CrLfText(lines);
}

FormatStatus WriteJascPalette(const THuewrightColorList& colors, QIODevice& out) {
    return WriteAll(out, JascPaletteBytes(colors));
}

QByteArray CorelColorSetBytes(const THuewrightColorList& colors) {
    QStringList lines{QStringLiteral("ROWS 12"),      QStringLiteral("COLS 22"),
                      QStringLiteral("WIDTH 16"),     QStringLiteral("HEIGHT 16"),
                      QStringLiteral("TEXTHEIGHT 0"), QStringLiteral("SPACING 1")};
    // The set's grid has 12 rows of 22 cells; colours past it are left out.
    const int used = qMin(int(colors.size()), kCorelColorLines);
    // With 300 colours only the first 264 are written, after the six header lines; with 10
    // colours, all 10 are written.
    for (int i = 0; i < used; ++i)
        lines << rgbWords(colors[i].color, "R: %d, G:%d, B:%d");
    return CrLfText(lines);
}

FormatStatus WriteCorelColorSet(const THuewrightColorList& colors, QIODevice& out) {
    return WriteAll(out, CorelColorSetBytes(colors));
}
