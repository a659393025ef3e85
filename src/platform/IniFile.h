#pragma once

#include <QString>
#include <QStringList>

// An INI file with the semantics of the Windows profile functions: sections and keys
// match ignoring case, values are kept verbatim (backslashes included), and a write
// leaves every other line of the file as it was. Each call reads the file afresh, and
// each write goes through QSaveFile, so a failed write never damages the file.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // The stored text, or `fallback` when the section, the key or the file is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& fallback = QString()) const;
    // The stored integer (decimal, or hexadecimal with "0x" or "$"), else `fallback`.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool eraseSection(const QString& section);

    // Integer parsing shared with callers that keep numbers in text form.
    static bool parseInteger(const QString& text, int* value);

private:
    QStringList readLines(bool* ok = nullptr) const;
    bool writeLines(const QStringList& lines) const;

    QString m_path;
};

// The settings file's four access operations. Each opens the file, does one access and
// closes it again. An empty stored text reads as the default; a failed write gives false.
int ReadIniInteger(const QString& path, const QString& section, const QString& key, int fallback);
QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& fallback);
bool WriteIniInteger(const QString& path, const QString& section, const QString& key, int value);
bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value);
