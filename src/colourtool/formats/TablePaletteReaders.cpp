#include "PaletteReaders.h"

#include "colourtool/core/ColorConversions.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace {

constexpr int kActEntries = 256;
constexpr int kPalPieces = 3;
// A piece longer than this cannot be a number we read; only its start is kept, for the
// message, so one endless line costs no more memory than a short one.
constexpr int kMaxPieceLength = 64;
constexpr qint64 kChunkSize = 64 * 1024;

THuewrightColor namedByHex(TColor color) {
    return {ColorToHashHex(color), color};
}

// The "#RRGGBB" names of the colours read. A large palette mostly repeats its colours,
// and a colour met again shares the name made the first time, so the names cost little
// beside the file. The table of names made is bounded, and starts afresh when full.
class HexNames {
public:
    QString operator()(TColor color) {
        auto found = m_names.constFind(color);
        if (found != m_names.constEnd())
            return *found;
        if (m_names.size() >= kMaxRemembered)
            m_names.clear();
        return *m_names.insert(color, hashHex(color));
    }

private:
    static constexpr qsizetype kMaxRemembered = 1 << 16;

    // Plain RGB colours only, as every reader gives them.
    static QString hashHex(TColor color) {
        static const char digits[] = "0123456789ABCDEF";
        QString name(7, u'#');
        QChar* out = name.data() + 1;
        for (int channel = 0; channel < 3; ++channel) {
            const int byte = (color >> (8 * channel)) & 0xFF;
            *out++ = QLatin1Char(digits[byte >> 4]);
            *out++ = QLatin1Char(digits[byte & 0xF]);
        }
        return name;
    }

    QHash<TColor, QString> m_names;
};

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// One space-separated piece of a line; a size past kMaxPieceLength marks a piece that
// was cut.
struct Piece {
    char text[kMaxPieceLength + 1];
    int size = 0;

    void append(char c) {
        if (size <= kMaxPieceLength)
            text[size++] = c;
    }
    QString shown() const {
        const QString start = QString::fromLatin1(text, qMin(size, kMaxPieceLength));
        return size > kMaxPieceLength ? start + QStringLiteral("...") : start;
    }
};

// A whole piece as a 32-bit integer: an optional sign, then decimal digits or "$" and
// hexadecimal digits (a hexadecimal piece may spell the full 32 bits).
bool parsePiece(const Piece& piece, qint64* value) {
    if (piece.size > kMaxPieceLength || piece.size == 0)
        return false;
    int at = 0;
    const bool negative = piece.text[0] == '-';
    if (negative || piece.text[0] == '+')
        ++at;
    const bool hex = at < piece.size && piece.text[at] == '$';
    if (hex)
        ++at;
    if (at >= piece.size)
        return false;
    const int base = hex ? 16 : 10;
    const qint64 limit =
        hex ? 0xFFFFFFFFLL : qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 magnitude = 0;
    for (; at < piece.size; ++at) {
        const int digit = digitValue(piece.text[at], base);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    *value = negative ? -magnitude : magnitude;
    return true;
}

// Splits the text into lines and each line into space-separated pieces as it streams by,
// keeping only what a palette line can use.
class PalLineReader {
public:
    explicit PalLineReader(ImportResult& result) : m_result(result) {}

    // False once a line failed; the error is then in the result.
    bool feed(const char* data, qint64 size) {
        for (qint64 i = 0; i < size; ++i) {
            const char c = data[i];
            if (c == '\n' || c == '\r') {
                if (!endLine())
                    return false;
                // CR LF ends one line, not two.
                if (!(c == '\n' && m_afterCr))
                    ++m_lineNumber;
                m_afterCr = c == '\r';
                continue;
            }
            m_afterCr = false;
            if (c == ' ') {
                m_inPiece = false;
            } else {
                if (!m_inPiece) {
                    m_inPiece = true;
                    ++m_pieces;
                }
                if (m_pieces <= kPalPieces)
                    m_piece[m_pieces - 1].append(c);
            }
        }
        return true;
    }

    bool endLine() {
        const bool wanted = m_pieces == kPalPieces;
        int channel[kPalPieces] = {0, 0, 0};
        for (int i = 0; wanted && i < kPalPieces; ++i) {
            qint64 value = 0;
            if (!parsePiece(m_piece[i], &value)) {
                m_result.error = QStringLiteral("'%1' is not a valid integer value (line %2).")
                                     .arg(m_piece[i].shown())
                                     .arg(m_lineNumber);
                return false;
            }
            channel[i] = int(value & 0xFF);
        }
        if (wanted) {
            const TColor color = RgbToColor(channel[0], channel[1], channel[2]);
            m_result.colors.append({m_names(color), color});
        }
        for (Piece& piece : m_piece)
            piece.size = 0;
        m_pieces = 0;
        m_inPiece = false;
        return true;
    }

private:
    ImportResult& m_result;
    HexNames m_names;
    Piece m_piece[kPalPieces];
    int m_pieces = 0;
    bool m_inPiece = false;
    bool m_afterCr = false;
    int m_lineNumber = 1;
};

// The lines from the device's position on, as a file that ends its lines one way has
// them; the position stays where it was. -1 when the device cannot go back.
qint64 countLines(QIODevice& in) {
    if (in.isSequential())
        return -1;
    const qint64 start = in.pos();
    QByteArray chunk(int(kChunkSize), '\0');
    qint64 feeds = 0, returns = 0;
    for (qint64 got; (got = in.read(chunk.data(), kChunkSize)) > 0;) {
        feeds += std::count(chunk.constData(), chunk.constData() + got, '\n');
        returns += std::count(chunk.constData(), chunk.constData() + got, '\r');
    }
    // CR LF ends a line with both; a line end of one kind alone counts once either way.
    return in.seek(start) ? std::max(feeds, returns) + 1 : -1;
}

} // namespace

ImportResult ReadAdobeColorTable(QIODevice& in) {
    ImportResult result;
    const QByteArray bytes = in.read(kActEntries * 3);
    const int complete = int(bytes.size() / 3);
    for (int i = 0; i < complete; ++i) {
        const uchar* rgb = reinterpret_cast<const uchar*>(bytes.constData()) + i * 3;
        result.colors.append(namedByHex(RgbToColor(rgb[0], rgb[1], rgb[2])));
    }
    if (complete < kActEntries)
        result.error = QStringLiteral("The colour table ends after %1 bytes; an Adobe colour "
                                      "table holds 256 colours in 768 bytes.")
                           .arg(bytes.size());
    return result;
}

ImportResult ReadJascPalette(QIODevice& in) {
    ImportResult result;
    // A first pass counts the lines, so the list is made once at the size it needs
    // rather than grown, with room to spare, as the colours come.
    const qint64 lineCount = countLines(in);
    if (lineCount > 0)
        result.colors.reserve(qsizetype(qMin<qint64>(lineCount, 1 << 26)));
    PalLineReader lines(result);
    QByteArray chunk(int(kChunkSize), '\0');
    for (;;) {
        const qint64 got = in.read(chunk.data(), kChunkSize);
        if (got < 0) {
            result.error = in.errorString();
            return result;
        }
        if (got == 0)
            break;
        if (!lines.feed(chunk.constData(), got))
            return result;
    }
    lines.endLine(); // a last line without a line end
    return result;
}
