/*
 * Works out how a file's bytes are stored (a leading mark or not, UTF-8 or not), decodes them to a
 * QString and splits the text into lines at CR LF, LF or CR. ReadTextFileLines chains these steps:
 * read the file, skip the mark, decode as UTF-8 or Latin-1, then split.
 */
#include "TextFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
} // namespace

TextFileFormat TextFileFormat::ofFile(QByteArrayView bytes) {
    TextFileFormat format;
    format.feed(bytes.data(), std::size_t(bytes.size()));
    return format;
}

TextFileFormat TextFileFormat::ofPiece(QByteArrayView bytes) {
    TextFileFormat format;
    // A piece from the middle of a file: m_first is cleared so no mark is looked for.
    format.m_first = false;
    format.feed(bytes.data(), std::size_t(bytes.size()));
    return format;
}

std::size_t TextFileFormat::feed(const char* data, std::size_t size) {
    std::size_t mark = 0;
    if (m_first) {
        m_first = false;
        // Checked on the first call only, and only when that piece has at least three bytes. The
        // mark's length is returned so the caller can skip it.
        m_byteOrderMark = size >= 3 && std::memcmp(data, kByteOrderMark, 3) == 0;
        mark = m_byteOrderMark ? 3 : 0;
    }
    m_validator.feed(data + mark, size - mark);
    return mark;
}

QString TextFileFormat::decode(QByteArrayView bytes) const {
    // When isUtf8() is false, the bytes are read as Latin-1, where each byte becomes one
    // character, so decoding cannot fail.
    if (!isUtf8())
        return QString::fromLatin1(bytes);
    // The mark, if any, is already left out: a U+FEFF that follows is a character of the
    // text, which QString::fromUtf8 would drop.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

TextFileFormat::LineEnd TextFileFormat::lineEndOf(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            return LineEnd::Lf;
        if (text[i] == '\r')
            return i + 1 < text.size() && text[i + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
    }
    return LineEnd::None;
}

QString DecodeTextFile(QByteArrayView bytes) {
    const TextFileFormat format = TextFileFormat::ofFile(bytes);
    return format.decode(format.byteOrderMark() ? bytes.sliced(3) : bytes);
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        // "a\r\n\r\nb" gives "a", "", "b". A final line end adds no empty line, so "a\n" gives one
        // line and empty text gives none.
        lines.append(text.mid(begin, i - begin));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        lines.append(text.mid(begin));
    return lines;
}

bool ReadTextFileLines(const QString& path, QStringList* lines, QString* error) {
    QFile file(path);
    // A directory is rejected with the open message before QFile is asked to open it.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A failure during readAll is reported separately from a failure to open.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Cannot read file \"%1\". %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    *lines = SplitLines(DecodeTextFile(bytes));
    return true;
}
