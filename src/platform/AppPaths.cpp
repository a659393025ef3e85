#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& settingsOverride() {
    static QString folder;
    return folder;
}
} // namespace

namespace AppPaths {

QString withTrailingSeparator(const QString& path) {
    QString native = QDir::toNativeSeparators(path);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

QString applicationFolder() {
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

void setSettingsFolderOverride(const QString& folder) {
    settingsOverride() = folder.isEmpty() ? QString() : withTrailingSeparator(folder);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

QString settingsFolder() {
    if (!settingsOverride().isEmpty())
        return settingsOverride();
    const QString app = applicationFolder();
    if (QFileInfo(app).isWritable())
        return app;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(perUser);
    return withTrailingSeparator(perUser);
}

} // namespace AppPaths
