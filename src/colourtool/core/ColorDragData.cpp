/*
 * Builds and reads the MIME data of colour drags. CreateColorMimeData stamps this process's id and
 * offers the colour three ways: a private text record made by encode, Qt's colour data and
 * "#RRGGBB" text. ReadColorMimeData tries the same forms in that order: the private record, then
 * Qt's colour, then a text read by ReadColorText. HasColorMimeData is that same read with its
 * result thrown away. decode keeps where a private drag began only when its process id matches
 * this process.
 */
#include "ColorDragData.h"

#include "ColorConversions.h"

#include <QColor>
#include <QCoreApplication>
#include <QMimeData>

#include <algorithm>

namespace {

// ASCII hex digits in either letter case; used with std::all_of, so one other character rejects
// the whole text.
bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "RRGGBB source index session process", all but the colour decimal.
QByteArray encode(const ColorDrag& drag) {
    // The colour goes through ColorToBareHex, so a system colour is packed as its resolved RGB. A
    // record reads, for example, "3A7FC0 4 2 17 9012".
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(ColorToBareHex(drag.color))
        .arg(int(drag.source))
        .arg(drag.index)
        .arg(drag.session)
        .arg(drag.process)
        .toLatin1();
}

// Any field count but five, a colour that is not six hex digits, or a number that does not parse
// gives false and leaves `*drag` alone, so ReadColorMimeData can fall back to the other forms.
bool decode(const QByteArray& bytes, ColorDrag* drag) {
    const QList<QByteArray> parts = bytes.split(' ');
    if (parts.size() != 5)
        return false;
    TColor color = clNone;
    if (!ReadColorText(QString::fromLatin1(parts[0]), &color))
        return false;
    bool ok[4] = {};
    const int source = parts[1].toInt(&ok[0]);
    const int index = parts[2].toInt(&ok[1]);
    const quint64 session = parts[3].toULongLong(&ok[2]);
    const qint64 process = parts[4].toLongLong(&ok[3]);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return false;
    // A default ColorDrag has source Other, index -1, session 0 and process 0, so a record from
    // another process carries only its colour.
    ColorDrag read;
    read.color = color;
    // Where a drag began only means something inside the process that started it.
    if (process == QCoreApplication::applicationPid() && source >= 0 &&
        source <= int(ColorDragSource::Secondary)) {
        read.source = ColorDragSource(source);
        read.index = index;
        read.session = session;
        read.process = process;
    }
    *drag = read;
    return true;
}

} // namespace

// Blanks at either end are trimmed. The "#" is optional before six digits but required before
// three: "#3AF" becomes "33AAFF", while "3AF" fails. An empty text passes the digit test but fails
// the length test. `*color` is written only on success.
bool ReadColorText(const QString& text, TColor* color) {
    QString digits = text.trimmed();
    const bool hash = digits.startsWith(u'#');
    if (hash)
        digits.remove(0, 1);
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return false;
    if (hash && digits.size() == 3)
        digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
    if (digits.size() != 6)
        return false;
    *color = ReadHtmlColor(digits);
    return true;
}

// The object comes from new and is not deleted here. The caller's `process` is always replaced
// with this process's id.
QMimeData* CreateColorMimeData(const ColorDrag& drag) {
    ColorDrag stamped = drag;
    stamped.process = QCoreApplication::applicationPid();
    auto* data = new QMimeData;
    data->setData(kColorDragMimeType, encode(stamped));
    data->setColorData(QColor(RedOf(drag.color), GreenOf(drag.color), BlueOf(drag.color)));
    data->setText(ColorToHashHex(drag.color));
    return data;
}

// A private record that fails to decode falls through to the other forms. Qt's colour, when
// present but invalid, gives false without trying the text.
bool ReadColorMimeData(const QMimeData* data, ColorDrag* drag) {
    if (!data)
        return false;
    if (data->hasFormat(kColorDragMimeType) && decode(data->data(kColorDragMimeType), drag))
        return true;
    if (data->hasColor()) {
        const QColor c = qvariant_cast<QColor>(data->colorData());
        if (!c.isValid())
            return false;
        // toRgb turns a colour held in another model, such as HSV, into RGB before its channels
        // are read.
        const QColor rgb = c.toRgb();
        *drag = ColorDrag{RgbToColor(rgb.red(), rgb.green(), rgb.blue())};
        return true;
    }
    TColor color = clNone;
    if (data->hasText() && ReadColorText(data->text(), &color)) {
        *drag = ColorDrag{color};
        return true;
    }
    return false;
}

// True exactly when ReadColorMimeData would succeed; this does the same full read.
bool HasColorMimeData(const QMimeData* data) {
    ColorDrag ignored;
    return ReadColorMimeData(data, &ignored);
}
