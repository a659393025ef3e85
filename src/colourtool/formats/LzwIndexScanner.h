#pragma once

#include <QtGlobal>

#include <bitset>
#include <cstdint>
#include <vector>

// The colour indices the pixels of one GIF frame use, found from its compressed codes
// without producing the pixels. Every entry of the code table keeps the set of indices
// its string holds and the string's length, so a code costs the same however many pixels
// it stands for: the work is bounded by the size of the file, not by the size the frame
// claims (a few megabytes of codes can claim billions of pixels).
//
// The decoding follows the GIF flavour of LZW as the GIF library reads it: a clear code
// resets the table, the code width grows to at most 12 bits, a full table stays in use.
// The frame must yield all its pixels before its data or the end code comes; codes after
// that are not looked at.
class LzwIndexScanner {
public:
    // `minimumCodeSize` as stored before the frame's data; `pixels` = width x height.
    LzwIndexScanner(int minimumCodeSize, qint64 pixels);

    // Takes the next data sub-block. False once the codes are defective; error() then
    // holds the GIF library's code for the fault.
    bool feed(const unsigned char* data, int size);
    // The frame's data has ended: false (with error()) when pixels are still missing.
    bool finish();

    bool complete() const { return m_count >= m_pixels; }
    const std::bitset<256>& used() const { return m_used; }
    int error() const { return m_error; }

private:
    static constexpr int kTableSize = 4096;
    static constexpr int kMaxBits = 12;

    struct Entry {
        std::bitset<256> indices; // every index the string holds
        std::uint16_t length = 0;
        std::uint8_t first = 0; // its first index
    };

    void reset();
    bool take(int code);
    void output(int code);
    bool fail(int error);

    int m_minimumCodeSize;
    int m_clear;
    int m_end;
    qint64 m_pixels;
    qint64 m_count = 0;
    int m_next = 0;
    int m_bits = 0;
    int m_previous = -1;
    std::uint32_t m_bitBuffer = 0;
    int m_bitCount = 0;
    bool m_ended = false;
    int m_error = 0;
    std::bitset<256> m_used;
    std::vector<Entry> m_table;
};
