/*
 * Builds a Rich Text byte stream in two stages. append turns each styled stretch into colour, bold
 * and italic switches followed by escaped text, and adds every new colour to a table as it goes.
 * document then wraps that body in a header holding the font and the colour table. The colour
 * numbers in the body only match the table that document writes, so document belongs after the
 * last append.
 */
#include "RtfWriter.h"

namespace {

// Index of `colour` in the colour table, adding it when new. Index 0 is the reader's
// automatic colour, so entries count from 1.
int colourIndex(QVector<QRgb>& table, const QColor& colour) {
    // Colours are compared by rgb(), which ignores alpha. Example: with an empty table, black is
    // stored at slot 0 and written as \cf1, matching the empty first entry that document puts in
    // the table.
    const QRgb rgb = colour.rgb();
    int index = static_cast<int>(table.indexOf(rgb));
    if (index < 0) {
        index = static_cast<int>(table.size());
        table.append(rgb);
    }
    return index + 1;
}

void appendText(QByteArray& out, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        switch (code) {
        case '\\':
        case '{':
        case '}':
            out += '\\';
            out += static_cast<char>(code);
            break;
        case '\t':
            out += "\\tab ";
            break;
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += "\\par\n";
            break;
        case '\n':
            out += "\\par\n";
            break;
        default:
            if (code >= 0x20 && code < 0x80) {
                out += static_cast<char>(code);
            } else if (code >= 0x80) {
                // Signed 16-bit as the format wants, with '?' for readers without Unicode;
                // characters beyond the first plane go as their two surrogates.
                out += "\\u" + QByteArray::number(static_cast<short>(code)) + '?';
            }
            // Other control characters have no meaning on paper and are dropped.
        }
    }
}

} // namespace

// An empty stretch returns before touching the table or the state. The -1 starting indices never
// equal a real index, which is always 1 or more, so the first stretch always writes \cf and
// \highlight. Example: black-on-white bold "a" then black-on-white plain "b" gives
// "\cf1\highlight2\b a\b0 b".
void RtfWriter::append(const RtfLook& look, const QString& text) {
    if (text.isEmpty())
        return;
    const int foreground = colourIndex(m_colours, look.foreground);
    const int background = colourIndex(m_colours, look.background);
    QByteArray switches;
    if (foreground != m_foreground)
        switches += "\\cf" + QByteArray::number(foreground);
    if (background != m_background)
        switches += "\\highlight" + QByteArray::number(background);
    if (look.bold != m_bold)
        switches += look.bold ? "\\b" : "\\b0";
    if (look.italic != m_italic)
        switches += look.italic ? "\\i" : "\\i0";
    if (!switches.isEmpty())
        m_body += switches + ' ';
    m_foreground = foreground;
    m_background = background;
    m_bold = look.bold;
    m_italic = look.italic;
    appendText(m_body, text);
}

// The family name goes through appendText so that braces or backslashes in it cannot break the
// font table. \fs counts half-points, so 10 pt gives \fs20, and a size of zero or less is raised
// to 1 pt (\fs2).
QByteArray RtfWriter::document(const QString& fontFamily, int pointSize) const {
    QByteArray family;
    appendText(family, fontFamily);
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern " + family + ";}}\n{\\colortbl;";
    for (const QRgb rgb : m_colours)
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
               QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
    out += "}\n\\f0\\fs" + QByteArray::number(qMax(1, pointSize) * 2) + ' ';
    out += m_body;
    out += "}\n";
    return out;
}

QString rtfMimeType() {
#ifdef Q_OS_WIN
    return QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\"");
#else
    return QStringLiteral("text/rtf");
#endif
}
