/*
 * Writes colours as a one-image GIF strip laid out by SwatchStrip. buildPalette makes a table of
 * at most 256 entries, with white at index 0 and black at 1. The table is exact when the distinct
 * colours fit; otherwise median cut reduces them and every colour maps to its nearest entry.
 * encodeStrip then writes the screen, the table and the rows of indices. WriteGifStrip checks the
 * colour limit and always closes the encoder.
 */
#include "SwatchStrip.h"

#include <QHash>
#include <QIODevice>

#include <gif_lib.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int kMaxTableSize = 256;
constexpr int kRepresentatives = kMaxTableSize - 2; // white and black are kept exact

// The colour table of one strip and the table index of every colour the strip uses.
struct StripPalette {
    QVector<TColor> entries;
    QHash<TColor, int> indexOf;
};

// Byte `which` of the colour: bits 0–7 for 0, 8–15 for 1 and 16–23 for 2.
int channel(TColor color, int which) {
    return (color >> (8 * which)) & 0xFF;
}

// Median cut over distinct colours: split the box with the widest channel spread at its
// median until there are `boxes` boxes, and stand for each box by its mean colour.
QVector<TColor> medianCut(QVector<TColor> colors, int boxes) {
    struct Box {
        int begin;
        int end;
    };
    // Boxes are index ranges of `colors`, which is reordered in place as the boxes split.
    QVector<Box> parts{{0, int(colors.size())}};
    while (parts.size() < boxes) {
        int best = -1, bestSpread = 0, bestChannel = 0;
        for (int b = 0; b < parts.size(); ++b) {
            for (int c = 0; c < 3; ++c) {
                const auto [lo, hi] = std::minmax_element(
                    colors.begin() + parts[b].begin, colors.begin() + parts[b].end,
                    [c](TColor x, TColor y) { return channel(x, c) < channel(y, c); });
                const int spread = channel(*hi, c) - channel(*lo, c);
                // The comparison is strict, so a box whose colours are equal in every channel,
                // such as a one-colour box, is never split.
                if (spread > bestSpread)
                    best = b, bestSpread = spread, bestChannel = c;
            }
        }
        // No box has any spread left, so fewer boxes than asked are returned.
        if (best < 0)
            break;
        const Box box = parts[best];
        // A box of 10 colours splits into [begin, begin+5) and [begin+5, end). Only boxes with at
        // least two colours get here, so both halves are non-empty.
        const int middle = box.begin + (box.end - box.begin) / 2;
        std::nth_element(colors.begin() + box.begin, colors.begin() + middle,
                         colors.begin() + box.end, [bestChannel](TColor x, TColor y) {
                             return channel(x, bestChannel) < channel(y, bestChannel);
                         });
        parts[best].end = middle;
        parts.append({middle, box.end});
    }
    QVector<TColor> means;
    for (const Box& box : parts) {
        qint64 sum[3] = {0, 0, 0};
        for (int i = box.begin; i < box.end; ++i) {
            for (int c = 0; c < 3; ++c)
                sum[c] += channel(colors[i], c);
        }
        const qint64 n = box.end - box.begin;
        // Rounded mean: three values summing to 10 give (10 + 1) / 3 = 3. No box is empty here, so
        // n is never 0.
        means.append(RgbToColor(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n),
                                int((sum[2] + n / 2) / n)));
    }
    return means;
}

int nearestEntry(const QVector<TColor>& entries, TColor color) {
    int best = 0;
    // Squared distance over three channels is at most 3 × 255² = 195075. Ties keep the lower
    // index, so white and black win them.
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < entries.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = channel(entries[i], c) - channel(color, c);
            distance += d * d;
        }
        if (distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return best;
}

StripPalette buildPalette(const THuewrightColorList& colors) {
    // White and black come first so that they hold indices 0 and 1 even when the list lacks them.
    QVector<TColor> distinct{clWhite, clBlack};
    QHash<TColor, int> seen{{clWhite, 0}, {clBlack, 1}};
    for (const THuewrightColor& record : colors) {
        // The top byte is dropped, so colours equal in their low three bytes share one entry.
        const TColor color = record.color & 0xFFFFFF;
        if (!seen.contains(color)) {
            seen.insert(color, int(distinct.size()));
            distinct.append(color);
        }
    }
    StripPalette palette;
    if (distinct.size() <= kMaxTableSize) {
        palette.entries = distinct;
        palette.indexOf = seen;
        return palette;
    }
    // distinct.mid(2) leaves out white and black, which keep exact entries. Every distinct colour,
    // those two included, then maps to its nearest entry; white and black map to themselves at
    // distance 0.
    palette.entries =
        QVector<TColor>{clWhite, clBlack} + medianCut(distinct.mid(2), kRepresentatives);
    for (TColor color : distinct)
        palette.indexOf.insert(color, nearestEntry(palette.entries, color));
    return palette;
}

int writeToDevice(GifFileType* gif, const GifByteType* data, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return int(device->write(reinterpret_cast<const char*>(data), length));
}

QString gifFailure(QIODevice& out, int code) {
    // On a failed write, the device's own reason is preferred over the library's text.
    if (code == E_GIF_ERR_WRITE_FAILED && !out.errorString().isEmpty())
        return out.errorString();
    const char* text = GifErrorString(code);
    return QStringLiteral("The GIF image could not be written: %1")
        .arg(QString::fromLatin1(text ? text : "unknown error"));
}

// Puts screen, table and pixels; false with giflib's error code in `gif->Error`.
bool encodeStrip(GifFileType* gif, const THuewrightColorList& colors, const StripPalette& palette) {
    const int width = int(SwatchStrip::widthFor(colors.size()));
    // Picks the smallest bits with 2^bits ≥ entries, at least 1: 2 entries give a 2-entry table, 3
    // give 4, and 256 give 8 bits.
    int bits = 1;
    while ((1 << bits) < palette.entries.size())
        ++bits;
    ColorMapObject* table = GifMakeMapObject(1 << bits, nullptr);
    if (!table) {
        gif->Error = E_GIF_ERR_NOT_ENOUGH_MEM;
        return false;
    }
    for (int i = 0; i < table->ColorCount; ++i) {
        // Slots past the palette are padded with black.
        const TColor color = i < palette.entries.size() ? palette.entries[i] : clBlack;
        table->Colors[i] = {GifByteType(RedOf(color)), GifByteType(GreenOf(color)),
                            GifByteType(BlueOf(color))};
    }
    const bool screenOk = EGifPutScreenDesc(gif, width, SwatchStrip::kHeight, 8, 0, table) ==
                          GIF_OK; // copies the table
    GifFreeMapObject(table);
    // No local table is given, so the image uses the global one just written.
    if (!screenOk ||
        EGifPutImageDesc(gif, 0, 0, width, SwatchStrip::kHeight, false, nullptr) != GIF_OK)
        return false;
    QVector<TColor> row;
    QVector<GifPixelType> line(width);
    for (int y = 0; y < SwatchStrip::kHeight; ++y) {
        // `row` is refilled for each row of the strip and mapped to indices through indexOf.
        SwatchStrip::fillRow(colors, y, row);
        for (int x = 0; x < width; ++x)
            line[x] = GifPixelType(palette.indexOf.value(row[x]));
        if (EGifPutLine(gif, line.data(), width) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

FormatStatus WriteGifStrip(const THuewrightColorList& colors, QIODevice& out) {
    // Checked before the encoder is opened, so nothing is written to `out` when there are too many
    // colours.
    if (colors.size() > kMaxGifStripColors)
        return FormatStatus::failure(
            QStringLiteral("A GIF strip holds at most %1 colours (the format allows 65,535 "
                           "pixels across); %2 colours were to be exported.")
                .arg(kMaxGifStripColors)
                .arg(colors.size()));
    const StripPalette palette = buildPalette(colors);
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToDevice, &error);
    if (!gif)
        return FormatStatus::failure(gifFailure(out, error));
    const bool encoded = encodeStrip(gif, colors, palette);
    // Read before closing, because closing frees `gif`.
    const int encodeError = encoded ? 0 : gif->Error;
    // Closing writes the trailer and frees the encoder whatever happened before.
    int closeError = 0;
    const bool closed = EGifCloseFile(gif, &closeError) == GIF_OK;
    if (encoded && closed)
        return FormatStatus::success();
    // An encoding error is reported in preference to the close's.
    return FormatStatus::failure(gifFailure(out, encoded ? closeError : encodeError));
}
