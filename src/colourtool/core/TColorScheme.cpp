/*
 * Saves and loads a colour scheme as a component stream of class TColorScheme that holds the file
 * name, two flags and two string lists of colour names and values that pair up by position.
 * SchemeToStream writes the five properties. ReadSchemeStream passes list texts to caller sinks as
 * they are read, then checks each property's kind, that each list appears at most once, and that
 * the counts match. SchemeFromStream collects into locals, so the scheme changes only on success.
 * SaveSchemeFile and LoadSchemeFile add the file I/O and set FileName and Modified.
 */
#include "TColorScheme.h"

#include "ComponentStream.h"
#include "HuewrightError.h"
#include "StreamProperties.h"
#include "platform/CheckedSaveFile.h"

#include <QFile>

namespace {

// Property names are written with this spelling and matched ignoring case when read.
const QByteArray kClassName = QByteArrayLiteral("TColorScheme");
const char kFileName[] = "FileName";
const char kUntitled[] = "Untitled";
const char kModified[] = "Modified";
const char kColorNames[] = "ColorNames.Strings";
const char kColorValues[] = "ColorValues.Strings";

} // namespace

// Leaves an untitled, unmodified scheme with no colours.
void TColorScheme::ResetScheme() {
    m_fileName.clear();
    m_untitled = true;
    m_modified = false;
    m_colorNames.clear();
    m_colorValues.clear();
}

void TColorScheme::SetFileName(const QString& fileName) {
    m_fileName = fileName;
    // Modified is left alone; the loader and saver set it themselves.
    m_untitled = false;
}

QByteArray SchemeToStream(const TColorScheme& scheme) {
    ComponentStreamWriter writer(kClassName);
    writer.writeText(kFileName, scheme.FileName());
    writer.writeBoolean(kUntitled, scheme.Untitled());
    writer.writeBoolean(kModified, scheme.Modified());
    writer.writeTextList(kColorNames, scheme.ColorNames());
    writer.writeTextList(kColorValues, scheme.ColorValues());
    return writer.finish();
}

bool ReadSchemeStream(const QByteArray& bytes, const SchemeTextSink& onName,
                      const SchemeTextSink& onValue) {
    qsizetype names = 0;
    qsizetype values = 0;
    const ComponentStreamContent content =
        ReadComponentStream(bytes, [&](const QByteArray& property, QString&& text) {
            if (IsProperty(property, kColorNames)) {
                ++names;
                onName(std::move(text));
            } else if (IsProperty(property, kColorValues)) {
                ++values;
                onValue(std::move(text));
            }
        });
    // An incomplete stream is rejected before any property is checked.
    if (!content.complete)
        return false;
    QString text;
    bool flag = false;
    QStringList unused;
    int nameLists = 0;
    int valueLists = 0;
    for (const StreamProperty& property : content.properties) {
        const QByteArray& name = property.name;
        const StreamValue& value = property.value;
        bool taken = false;
        // FileName, Untitled and Modified are only checked for the right kind and then dropped;
        // LoadSchemeFile takes the file name from the path it opened.
        if (IsProperty(name, kFileName))
            taken = TakeText(value, &text);
        else if (IsProperty(name, kUntitled) || IsProperty(name, kModified))
            taken = TakeBoolean(value, &flag);
        // The sinks took the lists' texts; each list may come once.
        else if (IsProperty(name, kColorNames))
            taken = TakeTextList(value, &unused) && ++nameLists == 1;
        else if (IsProperty(name, kColorValues))
            taken = TakeTextList(value, &unused) && ++valueLists == 1;
        // A property with any other name also leaves `taken` false, so one unknown entry, such as
        // a third list, rejects the whole stream.
        if (!taken)
            return false;
    }
    // Every name needs its colour and every colour its name; the scheme list pairs them.
    return names == values;
}

bool SchemeFromStream(TColorScheme& scheme, const QByteArray& bytes) {
    // Everything is read into locals first, so a fault anywhere leaves the scheme as it was.
    QStringList names;
    QStringList values;
    if (!ReadSchemeStream(
            bytes, [&](QString&& text) { names.append(std::move(text)); },
            [&](QString&& text) { values.append(std::move(text)); }))
        return false;
    // Only the two lists change; the file name and flags keep their values.
    scheme.ColorNames() = std::move(names);
    scheme.ColorValues() = std::move(values);
    return true;
}

void SaveSchemeFile(TColorScheme& scheme) {
    const QString& path = scheme.FileName();
    QString reason;
    if (!CheckedSaveFile::save(path, SchemeToStream(scheme), &reason))
        throw HuewrightError(QStringLiteral("Cannot create file %1. %2").arg(path, reason));
    // Modified is cleared only after a successful save; when the save throws, the flag stays set.
    scheme.SetModified(false);
}

bool LoadSchemeFile(TColorScheme& scheme, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // On a parse failure the scheme keeps both its lists and its old file name.
    if (!SchemeFromStream(scheme, file.readAll()))
        return false;
    // The path is recorded only once the contents have been accepted.
    scheme.SetFileName(path);
    scheme.SetModified(false);
    return true;
}
