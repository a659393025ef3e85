#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <optional>

// What the find bar and find in files look for, as one compiled pattern. Plain text is
// matched literally; a regular expression uses QRegularExpression's syntax, and its
// replacement text may name captures: \0 is the whole match, \1 to \99 the groups; \\ is
// a backslash, \n a line feed and \t a tab.
class TextSearch {
public:
    struct Options {
        QString pattern;
        bool matchCase = false;
        bool wholeWord = false;
        bool regularExpression = false;
    };
    // A match's captures are read from the searched text, which must outlive it.
    struct Match {
        qsizetype start = 0; // in UTF-16 code units of the searched text
        qsizetype length = 0;
        QRegularExpressionMatch groups;
    };
    struct Replaced {
        // What takes the place of the searched text from the first match's start to the
        // last match's end; the text around that span stays as it was.
        QString text;
        qsizetype count = 0;
        qsizetype firstStart = 0;
        qsizetype lastEnd = 0;
    };

    explicit TextSearch(const Options& options);

    const Options& options() const { return m_options; }
    // False for an empty pattern or an expression that does not compile.
    bool isValid() const;
    // Why the expression does not compile; empty when it does.
    QString errorString() const;

    // The first match starting at or after `from`; with `wrap`, the search goes on from
    // the start of the text.
    std::optional<Match> findForward(QStringView text, qsizetype from, bool wrap) const;
    // The last match ending at or before `before`; with `wrap`, from the end of the text.
    std::optional<Match> findBackward(QStringView text, qsizetype before, bool wrap) const;
    // True when the whole of `text` is one match (the selection the find bar left).
    std::optional<Match> matchWhole(QStringView text) const;
    qsizetype count(QStringView text) const;

    // The replacement for one match: the captures of `match` filled into `replacement`
    // for a regular expression, the replacement as it stands for plain text.
    QString expand(const Match& match, const QString& replacement) const;
    Replaced replaceAll(QStringView text, const QString& replacement) const;

private:
    Replaced replaceLiteral(QStringView text, const QString& replacement) const;

    Options m_options;
    QRegularExpression m_expression;
};

// How many UTF-8 bytes the first `units` UTF-16 code units of `text` take.
qsizetype Utf8LengthOf(QStringView text, qsizetype units);
// How many UTF-16 code units the first `bytes` bytes of UTF-8 `text` decode to.
qsizetype Utf16LengthOf(const char* text, qsizetype bytes);
