#include "IniFile.h"

#include "CheckedSaveFile.h"

#include "text/TextFileFormat.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The line without its line end, LF or CR LF. (A CR alone ends no line.)
QByteArrayView content(QByteArrayView line) {
    if (!line.endsWith('\n'))
        return line;
    return line.chopped(line.endsWith("\r\n") ? 2 : 1);
}

QByteArrayView lineEnd(QByteArrayView line) {
    return line.sliced(content(line).size());
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

constexpr int kBlankLine = -1;

// The first byte that is not blank, or kBlankLine. (A NUL byte is no blank.)
int firstByte(QByteArrayView text) {
    for (char c : text)
        if (!isBlank(c))
            return static_cast<unsigned char>(c);
    return kBlankLine;
}

// Each line on its own: the file's mark is left out where the lines are cut, and a
// U+FEFF that starts a later line is a character of it.
QString decode(QByteArrayView bytes) {
    return TextFileFormat::ofPiece(bytes).decode(bytes);
}

// The profile functions drop blanks around a value and one pair of quotes around it;
// quoting on write keeps leading and trailing blanks of a value.
bool looksQuoted(const QString& value) {
    return value.size() >= 2 && ((value.front() == u'"' && value.back() == u'"') ||
                                 (value.front() == u'\'' && value.back() == u'\''));
}

QString unquote(const QString& value) {
    return looksQuoted(value) ? value.mid(1, value.size() - 2) : value;
}

QString quoteIfNeeded(const QString& value) {
    const bool edgeBlank = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    return (edgeBlank || looksQuoted(value)) ? u'"' + value + u'"' : value;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool holdsLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// Names that would read back as something else are not written: blanks around them are
// dropped on reading, "]" ends a section's name, "=" a key, and a key starting with ";"
// or "[" reads as a comment or a section.
bool storable(const QString& section, const QString& key, const QString& value) {
    const auto plainName = [](const QString& name) {
        return !name.isEmpty() && name == name.trimmed() && !holdsLineBreak(name);
    };
    return plainName(section) && plainName(key) && !section.contains(u']') && !key.contains(u'=') &&
           !key.startsWith(u';') && !key.startsWith(u'[') && !holdsLineBreak(value);
}

bool isAsciiDigit(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return true;
    return base == 16 && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file reads as empty; one that is there but cannot be read must not be
        // replaced by what little we know of it.
        m_readable = !file.exists();
        return;
    }
    split(file.readAll());
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.split(bytes);
    return ini;
}

void IniFile::split(const QByteArray& bytes) {
    m_lines.clear();
    m_owned.clear();
    m_data = bytes;
    qsizetype start = 0;
    while (start < m_data.size()) {
        qsizetype end = m_data.indexOf('\n', start);
        end = end < 0 ? m_data.size() : end + 1;
        m_lines.append(QByteArrayView(m_data.constData() + start, end - start));
        start = end;
    }
}

QByteArrayView IniFile::text(int line) const {
    const QByteArrayView bytes = content(m_lines[line]);
    // A byte order mark opens the file, not its first line.
    return line == 0 && bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

bool IniFile::sectionOf(int line, QString* name) const {
    const QByteArrayView text = this->text(line);
    if (firstByte(text) != '[' || !text.contains(']'))
        return false;
    const QString trimmed = decode(text).trimmed();
    *name = trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
    return true;
}

bool IniFile::entryOf(int line, QString* key, QString* value) const {
    const QByteArrayView text = this->text(line);
    const int first = firstByte(text);
    if (first == kBlankLine || first == ';')
        return false;
    const qsizetype eq = text.indexOf('=');
    if (eq < 0)
        return false;
    *key = decode(text.first(eq)).trimmed();
    if (value)
        *value = decode(text.sliced(eq + 1)).trimmed();
    return !key->isEmpty();
}

QByteArray IniFile::newLineEnd() const {
    const QByteArrayView end = m_lines.isEmpty() ? QByteArrayView() : lineEnd(m_lines.front());
    return end.isEmpty() ? QByteArrayLiteral("\r\n") : end.toByteArray();
}

QByteArrayView IniFile::own(QByteArray bytes) {
    m_owned.append(std::move(bytes));
    return m_owned.back();
}

void IniFile::setLine(int at, const QString& text, bool insert) {
    QByteArray line = text.toUtf8();
    if (insert) {
        // A last line without a line end gets one before anything follows it.
        if (at == m_lines.size() && at > 0 && lineEnd(m_lines.back()).isEmpty())
            m_lines.back() = own(m_lines.back().toByteArray() + newLineEnd());
        line += newLineEnd();
        m_lines.insert(at, own(std::move(line)));
        m_changed = true;
        return;
    }
    line += lineEnd(m_lines[at]);
    if (line != m_lines[at]) {
        m_lines[at] = own(std::move(line));
        m_changed = true;
    }
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
    bool inSection = false;
    QString name, value;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (sectionOf(i, &name)) {
            inSection = sameName(name, section);
            continue;
        }
        if (inSection && entryOf(i, &name, &value) && sameName(name, key))
            return unquote(value);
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
    // Digits only: a second sign or prefix after the first is no number.
    if (t.isEmpty() ||
        !std::all_of(t.cbegin(), t.cend(), [base](QChar c) { return isAsciiDigit(c, base); }))
        return false;
    bool ok = false;
    const qulonglong magnitude = t.toULongLong(&ok, base);
    if (!ok || magnitude > 0xFFFFFFFFULL)
        return false;
    const qint64 signedValue = negative ? -qint64(magnitude) : qint64(magnitude);
    // Hexadecimal texts may spell a negative 32-bit value, as the original platform allowed.
    if (base == 16 && signedValue > INT_MAX)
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
    if (!storable(section, key, value))
        return false;
    const QString entry = key + u'=' + quoteIfNeeded(value);
    int sectionStart = -1; // index of the header line
    int insertAt = -1;     // after the last entry of the section
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (sectionOf(i, &name)) {
            if (sectionStart >= 0)
                break;
            if (sameName(name, section)) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionStart >= 0 && entryOf(i, &name, nullptr)) {
            if (sameName(name, key)) {
                setLine(i, entry, false);
                return true;
            }
            insertAt = i + 1;
        }
    }
    if (sectionStart >= 0) {
        setLine(insertAt, entry, true);
        return true;
    }
    if (!m_lines.isEmpty() && firstByte(text(int(m_lines.size()) - 1)) != kBlankLine)
        setLine(int(m_lines.size()), QString(), true);
    setLine(int(m_lines.size()), u'[' + section + u']', true);
    setLine(int(m_lines.size()), entry, true);
    return true;
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::eraseSection(const QString& section) {
    bool inSection = false;
    QString name;
    for (int i = 0; i < m_lines.size();) {
        if (sectionOf(i, &name))
            inSection = sameName(name, section);
        if (inSection) {
            m_lines.removeAt(i);
            m_changed = true;
        } else {
            ++i;
        }
    }
    return true;
}

QStringList IniFile::sections() const {
    QStringList names;
    QString name;
    for (int i = 0; i < m_lines.size(); ++i)
        if (sectionOf(i, &name))
            names << name;
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    bool inSection = false;
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (sectionOf(i, &name))
            inSection = sameName(name, section);
        else if (inSection && entryOf(i, &name, nullptr))
            names << name;
    }
    return names;
}

QByteArray IniFile::bytes() const {
    qsizetype size = 0;
    for (const QByteArrayView line : m_lines)
        size += line.size();
    QByteArray all;
    all.reserve(size);
    for (const QByteArrayView line : m_lines)
        all += line;
    return all;
}

bool IniFile::save(QString* error) {
    if (!m_readable || m_path.isEmpty()) {
        if (error)
            *error = m_path.isEmpty() ? QStringLiteral("The settings have no file to go to.")
                                      : QStringLiteral("The file could not be read.");
        return false;
    }
    if (!m_changed)
        return true;
    if (!CheckedSaveFile::save(m_path, bytes(), error))
        return false;
    m_changed = false;
    return true;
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
    IniFile ini(path);
    return ini.writeInteger(section, key, value) && ini.save();
}

bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value) {
    IniFile ini(path);
    return ini.writeString(section, key, value) && ini.save();
}
