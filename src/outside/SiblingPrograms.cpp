/*
 * Finds two sibling programs through machine-wide registry values and starts them through the
 * shell. Each finder returns a path only when that file exists. An empty result can therefore mean
 * a missing value, unparsable text or an absent file. The launchers answer an empty result with an
 * information message instead of starting anything.
 */
#include "SiblingPrograms.h"

#include "platform/Prompter.h"
#include "platform/ShellOpen.h"
#include "platform/SystemRegistry.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString existingFile(const QString& path) {
    // An empty path, or one that names a folder or nothing, gives empty.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

void launch(QWidget* owner, const QString& path, const QString& missingText) {
    if (existingFile(path).isEmpty()) {
        prompter().information(owner, Product::kName, missingText);
        return;
    }
    ShellOpen(path, QString(), QString(), ShellShow::Normal);
}

} // namespace

QString FindPagewright() {
    return existingFile(
        systemRegistry().readString(SiblingKeys::kPagewright, SiblingKeys::kPagewrightValue));
}

QString ZonecraftPathFromUninstallString(const QString& uninstallString) {
    const QString marker = QStringLiteral(".exe ");
    const int at = uninstallString.indexOf(marker);
    if (at < 0)
        return QString();
    return uninstallString.mid(at + marker.size()) + QDir::separator() +
           QStringLiteral("QuillmoorZonecraft.exe");
}

QString FindZonecraft() {
    return existingFile(ZonecraftPathFromUninstallString(
        systemRegistry().readString(SiblingKeys::kUninstall, SiblingKeys::kUninstallValue)));
}

void LaunchPagewright(QWidget* owner) {
    // The doubled apostrophe is how the message has always read.
    launch(owner, FindPagewright(),
           QStringLiteral("Can''t locate the Pagewright. Please ensure it is installed."));
}

void LaunchZonecraft(QWidget* owner) {
    launch(owner, FindZonecraft(),
           QStringLiteral("Can''t locate the Zonecraft. Please ensure it is installed."));
}
