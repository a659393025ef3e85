/*
 * Counts characters and display columns over UTF-8 bytes directly, taking every byte outside the
 * 10xxxxxx continuation pattern as the start of a character.
 */
#include "TextColumns.h"

#include <algorithm>

namespace TextColumns {

namespace {
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}
} // namespace

qsizetype characterCount(QByteArrayView text) {
    return std::count_if(text.begin(), text.end(), startsCharacter);
}

qsizetype columnAfter(QByteArrayView text, int tabWidth) {
    const qsizetype tab = std::max(tabWidth, 1);
    qsizetype column = 0;
    for (const char byte : text) {
        if (byte == '\t')
            column = (column / tab + 1) * tab;
        else if (startsCharacter(byte))
            ++column;
    }
    return column;
}

} // namespace TextColumns
