#pragma once

#include "Utf8Validator.h"

#include <cstddef>

// Tells a document's encoding from its bytes as they stream in, the way the editor keeps
// it: a UTF-8 byte order mark says UTF-8 whatever follows (the mark itself is no part of
// the text); otherwise the text is UTF-8 when every byte of it forms valid UTF-8, and
// Latin-1 when not. The first piece decides the mark, so it must hold the first three
// bytes of a text that has as many.
class EncodingDetector {
public:
    // Takes the next piece and returns how many bytes at its start are the mark.
    std::size_t feed(const char* data, std::size_t size);

    bool byteOrderMark() const { return m_byteOrderMark; }
    // The verdict on everything fed so far.
    bool utf8() const { return m_byteOrderMark || m_validator.valid(); }

private:
    Utf8Validator m_validator;
    bool m_first = true;
    bool m_byteOrderMark = false;
};
