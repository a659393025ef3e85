#pragma once

#include <QByteArrayView>

// Character classes of style sheet text, read as bytes: anything past ASCII belongs to
// names, whatever the document's encoding.
namespace CssText {

inline bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix) {
    return text.size() >= prefix.size() &&
           text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

inline bool endsWithNoCase(QByteArrayView text, QByteArrayView suffix) {
    return text.size() >= suffix.size() &&
           text.last(suffix.size()).compare(suffix, Qt::CaseInsensitive) == 0;
}

// The value of a tag's attribute whose name ends at `at`, in a tag that ends at `end`:
// spaces, "=", spaces, then a quoted value (without its quotes) or a bare one. False,
// with nothing set, where no "=" follows the name.
inline bool attributeValueAfter(QByteArrayView html, qsizetype at, qsizetype end,
                                qsizetype* valueStart, qsizetype* valueEnd) {
    while (at < end && isSpace(html[at]))
        ++at;
    if (at >= end || html[at] != '=')
        return false;
    ++at;
    while (at < end && isSpace(html[at]))
        ++at;
    const char quote = at < end && (html[at] == '"' || html[at] == '\'') ? html[at] : 0;
    *valueStart = quote ? at + 1 : at;
    *valueEnd = *valueStart;
    while (*valueEnd < end && (quote ? html[*valueEnd] != quote : !isSpace(html[*valueEnd])))
        ++*valueEnd;
    return true;
}

} // namespace CssText
