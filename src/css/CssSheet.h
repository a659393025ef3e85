#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// One finding in a style sheet, by byte offsets into the text it was found in.
struct CssProblem {
    enum Severity { Error, Warning };
    qsizetype start = 0;
    qsizetype end = 0;
    Severity severity = Error;
    QString message;
};

// One declaration: "name: value", offsets into the text; the value ends before
// "!important" and its trailing white space.
struct CssDeclaration {
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
    int rule = -1; // the rule whose block holds it
    bool important = false;
};

// A rule with a block: a style rule ("a:hover { ... }") or an at-rule
// ("@media print { ... }"), nested in `parent` (-1 at the top).
struct CssRule {
    qsizetype start = 0;      // the prelude's first character
    qsizetype preludeEnd = 0; // after the prelude's last non-space character
    qsizetype blockStart = 0; // the "{"
    qsizetype end = 0;        // after the "}", or the end of the text when unclosed
    QByteArray atName;        // lower case, without "@"; empty for a style rule
    int parent = -1;
    std::vector<int> declarations; // indices into CssSheet::declarations, in order
    int childRules = 0;
    bool hasContent = false; // anything besides white space and comments in its block
    bool closed = false;
};

// The rules and declarations of a style sheet (or of the style blocks of a page), and
// the faults of its syntax: blocks, brackets, strings and comments left open or closed
// twice, declarations without a colon or outside any rule.
struct CssSheet {
    std::vector<CssRule> rules; // in document order of their preludes
    std::vector<CssDeclaration> declarations;
    std::vector<CssProblem> problems;
};

// Where style sheet text lives in a page: the contents of its <style> elements.
struct CssRegion {
    qsizetype start = 0;
    qsizetype end = 0;
};
std::vector<CssRegion> FindStyleBlocks(QByteArrayView html);

// Parses `text` as a whole style sheet, or as a page whose <style> blocks are parsed.
CssSheet ParseStyleSheet(QByteArrayView text, bool page = false);
// Parses the part [start, end) of `text` into `sheet`, offsets staying those of `text`.
void ParseStyleSheetPart(QByteArrayView text, qsizetype start, qsizetype end, CssSheet& sheet);

// The text of [start, end) with comments left out and white space runs made one space.
QString CssSimplifiedText(QByteArrayView text, qsizetype start, qsizetype end);
