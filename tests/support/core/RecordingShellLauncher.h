#pragma once

#include "platform/ShellLauncher.h"
#include "platform/SystemRegistry.h"

#include <QHash>
#include <QList>

// Records what the program asks the shell to start and answers with `result`.
// Installed for its lifetime.
class RecordingShellLauncher : public ShellLauncher {
public:
    struct Call {
        QString target; // document, address or program
        QStringList arguments;
        QString workingFolder;
        bool program = false;
    };

    RecordingShellLauncher() : m_previous(setShellLauncher(this)) {}
    ~RecordingShellLauncher() override { setShellLauncher(m_previous); }

    int result = Started;
    QList<Call> calls;

    int openDocument(const QString& target) override {
        calls.append({target, {}, {}, false});
        return result;
    }
    int startProgram(const QString& program, const QStringList& arguments,
                     const QString& workingFolder) override {
        calls.append({program, arguments, workingFolder, true});
        return result;
    }

private:
    ShellLauncher* m_previous;
};

// A registry answering from a table of "keyPath|name" entries. Installed for its lifetime.
class FakeSystemRegistry : public SystemRegistry {
public:
    FakeSystemRegistry() : m_previous(setSystemRegistry(this)) {}
    ~FakeSystemRegistry() override { setSystemRegistry(m_previous); }

    QHash<QString, QString> values; // key: keyPath + "|" + name

    QString readString(const QString& keyPath, const QString& name) const override {
        return values.value(keyPath + QLatin1Char('|') + name);
    }

private:
    SystemRegistry* m_previous;
};
