#pragma once

#include "THuewrightColor.h"

#include <QVector>

class QIODevice;

// The swatch strip of the GIF and BMP exports: a white band 33 pixels high with one
// 25 x 25 swatch per colour, outlined in black, every 29 pixels from x = 4.
namespace SwatchStrip {

constexpr int kHeight = 33;
constexpr int kMargin = 4;
constexpr int kPitch = 29;
constexpr int kSwatchSize = 25;

// n x 29 + 4.
constexpr qint64 widthFor(qint64 count) {
    return count * kPitch + kMargin;
}

// The pixels of row y (0..32) as RGB colours, left to right; `row` is resized to fit.
void fillRow(const THuewrightColorList& colors, int y, QVector<TColor>& row);

} // namespace SwatchStrip

// A GIF holds at most 65,535 pixels across, so at most this many swatches.
constexpr int kMaxGifStripColors = int((65535 - SwatchStrip::kMargin) / SwatchStrip::kPitch);

// The strip as a 24-bit Windows bitmap. Fails, writing nothing, when the file would
// pass the format's 4 GB limit.
FormatStatus WriteBmpStrip(const THuewrightColorList& colors, QIODevice& out);

// The strip as a GIF with one global colour table. Every colour is exact while the strip
// holds at most 256 distinct colours; past that, white and black stay exact and each
// swatch takes the nearest of 254 representative colours. Fails, writing nothing, for
// more than kMaxGifStripColors colours.
FormatStatus WriteGifStrip(const THuewrightColorList& colors, QIODevice& out);
