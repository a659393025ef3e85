#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVector>

// How one style of the highlighting looks on paper.
struct RtfLook {
    QColor foreground;
    QColor background;
    bool bold = false;
    bool italic = false;
};

// Builds a Rich Text document from stretches of text and their looks, so copied code
// keeps its highlighting when pasted into a word processor or mail. Line ends of any
// kind become paragraph breaks; characters outside ASCII become Unicode escapes.
class RtfWriter {
public:
    void append(const RtfLook& look, const QString& text);
    // The whole document, set in the given font.
    QByteArray document(const QString& fontFamily, int pointSize) const;

private:
    QVector<QRgb> m_colours;
    QByteArray m_body;
    // Only what changes from one stretch to the next is written.
    int m_foreground = -1;
    int m_background = -1;
    bool m_bold = false;
    bool m_italic = false;
};

// The clipboard format under which this platform's programs look for Rich Text.
QString rtfMimeType();
