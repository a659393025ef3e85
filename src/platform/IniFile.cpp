#include "IniFile.h"

#include <QFile>
#include <QSaveFile>

#include <climits>
#include <utility>

namespace {

bool isSectionLine(const QString& trimmed) {
    return trimmed.startsWith(u'[') && trimmed.contains(u']');
}

QString sectionName(const QString& trimmed) {
    return trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
}

// Splits "key=value"; comments and lines without "=" are no entries.
bool splitEntry(const QString& line, QString* key, QString* value) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
        return false;
    const int eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return !key->isEmpty();
}

// The profile functions drop blanks around a value and one pair of quotes around it;
// quoting on write keeps leading and trailing blanks of a value.
QString unquote(const QString& value) {
    if (value.size() >= 2 && ((value.front() == u'"' && value.back() == u'"') ||
                              (value.front() == u'\'' && value.back() == u'\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

QString quoteIfNeeded(const QString& value) {
    const bool edgeBlank = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    const bool looksQuoted =
        value.size() >= 2 && ((value.front() == u'"' && value.back() == u'"') ||
                              (value.front() == u'\'' && value.back() == u'\''));
    return (edgeBlank || looksQuoted) ? u'"' + value + u'"' : value;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QStringList IniFile::readLines(bool* ok) const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = !file.exists();
        return {};
    }
    if (ok)
        *ok = true;
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool IniFile::writeLines(const QStringList& lines) const {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return file.write(bytes) == bytes.size() && file.commit();
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
    bool inSection = false;
    for (const QString& line : readLines()) {
        const QString trimmed = line.trimmed();
        if (isSectionLine(trimmed)) {
            inSection = sameName(sectionName(trimmed), section);
            continue;
        }
        QString k, v;
        if (inSection && splitEntry(line, &k, &v) && sameName(k, key))
            return unquote(v);
    }
    return fallback;
}

bool IniFile::parseInteger(const QString& text, int* value) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        t.remove(0, 2);
        base = 16;
    } else if (t.startsWith(u'$')) {
        t.remove(0, 1);
        base = 16;
    }
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qlonglong magnitude = t.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong signedValue = negative ? -magnitude : magnitude;
    // Hexadecimal texts may spell a negative 32-bit value, as the original platform allowed.
    if (base == 16 && signedValue > INT_MAX && signedValue <= 0xFFFFFFFFLL)
        *value = static_cast<int>(static_cast<quint32>(signedValue));
    else if (signedValue < INT_MIN || signedValue > INT_MAX)
        return false;
    else
        *value = static_cast<int>(signedValue);
    return true;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    int value = fallback;
    return parseInteger(readString(section, key), &value) ? value : fallback;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    if (section.isEmpty() || key.isEmpty() || key.contains(u'=') || section.contains(u']') ||
        value.contains(u'\n') || value.contains(u'\r'))
        return false;
    bool readable = false;
    QStringList lines = readLines(&readable);
    if (!readable)
        return false;
    const QString entry = key + u'=' + quoteIfNeeded(value);

    int sectionStart = -1; // index of the header line
    int insertAt = -1;     // after the last entry of the section
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (isSectionLine(trimmed)) {
            if (sectionStart >= 0)
                break;
            if (sameName(sectionName(trimmed), section)) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString k;
        if (splitEntry(lines[i], &k, nullptr)) {
            if (sameName(k, key)) {
                lines[i] = entry;
                return writeLines(lines);
            }
            insertAt = i + 1;
        }
    }
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
            lines << QString();
        lines << u'[' + section + u']' << entry;
    } else {
        lines.insert(insertAt, entry);
    }
    return writeLines(lines);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

QStringList IniFile::sections() const {
    QStringList names;
    for (const QString& line : readLines()) {
        const QString trimmed = line.trimmed();
        if (isSectionLine(trimmed))
            names << sectionName(trimmed);
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    bool inSection = false;
    for (const QString& line : readLines()) {
        const QString trimmed = line.trimmed();
        if (isSectionLine(trimmed)) {
            inSection = sameName(sectionName(trimmed), section);
            continue;
        }
        QString k;
        if (inSection && splitEntry(line, &k, nullptr))
            names << k;
    }
    return names;
}

bool IniFile::eraseSection(const QString& section) {
    bool readable = false;
    const QStringList lines = readLines(&readable);
    if (!readable)
        return false;
    QStringList kept;
    bool inSection = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (isSectionLine(trimmed))
            inSection = sameName(sectionName(trimmed), section);
        if (!inSection)
            kept << line;
    }
    return writeLines(kept);
}

int ReadIniInteger(const QString& path, const QString& section, const QString& key, int fallback) {
    return IniFile(path).readInteger(section, key, fallback);
}

QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& fallback) {
    const QString value = IniFile(path).readString(section, key);
    return value.isEmpty() ? fallback : value;
}

bool WriteIniInteger(const QString& path, const QString& section, const QString& key, int value) {
    return IniFile(path).writeInteger(section, key, value);
}

bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value) {
    return IniFile(path).writeString(section, key, value);
}
