/*
 * Answers the file system model's icon and type-name questions from two hashes, asking the base
 * provider only the first time each file type is seen. typeKey decides for each file whether the
 * hashes apply, using the file's MIME type name as the key. It also remembers the last path it
 * looked up, so an icon request and a type request for the same file read the MIME database only
 * once. Stock icons by kind share the icon hash under their own keys.
 */
#include "CachedFileIconProvider.h"

#include <QFileInfo>
#include <QMimeType>

namespace {

// Where the desktop can show a file's own picture rather than its type's.
bool hasOwnPicture(const QFileInfo& info) {
    // Only the suffix is compared, ignoring case, so "Setup.EXE" matches but a file named just
    // "exe" has an empty suffix and does not.
    static const QStringList suffixes = {QStringLiteral("exe"), QStringLiteral("lnk"),
                                         QStringLiteral("ico"), QStringLiteral("url"),
                                         QStringLiteral("desktop")};
    return suffixes.contains(info.suffix(), Qt::CaseInsensitive);
}

} // namespace

CachedFileIconProvider& CachedFileIconProvider::shared(Shown shown) {
    static CachedFileIconProvider both(Shown::FilesAndFolders);
    static CachedFileIconProvider folders(Shown::FoldersOnly);
    return shown == Shown::FoldersOnly ? folders : both;
}

QIcon CachedFileIconProvider::icon(IconType type) const {
    // The key is "#" plus the enum's number, for example "#3", which keeps these apart from the
    // MIME type names that key file icons in the same hash.
    const QString key = QStringLiteral("#%1").arg(int(type));
    auto found = m_iconByType.constFind(key);
    if (found == m_iconByType.constEnd())
        found = m_iconByType.insert(key, QAbstractFileIconProvider::icon(type));
    return *found;
}

QString CachedFileIconProvider::typeKey(const QFileInfo& info) const {
    // An empty key sends folders, links and files with a picture of their own to the base provider
    // on every request, uncached.
    if (!info.isFile() || info.isSymLink() || hasOwnPicture(info))
        return QString();
    const QString path = info.absoluteFilePath();
    // Compared by absolute path, so same-named files in different folders never share a remembered
    // key.
    if (path != m_lastPath) {
        m_lastPath = path;
        m_lastKey = m_types.mimeTypeForFile(info).name();
    }
    return m_lastKey;
}

QIcon CachedFileIconProvider::icon(const QFileInfo& info) const {
    // A folder tree's provider gives files no icon without reading their type at all.
    if (m_shown == Shown::FoldersOnly && !info.isDir())
        return QIcon();
    const QString key = typeKey(info);
    if (key.isEmpty())
        return QAbstractFileIconProvider::icon(info);
    auto found = m_iconByType.constFind(key);
    // The first file of a type supplies the icon every later file of that type gets; the first
    // .css file seen sets the icon for all text/css files.
    if (found == m_iconByType.constEnd())
        found = m_iconByType.insert(key, QAbstractFileIconProvider::icon(info));
    return *found;
}

QString CachedFileIconProvider::type(const QFileInfo& info) const {
    if (m_shown == Shown::FoldersOnly && !info.isDir())
        return QString();
    const QString key = typeKey(info);
    if (key.isEmpty())
        return QAbstractFileIconProvider::type(info);
    auto found = m_nameByType.constFind(key);
    if (found == m_nameByType.constEnd())
        found = m_nameByType.insert(key, QAbstractFileIconProvider::type(info));
    return *found;
}
