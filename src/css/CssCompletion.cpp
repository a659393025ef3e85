/*
 * Works out, from the text before the caret, what kind of word the caret is typing, and lists the
 * words to offer there. FindCompletionContext takes the run of name characters ending at the
 * caret. It then walks back with findStop to the nearest "{", "}" or ";", passing over comments
 * and strings through skipBackOpaque. It uses enclosingBrace and blockHoldsRules to decide whether
 * the caret's block holds declarations. Finally it picks a Kind from the property before a colon
 * or from the character before the word. CompletionCandidates turns that Kind into filtered lists
 * from the vocabulary and the document's names, and StyleBlockAt gives the page region whose start
 * serves as regionStart.
 */
#include "CssCompletion.h"

#include "CssText.h"
#include "CssVocabulary.h"

namespace {

using namespace CssText;

// Walking backwards, the start of the comment or string that ends just before `at`
// (which holds its last character), so the walk can pass over it whole.
qsizetype skipBackOpaque(QByteArrayView text, qsizetype from, qsizetype at) {
    const char c = text[at];
    if (c == '/' && at > from && text[at - 1] == '*') {
        const qsizetype open = text.first(at - 1).lastIndexOf("/*");
        return open < from ? from : open;
    }
    if (c == '"' || c == '\'') {
        qsizetype i = at - 1;
        while (i >= from && text[i] != c && text[i] != '\n')
            --i;
        return i >= from && text[i] == c ? i : at;
    }
    return at;
}

struct Stop {
    qsizetype at = -1;    // the "{", "}" or ";" before the caret's item; -1 at the region's start
    qsizetype colon = -1; // the nearest ":" outside brackets between it and the caret
    bool inBrackets = false;
    qsizetype bracket = -1; // the innermost open "(" around the caret
};

Stop findStop(QByteArrayView text, qsizetype from, qsizetype caret) {
    Stop stop;
    int depth = 0;
    // Walks backwards. depth counts ")" seen so that brackets closed before the caret are ignored.
    // The first "(" met at depth zero is unclosed and encloses the caret. The colon is recorded
    // only at depth zero and only the nearest. Example "color: rgb(1, |": bracket at "(", colon at
    // ":".
    for (qsizetype i = caret - 1; i >= from; --i) {
        i = skipBackOpaque(text, from, i);
        const char c = text[i];
        if (c == ')') {
            ++depth;
        } else if (c == '(') {
            if (depth == 0 && stop.bracket < 0)
                stop.bracket = i;
            depth = std::max(0, depth - 1);
        } else if (c == '{' || c == '}' || c == ';') {
            stop.at = i;
            return stop;
        } else if (c == ':' && depth == 0 && stop.colon < 0) {
            stop.colon = i;
        }
    }
    return stop;
}

// The unmatched "{" before `at`, or -1 at the top level.
qsizetype enclosingBrace(QByteArrayView text, qsizetype from, qsizetype at) {
    // Each "}" met skips a whole closed block; the first "{" reached at depth zero encloses `at`.
    // Example "a{} b{ c|": the "{" after b.
    int depth = 0;
    for (qsizetype i = at - 1; i >= from; --i) {
        i = skipBackOpaque(text, from, i);
        if (text[i] == '}')
            ++depth;
        else if (text[i] == '{' && depth-- == 0)
            return i;
    }
    return -1;
}

// Whether the block opened at `brace` holds rules rather than declarations.
bool blockHoldsRules(QByteArrayView text, qsizetype from, qsizetype brace) {
    // Only a prelude starting with "@" and a grouping name (prefix, any case) holds rules.
    // Selector blocks and other at-rules such as "@font-face" count as declaration blocks.
    const Stop prelude = findStop(text, from, brace);
    qsizetype i = prelude.at + 1;
    while (i < brace && isSpace(text[i]))
        ++i;
    if (i >= brace || text[i] != '@')
        return false;
    const QByteArrayView rest = text.sliced(i + 1, brace - i - 1);
    for (const char* grouping : {"media", "supports", "layer", "container", "scope",
                                 "starting-style", "document", "keyframes", "-webkit-keyframes"})
        if (startsWithNoCase(rest, grouping))
            return true;
    return false;
}

// The slice with surrounding white space removed, in lower case, as used for property names.
QByteArray trimmed(QByteArrayView text, qsizetype start, qsizetype end) {
    return text.sliced(start, end - start).trimmed().toByteArray().toLower();
}

// Case-insensitive prefix match; words keep their list order, appended after whatever earlier
// calls added.
void addMatching(QStringList& out, const QStringList& words, const QString& typed) {
    for (const QString& word : words)
        if (word.startsWith(typed, Qt::CaseInsensitive))
            out << word;
}

} // namespace

CssCompletionContext FindCompletionContext(QByteArrayView text, qsizetype regionStart,
                                           qsizetype caret, const CssVocabulary& vocabulary) {
    using Kind = CssCompletionContext::Kind;
    CssCompletionContext context;
    qsizetype wordStart = caret;
    // before and twoBefore are the characters just ahead of the typed word, or '\0' at the region
    // start.
    while (wordStart > regionStart && isNameChar(text[wordStart - 1]))
        --wordStart;
    context.wordStart = wordStart;
    context.word = text.sliced(wordStart, caret - wordStart).toByteArray();
    const char before = wordStart > regionStart ? text[wordStart - 1] : '\0';
    const char twoBefore = wordStart - 1 > regionStart ? text[wordStart - 2] : '\0';

    const Stop stop = findStop(text, regionStart, wordStart);
    // A "{" as the stop opens the caret's block itself. Otherwise the search for the unmatched "{"
    // starts from the stop, or from the region start. brace -1 means top level, where nothing is a
    // declaration.
    const qsizetype brace = stop.at >= 0 && text[stop.at] == '{'
                                ? stop.at
                                : enclosingBrace(text, regionStart, std::max(stop.at, regionStart));
    const bool declarations = brace >= 0 && !blockHoldsRules(text, regionStart, brace);
    const qsizetype itemStart = stop.at + 1;

    // After a colon in a declaration block, the property counts if it is custom ("--x"),
    // vendor-prefixed or in the vocabulary. "var(--" inside a bracket gives CustomName. A word
    // after "#", "." or a digit stays None (hex colours, "1.5"). An unknown property falls
    // through, so "a:hov" becomes a pseudo-class.
    if (declarations && stop.colon >= 0) {
        const QByteArray property = trimmed(text, itemStart, stop.colon);
        const bool known = property.startsWith("--") || vocabulary.isProperty(property) ||
                           property.startsWith('-');
        if (known) {
            if (stop.bracket >= 0 && context.word.startsWith("--"))
                context.kind = Kind::CustomName;
            else if (before != '#' && before != '.' && !(before >= '0' && before <= '9'))
                context.kind = Kind::Value;
            context.property = property;
            return context;
        }
    }
    // Inside an unclosed bracket outside a value, only a word right after ":" gets a kind, as in
    // ":not(:fi".
    if (stop.bracket >= 0 && !(before == ':'))
        return context;
    if (before == '@')
        context.kind = Kind::AtRule;
    else if (before == ':' && twoBefore == ':')
        context.kind = Kind::PseudoElement;
    else if (before == ':')
        context.kind = Kind::PseudoClass;
    else if (before == '.' && !(twoBefore >= '0' && twoBefore <= '9'))
        context.kind = Kind::Class;
    else if (before == '#')
        context.kind = Kind::Id;
    else if (declarations && trimmed(text, itemStart, wordStart).isEmpty())
        context.kind = Kind::Property;
    return context;
}

// Value lists come in a fixed order: the property's keywords, var() of the document's custom
// properties, then named colours and colour functions with "()" if the property takes colours,
// then global keywords. removeDuplicates keeps the first occurrence, so earlier groups win.
QStringList CompletionCandidates(const CssCompletionContext& context,
                                 const CssVocabulary& vocabulary, const CssNames& names) {
    using Kind = CssCompletionContext::Kind;
    const QString typed = QString::fromUtf8(context.word);
    QStringList out;
    switch (context.kind) {
    case Kind::None:
        break;
    case Kind::Property:
        addMatching(out, vocabulary.properties(), typed);
        break;
    case Kind::Value: {
        // The property's own words, then the document's variables, then colours.
        addMatching(out, vocabulary.keywordsOf(context.property), typed);
        QStringList references;
        for (const QString& custom : names.customProperties)
            references << QStringLiteral("var(%1)").arg(custom);
        addMatching(out, references, typed);
        if (vocabulary.takesColour(context.property)) {
            addMatching(out, vocabulary.namedColours(), typed);
            QStringList functions;
            for (const QString& function : vocabulary.colourFunctions())
                functions << function + QStringLiteral("()");
            addMatching(out, functions, typed);
        }
        addMatching(out, vocabulary.globalKeywords(), typed);
        break;
    }
    case Kind::CustomName:
        addMatching(out, names.customProperties, typed);
        break;
    case Kind::Class:
        addMatching(out, names.classes, typed);
        break;
    case Kind::Id:
        addMatching(out, names.ids, typed);
        break;
    case Kind::PseudoClass:
        addMatching(out, vocabulary.pseudoClasses(), typed);
        break;
    case Kind::PseudoElement:
        addMatching(out, vocabulary.pseudoElements(), typed);
        break;
    case Kind::AtRule: {
        QStringList bare;
        // The "@" is already typed before the word, so it is dropped: "@media" is offered as
        // "media".
        for (const QString& rule : vocabulary.atRules())
            bare << rule.mid(1);
        addMatching(out, bare, typed);
        break;
    }
    }
    out.removeDuplicates();
    return out;
}

bool StyleBlockAt(QByteArrayView html, qsizetype offset, CssRegion* region) {
    // Blocks come in document order, so the loop stops once a block starts past `offset`. An
    // offset equal to block.end counts as inside.
    for (const CssRegion& block : FindStyleBlocks(html)) {
        if (offset >= block.start && offset <= block.end) {
            *region = block;
            return true;
        }
        if (block.start > offset)
            break;
    }
    return false;
}
