/*
 * Reads colour variables from CSS and Sass text and writes palettes back as custom properties or
 * Sass variables. On import, StyleSheetScanner yields the declarations and VariableColors resolves
 * each one to a colour. It either parses the value directly or follows var() and $name references.
 * readVariables then keeps the declarations that resolve, in declaration order. On export,
 * CssIdentifiersFor turns the names into unique identifiers shared by both writers, and a name
 * that had to change is kept in a trailing comment that cannot break out of its comment form.
 */
#include "PaletteReaders.h"
#include "PaletteWriters.h"

#include "CssColorValue.h"
#include "StyleSheetScanner.h"
#include "colourtool/core/ColorConversions.h"

#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

using Dialect = StyleSheetScanner::Dialect;

// How far one variable may lead to another before the chain counts as too long to follow.
constexpr int kMaxReferenceDepth = 64;

// Sass takes "_" and "-" in a name as the same character; custom properties do not.
QString nameKey(const QString& name, Dialect dialect) {
    // Under Scss, "brand_main" and "brand-main" share the key "brand-main"; under Css they stay
    // apart.
    if (dialect == Dialect::Css)
        return name;
    QString key = name;
    key.replace(u'_', u'-');
    return key;
}

// The value without the flags a declaration may end with ("!important", "!default").
QStringView withoutFlags(QStringView value) {
    // Flags are stripped one at a time from the right: "#fff !default !global" loses "!global",
    // then "!default", leaving "#fff". A "!" followed by anything else, as in "#fff !foo", ends
    // the loop with the value as it stands. "important" is compared ignoring case; the two Sass
    // flags are compared exactly.
    for (;;) {
        value = value.trimmed();
        const qsizetype bang = value.lastIndexOf(u'!');
        if (bang < 0)
            return value;
        const QStringView flag = value.sliced(bang + 1).trimmed();
        if (flag.compare(u"important", Qt::CaseInsensitive) != 0 && flag != u"default" &&
            flag != u"global")
            return value;
        value = value.first(bang);
    }
}

// Colours of the declarations, each resolved through the variables it names. A name
// declared more than once means the declaration before the one that names it, as a
// palette is read from the top, else its first. Each declaration is resolved once, so
// references cost no more than the text, however they branch or go round in circles.
class VariableColors {
public:
    // Each key's index list is in ascending order because i only grows, and named relies on that
    // for its binary search. Every state starts as Unknown and every colour as black.
    VariableColors(const QVector<StyleSheetScanner::Declaration>& declarations, Dialect dialect)
        : m_declarations(declarations), m_dialect(dialect), m_state(declarations.size(), Unknown),
          m_colors(declarations.size(), clBlack) {
        for (qsizetype i = 0; i < declarations.size(); ++i)
            m_indices[nameKey(declarations[i].name, dialect)].append(i);
    }

    std::optional<TColor> colorOf(qsizetype index) { return resolved(index, 0); }

private:
    enum State : char { Unknown, Resolving, NoColor, Colored };

    // Depth-first resolution with memoisation. Resolving marks a declaration on the current path,
    // so a chain that comes back to it reads as no colour instead of recursing. The final Colored
    // or NoColor state is stored, so later calls return at once. Any failure is stored as NoColor,
    // including one cut short by the depth limit, and is not retried.
    std::optional<TColor> resolved(qsizetype index, int depth) {
        if (m_state[index] == Colored)
            return m_colors[index];
        if (m_state[index] != Unknown)
            return std::nullopt; // no colour, or a loop back to itself
        m_state[index] = Resolving;
        const std::optional<TColor> color = colorOf(m_declarations[index].value, index, depth);
        m_state[index] = color ? Colored : NoColor;
        if (color)
            m_colors[index] = *color;
        return color;
    }

    // A literal colour is tried before any reference. The depth test guards only the reference
    // step, so at kMaxReferenceDepth a plain colour still parses.
    std::optional<TColor> colorOf(QStringView value, qsizetype at, int depth) {
        const QStringView text = withoutFlags(value);
        TColor color = clBlack;
        if (ParseCssColor(text, &color))
            return color;
        if (depth >= kMaxReferenceDepth)
            return std::nullopt;
        return m_dialect == Dialect::Css ? varReference(text, at, depth)
                                         : sassReference(text, at, depth);
    }

    std::optional<TColor> named(const QString& name, qsizetype at, int depth) {
        const auto found = m_indices.constFind(nameKey(name, m_dialect));
        if (found == m_indices.constEnd())
            return std::nullopt;
        // Picks the last declaration of the name before `at`, or the first one when none comes
        // before. Take "--a" declared at 2 and 7. A reference at 5 gets 2, at 9 gets 7, and at 1
        // gets 2. A reference at 7 itself gets 2, because lower_bound stops on 7.
        const auto after = std::lower_bound(found->cbegin(), found->cend(), at);
        const qsizetype index = after == found->cbegin() ? found->front() : *(after - 1);
        return resolved(index, depth + 1);
    }

    // "var(--name)" or "var(--name, fallback)": the named colour, else the fallback's.
    std::optional<TColor> varReference(QStringView text, qsizetype at, int depth) {
        if (!text.startsWith(u"var(", Qt::CaseInsensitive) || !text.endsWith(u')'))
            return std::nullopt;
        // Drops "var(" and the closing ")": for "var(--a, red)", inside is "--a, red".
        const QStringView inside = text.sliced(4, text.size() - 5).trimmed();
        if (!inside.startsWith(u"--"))
            return std::nullopt;
        // ReadCssIdentifier starts at index 2, past the dashes, and leaves `end` just after the
        // name.
        qsizetype end = 2;
        const QString name = ReadCssIdentifier(inside, &end);
        const QStringView rest = inside.sliced(end).trimmed();
        // Anything after the name other than a comma fallback, as in "var(--a) red", means the
        // value is not a reference.
        if (!rest.isEmpty() && !rest.startsWith(u','))
            return std::nullopt;
        if (const std::optional<TColor> color = named(name, at, depth))
            return color;
        if (rest.isEmpty())
            return std::nullopt;
        // The fallback after the comma is parsed one level deeper, so nested fallbacks share the
        // depth limit with references.
        return colorOf(rest.sliced(1), at, depth + 1);
    }

    // "$name" alone.
    std::optional<TColor> sassReference(QStringView text, qsizetype at, int depth) {
        if (!text.startsWith(u'$'))
            return std::nullopt;
        qsizetype end = 1;
        const QString name = ReadCssIdentifier(text, &end);
        // The whole value must be the single name: "$a" resolves, but "$a + 1" or "darken($a,
        // 10%)" does not.
        if (end != text.size())
            return std::nullopt;
        return named(name, at, depth);
    }

    const QVector<StyleSheetScanner::Declaration>& m_declarations;
    Dialect m_dialect;
    QHash<QString, QVector<qsizetype>> m_indices; // of each name's declarations, in order
    QVector<State> m_state;
    QVector<TColor> m_colors;
};

ImportResult readVariables(QIODevice& in, Dialect dialect) {
    ImportResult result;
    QStringDecoder decode(QStringDecoder::Utf8); // drops a byte order mark
    const QString text = decode(in.readAll());
    const QVector<StyleSheetScanner::Declaration> declarations =
        StyleSheetScanner(text, dialect).declarations();
    VariableColors colors(declarations, dialect);
    for (qsizetype i = 0; i < declarations.size(); ++i) {
        const std::optional<TColor> color = colors.colorOf(i);
        if (!color)
            continue;
        const QString& name = declarations[i].name;
        // A declaration with an empty name is named by its hex form.
        result.colors.append({name.isEmpty() ? ColorToHashHex(*color) : name, *color});
    }
    // The error is set only when nothing resolved; a partial result carries no error.
    if (result.colors.isEmpty())
        result.error = dialect == Dialect::Css
                           ? QStringLiteral("The style sheet defines no custom properties with "
                                            "color values.")
                           : QStringLiteral("The file defines no variables with color values.");
    return result;
}

bool isIdentifierChar(QChar c) {
    const char16_t u = c.unicode();
    // Non-ASCII characters count as identifier characters unless they are whitespace or surrogate
    // halves. identifierFor keeps surrogates only as whole pairs.
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'-' || u == u'_' || (u >= 0x80 && !c.isSpace() && !c.isSurrogate());
}

// The name as an identifier; a surrogate pair is kept whole, a lone half is not kept.
QString identifierFor(const QString& name) {
    QString out;
    out.reserve(name.size());
    // Each run of unusable characters becomes one dash. "Sky Blue #2" becomes "Sky-Blue-2": the
    // space gives a dash, and the "#" after the second dash adds nothing.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            out += c;
            out += name[++i];
        } else if (isIdentifierChar(c)) {
            out += c;
        } else if (!out.endsWith(u'-')) {
            out += u'-';
        }
    }
    // Dashes are trimmed from both ends, which also drops a leading dash that was in the name
    // itself, as in "-brand". A name of symbols only, like "!!!", ends empty and becomes "color".
    while (out.startsWith(u'-'))
        out.remove(0, 1);
    while (out.endsWith(u'-'))
        out.chop(1);
    if (out.isEmpty())
        return QStringLiteral("color");
    // "2nd" becomes "color-2nd". isDigit also accepts non-ASCII digits.
    return out[0].isDigit() ? QStringLiteral("color-") + out : out;
}

// A name as a comment keeps it: the comment cannot be closed from inside, nor broken.
QString commentText(QString name, bool blockComment) {
    for (QChar& c : name) {
        if (c == u'\n' || c == u'\r' || c == u'\f')
            c = u' ';
    }
    // Only the block form needs this; a line comment ends only at a line break, which the loop
    // above already removed.
    if (blockComment)
        name.replace(QLatin1String("*/"), QLatin1String("* /"));
    return name;
}

QString lowerHex(TColor color) {
    return ColorToHashHex(color).toLower();
}

} // namespace

ImportResult ReadCssCustomProperties(QIODevice& in) {
    return readVariables(in, Dialect::Css);
}

ImportResult ReadScssVariables(QIODevice& in) {
    return readVariables(in, Dialect::Scss);
}

QStringList CssIdentifiersFor(const THuewrightColorList& colors) {
    QStringList identifiers;
    identifiers.reserve(colors.size());
    QSet<QString> taken;
    taken.reserve(colors.size());
    for (const THuewrightColor& record : colors) {
        const QString base = identifierFor(record.name);
        QString identifier = base;
        // Both writers test uniqueness on the Sass key. The names "a_b", "a-b", "a-b" give "a_b",
        // "a-b-2" and "a-b-3".
        for (int n = 2; taken.contains(nameKey(identifier, Dialect::Scss)); ++n)
            identifier = base + u'-' + QString::number(n);
        taken.insert(nameKey(identifier, Dialect::Scss));
        identifiers.append(identifier);
    }
    return identifiers;
}

QByteArray CssCustomPropertiesBytes(const THuewrightColorList& colors) {
    const QStringList identifiers = CssIdentifiersFor(colors);
    QStringList lines{QStringLiteral(":root {")};
    lines.reserve(colors.size() + 2);
    for (qsizetype i = 0; i < colors.size(); ++i) {
        // Colours are written as lower-case hash hex, for example "#3a7fc0".
        QString line = QStringLiteral("  --%1: %2;").arg(identifiers[i], lowerHex(colors[i].color));
        // The comment is added only when the identifier differs from the name, so a name that is
        // already valid and unique gets none.
        if (identifiers[i] != colors[i].name)
            line += QStringLiteral(" /* %1 */").arg(commentText(colors[i].name, true));
        lines << line;
    }
    lines << QStringLiteral("}");
    return CrLfText(lines);
}

FormatStatus WriteCssCustomProperties(const THuewrightColorList& colors, QIODevice& out) {
    return WriteAll(out, CssCustomPropertiesBytes(colors));
}

QByteArray ScssVariablesBytes(const THuewrightColorList& colors) {
    const QStringList identifiers = CssIdentifiersFor(colors);
    QStringList lines;
    lines.reserve(colors.size());
    for (qsizetype i = 0; i < colors.size(); ++i) {
        QString line = QStringLiteral("$%1: %2;").arg(identifiers[i], lowerHex(colors[i].color));
        if (identifiers[i] != colors[i].name)
            line += QStringLiteral(" // %1").arg(commentText(colors[i].name, false));
        lines << line;
    }
    return CrLfText(lines);
}

FormatStatus WriteScssVariables(const THuewrightColorList& colors, QIODevice& out) {
    return WriteAll(out, ScssVariablesBytes(colors));
}
