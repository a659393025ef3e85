#pragma once

#include "RecordingShellLauncher.h"
#include "ScriptedPrompter.h"
#include "TestSettings.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/HuewrightCommands.h"
#include "colourtool/windows/TfrmQuilloHuewrightMain.h"
#include "platform/DialogRunner.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A colour from its hash-hex text.
inline TColor Hex(const char* hashHex) {
    return ReadHtmlColor(QString::fromLatin1(hashHex));
}

// Installs a dialog runner for its lifetime: `run` sets the dialog's controls and returns
// the dialog's result instead of waiting for a person.
class ScriptedDialogs {
public:
    explicit ScriptedDialogs(std::function<int(QDialog&)> run)
        : m_previous(setDialogRunner([this](QDialog& d) {
              ++shown;
              return m_run(d);
          })),
          m_run(std::move(run)) {}
    ~ScriptedDialogs() { setDialogRunner(m_previous); }
    int shown = 0;

private:
    std::function<int(QDialog&)> m_previous;
    std::function<int(QDialog&)> m_run;
};

// The colour tool's main window over a private settings folder, with scripted prompts and a
// recording shell, shown offscreen and through its first activation.
class HuewrightWindowTest : public testing::Test {
protected:
    void SetUp() override {
        FreeHuewrightSettings();
        create();
    }
    void TearDown() override {
        discard();
        FreeHuewrightSettings();
    }

    void create(const HuewrightStart& start = {}) {
        window = std::make_unique<TfrmQuilloHuewrightMain>(start);
        window->show();
        QCoreApplication::processEvents();
    }
    // Goes without any question: the scheme counts as saved.
    void discard() {
        if (!window)
            return;
        session().SetModified(false);
        window->hide();
        window.reset();
    }

    HuewrightSession& session() const { return window->session(); }
    TQuilloHuewrightSettings& toolSettings() const { return session().settings(); }
    QAction* action(int code) const { return window->action(code); }
    void run(int code) { window->DispatchCommand(code); }
    QString scratchPath(const QString& name) const { return scratch.filePath(name); }

    TestSettings settings;
    QTemporaryDir scratch;
    ScriptedPrompter prompts;
    RecordingShellLauncher shell;
    std::unique_ptr<TfrmQuilloHuewrightMain> window;
};
