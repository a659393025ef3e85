#pragma once

#include "ScratchTest.h"

#include "app/TfrmCSS.h"
#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"

#include <QAction>
#include <QCoreApplication>

#include <memory>

// A main window over a private settings folder, with scripted prompts and a recording
// shell, shown offscreen so keys and focus behave as on a desktop.
class MainWindowTest : public ScratchTest {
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

    std::unique_ptr<TfrmCSS> window;
};
