/*
 * Assembles component stream bytes piece by piece, so test streams can be built in any order or
 * made deliberately wrong. Each value helper writes a one-byte type tag and then any payload, with
 * integers and lengths little-endian. A whole component is header(), then name and value pairs,
 * then end().
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Builds component stream bytes by hand, straight from the format's tables, so the tests
// do not check the writer against itself.
namespace streambytes {

inline QByteArray le32(qint32 v) {
    char d[4];
    qToLittleEndian<qint32>(v, d);
    return QByteArray(d, 4);
}
inline QByteArray le16(qint16 v) {
    char d[2];
    qToLittleEndian<qint16>(v, d);
    return QByteArray(d, 2);
}
// A single length byte precedes the bytes, so only texts under 256 bytes fit. Longer ones need
// lstr, utf8 or wstr.
inline QByteArray shortText(const QByteArray& s) {
    return char(s.size()) + s;
}

// The zero byte after the class name is an empty component name; the scheme tests swap in a real
// name to get a stream that is refused.
inline QByteArray header(const QByteArray& className) {
    return "TPF0" + shortText(className) + QByteArray(1, '\0');
}
inline QByteArray name(const QByteArray& n) {
    return shortText(n);
}
inline QByteArray int8(qint8 v) {
    return QByteArray("\x02") + char(v);
}
inline QByteArray int16(qint16 v) {
    return QByteArray("\x03") + le16(v);
}
inline QByteArray int32(qint32 v) {
    return QByteArray("\x04") + le32(v);
}
inline QByteArray str(const QByteArray& s) {
    return QByteArray("\x06") + shortText(s);
}
inline QByteArray ident(const QByteArray& s) {
    return QByteArray("\x07") + shortText(s);
}
inline QByteArray boolean(bool b) {
    return QByteArray(1, b ? '\x09' : '\x08');
}
inline QByteArray lstr(const QByteArray& s) {
    return QByteArray("\x0C") + le32(int(s.size())) + s;
}
inline QByteArray utf8(const QString& s) {
    const QByteArray b = s.toUtf8();
    return QByteArray("\x14") + le32(int(b.size())) + b;
}
inline QByteArray wstr(const QString& s) {
    // The length counts UTF-16 units, and each unit is then written as two little-endian bytes.
    QByteArray out = QByteArray("\x12") + le32(int(s.size()));
    for (QChar c : s)
        out += le16(qint16(c.unicode()));
    return out;
}
inline QByteArray list(const QByteArray& items) {
    // Items follow the list tag with no count, and a single zero byte closes the list.
    return QByteArray("\x01") + items + '\0';
}
inline QByteArray end() {
    return QByteArray(2, '\0');
}

} // namespace streambytes
