#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QStringList>

// The words of the style sheet language that completion offers and the checker knows:
// properties with their keywords, at-rule descriptors, at-rules, pseudo-classes,
// pseudo-elements and colour names. Read once from the vocabulary file compiled into the
// program; lookups take names in any letter case.
class CssVocabulary {
public:
    // The vocabulary the program ships.
    static const CssVocabulary& standard();
    // Reads a vocabulary from the text of a vocabulary file.
    explicit CssVocabulary(const QByteArray& text);

    bool isProperty(QByteArrayView name) const;
    // True for a descriptor of the at-rule `atRule` (its name without "@", lower case).
    bool isDescriptor(QByteArrayView atRule, QByteArrayView name) const;
    // True for an at-rule whose block takes descriptors ("font-face", "page").
    bool hasDescriptors(QByteArrayView atRule) const;
    bool isAtRule(QByteArrayView name) const; // without "@"
    bool isPseudoClass(QByteArrayView name) const;
    bool isPseudoElement(QByteArrayView name) const;
    bool isGlobalKeyword(QByteArrayView word) const;
    // A named or system colour, "transparent" or "currentcolor".
    bool isNamedColour(QByteArrayView word) const;
    bool isKeywordOf(QByteArrayView property, QByteArrayView word) const;
    // True when the property's value takes a colour.
    bool takesColour(QByteArrayView property) const;

    // The nearest known property to a misspelt one, or empty when none is close.
    QString suggestProperty(QByteArrayView name) const;

    // Sorted lists for completion.
    const QStringList& properties() const { return m_propertyList; }
    QStringList keywordsOf(QByteArrayView property) const;
    const QStringList& globalKeywords() const { return m_globalList; }
    const QStringList& namedColours() const { return m_colourList; }
    const QStringList& atRules() const { return m_atRuleList; }
    const QStringList& pseudoClasses() const { return m_pseudoClassList; }
    const QStringList& pseudoElements() const { return m_pseudoElementList; }
    const QStringList& colourFunctions() const { return m_colourFunctionList; }

private:
    struct Property {
        QStringList keywords;
        bool colour = false;
    };
    void addLine(const QByteArray& section, const QByteArray& line);

    QHash<QByteArray, Property> m_properties;
    QHash<QByteArray, QSet<QByteArray>> m_descriptors;
    QSet<QByteArray> m_atRules;
    QSet<QByteArray> m_pseudoClasses;
    QSet<QByteArray> m_pseudoElements;
    QSet<QByteArray> m_globals;
    QSet<QByteArray> m_colours;
    QStringList m_propertyList;
    QStringList m_globalList;
    QStringList m_colourList;
    QStringList m_atRuleList;
    QStringList m_pseudoClassList;
    QStringList m_pseudoElementList;
    QStringList m_colourFunctionList;
};

// The edit distance between two words, counting a swap of neighbours as one edit.
int CssEditDistance(QByteArrayView a, QByteArrayView b);
