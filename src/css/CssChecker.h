#pragma once

#include "CssSheet.h"

class CssVocabulary;

// Finds what a designer would want pointed out in a parsed style sheet: unknown
// properties (with the nearest known one), colour values no browser reads, rules with
// nothing in them and a property set twice in one rule. Custom properties, vendor
// prefixes, the hacks of old browsers and the contents of unknown at-rules are left
// alone, so current style sheets get no false marks.
class CssChecker {
public:
    CssChecker(QByteArrayView text, const CssVocabulary& vocabulary)
        : m_text(text), m_vocabulary(vocabulary) {}

    // The findings for `sheet`, which was parsed from the same text.
    std::vector<CssProblem> check(const CssSheet& sheet) const;

private:
    void checkDeclaration(const CssSheet& sheet, const CssDeclaration& declaration,
                          std::vector<CssProblem>& found) const;
    bool knownName(const CssSheet& sheet, const CssDeclaration& declaration, QByteArrayView name,
                   bool* checkable) const;
    void checkHashColours(const CssDeclaration& declaration, std::vector<CssProblem>& found) const;
    void checkColourFunctions(const CssDeclaration& declaration,
                              std::vector<CssProblem>& found) const;
    void checkColourWord(QByteArrayView property, const CssDeclaration& declaration,
                         std::vector<CssProblem>& found) const;
    void checkDuplicates(const CssRule& rule, const CssSheet& sheet,
                         std::vector<CssProblem>& found) const;
    QByteArrayView slice(qsizetype start, qsizetype end) const {
        return m_text.sliced(start, end - start);
    }

    QByteArrayView m_text;
    const CssVocabulary& m_vocabulary;
};

// Parses and checks a style sheet (or a page's style blocks): every problem, in order of
// where it starts.
std::vector<CssProblem> CheckStyleText(QByteArrayView text, bool page,
                                       const CssVocabulary& vocabulary);
