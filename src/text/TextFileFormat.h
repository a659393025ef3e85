#pragma once

#include "Utf8Validator.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>

// How the bytes of a text file read: whether a UTF-8 byte order mark opens it, its encoding
// and its line ends. The one place where a text's encoding is decided, for every reader of
// text files: the editor, the tag list, the side panel, the recent lists, the test page's
// template and the INI files.
//
// The rule: a UTF-8 byte order mark says UTF-8 whatever follows (the mark itself is no
// part of the text); otherwise the text is UTF-8 when every byte of it forms valid UTF-8,
// and Latin-1 when not.
class TextFileFormat {
public:
    enum class LineEnd { None, CrLf, Lf, Cr };

    // The format of a whole file's bytes.
    static TextFileFormat ofFile(QByteArrayView bytes);
    // The format of a piece of text from within a file (one line of an INI file): no mark
    // is looked for, so a leading U+FEFF stays a character of the text.
    static TextFileFormat ofPiece(QByteArrayView bytes);

    // Takes the next piece of a file as it streams in and returns how many bytes at its
    // start are the mark. The first piece decides the mark, so it must hold the first
    // three bytes of a file that has as many.
    std::size_t feed(const char* data, std::size_t size);

    bool byteOrderMark() const { return m_byteOrderMark; }
    // The verdict on everything fed so far.
    bool isUtf8() const { return m_byteOrderMark || m_validator.valid(); }
    // `bytes` as text in this encoding; the mark, if any, must already be left out.
    QString decode(QByteArrayView bytes) const;

    // The line end a text uses: the first one in it, or None when it has none.
    static LineEnd lineEndOf(QByteArrayView text);

private:
    Utf8Validator m_validator;
    bool m_first = true;
    bool m_byteOrderMark = false;
};

// A whole file's text: the mark left out, UTF-8 when valid, else Latin-1.
QString DecodeTextFile(QByteArrayView bytes);

// The lines of a text, split at CR LF, LF or CR; a final line break makes no extra empty
// line.
QStringList SplitLines(const QString& text);

// The lines of a text file as SplitLines gives them, decoded as DecodeTextFile does. On
// failure `error` says why.
bool ReadTextFileLines(const QString& path, QStringList* lines, QString* error);
