#pragma once

#include <QString>

class QWidget;

// Where the maker's other programs record themselves (machine-wide, read only).
namespace SiblingKeys {
inline const QString kPagewright =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Quillmoor\\Pagewright");
inline const QString kPagewrightValue = QStringLiteral("Install Location");
inline const QString kUninstall = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillmoor");
inline const QString kUninstallValue = QStringLiteral("UninstallString");
} // namespace SiblingKeys

// The HTML editor's program path when it is installed and the file exists, else empty.
QString FindPagewright();
// The image mapper's program path, found beside the maker's uninstaller, or empty.
QString FindZonecraft();
// The image mapper's expected path for an uninstall command line: the text after its
// first ".exe " is the installation folder. Empty when the command has no ".exe ".
QString ZonecraftPathFromUninstallString(const QString& uninstallString);

// Commands 4005 and 4006: start the program, or say that it cannot be found.
void LaunchPagewright(QWidget* owner);
void LaunchZonecraft(QWidget* owner);
