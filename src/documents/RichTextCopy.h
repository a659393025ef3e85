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

// A stretch of copied text in one style.
struct RtfRun {
    RtfLook look;
    QString text;
};

// Writes the runs as a Rich Text document in the given font, so copied code keeps its
// highlighting when pasted into a word processor or mail. Line ends of any kind become
// paragraph breaks; characters outside ASCII are written as Unicode escapes.
QByteArray rtfDocument(const QVector<RtfRun>& runs, const QString& fontFamily, int pointSize);

// The clipboard format under which this platform's programs look for Rich Text.
QString rtfMimeType();
