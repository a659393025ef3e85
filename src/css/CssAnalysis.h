#pragma once

#include "ContrastAudit.h"
#include "CssSheet.h"

#include <QStringList>

class CssVocabulary;

// One entry of a document's outline: a rule with a block, nested under `parent` (an
// index into the same list, -1 at the top). Entries come in document order.
struct CssOutlineItem {
    QString label; // the selector or the at-rule with its prelude, on one line
    qsizetype start = 0;
    qsizetype end = 0;
    int parent = -1;
};

// The names a document offers to completion elsewhere: classes and IDs (from a page's
// class and id attributes and from selectors) and custom properties.
struct CssNames {
    QStringList classes;
    QStringList ids;
    QStringList customProperties; // with their "--"

    void add(const CssNames& other);
    void sortUnique();
};

// What one pass over a document finds: its problems, its outline, its names and the
// contrast of its text and background colour pairs.
struct CssAnalysis {
    std::vector<CssProblem> problems;
    std::vector<CssOutlineItem> outline;
    CssNames names;
    std::vector<ContrastPair> contrast;
};

std::vector<CssOutlineItem> BuildCssOutline(QByteArrayView text, const CssSheet& sheet);
// The deepest outline entry holding `offset`, or -1.
int CssOutlineItemAt(const std::vector<CssOutlineItem>& outline, qsizetype offset);
// Class and id attribute values of a page, and the classes, IDs and custom properties
// its sheet (or style blocks) defines.
CssNames CollectCssNames(QByteArrayView text, bool page, const CssSheet& sheet);

// Parses `text` once and derives everything above from it.
CssAnalysis AnalyseStyleText(QByteArrayView text, bool page, const CssVocabulary& vocabulary);
