/*
 * Validates UTF-8 in pieces by carrying three things between calls: how many continuation bytes
 * are still owed, the lead byte that opened the sequence and whether its first continuation is
 * next. This lets a sequence split across two feeds be checked as if it were whole. Once a byte
 * fails, the flag stays false and later feeds return at once.
 */
#include "Utf8Validator.h"

#include <cstring>

void Utf8Validator::feed(const char* data, std::size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    while (m_valid && p < end) {
        if (m_pending == 0) {
            // Skip plain ASCII quickly, eight bytes at a time where possible.
            while (p + 8 <= end) {
                unsigned long long word;
                std::memcpy(&word, p, 8);
                // A byte with its top bit set ends the fast skip, and the byte-by-byte path below
                // handles it.
                if (word & 0x8080808080808080ULL)
                    break;
                p += 8;
            }
            if (p >= end)
                break;
            const unsigned char c = *p++;
            if (c < 0x80)
                continue;
            // Stray continuation bytes 0x80 to 0xBF fail here. So do 0xC0 and 0xC1, which could
            // only start overlong forms, and bytes above 0xF4, which would go past U+10FFFF.
            if (c >= 0xC2 && c <= 0xDF)
                m_pending = 1;
            else if (c >= 0xE0 && c <= 0xEF)
                m_pending = 2;
            else if (c >= 0xF0 && c <= 0xF4)
                m_pending = 3;
            else
                m_valid = false;
            m_lead = c;
            m_firstContinuation = true;
            continue;
        }
        const unsigned char c = *p++;
        unsigned char low = 0x80, high = 0xBF;
        if (m_firstContinuation) {
            // Reject overlong forms, surrogates and code points above U+10FFFF.
            if (m_lead == 0xE0)
                low = 0xA0;
            else if (m_lead == 0xED)
                high = 0x9F;
            else if (m_lead == 0xF0)
                low = 0x90;
            else if (m_lead == 0xF4)
                high = 0x8F;
            m_firstContinuation = false;
        }
        if (c < low || c > high)
            m_valid = false;
        else
            --m_pending;
    }
}
