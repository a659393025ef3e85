#pragma once

#include <QByteArrayView>

// Counting over UTF-8 text held by the editor, done on the bytes themselves. The editing
// component answers the same questions by stepping one character at a time, which on a
// minified line of megabytes costs tens of milliseconds at every caret move.
namespace TextColumns {

// Characters in `text`: every byte that does not continue a multi-byte sequence.
qsizetype characterCount(QByteArrayView text);

// The column `text` (from a line's start, without line ends) ends at, a tab moving on to
// the next multiple of `tabWidth`, as the editor shows columns.
qsizetype columnAfter(QByteArrayView text, int tabWidth);

} // namespace TextColumns
