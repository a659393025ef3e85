/*
 * Reads and writes a binary component stream. A stream holds a four-byte signature, a class name,
 * an empty component name, then named properties each with one tagged value, and it ends with two
 * zero bytes. ReadComponentStream walks the stream with StreamCursor, whose sticky failure flag
 * makes every later read yield nothing once one read falls short or meets an unknown byte.
 * readValue acts on the tag byte, and readList collects a list's texts or passes them to a sink as
 * they arrive. ComponentStreamWriter builds the same layout: its constructor writes the header,
 * each write call adds one property, and finish closes the stream.
 */
#include "ComponentStream.h"

#include "ColorIdentifiers.h"

#include <QtEndian>

#include <algorithm>

namespace {

// Every stream opens with these bytes: the reader rejects any stream that does not, and the
// writer's constructor writes them.
const QByteArray kSignature = QByteArrayLiteral("TPF0");

// The stream's single-byte texts are in the Western Windows code page; it differs from
// Latin-1 only in 0x80..0x9F.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// When no byte lies in 0x80..0x9F, Latin-1 gives the same result and takes the fast path.
// Otherwise each byte becomes one character, with bytes in that range looked up in the table at
// byte - 0x80. The text always has as many characters as there were bytes.
QString fromAnsi(const char* data, int size) {
    const auto codePageOnly = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte < 0xA0;
    };
    if (std::none_of(data, data + size, codePageOnly))
        return QString::fromLatin1(data, size);
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// True when every UTF-16 unit is below 0x80; such a text's Latin-1 bytes read back unchanged
// through fromAnsi. An empty text counts as ASCII.
bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Reads the stream front to back; any shortfall or unknown byte sets `failed` and every
// later read then yields nothing, so callers check once per entry.
class StreamCursor {
public:
    // Holds a reference, so the byte array must outlive the cursor.
    explicit StreamCursor(const QByteArray& bytes) : m_bytes(bytes) {}

    bool failed() const { return m_failed; }
    // Returns false so that callers can write `return in.fail();`.
    bool fail() {
        m_failed = true;
        return false;
    }

    // Points into the stream array itself. Comparing against the bytes left, rather than adding
    // count to m_pos, keeps the test free of overflow. For example, at position 8 of 10 bytes,
    // take(4) fails because 4 > 2.
    const char* take(qint64 count) {
        if (m_failed || count < 0 || count > m_bytes.size() - m_pos) {
            fail();
            return nullptr;
        }
        const char* data = m_bytes.constData() + m_pos;
        m_pos += count;
        return data;
    }
    // -1 stands for failure, since real bytes are 0..255.
    int byte() {
        const char* p = take(1);
        return p ? static_cast<unsigned char>(*p) : -1;
    }
    // False once a read has failed, even at the end.
    bool atEnd() const { return !m_failed && m_pos == m_bytes.size(); }
    // Does not advance and does not set the failure flag; it gives -1 at the end or after a
    // failure.
    int peek() const {
        return (!m_failed && m_pos < m_bytes.size()) ? static_cast<unsigned char>(m_bytes[m_pos])
                                                     : -1;
    }
    // Gives 0 on failure, so callers must check failed() rather than the value.
    std::int32_t int16() {
        const char* p = take(2);
        return p ? qFromLittleEndian<qint16>(p) : 0;
    }
    std::int32_t int32() {
        const char* p = take(4);
        return p ? qFromLittleEndian<qint32>(p) : 0;
    }
    // A one-byte length and that many bytes.
    QByteArray shortBytes() {
        // A failed length read gives -1, and no bytes are taken. A zero length and a failure both
        // give an empty array, so callers check failed().
        const int n = byte();
        const char* p = n >= 0 ? take(n) : nullptr;
        return p ? QByteArray(p, n) : QByteArray();
    }

private:
    const QByteArray& m_bytes;
    qint64 m_pos = 0;
    bool m_failed = false;
};

// Where the texts of a list go: into the value, or to the reader's sink as they come.
struct ListTarget {
    // When set and non-empty, the sink gets each list text with the property name instead of the
    // value's items.
    const StreamListSink* sink = nullptr;
    const QByteArray* property = nullptr;
};

// Declared here because readList and readValue call each other.
bool readValue(StreamCursor& in, StreamValue* value, bool allowList, const ListTarget& target);

// Reads items until a 0 byte, which it consumes; running out of bytes fails. Passing allowList
// false rejects nested lists. Non-text items, identifiers among them, are read but not kept, and
// they set listHasNonText.
bool readList(StreamCursor& in, StreamValue* value, const ListTarget& target) {
    StreamValue item;
    for (;;) {
        const int next = in.peek();
        if (next < 0)
            return in.fail();
        if (next == 0) {
            in.byte();
            return true;
        }
        // Lists of lists belong to no property this tool stores.
        if (!readValue(in, &item, false, target))
            return false;
        if (!item.isText())
            value->listHasNonText = true;
        else if (target.sink && *target.sink)
            (*target.sink)(*target.property, std::move(item.text));
        else
            value->items.append(item.text);
    }
}

// A 32-bit length, then the bytes; take rejects a negative length. LString is decoded as the code
// page, and Utf8String as UTF-8.
bool readLongText(StreamCursor& in, StreamValue* value) {
    const std::int32_t n = in.int32();
    const char* p = in.take(n);
    if (!p)
        return false;
    if (value->tag == StreamTag::LString)
        value->text = fromAnsi(p, n);
    else
        value->text = QString::fromUtf8(p, n);
    return true;
}

// The count is in UTF-16 units, and the byte count is worked out in 64 bits, so a large count
// cannot overflow. For example, a count of 3 takes 6 bytes.
bool readWideText(StreamCursor& in, StreamValue* value) {
    const std::int32_t count = in.int32();
    const char* p = in.take(qint64(count) * 2);
    if (!p)
        return false;
    value->text.resize(count);
    for (std::int32_t i = 0; i < count; ++i)
        value->text[i] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
    return true;
}

// A failed tag read gives -1, which reaches the default case and fails. The tag is stored before
// the payload is read.
bool readValue(StreamCursor& in, StreamValue* value, bool allowList, const ListTarget& target) {
    const int tag = in.byte();
    value->tag = static_cast<StreamTag>(tag);
    switch (tag) {
    case int(StreamTag::List):
        return allowList ? readList(in, value, target) : in.fail();
    case int(StreamTag::Int8): {
        const int b = in.byte();
        // Sign-extended, so byte 0xFF reads as -1, matching the writer's choice of Int8 for
        // -128..127.
        value->integer = static_cast<std::int8_t>(b);
        return b >= 0;
    }
    case int(StreamTag::Int16):
        value->integer = static_cast<std::int16_t>(in.int16());
        return !in.failed();
    case int(StreamTag::Int32):
        value->integer = in.int32();
        return !in.failed();
    case int(StreamTag::String):
    // Strings and identifiers share the one-byte-length layout; both land in `text`.
    case int(StreamTag::Ident): {
        const int n = in.byte();
        const char* p = n >= 0 ? in.take(n) : nullptr;
        if (p)
            value->text = fromAnsi(p, n);
        return p != nullptr;
    }
    case int(StreamTag::False):
    // No payload follows: the tag itself is the value.
    case int(StreamTag::True):
        return true;
    case int(StreamTag::LString):
    case int(StreamTag::Utf8String):
        return readLongText(in, value);
    case int(StreamTag::WString):
        return readWideText(in, value);
    default:
        return in.fail();
    }
}

} // namespace

bool StreamValue::isInteger() const {
    return tag == StreamTag::Int8 || tag == StreamTag::Int16 || tag == StreamTag::Int32;
}

// Ident is not counted as text, which lets identifier values be told apart from strings.
bool StreamValue::isText() const {
    return tag == StreamTag::String || tag == StreamTag::LString || tag == StreamTag::WString ||
           tag == StreamTag::Utf8String;
}

// Any failure returns at once with the properties read so far; `complete` is assigned only at the
// very end. A property name of length zero ends the properties.
ComponentStreamContent ReadComponentStream(const QByteArray& bytes,
                                           const StreamListSink& listSink) {
    ComponentStreamContent content;
    StreamCursor in(bytes);
    const char* signature = in.take(4);
    if (!signature || QByteArray(signature, 4) != kSignature)
        return content;
    content.className = in.shortBytes();
    // The component name: a stored root component has none.
    if (!in.shortBytes().isEmpty() || in.failed())
        return content;
    for (;;) {
        const QByteArray name = in.shortBytes();
        if (in.failed())
            return content;
        if (name.isEmpty())
            break;
        StreamProperty property;
        property.name = name;
        // The sink and the property name are passed by address and used only during this readValue
        // call.
        if (!readValue(in, &property.value, true, {&listSink, &property.name}))
            return content;
        content.properties.append(std::move(property));
    }
    // The (empty) list of child components closes the stream, and nothing may follow.
    content.complete = in.byte() == 0 && in.atEnd();
    return content;
}

// Writes the signature, the class name with a one-byte length, and a zero-length component name,
// which is what the reader demands of a root component.
ComponentStreamWriter::ComponentStreamWriter(const QByteArray& className) {
    m_bytes.reserve(256);
    m_bytes += kSignature;
    m_bytes += char(className.size());
    m_bytes += className;
    m_bytes += char(0);
}

// A one-byte length, as shortBytes expects.
void ComponentStreamWriter::writeName(const QByteArray& name) {
    m_bytes += char(name.size());
    m_bytes += name;
}

// Little-endian, as int32() reads it back.
void ComponentStreamWriter::writeLength32(std::int32_t length) {
    char data[4];
    qToLittleEndian<qint32>(length, data);
    m_bytes.append(data, 4);
}

// Picks the smallest tag that holds the value: 100 takes Int8, 1000 takes Int16 and 70000 takes
// Int32. Each reads back sign-extended, so the value comes back unchanged.
void ComponentStreamWriter::writeInteger(const QByteArray& name, std::int32_t value) {
    writeName(name);
    if (value >= -128 && value <= 127) {
        m_bytes += char(StreamTag::Int8);
        m_bytes += char(value);
    } else if (value >= -32768 && value <= 32767) {
        m_bytes += char(StreamTag::Int16);
        char data[2];
        qToLittleEndian<qint16>(static_cast<qint16>(value), data);
        m_bytes.append(data, 2);
    } else {
        m_bytes += char(StreamTag::Int32);
        writeLength32(value);
    }
}

void ComponentStreamWriter::writeBoolean(const QByteArray& name, bool value) {
    writeName(name);
    m_bytes += char(value ? StreamTag::True : StreamTag::False);
}

void ComponentStreamWriter::writeIdent(const QByteArray& name, const QByteArray& ident) {
    writeName(name);
    m_bytes += char(StreamTag::Ident);
    m_bytes += char(ident.size());
    m_bytes += ident;
}

// A value in the identifier table, such as clRed, is written as its name with the Ident tag. Any
// other value is written as a plain integer.
void ComponentStreamWriter::writeColor(const QByteArray& name, TColor color) {
    QString ident;
    if (ColorToIdent(color, &ident))
        writeIdent(name, ident.toLatin1());
    else
        writeInteger(name, color);
}

// ASCII texts use String up to 255 bytes and LString above that, so 300 characters take LString.
// Other texts use Utf8String. This never writes WString.
void ComponentStreamWriter::writeListText(const QString& text) {
    if (isAscii(text)) {
        const QByteArray bytes = text.toLatin1();
        if (bytes.size() <= 255) {
            m_bytes += char(StreamTag::String);
            m_bytes += char(bytes.size());
        } else {
            m_bytes += char(StreamTag::LString);
            writeLength32(static_cast<std::int32_t>(bytes.size()));
        }
        m_bytes += bytes;
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    m_bytes += char(StreamTag::Utf8String);
    writeLength32(static_cast<std::int32_t>(utf8.size()));
    m_bytes += utf8;
}

// An empty text writes nothing, not even the name. UTF-8 is used only when it is shorter than
// UTF-16. For example, "é" takes 2 bytes either way and goes out as WString, while "aé" takes 3
// bytes against 4 and goes out as UTF-8.
void ComponentStreamWriter::writeText(const QByteArray& name, const QString& text) {
    if (text.isEmpty())
        return;
    writeName(name);
    if (isAscii(text) || text.toUtf8().size() < 2 * text.size()) {
        writeListText(text);
        return;
    }
    // Mostly non-Latin text is shorter as UTF-16.
    m_bytes += char(StreamTag::WString);
    writeLength32(static_cast<std::int32_t>(text.size()));
    for (QChar c : text) {
        char data[2];
        qToLittleEndian<quint16>(c.unicode(), data);
        m_bytes.append(data, 2);
    }
}

// An empty list writes nothing. The closing 0 byte is the one readList consumes.
void ComponentStreamWriter::writeTextList(const QByteArray& name, const QStringList& texts) {
    if (texts.isEmpty())
        return;
    writeName(name);
    m_bytes += char(StreamTag::List);
    for (const QString& text : texts)
        writeListText(text);
    m_bytes += char(0);
}

// Call this once, after the last property; each call appends two more zero bytes.
QByteArray ComponentStreamWriter::finish() {
    m_bytes += char(0); // end of the properties
    m_bytes += char(0); // end of the (empty) list of child components
    return m_bytes;
}
