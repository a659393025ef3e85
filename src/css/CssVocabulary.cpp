/*
 * Turns a vocabulary text into lookup sets and completion lists. The text is split into bracketed
 * sections, and each line in them reads "name: word word …". addLine files each line into a
 * lower-case hash for lookups in any case, and into a list that keeps the name as written. The
 * constructor then sorts each list and drops duplicates. standard() builds one shared vocabulary
 * from the file compiled into the program. suggestProperty compares a misspelt name against the
 * property list with CssEditDistance.
 */
#include "CssVocabulary.h"

#include <QFile>

#include <algorithm>
#include <vector>

// Kept outside the namespace because Q_INIT_RESOURCE cannot be used inside one; the resource must
// be registered before the file below is opened.
static void registerVocabulary() {
    Q_INIT_RESOURCE(CssVocabulary);
}

namespace {

QByteArray lower(QByteArrayView text) {
    return text.toByteArray().toLower();
}

QStringList sortedUnique(QStringList list) {
    list.sort(Qt::CaseInsensitive);
    list.removeDuplicates();
    return list;
}

} // namespace

const CssVocabulary& CssVocabulary::standard() {
    // A function-local static, built on the first call only. When the file cannot be opened,
    // readAll yields nothing and the vocabulary is empty.
    static const CssVocabulary vocabulary = [] {
        registerVocabulary();
        QFile file(QStringLiteral(":/css/css-vocabulary.txt"));
        file.open(QIODevice::ReadOnly);
        return CssVocabulary(file.readAll());
    }();
    return vocabulary;
}

CssVocabulary::CssVocabulary(const QByteArray& text) {
    QByteArray section;
    // Lines that come before any "[section]" line carry an empty section name, which addLine
    // ignores.
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2);
        else
            addLine(section, line);
    }
    // The sort ignores case but removeDuplicates does not, so "Red" and "red" would both stay.
    m_propertyList = sortedUnique(m_propertyList);
    m_globalList = sortedUnique(m_globalList);
    m_colourList = sortedUnique(m_colourList);
    m_atRuleList = sortedUnique(m_atRuleList);
    m_pseudoClassList = sortedUnique(m_pseudoClassList);
    m_pseudoElementList = sortedUnique(m_pseudoElementList);
    m_colourFunctionList = sortedUnique(m_colourFunctionList);
}

void CssVocabulary::addLine(const QByteArray& section, const QByteArray& line) {
    // A line without a colon gives a name and no words; "color: <color> red" gives the name
    // "color" and the words "<color>" and "red".
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = (colon < 0 ? line : line.left(colon)).trimmed();
    const QList<QByteArray> words =
        colon < 0 ? QList<QByteArray>() : line.mid(colon + 1).simplified().split(' ');
    const QString shown = QString::fromLatin1(name);
    if (section == "properties") {
        // operator[] creates the entry even when there are no words. Repeated lines for one
        // property merge their keywords, and an exact duplicate is added only once.
        Property& property = m_properties[name.toLower()];
        for (const QByteArray& word : words) {
            if (word == "<color>")
                property.colour = true;
            else if (!word.isEmpty() && !property.keywords.contains(QString::fromLatin1(word)))
                property.keywords << QString::fromLatin1(word);
        }
        m_propertyList << shown;
    } else if (section == "descriptors") {
        // mid(1) drops the leading "@", so "@font-face: src" is keyed "font-face", as isDescriptor
        // expects.
        QSet<QByteArray>& set = m_descriptors[name.mid(1).toLower()];
        for (const QByteArray& word : words)
            set.insert(word.toLower());
    } else if (section == "at-rules") {
        m_atRules.insert(name.mid(1).toLower());
        m_atRuleList << shown;
    } else if (section == "pseudo-classes") {
        m_pseudoClasses.insert(name.toLower());
        m_pseudoClassList << shown;
    } else if (section == "pseudo-elements") {
        m_pseudoElements.insert(name.toLower());
        m_pseudoElementList << shown;
    } else if (section == "global-keywords") {
        m_globals.insert(name.toLower());
        m_globalList << shown;
    } else if (section == "named-colors") {
        m_colours.insert(name.toLower());
        m_colourList << shown;
    } else if (section == "color-functions") {
        // Colour functions are only listed for completion; there is no set to look them up in.
        m_colourFunctionList << shown;
    }
}

bool CssVocabulary::isProperty(QByteArrayView name) const {
    return m_properties.contains(lower(name));
}

bool CssVocabulary::isDescriptor(QByteArrayView atRule, QByteArrayView name) const {
    const auto found = m_descriptors.constFind(lower(atRule));
    return found != m_descriptors.constEnd() && found->contains(lower(name));
}

bool CssVocabulary::hasDescriptors(QByteArrayView atRule) const {
    return m_descriptors.contains(lower(atRule));
}

bool CssVocabulary::isAtRule(QByteArrayView name) const {
    return m_atRules.contains(lower(name));
}

bool CssVocabulary::isPseudoClass(QByteArrayView name) const {
    return m_pseudoClasses.contains(lower(name));
}

bool CssVocabulary::isPseudoElement(QByteArrayView name) const {
    return m_pseudoElements.contains(lower(name));
}

bool CssVocabulary::isGlobalKeyword(QByteArrayView word) const {
    return m_globals.contains(lower(word));
}

bool CssVocabulary::isNamedColour(QByteArrayView word) const {
    return m_colours.contains(lower(word));
}

bool CssVocabulary::isKeywordOf(QByteArrayView property, QByteArrayView word) const {
    const auto found = m_properties.constFind(lower(property));
    return found != m_properties.constEnd() &&
           found->keywords.contains(QString::fromLatin1(word), Qt::CaseInsensitive);
}

bool CssVocabulary::takesColour(QByteArrayView property) const {
    const auto found = m_properties.constFind(lower(property));
    return found != m_properties.constEnd() && found->colour;
}

QStringList CssVocabulary::keywordsOf(QByteArrayView property) const {
    const auto found = m_properties.constFind(lower(property));
    return found == m_properties.constEnd() ? QStringList() : found->keywords;
}

// The search keeps the closest candidate found so far. For "colr" (four letters), "color" at
// distance 1 is accepted. When two candidates are equally close, the first in sorted order wins,
// because only a strictly smaller distance replaces it.
QString CssVocabulary::suggestProperty(QByteArrayView name) const {
    const QByteArray wanted = lower(name);
    // Short names have few letters to spare: one edit for up to four letters, two beyond.
    int best = wanted.size() <= 4 ? 2 : 3;
    QString suggestion;
    for (const QString& candidate : m_propertyList) {
        const QByteArray known = candidate.toLatin1();
        // A length gap of `best` or more means at least that many edits, so such a candidate could
        // never win.
        if (std::abs(int(known.size()) - int(wanted.size())) >= best)
            continue;
        const int distance = CssEditDistance(wanted, known);
        if (distance < best) {
            best = distance;
            suggestion = candidate;
        }
    }
    return suggestion;
}

int CssEditDistance(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Three rows of the optimal string alignment table: two back for the swaps.
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    for (qsizetype j = 0; j <= m; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, before[j - 2] + 1);
            current[j] = value;
        }
        // Rotates the rows so that `before` holds row i-1 and `previous` holds row i; `current` is
        // then free to be overwritten. When `a` is empty, the loop never runs and the result is m.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}
