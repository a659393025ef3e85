/*
 * Pulls out the distinct colours a GIF's pixels use, over all frames, in first-seen order.
 * ReadGifColors opens the decoder on the device through readFromDevice. GifColorCollector then
 * walks the records: a graphics control extension may set a transparent index, and each frame's
 * codes go through LzwIndexScanner. The scanner's set of used indices selects entries from the
 * frame's own table, or else the global one. Any failure ends the walk and yields only an error.
 */
#include "PaletteReaders.h"

#include "LzwIndexScanner.h"
#include "colourtool/core/ColorConversions.h"

#include <QIODevice>
#include <QSet>

#include <gif_lib.h>

#include <bitset>

namespace {

// A read error (-1) is passed on as zero bytes, so the decoder sees a short read instead of a
// negative count.
int readFromDevice(GifFileType* gif, GifByteType* data, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    const qint64 got = device->read(reinterpret_cast<char*>(data), length);
    return got < 0 ? 0 : int(got);
}

QString gifError(int code) {
    const char* text = GifErrorString(code);
    return QStringLiteral("The GIF image cannot be read: %1")
        .arg(QString::fromLatin1(text ? text : "unknown error"));
}

// Walks the records of one GIF and finds which colour indices each frame's pixels use
// straight from its codes, so neither memory nor time grows with the size a frame claims.
class GifColorCollector {
public:
    explicit GifColorCollector(GifFileType* gif) : m_gif(gif) {}

    // False with the decoder's error code in the image's Error field.
    bool run() {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        do {
            if (DGifGetRecordType(m_gif, &type) != GIF_OK)
                return false;
            if (type == IMAGE_DESC_RECORD_TYPE && !readFrame())
                return false;
            if (type == EXTENSION_RECORD_TYPE && !readExtension())
                return false;
        } while (type != TERMINATE_RECORD_TYPE);
        return true;
    }

    const THuewrightColorList& colors() const { return m_colors; }

private:
    bool readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(m_gif, &code, &block) != GIF_OK)
            return false;
        if (code == GRAPHICS_EXT_FUNC_CODE && block) {
            GraphicsControlBlock control;
            // block[0] is the sub-block's length and its bytes follow it.
            if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                m_transparent = control.TransparentColor;
        }
        // The remaining sub-blocks are read through so that the next record type is read from the
        // right place.
        while (block) {
            if (DGifGetExtensionNext(m_gif, &block) != GIF_OK)
                return false;
        }
        return true;
    }

    // The frame's data sub-blocks through the scanner, to their end.
    bool scanCodes(std::bitset<256>* used) {
        const GifImageDesc& frame = m_gif->Image;
        int codeSize = 0;
        GifByteType* block = nullptr;
        if (DGifGetCode(m_gif, &codeSize, &block) != GIF_OK)
            return false;
        if (codeSize < 1 || codeSize > 8) { // no table of 256 colours needs more
            m_gif->Error = D_GIF_ERR_IMAGE_DEFECT;
            return false;
        }
        // Width times height is taken in 64 bits with negatives as 0, since 65535 × 65535 does not
        // fit in an int; a zero-pixel frame is complete at once.
        LzwIndexScanner scanner(codeSize, qint64(qMax(0, frame.Width)) * qMax(0, frame.Height));
        while (block) {
            if (!scanner.feed(block + 1, block[0]))
                break;
            // Sub-blocks are still read after the scanner has all its pixels, so the decoder moves
            // past the whole frame.
            if (DGifGetCodeNext(m_gif, &block) != GIF_OK)
                return false;
        }
        if (!scanner.finish()) {
            // The scanner's code goes into the Error field so that ReadGifColors reports it like a
            // decoder fault.
            m_gif->Error = scanner.error();
            return false;
        }
        *used = scanner.used();
        return true;
    }

    bool readFrame() {
        if (DGifGetImageDesc(m_gif) != GIF_OK)
            return false;
        const GifImageDesc& frame = m_gif->Image;
        std::bitset<256> used;
        if (!scanCodes(&used))
            return false;
        // A control block speaks for the one frame that follows it.
        if (m_transparent >= 0)
            used.reset(m_transparent);
        m_transparent = -1;
        // A frame's own table wins over the global one; with neither, the frame adds no colours.
        const ColorMapObject* table = frame.ColorMap ? frame.ColorMap : m_gif->SColorMap;
        for (int i = 0; table && i < table->ColorCount && i < 256; ++i) {
            if (!used.test(i))
                continue;
            const GifColorType& entry = table->Colors[i];
            const TColor color = RgbToColor(entry.Red, entry.Green, entry.Blue);
            // m_seen spans all frames, so if a later frame uses a colour an earlier frame already
            // gave, no second record is added.
            if (!m_seen.contains(color)) {
                m_seen.insert(color);
                m_colors.append({ColorToHashHex(color), color});
            }
        }
        return true;
    }

    GifFileType* m_gif;
    int m_transparent = -1;
    QSet<TColor> m_seen;
    THuewrightColorList m_colors;
};

} // namespace

ImportResult ReadGifColors(QIODevice& in) {
    ImportResult result;
    int error = 0;
    GifFileType* gif = DGifOpen(&in, readFromDevice, &error);
    if (!gif) {
        result.error = gifError(error);
        return result;
    }
    GifColorCollector collector(gif);
    // Colours are taken only when every record was read, so a failing file gives an error and no
    // colours.
    if (collector.run())
        result.colors = collector.colors();
    else
        result.error = gifError(gif->Error);
    // The decoder is freed on both paths; the close's own error code is not looked at.
    DGifCloseFile(gif, &error);
    return result;
}
