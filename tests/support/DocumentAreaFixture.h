#pragma once

#include "ScratchTest.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// The documents of the editor without its main window: a plain window holds the document
// area and the tab strip, owns the prompts and takes the caption, as the main window does.
// Shown offscreen so keys and focus behave as on a desktop.
class DocumentAreaTest : public ScratchTest {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        auto* background = new QWidget;
        background->setObjectName(QStringLiteral("pnlBkgPicture"));
        documents = new DocumentManager(host.get(), background);
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(documents->pnlBkg(), 1);
        layout->addWidget(documents->pcMain());
        QObject::connect(documents, &DocumentManager::captionChanged, host.get(),
                         &QWidget::setWindowTitle);
        host->show();
        QCoreApplication::processEvents();
    }
    // Closes nothing and asks nothing: the documents just go.
    void TearDown() override {
        for (TfrmCSSEdit* document : documents->documents())
            document->tsmEdit()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
        host.reset();
    }

    DocumentManager* docs() const { return documents; }
    SyntaxEditor* editor() const { return documents->activeEditor(); }
    TfrmCSSEdit* newStyleSheet() { return documents->OpenDocument("BlankStyleSheet", false); }

    std::unique_ptr<QWidget> host;
    DocumentManager* documents = nullptr; // owned by the host
};
