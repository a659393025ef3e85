/*
 * Classifies bytes through one 256-entry table built at compile time, where each entry is a bit
 * set of CharClass flags, so every test is one lookup and one mask. The predicates combine flags
 * into the byte sets the scanners need: word bytes, then CSS identifier bytes, then tag-name
 * bytes, each set a superset of the one before. Case folding covers ASCII only, and the
 * comparisons expect their second word already in lower case. Fixed word sets for JavaScript and
 * VBScript keywords, and the list of at-rules that hold declarations, sit beside them.
 */
#pragma once

// Characters and words: what the scanner asks of a byte or a word on every step, kept
// inline because it is asked for nearly every byte of a document.

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace highlighting {

// Each flag is a single bit, so one byte can carry several: '7' is DigitChar|HexChar and 'b' is
// AlphaChar|HexChar.
enum CharClass : uint8_t {
    DigitChar = 1,
    AlphaChar = 2,
    HighChar = 4, // every byte of a multi-byte character, so a word never splits one
    SpaceChar = 8,
    HexChar = 16,
    UnderscoreChar = 32,
    HyphenChar = 64,
    TagPunctChar = 128, // ':' and '.' inside tag names
};

constexpr std::array<uint8_t, 256> makeCharClasses() {
    std::array<uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        uint8_t k = 0;
        if (c >= '0' && c <= '9')
            k |= DigitChar | HexChar;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            k |= AlphaChar;
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            k |= HexChar;
        // Bytes 0x80 and above cover every lead and continuation byte of UTF-8, so a word takes
        // whole non-ASCII characters without decoding them.
        if (c >= 0x80)
            k |= HighChar;
        // Line breaks ('\n', '\r') are not SpaceChar.
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v')
            k |= SpaceChar;
        if (c == '_')
            k |= UnderscoreChar;
        if (c == '-')
            k |= HyphenChar;
        if (c == ':' || c == '.')
            k |= TagPunctChar;
        classes[static_cast<size_t>(c)] = k;
    }
    return classes;
}

// Being inline constexpr, the table is a single object shared by every file that includes this
// header.
inline constexpr std::array<uint8_t, 256> kCharClasses = makeCharClasses();

constexpr bool hasClass(char c, unsigned mask) {
    // The cast to uint8_t makes a high byte index the upper half of the table even where char is
    // signed and the byte reads as negative.
    return kCharClasses[static_cast<uint8_t>(c)] & mask;
}
constexpr bool isDigit(char c) {
    return hasClass(c, DigitChar);
}
constexpr bool isAlpha(char c) {
    return hasClass(c, AlphaChar);
}
constexpr bool isSpace(char c) {
    return hasClass(c, SpaceChar);
}
constexpr bool isHexDigit(char c) {
    return hasClass(c, HexChar);
}
constexpr bool isWordByte(char c) {
    return hasClass(c, DigitChar | AlphaChar | HighChar | UnderscoreChar);
}
constexpr bool isCssIdentByte(char c) {
    return hasClass(c, DigitChar | AlphaChar | HighChar | UnderscoreChar | HyphenChar);
}
constexpr bool isTagNameByte(char c) {
    return hasClass(c,
                    DigitChar | AlphaChar | HighChar | UnderscoreChar | HyphenChar | TagPunctChar);
}
constexpr char lower(char c) {
    // Setting bit 0x20 lowers ASCII capitals only; high bytes pass through unchanged, so non-ASCII
    // letters compare case-sensitively.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c | 0x20) : c;
}

// Only `word` is folded, so a lowerWord containing capitals never matches. Lengths are compared
// first: "Style" against "style" compares five bytes, while "styles" is rejected at once.
constexpr bool equalsNoCase(std::string_view word, std::string_view lowerWord) {
    if (word.size() != lowerWord.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(word[i]) != lowerWord[i])
            return false;
    return true;
}

inline bool isJsKeyword(std::string_view word) {
    // The set is built on the first call; its string_views point at string literals, which last
    // for the whole program.
    static const std::unordered_set<std::string_view> words = {
        "async",    "await",      "break",   "case",   "catch",    "class", "const",
        "continue", "debugger",   "default", "delete", "do",       "else",  "export",
        "extends",  "false",      "finally", "for",    "function", "if",    "import",
        "in",       "instanceof", "let",     "new",    "null",     "of",    "return",
        "static",   "super",      "switch",  "this",   "throw",    "true",  "try",
        "typeof",   "undefined",  "var",     "void",   "while",    "with",  "yield"};
    // The match is case-sensitive, as JavaScript keywords are.
    return words.count(word) != 0;
}

// After these words a slash starts a regular expression, not a division.
inline bool jsKeywordAllowsRegex(std::string_view word) {
    static const std::unordered_set<std::string_view> words = {
        "return", "typeof", "instanceof", "in", "of",   "new",   "delete",
        "void",   "throw",  "case",       "do", "else", "yield", "await"};
    return words.count(word) != 0;
}

// The caller must lower-case the word first: the set holds only lower case, and VBScript keywords
// ignore case.
inline bool isVbKeyword(std::string_view lowerWord) {
    static const std::unordered_set<std::string_view> words = {
        "and",    "as",     "byref",    "byval",    "call",     "case",    "class",     "const",
        "dim",    "do",     "each",     "else",     "elseif",   "empty",   "end",       "eqv",
        "erase",  "error",  "exit",     "explicit", "false",    "for",     "function",  "get",
        "goto",   "if",     "imp",      "in",       "is",       "let",     "like",      "loop",
        "me",     "mod",    "new",      "next",     "not",      "nothing", "null",      "on",
        "option", "or",     "preserve", "private",  "property", "public",  "randomize", "redim",
        "resume", "select", "set",      "step",     "stop",     "sub",     "then",      "to",
        "true",   "until",  "wend",     "while",    "with",     "xor"};
    return words.count(lowerWord) != 0;
}

// At-rules whose block holds declarations rather than rules.
inline bool holdsDeclarations(std::string_view name) {
    // A short list scanned in order, each entry compared without case, so "Font-Face" matches. The
    // entries carry no '@', so the name must be passed without it.
    for (std::string_view d : {"font-face", "page", "viewport", "-ms-viewport", "counter-style",
                               "property", "font-palette-values"})
        if (equalsNoCase(name, d))
            return true;
    return false;
}

} // namespace highlighting
