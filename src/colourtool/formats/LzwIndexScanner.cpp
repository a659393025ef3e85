#include "LzwIndexScanner.h"

#include <gif_lib.h>

LzwIndexScanner::LzwIndexScanner(int minimumCodeSize, qint64 pixels)
    : m_minimumCodeSize(minimumCodeSize), m_clear(1 << minimumCodeSize), m_end(m_clear + 1),
      m_pixels(pixels), m_table(kTableSize) {
    // The roots: one entry for each index a code of the minimum size can name.
    for (int root = 0; root < m_clear && root < kTableSize; ++root) {
        Entry& entry = m_table[size_t(root)];
        entry.indices.set(size_t(root & 0xFF));
        entry.length = 1;
        entry.first = std::uint8_t(root);
    }
    reset();
}

void LzwIndexScanner::reset() {
    m_next = m_clear + 2;
    m_bits = m_minimumCodeSize + 1;
    m_previous = -1;
}

bool LzwIndexScanner::fail(int error) {
    if (m_error == 0)
        m_error = error;
    return false;
}

bool LzwIndexScanner::feed(const unsigned char* data, int size) {
    if (m_error)
        return false;
    for (int i = 0; i < size && !m_ended && !complete(); ++i) {
        m_bitBuffer |= std::uint32_t(data[i]) << m_bitCount;
        m_bitCount += 8;
        while (m_bitCount >= m_bits && !m_ended && !complete()) {
            const int code = int(m_bitBuffer & ((1u << m_bits) - 1));
            m_bitBuffer >>= m_bits;
            m_bitCount -= m_bits;
            if (!take(code))
                return false;
        }
    }
    return true;
}

bool LzwIndexScanner::finish() {
    if (m_error)
        return false;
    if (complete())
        return true;
    return fail(m_ended ? D_GIF_ERR_EOF_TOO_SOON : D_GIF_ERR_IMAGE_DEFECT);
}

bool LzwIndexScanner::take(int code) {
    if (code == m_clear) {
        reset();
        return true;
    }
    if (code == m_end) {
        m_ended = true;
        return true;
    }
    if (m_previous < 0) {
        if (code > m_clear) // a string the table does not hold yet
            return fail(D_GIF_ERR_IMAGE_DEFECT);
    } else if (code > m_next || (code == m_next && m_next >= kTableSize)) {
        return fail(D_GIF_ERR_IMAGE_DEFECT);
    } else if (m_next < kTableSize) {
        // The new string: the previous one and the first index of this one, which for a
        // code not yet in the table is the previous string's own first index.
        const Entry& previous = m_table[size_t(m_previous)];
        const std::uint8_t first = code == m_next ? previous.first : m_table[size_t(code)].first;
        Entry& entry = m_table[size_t(m_next)];
        entry.indices = previous.indices;
        entry.indices.set(first);
        entry.first = previous.first;
        entry.length = std::uint16_t(previous.length + 1);
        ++m_next;
    }
    output(code);
    m_previous = code;
    if (m_next >= (1 << m_bits) && m_bits < kMaxBits)
        ++m_bits;
    return true;
}

void LzwIndexScanner::output(int code) {
    // A string that runs past the frame's end holds no index the frame has not shown
    // already: every entry is made of strings output before it. So it counts whole.
    const Entry& entry = m_table[size_t(code)];
    m_used |= entry.indices;
    m_count += entry.length;
}
