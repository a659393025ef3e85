/*
 * Works out where the program's data, settings and user files live. An installed copy with a share
 * folder beside it reads its data from there; otherwise the program's own folder is used. When the
 * program's folder is used and is writable, it also holds settings and user files; in other cases
 * those go to per-user standard locations made on demand. A settings override, once set, takes
 * precedence for settings only. Every folder returned ends in a native separator.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Where an installed copy keeps its data, relative to the folder of its program.
const char kInstalledDataFolder[] = "../share/quillmoor-ruleforge";

QString& settingsOverride() {
    // Lives for the whole process; empty means no override.
    static QString folder;
    return folder;
}

QString perUserFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    // Made before returning so callers can write into it at once; mkpath's result is not checked.
    QDir().mkpath(folder);
    return AppPaths::withTrailingSeparator(folder);
}

} // namespace

namespace AppPaths {

QString withTrailingSeparator(const QString& path) {
    QString native = QDir::toNativeSeparators(path);
    // On Windows "C:/x" becomes "C:\x\", and a path that already ends in a separator gets no
    // second one.
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

QString programFolder() {
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

QString applicationFolderFor(const QString& programFolder) {
    const QFileInfo installed(QDir(programFolder).filePath(QLatin1String(kInstalledDataFolder)));
    if (installed.isDir())
        return withTrailingSeparator(installed.canonicalFilePath());
    return withTrailingSeparator(programFolder);
}

bool keepsFilesBesideProgram(const QString& programFolder) {
    const QString program = withTrailingSeparator(programFolder);
    // True only for a copy without an installed data folder whose program folder is writable.
    return applicationFolderFor(program) == program && QFileInfo(program).isWritable();
}

QString applicationFolder() {
    return applicationFolderFor(programFolder());
}

void setSettingsFolderOverride(const QString& folder) {
    // An empty folder clears the override, so settingsFolder falls back to the usual rules.
    settingsOverride() = folder.isEmpty() ? QString() : withTrailingSeparator(folder);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

QString settingsFolder() {
    if (!settingsOverride().isEmpty())
        return settingsOverride();
    if (keepsFilesBesideProgram(programFolder()))
        return applicationFolder();
    return perUserFolder(QStandardPaths::AppConfigLocation);
}

QString settingsFile() {
    return settingsFolder() + QStringLiteral("ruleforge.ini");
}

QString userFilesFolder() {
    if (keepsFilesBesideProgram(programFolder()))
        return applicationFolder();
    return perUserFolder(QStandardPaths::AppDataLocation);
}

} // namespace AppPaths
