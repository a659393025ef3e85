#include "RichTextCopy.h"

namespace {

// Index of `colour` in the colour table, adding it when new. Index 0 is the reader's
// automatic colour, so entries count from 1.
int colourIndex(QVector<QRgb>& table, const QColor& colour) {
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

QByteArray rtfDocument(const QVector<RtfRun>& runs, const QString& fontFamily, int pointSize) {
    QVector<QRgb> colours;
    QByteArray body;
    for (const RtfRun& run : runs) {
        if (run.text.isEmpty())
            continue;
        body += "\\cf" + QByteArray::number(colourIndex(colours, run.look.foreground));
        body += "\\highlight" + QByteArray::number(colourIndex(colours, run.look.background));
        body += run.look.bold ? "\\b" : "\\b0";
        body += run.look.italic ? "\\i " : "\\i0 ";
        appendText(body, run.text);
    }

    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern ";
    QByteArray family;
    appendText(family, fontFamily);
    out += family + ";}}\n{\\colortbl;";
    for (const QRgb rgb : colours)
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
               QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
    out += "}\n\\f0\\fs" + QByteArray::number(qMax(1, pointSize) * 2) + ' ';
    out += body;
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
