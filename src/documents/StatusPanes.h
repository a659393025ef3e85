#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class DocumentManager;
class QAction;
class QLabel;
class QStatusBar;
class QToolButton;
class SyntaxEditor;

// The status bar's panes for the active document: caret line and column, selection
// length, encoding and line ends. The encoding pane offers to reopen the file with
// another encoding, the line-end pane to convert the line ends.
class StatusPanes : public QObject {
    Q_OBJECT
public:
    // `reopenActions` and `lineEndActions` are the commands the two panes offer.
    StatusPanes(DocumentManager& documents, QStatusBar* bar, const QList<QAction*>& reopenActions,
                const QList<QAction*>& lineEndActions);

    QLabel* caretPane() const { return m_caret; }
    QLabel* selectionPane() const { return m_selection; }
    QToolButton* encodingPane() const { return m_encoding; }
    QToolButton* lineEndPane() const { return m_lineEnds; }

    // Reads everything from the active document now.
    void refresh();

private:
    void bindEditor();
    void refreshCaret();
    void refreshFormat();

    DocumentManager& m_documents;
    QLabel* m_caret;
    QLabel* m_selection;
    QToolButton* m_encoding;
    QToolButton* m_lineEnds;
    QPointer<SyntaxEditor> m_bound;
    QTimer m_formatTimer;
};
