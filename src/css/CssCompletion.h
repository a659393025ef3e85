#pragma once

#include "CssAnalysis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

class CssVocabulary;

// What the caret stands in, for completion: the word typed so far and what kind of word
// belongs there.
struct CssCompletionContext {
    enum Kind {
        None,
        Property,      // at the start of a declaration
        Value,         // after "property:"
        CustomName,    // inside "var(" after "--"
        Class,         // after "." in a selector
        Id,            // after "#" in a selector
        PseudoClass,   // after ":" in a selector
        PseudoElement, // after "::"
        AtRule,        // after "@"
    };
    Kind kind = None;
    qsizetype wordStart = 0; // the typed word runs from here to the caret
    QByteArray word;
    QByteArray property; // for Value: the declaration's property, lower case
};

// The context of `caret` in the style sheet text [regionStart, caret) of `text` (a whole
// sheet, or one style block of a page). Looks back from the caret only.
CssCompletionContext FindCompletionContext(QByteArrayView text, qsizetype regionStart,
                                           qsizetype caret, const CssVocabulary& vocabulary);

// The words to offer in `context`, those starting with the typed word first (in any
// letter case), each once.
QStringList CompletionCandidates(const CssCompletionContext& context,
                                 const CssVocabulary& vocabulary, const CssNames& names);

// The style block of a page that holds `offset`, as [start, end); false outside them.
bool StyleBlockAt(QByteArrayView html, qsizetype offset, CssRegion* region);
