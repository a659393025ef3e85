#include "LineCounter.h"

#include <algorithm>
#include <cstring>

void LineCounter::feed(QByteArrayView piece) {
    if (piece.isEmpty())
        return;
    const char* begin = piece.data();
    const char* end = begin + piece.size();
    m_lineEnds += std::count(begin, end, '\n');
    // An LF after a CR ends the CR's line, which is counted below already.
    if (m_afterCr && *begin == '\n')
        --m_lineEnds;
    for (const char* cr = begin;
         (cr = static_cast<const char*>(std::memchr(cr, '\r', std::size_t(end - cr)))); ++cr) {
        if (cr + 1 == end || cr[1] != '\n')
            ++m_lineEnds;
    }
    m_afterCr = end[-1] == '\r';
}
