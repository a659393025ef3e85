/*
 * Draws the swatch strip one pixel row at a time and writes it as a 24-bit BMP. fillRow paints a
 * row from the colour list, and bmpHeader lays out the 54 bytes of file and info header.
 * WriteBmpStrip checks the size limit, writes the header, then fills and writes each row from the
 * bottom up, reusing one row vector and one byte buffer for all of them.
 */
#include "SwatchStrip.h"

#include "PaletteWriters.h"

#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace SwatchStrip {

void fillRow(const THuewrightColorList& colors, int y, QVector<TColor>& row) {
    // The row starts white at the full strip width, so rows outside the swatch band need nothing
    // more.
    row.fill(clWhite, int(widthFor(colors.size())));
    const int top = kMargin;
    const int bottom = kMargin + kSwatchSize - 1;
    if (y < top || y > bottom)
        return;
    // Rows 4 and 28 form the top and bottom outline and are black across each swatch.
    const bool edgeRow = y == top || y == bottom;
    TColor* pixels = row.data();
    for (int i = 0; i < colors.size(); ++i) {
        // Example: swatch 1 runs from x = 33 to 57, and 4 white columns separate it from swatch 2
        // at 62.
        const int left = i * kPitch + kMargin;
        const int right = left + kSwatchSize - 1;
        // Only the three low bytes of the colour are drawn.
        const TColor inside = edgeRow ? clBlack : (colors[i].color & 0xFFFFFF);
        pixels[left] = clBlack;
        for (int x = left + 1; x < right; ++x)
            pixels[x] = inside;
        pixels[right] = clBlack;
    }
}

} // namespace SwatchStrip

namespace {

constexpr int kBmpHeaderSize = 14 + 40;
constexpr int kPixelsPerMetre = 2835; // 72 dots per inch

void putLe16(QByteArray& bytes, int at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

void putLe32(QByteArray& bytes, int at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

QByteArray bmpHeader(qint64 width, qint64 rowBytes) {
    QByteArray header(kBmpHeaderSize, '\0');
    const qint64 imageBytes = rowBytes * SwatchStrip::kHeight;
    header[0] = 'B';
    header[1] = 'M';
    // Fields not set here, compression among them, stay zero, which in BMP means uncompressed.
    putLe32(header, 2, quint32(kBmpHeaderSize + imageBytes));
    putLe32(header, 10, kBmpHeaderSize);
    putLe32(header, 14, 40);
    putLe32(header, 18, quint32(width));
    putLe32(header, 22, SwatchStrip::kHeight); // positive: rows run bottom-up
    putLe16(header, 26, 1);                    // planes
    putLe16(header, 28, 24);                   // bits per pixel
    putLe32(header, 34, quint32(imageBytes));
    putLe32(header, 38, kPixelsPerMetre);
    putLe32(header, 42, kPixelsPerMetre);
    return header;
}

} // namespace

FormatStatus WriteBmpStrip(const THuewrightColorList& colors, QIODevice& out) {
    const qint64 width = SwatchStrip::widthFor(colors.size());
    // BMP rows are padded to a multiple of 4 bytes: one colour gives a width of 33, which is 99
    // bytes, rounded up to 100.
    const qint64 rowBytes = (width * 3 + 3) & ~qint64(3);
    // The size is checked in 64-bit arithmetic before any byte is written, since the header holds
    // sizes in 32 bits.
    if (kBmpHeaderSize + rowBytes * SwatchStrip::kHeight > std::numeric_limits<quint32>::max())
        return FormatStatus::failure(
            QStringLiteral("%1 colours are too many for a bitmap strip: the file would pass "
                           "the 4 GB limit of the BMP format.")
                .arg(colors.size()));

    FormatStatus status = WriteAll(out, bmpHeader(width, rowBytes));
    QVector<TColor> row;
    // Padding bytes past width × 3 are never written over and stay zero.
    QByteArray bytes(int(rowBytes), '\0');
    // Rows go bottom first, as the positive height requires, and the loop stops after the first
    // failed write.
    for (int y = SwatchStrip::kHeight - 1; y >= 0 && status.ok(); --y) {
        SwatchStrip::fillRow(colors, y, row);
        char* p = bytes.data();
        for (TColor color : row) {
            *p++ = char(BlueOf(color));
            *p++ = char(GreenOf(color));
            *p++ = char(RedOf(color));
        }
        status = WriteAll(out, bytes);
    }
    return status;
}
