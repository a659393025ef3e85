/*
 * Keeps four status-bar panes in step with whichever editor the DocumentManager reports as active.
 * refresh handles document-level events: it rebinds to the active editor, then redraws both the
 * caret and format panes. Once bound, the editor's caret and selection signals update the caret
 * pane directly. Text changes only restart a single-shot timer that later reads the encoding and
 * line ends again. m_bound is a QPointer, so an editor destroyed between refreshes reads as null
 * instead of dangling.
 */
#include "StatusPanes.h"

#include "DocumentManager.h"
#include "EncodingQuestions.h"
#include "FileChangeWatcher.h"
#include "GoToLineDialog.h"
#include "SyntaxEditor.h"
#include "TfrmCSSEdit.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

namespace {

// The object name lets each pane be looked up by name. The accessible name stays until
// refreshCaret or refreshFormat writes one carrying the current value.
QLabel* pane(QStatusBar* bar, const QString& name, const QString& accessibleName) {
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setContentsMargins(6, 0, 6, 0);
    return label;
}

// InstantPopup opens the menu on any click on the button. The menu is parented to the button, and
// the actions it shows are added, not handed over.
QToolButton* menuPane(QStatusBar* bar, const QString& name, const QString& tip,
                      const QList<QAction*>& actions) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(button);
    menu->setTitle(tip);
    menu->addActions(actions);
    button->setMenu(menu);
    return button;
}

} // namespace

// Parented to the bar, so the panes object lives exactly as long as the bar does.
StatusPanes::StatusPanes(DocumentManager& documents, QStatusBar* bar,
                         const QList<QAction*>& reopenActions,
                         const QList<QAction*>& lineEndActions)
    : QObject(bar), m_documents(documents),
      m_caret(pane(bar, QStringLiteral("sbMainCaret"), QStringLiteral("Line and column"))),
      m_selection(pane(bar, QStringLiteral("sbMainSelection"), QStringLiteral("Selection length"))),
      m_encoding(menuPane(bar, QStringLiteral("sbMainEncoding"),
                          QStringLiteral("Reopen with another encoding"), reopenActions)),
      m_lineEnds(menuPane(bar, QStringLiteral("sbMainLineEnds"),
                          QStringLiteral("Convert line ends"), lineEndActions)) {
    // Wide enough for a five-digit line and a three-digit column plus the 6 px margins on each
    // side, so the pane keeps its width while the caret moves through ordinary files.
    m_caret->setMinimumWidth(
        m_caret->fontMetrics().horizontalAdvance(QStringLiteral("Ln 99999, Col 999")) + 12);
    for (QWidget* w : {static_cast<QWidget*>(m_caret), static_cast<QWidget*>(m_selection),
                       static_cast<QWidget*>(m_encoding), static_cast<QWidget*>(m_lineEnds)})
        bar->addPermanentWidget(w);
    // Line ends are counted over the whole text: once typing pauses, not per keystroke.
    m_formatTimer.setSingleShot(true);
    // Each textChanged restarts the timer, so refreshFormat runs once, 400 ms after the last edit
    // of a burst.
    m_formatTimer.setInterval(400);
    connect(&m_formatTimer, &QTimer::timeout, this, &StatusPanes::refreshFormat);
    connect(&documents, &DocumentManager::captionChanged, this, &StatusPanes::refresh);
    connect(&documents, &DocumentManager::documentClosed, this, &StatusPanes::refresh);
    // A large file's encoding and line ends are known once all of it is in.
    connect(&documents, &DocumentManager::documentLoaded, this, &StatusPanes::refresh);
    connect(documents.changeWatcher(), &FileChangeWatcher::reloaded, this, &StatusPanes::refresh);
    // Called at the end of construction so the panes start out shown or hidden to match the active
    // document.
    refresh();
}

// bindEditor must run first because both refresh steps read m_bound.
void StatusPanes::refresh() {
    bindEditor();
    refreshCaret();
    refreshFormat();
}

void StatusPanes::bindEditor() {
    SyntaxEditor* editor = m_documents.activeEditor();
    // Connecting the same editor again would add duplicate connections and call each slot twice
    // per signal.
    if (editor == m_bound)
        return;
    // Drops the old editor's connections to this object.
    if (m_bound)
        disconnect(m_bound, nullptr, this, nullptr);
    m_bound = editor;
    if (!editor)
        return;
    connect(editor, &QsciScintilla::cursorPositionChanged, this, &StatusPanes::refreshCaret);
    connect(editor, &QsciScintilla::selectionChanged, this, &StatusPanes::refreshCaret);
    // qOverload<> selects QTimer::start() with no argument, which restarts the timer with its 400
    // ms interval.
    connect(editor, &QsciScintilla::textChanged, &m_formatTimer, qOverload<>(&QTimer::start));
}

// All four panes hide when no editor is bound, including the format panes whose text refreshFormat
// leaves unchanged.
void StatusPanes::refreshCaret() {
    SyntaxEditor* editor = m_bound;
    for (QWidget* w : {static_cast<QWidget*>(m_caret), static_cast<QWidget*>(m_selection),
                       static_cast<QWidget*>(m_encoding), static_cast<QWidget*>(m_lineEnds)})
        w->setVisible(editor != nullptr);
    if (!editor)
        return;
    const TextPosition caret = CaretPosition(*editor);
    m_caret->setText(QStringLiteral("Ln %1, Col %2").arg(caret.line).arg(caret.column));
    m_caret->setAccessibleName(
        QStringLiteral("Line %1, column %2").arg(caret.line).arg(caret.column));
    // These are UTF-8 byte positions. charactersBetween turns them into a character count, so
    // selecting "é" shows "Sel 1", not 2.
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    const long length = editor->charactersBetween(start, end);
    m_selection->setText(QStringLiteral("Sel %1").arg(length));
    m_selection->setAccessibleName(QStringLiteral("Selection length: %1").arg(length));
}

void StatusPanes::refreshFormat() {
    SyntaxEditor* editor = m_bound;
    if (!editor)
        return;
    const QString encoding = EncodingName(editor->encoding());
    m_encoding->setText(encoding);
    m_encoding->setAccessibleName(QStringLiteral("Encoding: %1").arg(encoding));
    // Example: a new, empty document whose eolMode is EolWindows shows CrLf. Any mode other than
    // Windows or Mac shows Lf.
    const LineEndStyle style = editor->lineEndStyle();
    // A text without a line break yet shows the line end a new line would get.
    const LineEndStyle shown = style != LineEndStyle::None                      ? style
                               : editor->eolMode() == QsciScintilla::EolWindows ? LineEndStyle::CrLf
                               : editor->eolMode() == QsciScintilla::EolMac     ? LineEndStyle::Cr
                                                                                : LineEndStyle::Lf;
    const QString lineEnds = LineEndStyleName(shown);
    m_lineEnds->setText(lineEnds);
    m_lineEnds->setAccessibleName(QStringLiteral("Line ends: %1").arg(lineEnds));
}
