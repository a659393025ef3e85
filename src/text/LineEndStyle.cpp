/*
 * Classifies a text's line ends by recording whether CR LF, lone LF and lone CR occur, and reports
 * Mixed when more than one does. LineEndStyleName turns the result into the status bar's label.
 */
#include "LineEndStyle.h"

#include <cstring>

LineEndStyle LineEndStyleOf(QByteArrayView text) {
    const char* data = text.data();
    const qsizetype size = text.size();
    bool crLf = false, lf = false, cr = false;
    // Large files are scanned on every pause in typing, so jump from line end to line end.
    for (qsizetype i = 0; i < size;) {
        const auto* hit = static_cast<const char*>(std::memchr(data + i, '\n', size - i));
        const qsizetype newline = hit ? hit - data : size;
        // A carriage return alone hides between two line feeds.
        if (std::memchr(data + i, '\r', newline - i)) {
            // Each segment runs from i up to the next LF. A CR there counts as lone unless it is
            // the byte just before that LF, which makes a CR LF.
            for (qsizetype j = i; j < newline; ++j)
                if (data[j] == '\r' && j + 1 != newline)
                    cr = true;
        }
        if (newline < size) {
            if (newline > 0 && data[newline - 1] == '\r')
                crLf = true;
            else
                lf = true;
        } else if (newline > i && data[newline - 1] == '\r') {
            cr = true; // a final carriage return
        }
        i = newline + 1;
    }
    const int kinds = int(crLf) + int(lf) + int(cr);
    if (kinds > 1)
        return LineEndStyle::Mixed;
    // "a\r\nb\rc\n" sets crLf, cr and lf, so it is Mixed; empty text sets none and is None.
    return crLf ? LineEndStyle::CrLf
           : lf ? LineEndStyle::Lf
           : cr ? LineEndStyle::Cr
                : LineEndStyle::None;
}

QString LineEndStyleName(LineEndStyle style) {
    switch (style) {
    case LineEndStyle::CrLf:
        return QStringLiteral("CR LF");
    case LineEndStyle::Lf:
        return QStringLiteral("LF");
    case LineEndStyle::Cr:
        return QStringLiteral("CR");
    case LineEndStyle::Mixed:
        return QStringLiteral("Mixed");
    case LineEndStyle::None:
        break;
    }
    return QString();
}
