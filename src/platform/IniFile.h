#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// An INI file with the semantics of the Windows profile functions: sections and keys
// match ignoring case, values are kept verbatim (backslashes included), and a write
// leaves every other line of the file as it was, byte for byte.
//
// The file is read once, when the object is made; reads and writes then work on that
// copy, and save() writes the changes back in one go through a checked save file, so a
// failed write never damages the file. Lines are UTF-8; a line that is not valid UTF-8
// reads as Latin-1, and stays in its own bytes unless it is written.
class IniFile {
public:
    explicit IniFile(QString path);
    // An INI text held in memory; save() then has nowhere to go and fails.
    static IniFile fromBytes(const QByteArray& bytes);

    const QString& path() const { return m_path; }

    // The stored text, or `fallback` when the section, the key or the file is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& fallback = QString()) const;
    // The stored integer (decimal, or hexadecimal with "0x" or "$"), else `fallback`.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    // Sets the key in the copy. False, changing nothing, for a name or value that would
    // not read back as written: an empty name, blanks around a name, a line break, "]" in
    // a section, "=" in a key, a key starting with ";" or "[".
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool eraseSection(const QString& section);

    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // Writes the copy back when it changed. False when the file could not be read at
    // the start (it is then left alone) or written; `error` says why.
    bool save(QString* error = nullptr);
    // The file's bytes as save() would write them.
    QByteArray bytes() const;

    // Integer parsing shared with callers that keep numbers in text form.
    static bool parseInteger(const QString& text, int* value);

private:
    IniFile() = default;
    void split(const QByteArray& bytes);
    // The line without its line end (nor the file's byte order mark).
    QByteArrayView text(int line) const;
    // The line's section name when it is a section header.
    bool sectionOf(int line, QString* name) const;
    // The line's key, and its value when asked, when it is an entry.
    bool entryOf(int line, QString* key, QString* value) const;
    // Puts `text` in place of line `at` (or inserts it there), keeping its line end.
    void setLine(int at, const QString& text, bool insert);
    QByteArray newLineEnd() const;

    // Keeps a written line's bytes for as long as the file is held.
    QByteArrayView own(QByteArray bytes);

    QString m_path;
    QByteArray m_data;             // the file as read
    QList<QByteArrayView> m_lines; // each with its own line end, into m_data or m_owned
    QList<QByteArray> m_owned;     // the lines written since; their bytes never move
    bool m_readable = true;
    bool m_changed = false;
};

// The settings file's four access operations. Each opens the file, does one access and
// closes it again. An empty stored text reads as the default; a failed write gives false.
int ReadIniInteger(const QString& path, const QString& section, const QString& key, int fallback);
QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& fallback);
bool WriteIniInteger(const QString& path, const QString& section, const QString& key, int value);
bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value);
