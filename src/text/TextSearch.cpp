/*
 * Compiles the find options once, in the constructor, into one QRegularExpression, and answers
 * forward and backward finds, whole-text matches, counts and replace-all with it. Plain text is
 * escaped into the expression, and whole word wraps it in lookarounds. Replace-all for plain text
 * without whole word skips the expression and searches with indexOf, yet fills the same Replaced
 * span. The two length helpers at the end convert offsets between UTF-16 and UTF-8.
 */
#include "TextSearch.h"

namespace {

// The non-capturing group keeps an alternation inside both lookarounds: "a|b" becomes
// (?<!\w)(?:a|b)(?!\w), not a lookbehind on "a" alone.
QRegularExpression compile(const TextSearch::Options& options) {
    QString pattern =
        options.regularExpression ? options.pattern : QRegularExpression::escape(options.pattern);
    // Lookarounds rather than \b: a word boundary means nothing next to a pattern that
    // starts or ends with punctuation, such as ".title".
    if (options.wholeWord)
        pattern = QStringLiteral("(?<!\\w)(?:%1)(?!\\w)").arg(pattern);
    QRegularExpression::PatternOptions flags = QRegularExpression::NoPatternOption;
    if (!options.matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression expression(pattern, flags);
    // Compiles the pattern up front, so the first search does not pay for it.
    expression.optimize();
    return expression;
}

// The whole match object is kept so that expand can read its captures later.
TextSearch::Match toMatch(const QRegularExpressionMatch& found) {
    return {found.capturedStart(), found.capturedLength(), found};
}

} // namespace

TextSearch::TextSearch(const Options& options)
    : m_options(options), m_expression(compile(options)) {}

bool TextSearch::isValid() const {
    // An empty pattern would match at every offset, so it counts as invalid.
    return !m_options.pattern.isEmpty() && m_expression.isValid();
}

QString TextSearch::errorString() const {
    return m_expression.isValid() ? QString() : m_expression.errorString();
}

std::optional<TextSearch::Match> TextSearch::findForward(QStringView text, qsizetype from,
                                                         bool wrap) const {
    if (!isValid())
        return std::nullopt;
    from = qBound(qsizetype(0), from, text.size());
    QRegularExpressionMatch found = m_expression.match(text, from);
    // A wrap reruns from 0 only when the first search started past 0; from 0, the whole text was
    // already searched.
    if (!found.hasMatch() && wrap && from > 0)
        found = m_expression.match(text, 0);
    if (!found.hasMatch())
        return std::nullopt;
    return toMatch(found);
}

std::optional<TextSearch::Match> TextSearch::findBackward(QStringView text, qsizetype before,
                                                          bool wrap) const {
    if (!isValid())
        return std::nullopt;
    before = qBound(qsizetype(0), before, text.size());
    // Expressions only run forwards: the last match before the caret is the last one of
    // a forward walk over a window before it, which grows until it finds one.
    std::optional<Match> last;
    // Each window is four times the last. Example: with before = 10000, the first window starts at
    // 5904, the next at 0 (10000 - 16384 is clamped). The loop stops at the first window with a
    // match or once a window reaches the start.
    for (qsizetype window = 4096;; window *= 4) {
        const qsizetype start = qMax(qsizetype(0), before - window);
        // The subject is cut at `before`, so no match can run past it.
        QRegularExpressionMatchIterator it = m_expression.globalMatch(text.first(before), start);
        while (it.hasNext()) {
            const QRegularExpressionMatch found = it.next();
            // An empty match exactly at `before` is skipped, so the caret position itself never
            // counts as a match behind the caret.
            if (found.capturedLength() > 0 || found.capturedStart() < before)
                last = toMatch(found);
        }
        if (last || start == 0)
            break;
    }
    // The wrap searches back from the end without wrap, so it recurses at most once; when `before`
    // is already the end, that search would only repeat this one.
    if (!last && wrap && before < text.size())
        return findBackward(text, text.size(), false);
    return last;
}

std::optional<TextSearch::Match> TextSearch::matchWhole(QStringView text) const {
    if (!isValid() || text.isEmpty())
        return std::nullopt;
    // The anchor makes the match start at 0, and the length test makes it end at the end: pattern
    // "ab" on "abc" matches with length 2, not 3, so there is no result.
    const QRegularExpressionMatch found = m_expression.match(
        text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!found.hasMatch() || found.capturedLength() != text.size())
        return std::nullopt;
    return toMatch(found);
}

qsizetype TextSearch::count(QStringView text) const {
    if (!isValid())
        return 0;
    qsizetype n = 0;
    // Every match the iterator yields is counted, empty matches included for patterns that can
    // match empty.
    QRegularExpressionMatchIterator it = m_expression.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

QString TextSearch::expand(const Match& match, const QString& replacement) const {
    // Plain text takes the replacement literally, backslashes and all.
    if (!m_options.regularExpression)
        return replacement;
    QString result;
    result.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        // A lone backslash at the very end is copied as it stands.
        if (c != u'\\' || i + 1 == replacement.size()) {
            result += c;
            continue;
        }
        const QChar next = replacement.at(++i);
        if (next.isDigit()) {
            int group = next.digitValue();
            // Two digits name a group when there are that many.
            if (i + 1 < replacement.size() && replacement.at(i + 1).isDigit()) {
                const int two = group * 10 + replacement.at(i + 1).digitValue();
                if (two <= match.groups.lastCapturedIndex()) {
                    group = two;
                    ++i;
                }
            }
            result += match.groups.captured(group);
        } else if (next == u'n') {
            result += u'\n';
        } else if (next == u't') {
            result += u'\t';
        } else if (next == u'\\') {
            result += u'\\';
        } else {
            result += c;
            result += next;
        }
    }
    return result;
}

TextSearch::Replaced TextSearch::replaceAll(QStringView text, const QString& replacement) const {
    Replaced replaced;
    if (!isValid())
        return replaced;
    // Whole word needs the lookarounds of the expression, so only plain text without it takes the
    // fast path.
    const bool literal = !m_options.regularExpression;
    if (literal && !m_options.wholeWord)
        return replaceLiteral(text, replacement);
    QRegularExpressionMatchIterator it = m_expression.globalMatch(text);
    qsizetype copied = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch found = it.next();
        const qsizetype start = found.capturedStart();
        // The output starts at the first match, so the text before it is not copied; the reserve
        // guesses about the size of the rest of the text.
        if (replaced.count == 0) {
            replaced.firstStart = copied = start;
            replaced.text.reserve(text.size() - start);
        }
        replaced.text += text.sliced(copied, start - copied);
        replaced.text += literal ? replacement : expand(toMatch(found), replacement);
        copied = found.capturedEnd();
        ++replaced.count;
    }
    // With no match, count, firstStart and lastEnd stay 0 and the text stays empty.
    replaced.lastEnd = copied;
    return replaced;
}

TextSearch::Replaced TextSearch::replaceLiteral(QStringView text,
                                                const QString& replacement) const {
    // Plain text is found by the string search itself: no match objects, and a common
    // word in a large document is replaced many times faster.
    Replaced replaced;
    const Qt::CaseSensitivity cs = m_options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringView pattern(m_options.pattern);
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(pattern, 0, cs); at >= 0;
         at = text.indexOf(pattern, copied, cs)) {
        if (replaced.count == 0) {
            replaced.firstStart = copied = at;
            replaced.text.reserve(text.size() - at);
        }
        replaced.text += text.sliced(copied, at - copied);
        replaced.text += replacement;
        copied = at + pattern.size();
        ++replaced.count;
    }
    replaced.lastEnd = copied;
    return replaced;
}

// Each code unit is costed alone: under U+0080 one byte, under U+0800 two, each surrogate half
// two, the rest three. Example: "é€" is 2 + 3 = 5 bytes.
qsizetype Utf8LengthOf(QStringView text, qsizetype units) {
    units = qBound(qsizetype(0), units, text.size());
    qsizetype bytes = 0;
    const char16_t* data = text.utf16();
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t c = data[i];
        // A surrogate pair is four bytes: two for each half.
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : (c >= 0xD800 && c < 0xE000) ? 2 : 3;
    }
    return bytes;
}

// Only lead bytes, those not of the form 10xxxxxx, are counted. A lead of 0xF0 or more starts a
// four-byte sequence and adds two units for its surrogate pair; any other lead adds one.
qsizetype Utf16LengthOf(const char* text, qsizetype bytes) {
    qsizetype units = 0;
    for (qsizetype i = 0; i < bytes; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80)
            units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}
