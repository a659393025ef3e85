/*
 * File-name helpers for the export wizard: swapping an extension, resolving a typed name against a
 * folder, probing whether a file can be created and picking the folder a save dialog starts in.
 */
#include "WizardFiles.h"

#include "colourtool/core/TQuilloHuewrightSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

QString ChangeFileExt(const QString& path, const QString& extension) {
    if (extension.isEmpty())
        return path;
    const qsizetype nameStart =
        std::max(path.lastIndexOf(u'/'), path.lastIndexOf(QDir::separator())) + 1;
    // A name that starts with its only full stop (".profile") has no extension yet.
    const qsizetype dot = path.lastIndexOf(u'.');
    // Only a full stop inside the last name part counts, so "a.b/file" gets the extension
    // appended, while "notes.txt" with ".csv" becomes "notes.csv".
    if (dot > nameStart)
        return path.left(dot) + extension;
    return path + extension;
}

QString WizardTargetPath(const QString& text, const QString& folder) {
    if (text.isEmpty())
        return text;
    const QString path = QDir::fromNativeSeparators(text);
    // Relative names are joined to `folder`: "sub/../x.gpl" in folder "/out" becomes "/out/x.gpl",
    // written with native separators.
    if (QDir::isAbsolutePath(path) || folder.isEmpty())
        return QDir::toNativeSeparators(QDir::cleanPath(path));
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absoluteFilePath(path)));
}

bool CanCreateFileAt(const QString& path) {
    const QFileInfo target(path);
    // A name ending in a separator has no file name part and is refused.
    if (path.isEmpty() || target.isDir() || target.fileName().isEmpty())
        return false;
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return false;
    // Probes with a temporary file in the target folder, which QTemporaryFile removes when it goes
    // out of scope, so the target itself is never created.
    QTemporaryFile probe(folder.filePath(QStringLiteral(".huewright-test-XXXXXX")));
    if (!probe.open())
        return false;
    return probe.write("test", 4) == 4 && probe.flush();
}

QString WizardStartFolder(const QString& fileName, const QString& fallback) {
    if (!fileName.isEmpty()) {
        const QFileInfo info(QDir::fromNativeSeparators(fileName));
        if (info.isAbsolute() && info.absoluteDir().exists())
            return QDir::toNativeSeparators(info.absolutePath());
    }
    return fallback;
}

QString WizardFallbackFolder(const TQuilloHuewrightSettings& settings) {
    const QString folder = settings.openSaveFolder();
    const QFileInfo info(folder);
    // The setting is used only when it names an existing, writable folder; otherwise the user's
    // Documents location is returned.
    if (!folder.isEmpty() && info.isDir() && info.isWritable())
        return QDir::toNativeSeparators(folder);
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
