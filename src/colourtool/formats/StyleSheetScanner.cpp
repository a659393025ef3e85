/*
 * Scans a style sheet once, left to right, for variable declarations, with every helper moving one
 * shared position, m_at. declarations() resets it and passes over space, comments, strings and
 * url() whole. Where a declaration may start and the dialect's prefix is there, readDeclaration
 * reads the name through ReadCssIdentifier, whose escapes the local helpers resolve, and readValue
 * reads the value. Each helper leaves m_at on the first character it did not consume, which the
 * caller looks at next.
 */
#include "StyleSheetScanner.h"

namespace {

bool isNewline(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\f';
}

// -1 marks a character that is not a hexadecimal digit; callers test for a value below zero.
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Every unit from 0x80 up passes, surrogates included, so a character outside the BMP is taken as
// its two halves.
bool isNameChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'-' || u == u'_' || u >= 0x80;
}

// The character an escape stands for; `*at` is just past the backslash and moves past
// the escape: up to six hexadecimal digits and one white space after them, or any one
// character. What is no character becomes the replacement character.
void appendEscape(QStringView text, qsizetype* at, QString& out) {
    if (*at >= text.size()) {
        out += QChar(QChar::ReplacementCharacter);
        return;
    }
    // A non-hexadecimal character after the backslash stands for itself, e.g. "\;" gives ";".
    if (hexValue(text[*at]) < 0) {
        out += text[(*at)++];
        return;
    }
    char32_t code = 0;
    // Example: "\41 b" reads 4 and 1 into 0x41, drops the space after them and appends "A"; a
    // seventh digit would stay in the text.
    for (int digits = 0; digits < 6 && *at < text.size() && hexValue(text[*at]) >= 0; ++digits)
        code = code * 16 + char32_t(hexValue(text[(*at)++]));
    if (*at < text.size() && text[*at].isSpace()) {
        // CR LF after the digits counts as one white space, so both characters are consumed.
        const bool crlf = text[*at] == u'\r' && *at + 1 < text.size() && text[*at + 1] == u'\n';
        *at += crlf ? 2 : 1;
    }
    // Zero, values past the last code point and surrogate values cannot stand for a character.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = QChar::ReplacementCharacter;
    out += QString::fromUcs4(&code, 1);
}

} // namespace

QString ReadCssIdentifier(QStringView text, qsizetype* at) {
    QString name;
    while (*at < text.size()) {
        const QChar c = text[*at];
        // A backslash before a line break is no escape, so the identifier ends there; a backslash
        // at the very end still counts as an escape and yields the replacement character.
        if (c == u'\\' && !(*at + 1 < text.size() && isNewline(text[*at + 1]))) {
            ++*at;
            appendEscape(text, at, name);
        } else if (isNameChar(c)) {
            name += c;
            ++*at;
        } else {
            break;
        }
    }
    return name;
}

StyleSheetScanner::StyleSheetScanner(QStringView text, Dialect dialect)
    : m_text(text), m_dialect(dialect) {}

QVector<StyleSheetScanner::Declaration> StyleSheetScanner::declarations() {
    QVector<Declaration> found;
    bool declarationMayStart = true;
    // Starting again from 0 lets declarations() be called more than once on the same text with the
    // same result.
    m_at = 0;
    while (m_at < m_text.size()) {
        const QChar c = m_text[m_at];
        if (c.isSpace()) {
            ++m_at;
        } else if (skipComment()) {
            // a comment leaves the place where a declaration may start as it was
        } else if (c == u'{' || c == u';' || c == u'}') {
            ++m_at;
            declarationMayStart = true;
        } else if (declarationMayStart && startsDeclaration()) {
            readDeclaration(found);
            // readDeclaration stops on the ";" or "}" after the value, or just after a name with
            // no colon; clearing the flag keeps the rest of that text from counting as a
            // declaration until the next separator.
            declarationMayStart = false;
        } else {
            declarationMayStart = false;
            if (c == u'"' || c == u'\'')
                skipString();
            else if (startsUrl())
                skipUrl();
            else
                m_at += c == u'\\' ? 2 : 1;
        }
    }
    return found;
}

bool StyleSheetScanner::skipComment() {
    const QStringView rest = m_text.sliced(m_at);
    if (rest.startsWith(u"/*")) {
        const qsizetype end = rest.indexOf(u"*/", 2);
        m_at = end < 0 ? m_text.size() : m_at + end + 2;
        return true;
    }
    if (m_dialect == Dialect::Scss && rest.startsWith(u"//")) {
        // The line break is left in place for the caller to pass over as white space.
        while (m_at < m_text.size() && !isNewline(m_text[m_at]))
            ++m_at;
        return true;
    }
    return false;
}

// From an opening quote to its closing one; an unescaped line break ends a string too.
void StyleSheetScanner::skipString() {
    const QChar quote = m_text[m_at++];
    while (m_at < m_text.size()) {
        const QChar c = m_text[m_at++];
        if (c == quote || isNewline(c))
            break;
        // Skips the escaped character; this step may run past the end, which the clamp below
        // undoes.
        if (c == u'\\')
            ++m_at;
    }
    m_at = qMin(m_at, m_text.size());
}

// url( to its closing bracket, quoted or not, so "//" and ";" inside it stay there.
void StyleSheetScanner::skipUrl() {
    // Passes over the four characters of "url(".
    m_at += 4;
    while (m_at < m_text.size()) {
        const QChar c = m_text[m_at];
        if (c == u')') {
            ++m_at;
            return;
        }
        if (c == u'"' || c == u'\'')
            skipString();
        else
            m_at += c == u'\\' ? 2 : 1;
    }
    m_at = qMin(m_at, m_text.size());
}

bool StyleSheetScanner::startsUrl() const {
    return m_text.sliced(m_at).startsWith(u"url(", Qt::CaseInsensitive);
}

bool StyleSheetScanner::startsDeclaration() const {
    const QStringView rest = m_text.sliced(m_at);
    return m_dialect == Dialect::Css ? rest.startsWith(u"--") : rest.startsWith(u'$');
}

void StyleSheetScanner::readDeclaration(QVector<Declaration>& found) {
    // Passes the "--" or "$" that startsDeclaration found.
    m_at += m_dialect == Dialect::Css ? 2 : 1;
    Declaration declaration;
    declaration.name = ReadCssIdentifier(m_text, &m_at);
    while (m_at < m_text.size()) {
        if (m_text[m_at].isSpace())
            ++m_at;
        else if (!skipComment())
            break;
    }
    // A name with no colon after it yields no declaration; m_at stays after the name and the space
    // and comments that followed it.
    if (m_at >= m_text.size() || m_text[m_at] != u':')
        return;
    ++m_at;
    declaration.value = readValue();
    found.append(std::move(declaration));
}

// Up to the ";" or "}" that ends the declaration, which stays for the caller to see.
QString StyleSheetScanner::readValue() {
    QString value;
    // Counts brackets opened inside the value; ";" or "}" ends it only at depth 0, so "fn(a; b)"
    // stays one value.
    int depth = 0;
    while (m_at < m_text.size()) {
        const QChar c = m_text[m_at];
        if ((c == u';' || c == u'}') && depth == 0)
            break;
        const qsizetype start = m_at;
        if (skipComment()) {
            // A comment stands in the value as one space, so the text on either side stays apart.
            value += u' ';
            continue;
        }
        if (c == u'"' || c == u'\'') {
            skipString();
        } else if (startsUrl()) {
            skipUrl();
        } else if (c == u'\\') {
            m_at = qMin(m_at + 2, m_text.size());
        } else {
            if (c == u'(' || c == u'[' || c == u'{')
                ++depth;
            else if ((c == u')' || c == u']' || c == u'}') && depth > 0)
                --depth;
            ++m_at;
        }
        // Copies whatever this step consumed, so strings, url() and escapes stay as written.
        value += m_text.sliced(start, m_at - start);
    }
    return value.trimmed();
}
