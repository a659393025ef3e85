/*
 * Turns one parsed style text into what an editor shows beside it: an outline of its rules, the
 * class, ID and custom property names it offers, its text and background contrast pairs, and its
 * problems. AnalyseStyleText parses once and hands the same CssSheet to BuildCssOutline,
 * CollectCssNames, AuditContrast and CssChecker. Every offset is a byte into that one text, so a
 * sheet passed to these functions must have been parsed from the text passed with it. The problems
 * of parser and checker are merged into one list ordered by where they start.
 */
#include "CssAnalysis.h"

#include "CssChecker.h"

#include "CssText.h"

#include <algorithm>

namespace {

using namespace CssText;

QString name(QByteArrayView text, qsizetype start, qsizetype end) {
    return QString::fromUtf8(text.data() + start, end - start);
}

// ".name" and "#name" in a selector, outside brackets' strings.
void collectSelectorNames(QByteArrayView text, const CssRule& rule, CssNames& names) {
    for (qsizetype i = rule.start; i < rule.preludeEnd; ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            // The closing quote is searched for only up to the prelude's end, so an unclosed quote
            // skips the rest of the prelude instead of running into the block.
            const qsizetype close = text.first(rule.preludeEnd).indexOf(c, i + 1);
            i = close < 0 ? rule.preludeEnd : close;
            continue;
        }
        if (c != '.' && c != '#')
            continue;
        qsizetype end = i + 1;
        while (end < rule.preludeEnd && isNameChar(text[end]))
            ++end;
        // "50.5%" in a keyframe selector is a number, not a class.
        const bool number = end > i + 1 && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (end > i + 1 && !number)
            (c == '.' ? names.classes : names.ids) << name(text, i + 1, end);
        // The loop's ++i then resumes just after the name; for a lone "." or "#" end is i + 1, so
        // the scan simply moves to the next byte.
        i = end - 1;
    }
}

// The values of class="a b" and id="c" attributes of a page's tags.
void collectAttributeNames(QByteArrayView html, CssNames& names) {
    for (qsizetype at = 0; at < html.size();) {
        const qsizetype tag = html.indexOf('<', at);
        if (tag < 0)
            break;
        const qsizetype close = html.indexOf('>', tag);
        const qsizetype end = close < 0 ? html.size() : close;
        for (qsizetype i = tag + 1; i < end; ++i) {
            // An attribute name counts only right after whitespace, so "data-class" does not match
            // as "class".
            if (!isSpace(html[i - 1]))
                continue;
            const QByteArrayView rest = html.sliced(i, end - i);
            const bool isClass = startsWithNoCase(rest, "class");
            const bool isId = !isClass && startsWithNoCase(rest, "id");
            if (!isClass && !isId)
                continue;
            qsizetype valueStart = 0;
            qsizetype valueEnd = 0;
            if (!attributeValueAfter(html, i + (isClass ? 5 : 2), end, &valueStart, &valueEnd))
                continue;
            // Words are split on plain spaces only.
            const QStringList words =
                name(html, valueStart, valueEnd).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            (isClass ? names.classes : names.ids) << words;
            // Jumping to the value's end keeps words inside the value from being read as attribute
            // names.
            i = valueEnd;
        }
        // With no ">" left, end is the text's size and the loop ends.
        at = end + 1;
    }
}

} // namespace

void CssNames::add(const CssNames& other) {
    classes << other.classes;
    ids << other.ids;
    customProperties << other.customProperties;
}

void CssNames::sortUnique() {
    // Each list is sorted before duplicates are dropped, so the result is ordered as well as
    // unique.
    for (QStringList* list : {&classes, &ids, &customProperties}) {
        list->sort();
        list->removeDuplicates();
    }
}

std::vector<CssOutlineItem> BuildCssOutline(QByteArrayView text, const CssSheet& sheet) {
    std::vector<CssOutlineItem> outline;
    outline.reserve(sheet.rules.size());
    for (const CssRule& rule : sheet.rules) {
        QString label =
            CssSimplifiedText(text, rule.start, std::min(rule.preludeEnd, rule.start + 400));
        if (label.isEmpty())
            label = QStringLiteral("(no selector)");
        // Items keep the sheet's rule order and its parent indices, so `parent` indexes this
        // outline as it indexes sheet.rules.
        outline.push_back({label, rule.start, rule.end, rule.parent});
    }
    return outline;
}

int CssOutlineItemAt(const std::vector<CssOutlineItem>& outline, qsizetype offset) {
    // upper_bound needs the items sorted by start, which document order gives. Example: items
    // starting at 0 and 50 and offset 60 leave `after` past item 1, so index starts at 1.
    const auto after = std::upper_bound(
        outline.begin(), outline.end(), offset,
        [](qsizetype value, const CssOutlineItem& item) { return value < item.start; });
    int index = int(after - outline.begin()) - 1;
    // An entry whose end is at or before the offset does not hold it, so the walk climbs to its
    // parent; if item 1 ends at 55, offset 60 moves to item 1's parent, and -1 once no ancestor
    // holds it.
    while (index >= 0 && offset >= outline[index].end)
        index = outline[index].parent;
    return index;
}

CssNames CollectCssNames(QByteArrayView text, bool page, const CssSheet& sheet) {
    CssNames names;
    if (page)
        collectAttributeNames(text, names);
    // At-rules are passed over because their preludes are not selectors.
    for (const CssRule& rule : sheet.rules)
        if (rule.atName.isEmpty())
            collectSelectorNames(text, rule, names);
    for (const CssDeclaration& declaration : sheet.declarations) {
        const QByteArrayView property =
            text.sliced(declaration.nameStart, declaration.nameEnd - declaration.nameStart);
        // A bare "--" is not a custom property name.
        if (property.startsWith("--") && property.size() > 2)
            names.customProperties << name(text, declaration.nameStart, declaration.nameEnd);
    }
    names.sortUnique();
    return names;
}

CssAnalysis AnalyseStyleText(QByteArrayView text, bool page, const CssVocabulary& vocabulary) {
    CssSheet sheet = ParseStyleSheet(text, page);
    CssAnalysis analysis;
    analysis.outline = BuildCssOutline(text, sheet);
    analysis.names = CollectCssNames(text, page, sheet);
    analysis.contrast = AuditContrast(text, page, sheet);
    analysis.problems = std::move(sheet.problems);
    // The sheet's problems were moved out above; check reads only its rules and declarations.
    std::vector<CssProblem> more = CssChecker(text, vocabulary).check(sheet);
    analysis.problems.insert(analysis.problems.end(), std::make_move_iterator(more.begin()),
                             std::make_move_iterator(more.end()));
    // stable_sort keeps parser problems ahead of checker problems that start at the same byte.
    std::stable_sort(analysis.problems.begin(), analysis.problems.end(),
                     [](const CssProblem& a, const CssProblem& b) { return a.start < b.start; });
    return analysis;
}
