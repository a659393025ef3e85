#pragma once

#include <cstddef>

// Checks that a byte stream is valid UTF-8 when fed in pieces of any size, so a large
// file can be judged while it streams into the editor.
class Utf8Validator {
public:
    void feed(const char* data, std::size_t size);
    // True when every byte so far formed valid UTF-8 and no sequence is left open.
    bool valid() const { return m_valid && m_pending == 0; }

private:
    bool m_valid = true;
    int m_pending = 0;        // continuation bytes still expected
    unsigned char m_lead = 0; // lead byte of the open sequence, for overlong/range checks
    bool m_firstContinuation = false;
};
