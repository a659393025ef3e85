/*
 * Thin helpers over file information for the application folder, folder tests and long file names.
 */
#include "AppFolders.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>

QString ApplicationFolder() {
    return AppPaths::applicationFolder();
}

bool FolderExists(const QString& path) {
    if (path.isEmpty())
        return false;
    QString folder = path;
    // A lone separator stays, so "/" still names the root, while "C:\Docs\" becomes "C:\Docs".
    if (folder.size() > 1 && (folder.endsWith(u'\\') || folder.endsWith(u'/')))
        folder.chop(1);
    return QFileInfo(folder).isDir();
}

QString LongFileName(const QString& path) {
    const QFileInfo info(path);
    // Folders and missing paths both give empty.
    if (!info.exists() || info.isDir())
        return QString();
#ifdef Q_OS_WIN
    // The folder part stays as given; only the file name takes its long form.
    const QString longName = QFileInfo(info.canonicalFilePath()).fileName();
    // The result keeps the given folder text exactly, however it was spelt.
    return path.left(path.size() - info.fileName().size()) + longName;
#else
    return path;
#endif
}
