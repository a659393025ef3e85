#pragma once

#include "TColor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>

// The binary component stream of scheme files and the settings file: a signature, a
// class name, an empty component name, named property values, and two closing zeros.
// All numbers little-endian.

enum class StreamTag : std::uint8_t {
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    String = 0x06,
    Ident = 0x07,
    False = 0x08,
    True = 0x09,
    LString = 0x0C,
    WString = 0x12,
    Utf8String = 0x14,
};

// One value as read: the tag it was written with and its content.
struct StreamValue {
    StreamTag tag = StreamTag::False;
    std::int32_t integer = 0; // Int8, Int16, Int32
    QString text;             // Ident and the four text tags
    // A List's entries, as texts. No property of this tool holds anything else in a list,
    // so other entries are only noted, in `listHasNonText`.
    QStringList items;
    bool listHasNonText = false;

    bool isInteger() const;
    bool isText() const;
    bool isBoolean() const { return tag == StreamTag::False || tag == StreamTag::True; }
};

struct StreamProperty {
    QByteArray name;
    StreamValue value;
};

// What a reader found. `complete` is false when the stream broke off, held something it
// must not (a component name, bytes after its end) or was no stream at all; `properties`
// then holds the entries read in full before the fault.
struct ComponentStreamContent {
    QByteArray className;
    QVector<StreamProperty> properties;
    bool complete = false;
};

// Takes the texts of list properties as they are read, in place of StreamValue::items:
// a long list then never has to be held whole. Called with the property's name.
using StreamListSink = std::function<void(const QByteArray& property, QString&& text)>;

ComponentStreamContent ReadComponentStream(const QByteArray& bytes,
                                           const StreamListSink& listSink = {});

// Builds a stream property by property, choosing each value's tag so that the bytes match
// scheme and settings files already in users' hands.
class ComponentStreamWriter {
public:
    explicit ComponentStreamWriter(const QByteArray& className);

    // Tag 02, 03 or 04, the smallest that holds the value.
    void writeInteger(const QByteArray& name, std::int32_t value);
    void writeBoolean(const QByteArray& name, bool value);
    void writeIdent(const QByteArray& name, const QByteArray& ident);
    // Identifier when the colour has one, else an integer.
    void writeColor(const QByteArray& name, TColor color);
    // Left out when empty; 06/0C for ASCII, else 14, or 12 when UTF-8 would be at
    // least twice the UTF-16 length.
    void writeText(const QByteArray& name, const QString& text);
    // Left out when empty; a tag 01 list of texts (06, 0C or 14).
    void writeTextList(const QByteArray& name, const QStringList& texts);

    // The finished stream with its two closing zeros.
    QByteArray finish();

private:
    void writeName(const QByteArray& name);
    void writeListText(const QString& text);
    void writeLength32(std::int32_t length);

    QByteArray m_bytes;
};
