#include "ShellOpen.h"

#include "platform/Prompter.h"
#include "platform/ShellLauncher.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// A program is a file the system can run. On Windows the extension says so; elsewhere
// the executable bit alone is no proof (whole mounted disks carry it on every file), so
// the file must also begin like a program: a binary or a script with its interpreter.
bool isProgramFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
#ifdef Q_OS_WIN
    return true;
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(4);
    return start == QByteArrayLiteral("\x7f"
                                      "ELF") ||
           start.startsWith("#!");
#endif
}

struct ShellError {
    int code;
    const char* text;
};

constexpr ShellError kShellErrors[] = {
    {0, "The operating system is out of memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied access to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred."},
    {27, "The filename association is incomplete or invalid."},
    {28, "The DDE transaction could not be completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not be completed because other DDE transactions were "
         "being processed."},
    {31, "There is no application associated with the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

} // namespace

int ShellOpen(const QString& file, const QString& parameters, const QString& folder, int showMode) {
    // Where programs are started, the desktop decides how their windows appear.
    Q_UNUSED(showMode);
    if (file.size() > kShellOpenMaxPath) {
        prompter().information(QApplication::activeWindow(), Product::kName,
                               QStringLiteral("The path to the file is too long, please ensure "
                                              "the path is less than 255 characters."));
        return ShellLauncher::FileNotFound;
    }
    if (isProgramFile(file)) {
        // The parameters go over whole as one argument: a page path with blanks in it
        // must reach the program in one piece, and no shell ever reads them.
        const QStringList arguments =
            parameters.isEmpty() ? QStringList() : QStringList{parameters};
        return shellLauncher().startProgram(file, arguments, folder);
    }
    return shellLauncher().openDocument(file);
}

QString ShellErrorText(int code) {
    for (const ShellError& error : kShellErrors)
        if (error.code == code)
            return QString::fromLatin1(error.text);
    return QStringLiteral(
        "An unknown error occurred when trying to load file in associated application.");
}

bool ReportShellError(int code, QWidget* owner, const QString& caption) {
    if (code > 32)
        return true;
    prompter().message(owner, {caption,
                               QStringLiteral("Unable to execute file:\n\n") + ShellErrorText(code),
                               QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok});
    return false;
}

bool OpenWithAssociatedProgram(const QString& file, QWidget* owner, const QString& caption) {
    return ReportShellError(ShellOpen(file, QString(), QString(), ShellShow::NoActivate), owner,
                            caption);
}
