#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// A named list of colours as a scheme file (".hws") holds it. The two lists are a
// staging area: the main window fills them just before a save and empties them into
// its scheme list just after an open.
class TColorScheme {
public:
    TColorScheme() = default;

    // Back to the state of a new object: no file, no colours, untitled, unmodified.
    void ResetScheme();

    const QString& FileName() const { return m_fileName; }
    // Also makes the scheme titled.
    void SetFileName(const QString& fileName);

    bool Untitled() const { return m_untitled; }
    void SetUntitled(bool untitled) { m_untitled = untitled; }
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Colour names and their stored colour texts, same order and count.
    QStringList& ColorNames() { return m_colorNames; }
    const QStringList& ColorNames() const { return m_colorNames; }
    QStringList& ColorValues() { return m_colorValues; }
    const QStringList& ColorValues() const { return m_colorValues; }

private:
    QString m_fileName;
    bool m_untitled = true;
    bool m_modified = false;
    QStringList m_colorNames;
    QStringList m_colorValues;
};

// The scheme as the bytes of a scheme file.
QByteArray SchemeToStream(const TColorScheme& scheme);

// Reads scheme file bytes into `scheme`. False, with `scheme` untouched, when the bytes
// are not a readable scheme stream. On success the stored fields and lists replace the
// scheme's (lists missing from the stream become empty); FileName, Untitled and Modified
// are left to the caller.
bool SchemeFromStream(TColorScheme& scheme, const QByteArray& bytes);

// The reading behind SchemeFromStream for callers that want the colours alone: each
// colour name and each colour text goes to its sink as it is read, in list order, so no
// list is held whole. False when the bytes are not a readable scheme stream; the sinks
// may have been called by then.
using SchemeTextSink = std::function<void(QString&&)>;
bool ReadSchemeStream(const QByteArray& bytes, const SchemeTextSink& onName,
                      const SchemeTextSink& onValue);

// Writes the scheme to its FileName, creating or replacing the file, and clears Modified.
// Raises HuewrightError "Cannot create file <path>" when the file cannot be written;
// Modified is then left as it was.
void SaveSchemeFile(TColorScheme& scheme);

// Reads the scheme file at `path`. False, leaving the scheme unchanged, when the file
// does not exist or is not a readable scheme file. Otherwise the lists become the file's,
// FileName becomes `path`, Untitled and Modified false, and the result is true.
bool LoadSchemeFile(TColorScheme& scheme, const QString& path);
