/*
 * Keeps the outline tree in step with the active document. followActiveDocument connects the page
 * to that document's CSS assistant, and each finished analysis rebuilds the model through refresh.
 * Caret moves, gathered by a 50 ms single-shot timer, select the rule under the caret. A click or
 * activation works the other way, moving the editor's caret to the rule's start. m_following marks
 * moves the code makes in the tree, and jumpTo ignores calls while it is set.
 */
#include "CssOutlinePage.h"

#include "CssOutlineModel.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"
#include "documents/assist/CssAssistant.h"

#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

CssOutlinePage::CssOutlinePage(DocumentManager& documents, QWidget* parent)
    : QWidget(parent), m_documents(documents), m_model(new CssOutlineModel(this)),
      m_tree(new QTreeView(this)), m_empty(new QLabel(this)) {
    setObjectName(QStringLiteral("tsOutline"));
    m_tree->setObjectName(QStringLiteral("tvOutline"));
    m_tree->setAccessibleName(QStringLiteral("Outline"));
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setModel(m_model);
    m_empty->setObjectName(QStringLiteral("lblOutlineEmpty"));
    m_empty->setWordWrap(true);
    m_empty->setMargin(6);
    m_empty->setText(QStringLiteral("No rules in this document."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_empty);
    layout->addStretch(0);

    // Each caret move restarts the timer, so a burst of moves, such as a held arrow key, runs
    // followCaret once, 50 ms after the last.
    m_caretTimer.setSingleShot(true);
    m_caretTimer.setInterval(50);
    connect(&m_caretTimer, &QTimer::timeout, this, &CssOutlinePage::followCaret);
    connect(m_tree, &QTreeView::clicked, this, &CssOutlinePage::jumpTo);
    connect(m_tree, &QTreeView::activated, this, &CssOutlinePage::jumpTo);
    // Either signal may leave another document active, so both re-check which assistant to follow.
    connect(&documents, &DocumentManager::captionChanged, this,
            &CssOutlinePage::followActiveDocument);
    connect(&documents, &DocumentManager::documentClosed, this,
            &CssOutlinePage::followActiveDocument);
    // m_assistant is still null here, so the page starts with the "No document is open." text.
    refresh();
}

void CssOutlinePage::followActiveDocument() {
    TfrmCSSEdit* document = m_documents.ActiveDocument();
    CssAssistant* assistant = document ? document->cssAssistant() : nullptr;
    // With the same assistant, or none again, the connections stay as they are and no duplicates
    // are made.
    if (assistant == m_assistant)
        return;
    if (m_assistant) {
        // Both the assistant's and its editor's connections to this page are dropped, so an
        // inactive document neither refreshes the outline nor moves the selection.
        disconnect(m_assistant, nullptr, this, nullptr);
        disconnect(m_assistant->editor(), nullptr, this, nullptr);
    }
    m_assistant = assistant;
    if (assistant) {
        connect(assistant, &CssAssistant::analysed, this, &CssOutlinePage::refresh);
        connect(assistant->editor(), &QsciScintilla::cursorPositionChanged, this,
                [this] { m_caretTimer.start(); });
    }
    refresh();
}

void CssOutlinePage::refresh() {
    m_model->setOutline(m_assistant ? m_assistant->analysis().outline
                                    : std::vector<CssOutlineItem>());
    // Small outlines open whole; a large one stays folded so it comes up at once.
    if (m_model->outline().size() <= 500)
        m_tree->expandAll();
    const bool empty = m_model->outline().empty();
    // The shift gives whole megabytes, rounded down: a limit of 5,242,880 bytes reads "5 MB".
    m_empty->setText(!m_assistant ? QStringLiteral("No document is open.")
                     : m_assistant->tooLarge()
                         ? QStringLiteral("No outline: the document is over %1 MB.")
                               .arg(CssAssistant::MaxCheckedBytes >> 20)
                         : QStringLiteral("No rules in this document."));
    m_empty->setVisible(empty);
    m_tree->setVisible(!empty);
    // The model reset drops the current index, so the selection is set again from the caret.
    followCaret();
}

void CssOutlinePage::followCaret() {
    if (!m_assistant)
        return;
    // An entry that is not in the outline gives an invalid index, and the selection is cleared.
    const qsizetype caret =
        qsizetype(m_assistant->editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const QModelIndex index = m_model->indexOfEntry(CssOutlineItemAt(m_model->outline(), caret));
    m_following = true;
    if (index.isValid()) {
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    } else {
        m_tree->clearSelection();
    }
    m_following = false;
}

void CssOutlinePage::jumpTo(const QModelIndex& index) {
    const int entry = m_model->entryOf(index);
    // Ignored while the tree is being moved to the caret, when no document is followed, or for the
    // root.
    if (m_following || !m_assistant || entry < 0)
        return;
    SyntaxEditor* editor = m_assistant->editor();
    const long start = long(m_model->outline()[entry].start);
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, start);
    editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    // Focus goes back to the editor so typing goes on at the rule's start.
    editor->setFocus();
}
