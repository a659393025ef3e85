#include "TColorScheme.h"

#include "ComponentStream.h"
#include "HuewrightError.h"
#include "StreamProperties.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray kClassName = QByteArrayLiteral("TColorScheme");
const char kFileName[] = "FileName";
const char kUntitled[] = "Untitled";
const char kModified[] = "Modified";
const char kColorNames[] = "ColorNames.Strings";
const char kColorValues[] = "ColorValues.Strings";

} // namespace

void TColorScheme::ResetScheme() {
    m_fileName.clear();
    m_untitled = true;
    m_modified = false;
    m_colorNames.clear();
    m_colorValues.clear();
}

void TColorScheme::SetFileName(const QString& fileName) {
    m_fileName = fileName;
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

bool SchemeFromStream(TColorScheme& scheme, const QByteArray& bytes) {
    const ComponentStreamContent content = ReadComponentStream(bytes);
    if (!content.complete)
        return false;
    // Everything is read into locals first, so a fault anywhere leaves the scheme as it was.
    QString fileName;
    bool untitled = false;
    bool modified = false;
    QStringList names;
    QStringList values;
    for (const StreamProperty& property : content.properties) {
        const QByteArray& name = property.name;
        const StreamValue& value = property.value;
        bool taken = false;
        if (IsProperty(name, kFileName))
            taken = TakeText(value, &fileName);
        else if (IsProperty(name, kUntitled))
            taken = TakeBoolean(value, &untitled);
        else if (IsProperty(name, kModified))
            taken = TakeBoolean(value, &modified);
        else if (IsProperty(name, kColorNames))
            taken = TakeTextList(value, &names);
        else if (IsProperty(name, kColorValues))
            taken = TakeTextList(value, &values);
        if (!taken)
            return false;
    }
    // Every name needs its colour and every colour its name; the scheme list pairs them.
    if (names.size() != values.size())
        return false;
    scheme.ColorNames() = std::move(names);
    scheme.ColorValues() = std::move(values);
    return true;
}

void SaveSchemeFile(TColorScheme& scheme) {
    const QString& path = scheme.FileName();
    QSaveFile file(path);
    const QByteArray bytes = SchemeToStream(scheme);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw HuewrightError(QStringLiteral("Cannot create file %1").arg(path));
    scheme.SetModified(false);
}

bool LoadSchemeFile(TColorScheme& scheme, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (!SchemeFromStream(scheme, file.readAll()))
        return false;
    scheme.SetFileName(path);
    scheme.SetModified(false);
    return true;
}
