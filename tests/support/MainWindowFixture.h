#pragma once

#include "RecordingShellLauncher.h"
#include "ScriptedPrompter.h"
#include "TestSettings.h"

#include "app/TfrmCSS.h"
#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A main window over a private settings folder, with scripted prompts and a recording
// shell, shown offscreen so keys and focus behave as on a desktop.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { create(); }
    void TearDown() override { discardWindow(); }

    void create(const QStringList& arguments = {}) {
        window = std::make_unique<TfrmCSS>(arguments);
        window->show();
        QCoreApplication::processEvents();
    }
    // Closes nothing and asks nothing: the window just goes.
    void discardWindow() {
        if (!window)
            return;
        for (TfrmCSSEdit* document : docs()->documents())
            document->tsmEdit()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
        window->hide();
        window.reset();
    }

    DocumentManager* docs() const { return window->documents(); }
    SyntaxEditor* editor() const { return docs()->activeEditor(); }
    QAction* action(int code) const { return window->action(code); }
    TfrmCSSEdit* newStyleSheet() { return docs()->OpenDocument("BlankStyleSheet", false); }
    // Writes `bytes` to a file in the scratch folder and returns its path.
    QString scratchFile(const QString& name, const QByteArray& bytes);
    QByteArray fileBytes(const QString& path) const;

    TestSettings settings;
    QTemporaryDir scratch;
    ScriptedPrompter prompts;
    RecordingShellLauncher shell;
    std::unique_ptr<TfrmCSS> window;
};
