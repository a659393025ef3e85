/*
 * Takes a UTF-8 byte order mark off the first piece only and passes every other byte to the
 * validator.
 */
#include "EncodingDetector.h"

#include <cstring>

std::size_t EncodingDetector::feed(const char* data, std::size_t size) {
    std::size_t mark = 0;
    if (m_first) {
        m_first = false;
        m_byteOrderMark = size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0;
        mark = m_byteOrderMark ? 3 : 0;
    }
    m_validator.feed(data + mark, size - mark);
    return mark;
}
