#pragma once

#include <QString>
#include <QStringList>

// Starts documents, addresses and programs. Results follow the shell's convention:
// greater than 32 is success, otherwise one of the error codes below, so the caller
// can show its own message for each.
class ShellLauncher {
public:
    enum Result {
        FileNotFound = 2,
        PathNotFound = 3,
        AccessDenied = 5,
        NoAssociation = 31,
        Started = 42,
    };

    virtual ~ShellLauncher() = default;

    // Opens a file or an address with the program the desktop associates with it.
    virtual int openDocument(const QString& target) = 0;
    // Starts a program from its path with an argument list; never through a shell.
    virtual int startProgram(const QString& program, const QStringList& arguments,
                             const QString& workingFolder = QString()) = 0;
};

// The launcher the program uses; tests install a recording one.
ShellLauncher& shellLauncher();
// Installs `launcher` (not owned) and returns the previous one; nullptr restores the real one.
ShellLauncher* setShellLauncher(ShellLauncher* launcher);
