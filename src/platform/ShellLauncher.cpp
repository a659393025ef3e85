/*
 * Opens documents and addresses, and starts programs, through the desktop, returning a
 * ShellLauncher result code. Paths are checked first, so a missing folder, a missing file or an
 * unusable target gets its own code. shellLauncher() returns an installed launcher or the built-in
 * one.
 */
#include "ShellLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace {

bool looksLikeAddress(const QString& target) {
    const QUrl url(target, QUrl::StrictMode);
    // A drive letter ("C:") parses as a one-letter scheme; it is a path, not an address.
    return url.isValid() && url.scheme().size() > 1 && !QFileInfo(target).isAbsolute();
}

int missingPathResult(const QString& path) {
    // "/a/b/missing.txt" gives FileNotFound when "/a/b" is a folder, and PathNotFound when it is
    // not.
    return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? ShellLauncher::FileNotFound
                                                             : ShellLauncher::PathNotFound;
}

class DesktopShellLauncher : public ShellLauncher {
public:
    int openDocument(const QString& target) override {
        if (looksLikeAddress(target))
            return QDesktopServices::openUrl(QUrl(target)) ? Started : NoAssociation;
        const QFileInfo info(target);
        if (!info.exists())
            return missingPathResult(target);
        if (!info.isReadable())
            return AccessDenied;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))
                   ? Started
                   : NoAssociation;
    }

    int startProgram(const QString& program, const QStringList& arguments,
                     const QString& workingFolder) override {
        const QFileInfo info(program);
        if (!info.exists())
            return missingPathResult(program);
        if (!info.isExecutable() || info.isDir())
            return AccessDenied;
        // A start that fails after every check has passed is still reported as AccessDenied.
        return QProcess::startDetached(info.absoluteFilePath(), arguments, workingFolder)
                   ? Started
                   : AccessDenied;
    }
};

ShellLauncher*& current() {
    static ShellLauncher* launcher = nullptr;
    return launcher;
}

} // namespace

ShellLauncher& shellLauncher() {
    static DesktopShellLauncher desktop;
    return current() ? *current() : desktop;
}

ShellLauncher* setShellLauncher(ShellLauncher* launcher) {
    return std::exchange(current(), launcher);
}
