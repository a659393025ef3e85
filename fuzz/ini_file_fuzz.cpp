// Feeds arbitrary bytes to the INI reader, then writes one key and reads the result back.
// The input's first line names the write ("section<TAB>key<TAB>value"); the rest is the
// file. Whatever the bytes: no crash, every integer parses without overflow, a write the
// file accepts reads back as written, and every other key keeps its value.
#include "platform/IniFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Entry {
    QString section;
    QString key;
    QString value;
};

QList<Entry> everyEntry(const IniFile& ini) {
    QList<Entry> entries;
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section)) {
            entries.append({section, key, ini.readString(section, key)});
            int value = 0;
            IniFile::parseInteger(entries.back().value, &value);
        }
    }
    return entries;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype firstLineEnd = input.indexOf('\n');
    const QByteArray request = firstLineEnd < 0 ? input : input.left(firstLineEnd);
    const QByteArray file = firstLineEnd < 0 ? QByteArray() : input.mid(firstLineEnd + 1);
    QStringList parts = QString::fromUtf8(request).split(u'\t');
    if (parts.size() != 3)
        parts = {QStringLiteral("Position"), QStringLiteral("Left"), QString::fromUtf8(request)};

    IniFile ini = IniFile::fromBytes(file);
    if (ini.bytes() != file) // nothing written yet: the file as it was
        std::abort();
    const QList<Entry> before = everyEntry(ini);
    if (!ini.writeString(parts[0], parts[1], parts[2]))
        return 0;
    const IniFile again = IniFile::fromBytes(ini.bytes());
    if (again.readString(parts[0], parts[1], QStringLiteral("\x01missing")) != parts[2])
        std::abort();
    for (const Entry& entry : before) {
        if (sameName(entry.section, parts[0]) && sameName(entry.key, parts[1]))
            continue;
        if (again.readString(entry.section, entry.key) != entry.value)
            std::abort();
    }
    return 0;
}
