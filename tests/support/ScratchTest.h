#pragma once

#include "RecordingShellLauncher.h"
#include "ScriptedPrompter.h"
#include "TestSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A private settings folder, a scratch folder for files, scripted prompts and a
// recording shell: what every test of the editor's areas starts from.
class ScratchTest : public testing::Test {
protected:
    // Writes `bytes` to a file in the scratch folder and returns its path.
    QString scratchFile(const QString& name, const QByteArray& bytes);
    QByteArray fileBytes(const QString& path) const;

    TestSettings settings;
    QTemporaryDir scratch;
    ScriptedPrompter prompts;
    RecordingShellLauncher shell;
};
