#include "CssChecker.h"

#include "CssText.h"
#include "CssVocabulary.h"

#include "colourtool/formats/CssColorValue.h"

#include <QHash>

#include <algorithm>

namespace {

using namespace CssText;

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// An empty name is not plain, so an empty property is reported as no property name.
bool isPlainName(QByteArrayView name) {
    if (name.isEmpty())
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return isNameChar(c); });
}

QString text(QByteArrayView bytes) {
    return QString::fromUtf8(bytes.data(), bytes.size());
}

// Where a value's scan can skip a string, a comment or an address.
qsizetype skipOpaque(QByteArrayView value, qsizetype i) {
    // Returns `i` unchanged when nothing opaque starts there; callers compare the result with `i`
    // to tell.
    const char c = value[i];
    if (c == '"' || c == '\'') {
        qsizetype j = i + 1;
        while (j < value.size() && value[j] != c)
            j += value[j] == '\\' ? 2 : 1;
        // An unterminated string or comment or url runs to the value's end.
        return std::min(j + 1, value.size());
    }
    if (c == '/' && i + 1 < value.size() && value[i + 1] == '*') {
        const qsizetype close = value.indexOf("*/", i + 2);
        return close < 0 ? value.size() : close + 2;
    }
    // "url(" counts only at the start of a word, so "myurl(" is not skipped.
    if ((c == 'u' || c == 'U') && (i == 0 || !isNameChar(value[i - 1])) &&
        startsWithNoCase(value.sliced(i), "url(")) {
        const qsizetype close = value.indexOf(')', i);
        return close < 0 ? value.size() : close + 1;
    }
    return i;
}

bool hasVendorWord(QByteArrayView value) {
    for (const char* prefix : {"-webkit-", "-moz-", "-ms-", "-o-"})
        if (value.contains(prefix))
            return true;
    return false;
}

// "margin: 0; margin: 4px" is a slip; "display: -webkit-box; display: flex" and
// "width: 90%; width: calc(100% - 2em)" are the fallbacks older browsers need.
bool isFallbackPair(QByteArrayView first, QByteArrayView second) {
    // Values equal apart from letter case are never a fallback, so "margin: 0; margin: 0" is still
    // reported.
    if (first.compare(second, Qt::CaseInsensitive) == 0)
        return false;
    // Example: "width: 90%" then "width: calc(100% - 2em)" holds "(", so the pair is a fallback
    // and no warning follows.
    return hasVendorWord(first) || hasVendorWord(second) || first.contains('(') ||
           second.contains('(');
}

} // namespace

std::vector<CssProblem> CssChecker::check(const CssSheet& sheet) const {
    std::vector<CssProblem> found;
    for (const CssDeclaration& declaration : sheet.declarations)
        checkDeclaration(sheet, declaration, found);
    for (const CssRule& rule : sheet.rules) {
        // Only closed style rules with nothing inside are reported; at-rules and rules without
        // their "}" are not.
        if (rule.atName.isEmpty() && rule.closed && !rule.hasContent)
            found.push_back(
                {rule.start, rule.preludeEnd, CssProblem::Warning, QStringLiteral("Empty rule")});
        checkDuplicates(rule, sheet, found);
    }
    return found;
}

// Whether `name` belongs where the declaration stands; `checkable` is false where the
// checker cannot know (inside an at-rule it does not know).
bool CssChecker::knownName(const CssSheet& sheet, const CssDeclaration& declaration,
                           QByteArrayView name, bool* checkable) const {
    *checkable = true;
    // declaration.rule is an index into sheet.rules, the rule holding the declaration.
    const CssRule& rule = sheet.rules[declaration.rule];
    if (rule.atName.isEmpty())
        return m_vocabulary.isProperty(name);
    if (m_vocabulary.hasDescriptors(rule.atName)) {
        // An at-rule with its own descriptors accepts those; @page also accepts any property.
        return m_vocabulary.isDescriptor(rule.atName, name) ||
               (rule.atName == "page" && m_vocabulary.isProperty(name));
    }
    // Inside an at-rule the vocabulary does not know, no answer is given and nothing is reported.
    if (!m_vocabulary.isAtRule(rule.atName)) {
        *checkable = false;
        return false;
    }
    // Grouping rules nested in a style rule, page-margin boxes and the like hold
    // properties.
    return m_vocabulary.isProperty(name);
}

void CssChecker::checkDeclaration(const CssSheet& sheet, const CssDeclaration& declaration,
                                  std::vector<CssProblem>& found) const {
    const QByteArrayView name = slice(declaration.nameStart, declaration.nameEnd);
    // Custom properties hold anything; "-webkit-…", "*zoom" and "_height" are for browsers
    // of their own.
    if (name.startsWith('-') || name.startsWith('*') || name.startsWith('_'))
        return;
    // Names with characters outside a plain name are errors, except those holding "$", "#" or "@",
    // which pass silently.
    if (!isPlainName(name)) {
        if (!name.contains('$') && !name.contains('#') && !name.contains('@'))
            found.push_back({declaration.nameStart, declaration.nameEnd, CssProblem::Error,
                             QStringLiteral("\"%1\" is not a property name").arg(text(name))});
        return;
    }
    bool checkable = true;
    // An unknown name in an unknown at-rule leaves checkable false and produces no problem.
    if (!knownName(sheet, declaration, name, &checkable)) {
        if (!checkable)
            return;
        const QString suggestion = m_vocabulary.suggestProperty(name);
        QString message = QStringLiteral("Unknown property \"%1\"").arg(text(name));
        // With no suggestion the message has no "did you mean" part.
        if (!suggestion.isEmpty())
            message += QStringLiteral("; did you mean \"%1\"?").arg(suggestion);
        found.push_back({declaration.nameStart, declaration.nameEnd, CssProblem::Error, message});
        return;
    }
    // Colour checks run only for known names, so a misspelt property gets one problem, not
    // several.
    checkHashColours(declaration, found);
    checkColourFunctions(declaration, found);
    checkColourWord(name, declaration, found);
}

void CssChecker::checkHashColours(const CssDeclaration& declaration,
                                  std::vector<CssProblem>& found) const {
    const QByteArrayView value = slice(declaration.valueStart, declaration.valueEnd);
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype skipped = skipOpaque(value, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        if (value[i] != '#') {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < value.size() && isNameChar(value[end]))
            ++end;
        // The digits are the whole name run after "#", so "#fff" gives three hex digits and passes
        // while "#12g" gives "12g" and is reported.
        const QByteArrayView digits = value.sliced(i + 1, end - i - 1);
        const qsizetype n = digits.size();
        const bool valid = (n == 3 || n == 4 || n == 6 || n == 8) &&
                           std::all_of(digits.begin(), digits.end(), isHexDigit);
        if (!valid)
            found.push_back({declaration.valueStart + i, declaration.valueStart + end,
                             CssProblem::Error,
                             QStringLiteral("Invalid colour value \"%1\"")
                                 .arg(text(value.sliced(i, end - i)))});
        i = end;
    }
}

void CssChecker::checkColourFunctions(const CssDeclaration& declaration,
                                      std::vector<CssProblem>& found) const {
    static const char* const kFunctions[] = {"rgb(", "rgba(", "hsl(",   "hsla(", "hwb(",
                                             "lab(", "lch(",  "oklab(", "oklch("};
    const QByteArrayView value = slice(declaration.valueStart, declaration.valueEnd);
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype skipped = skipOpaque(value, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        const char* function = nullptr;
        // A function counts only at the start of a word, so "xrgb(" is not read as rgb().
        if (i == 0 || !isNameChar(value[i - 1]))
            for (const char* candidate : kFunctions)
                if (startsWithNoCase(value.sliced(i), candidate))
                    function = candidate;
        if (!function) {
            ++i;
            continue;
        }
        // open is the index of the "(", one less than the function name's length from i.
        const qsizetype open = i + qsizetype(qstrlen(function)) - 1;
        // The first ")" after the "(" closes the call; for "rgb(var(--x) 0 0)" it is var's ")", so
        // the arguments hold "(" and count as computed below.
        const qsizetype close = value.indexOf(')', open);
        // A call with no ")" ends the whole scan of this value.
        if (close < 0)
            return;
        const QByteArrayView arguments = value.sliced(open + 1, close - open - 1);
        // Computed arguments (var(), calc(), relative colours) are for the browser to judge.
        const bool computed = arguments.contains('(') || arguments.contains("from");
        const QByteArrayView whole = value.sliced(i, close + 1 - i);
        TColor colour;
        if (!computed && !ParseCssColor(text(whole), &colour))
            found.push_back({declaration.valueStart + i, declaration.valueStart + close + 1,
                             CssProblem::Error,
                             QStringLiteral("Invalid colour value \"%1\"").arg(text(whole))});
        // Scanning goes on after the ")", so several colours in one value are each checked.
        i = close + 1;
    }
}

void CssChecker::checkColourWord(QByteArrayView property, const CssDeclaration& declaration,
                                 std::vector<CssProblem>& found) const {
    // Only where the whole value is one colour can a lone word be judged.
    if (!(property.compare("color", Qt::CaseInsensitive) == 0 ||
          endsWithNoCase(property, "-color")) ||
        !m_vocabulary.takesColour(property))
        return;
    const QByteArrayView value = slice(declaration.valueStart, declaration.valueEnd);
    // Values that are not one plain name (hashes, functions, several words) or that start with a
    // digit or "-" are left to the other checks or to the browser.
    if (!isPlainName(value) || (value[0] >= '0' && value[0] <= '9') || value.startsWith('-'))
        return;
    // Colour names, global keywords such as "inherit" and the property's own keywords are all
    // valid words.
    if (m_vocabulary.isNamedColour(value) || m_vocabulary.isGlobalKeyword(value) ||
        m_vocabulary.isKeywordOf(property, value))
        return;
    found.push_back({declaration.valueStart, declaration.valueEnd, CssProblem::Error,
                     QStringLiteral("Invalid colour value \"%1\"").arg(text(value))});
}

void CssChecker::checkDuplicates(const CssRule& rule, const CssSheet& sheet,
                                 std::vector<CssProblem>& found) const {
    // A rule with fewer than two declarations has no duplicates.
    if (rule.declarations.size() < 2)
        return;
    QHash<QByteArray, int> seen; // lower-case name -> position in the rule
    for (int n = 0; n < int(rule.declarations.size()); ++n) {
        const CssDeclaration& declaration = sheet.declarations[rule.declarations[n]];
        const QByteArray name =
            slice(declaration.nameStart, declaration.nameEnd).toByteArray().toLower();
        const auto previous = seen.constFind(name);
        if (previous != seen.constEnd()) {
            const CssDeclaration& earlier = sheet.declarations[rule.declarations[*previous]];
            // Only a duplicate written directly after the earlier one can be a fallback. Example:
            // "margin: 0; color: red; margin: 4px" puts margin at 0 and 2, so the second margin is
            // reported.
            const bool fallback =
                *previous == n - 1 &&
                isFallbackPair(slice(earlier.valueStart, earlier.valueEnd),
                               slice(declaration.valueStart, declaration.valueEnd));
            if (!fallback)
                found.push_back(
                    {declaration.nameStart, declaration.nameEnd, CssProblem::Warning,
                     QStringLiteral("Duplicate property \"%1\" in this rule")
                         .arg(text(slice(declaration.nameStart, declaration.nameEnd)))});
        }
        // insert replaces the earlier position, so a third copy is compared with the second, not
        // the first.
        seen.insert(name, n);
    }
}

std::vector<CssProblem> CheckStyleText(QByteArrayView text, bool page,
                                       const CssVocabulary& vocabulary) {
    CssSheet sheet = ParseStyleSheet(text, page);
    // The parser's problems come first so that, after the stable sort, they stay ahead of checker
    // problems at the same start.
    std::vector<CssProblem> problems = std::move(sheet.problems);
    std::vector<CssProblem> more = CssChecker(text, vocabulary).check(sheet);
    problems.insert(problems.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CssProblem& a, const CssProblem& b) { return a.start < b.start; });
    return problems;
}
