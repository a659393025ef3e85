#include "PaletteReaders.h"

#include "colourtool/core/ColorConversions.h"

#include <QIODevice>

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
        if (wanted)
            m_result.colors.append(namedByHex(RgbToColor(channel[0], channel[1], channel[2])));
        for (Piece& piece : m_piece)
            piece.size = 0;
        m_pieces = 0;
        m_inPiece = false;
        return true;
    }

private:
    ImportResult& m_result;
    Piece m_piece[kPalPieces];
    int m_pieces = 0;
    bool m_inPiece = false;
    bool m_afterCr = false;
    int m_lineNumber = 1;
};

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
