// The document's encoding and line ends: how the editor holds a file's text and how it
// writes it back.
#include "SyntaxEditor.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
} // namespace

void SyntaxEditor::holdAsUtf8() {
    // The bytes went in as they are on disk; Latin-1 maps each to one character.
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const QByteArray utf8 = QString::fromLatin1(text, SendScintilla(SCI_GETLENGTH)).toUtf8();
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
}

SyntaxEditor::Encoding SyntaxEditor::encoding() const {
    return m_latin1 ? Encoding::Latin1 : m_byteOrderMark ? Encoding::Utf8WithBom : Encoding::Utf8;
}

void SyntaxEditor::setEncoding(Encoding encoding) {
    m_latin1 = encoding == Encoding::Latin1;
    m_byteOrderMark = encoding == Encoding::Utf8WithBom;
}

bool SyntaxEditor::encodingHoldsText() const {
    if (!m_latin1)
        return true;
    // Held as UTF-8, a character above U+00FF starts with a byte above 0xC3.
    const auto* text = reinterpret_cast<const uchar*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    const long length = SendScintilla(SCI_GETLENGTH);
    return std::find_if(text, text + length, [](uchar b) { return b > 0xC3; }) == text + length;
}

bool SyntaxEditor::reloadAs(const QString& path, Encoding encoding, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QByteArray bytes = file.readAll();
    const bool mark = bytes.startsWith(kByteOrderMark);
    QByteArray text;
    if (encoding == Encoding::Latin1) {
        text = QString::fromLatin1(bytes).toUtf8();
    } else {
        // Bytes that are no UTF-8 show as the replacement character, as they would
        // be read anywhere else.
        text = QString::fromUtf8(QByteArrayView(bytes).sliced(mark ? 3 : 0)).toUtf8();
    }
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    m_latin1 = encoding == Encoding::Latin1;
    m_byteOrderMark = !m_latin1 && mark;
    adoptLineEnds();
    markLoaded();
    return true;
}

LineEndStyle SyntaxEditor::lineEndStyle() const {
    const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return LineEndStyleOf(QByteArrayView(text, SendScintilla(SCI_GETLENGTH)));
}

void SyntaxEditor::convertLineEnds(EolMode mode) {
    if (isReadOnly())
        return;
    convertEols(mode);
    setEolMode(mode);
}
