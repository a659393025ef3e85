#pragma once

#include <QAbstractFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>

// Icons and type names for the side panel's file lists and folder tree. The file system
// model asks for both for every entry of every folder it reads, and the stock provider
// works them out afresh each time, reading the type's description from the desktop's type
// database files again for each file. Here they are worked out once per type of file.
// Files the desktop may give a picture of their own (programs, shortcuts, icons) are still
// asked about one by one. A folder tree, which never shows a file, asks nothing about
// files at all. Used from the window's thread only, as the model uses it.
class CachedFileIconProvider : public QAbstractFileIconProvider {
public:
    enum class Shown { FilesAndFolders, FoldersOnly };

    // The one the side panel's models share for `shown`.
    static CachedFileIconProvider& shared(Shown shown);

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    // The type's name, or empty when `info` is to be asked about on its own.
    QString typeKey(const QFileInfo& info) const;

    explicit CachedFileIconProvider(Shown shown) : m_shown(shown) {}

    const Shown m_shown;
    QMimeDatabase m_types;
    mutable QHash<QString, QIcon> m_iconByType;
    mutable QHash<QString, QString> m_nameByType;
    // The model asks for a file's icon and then for its type name: one look-up serves both.
    mutable QString m_lastPath;
    mutable QString m_lastKey;
};
