#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class CssAssistant;
class CssOutlineModel;
class DocumentManager;
class QLabel;
class QTreeView;

// The Outline page of the side panel: the rules of the active document (a style sheet,
// or a page's style blocks), at-rules holding their rules. It follows the caret, and a
// click or Enter on a rule takes the caret there.
class CssOutlinePage : public QWidget {
    Q_OBJECT
public:
    explicit CssOutlinePage(DocumentManager& documents, QWidget* parent = nullptr);

    QTreeView* outlineTree() const { return m_tree; }
    CssOutlineModel* model() const { return m_model; }
    // Shows the outline of the document that is now active.
    void followActiveDocument();

private:
    void refresh();
    void followCaret();
    void jumpTo(const QModelIndex& index);

    DocumentManager& m_documents;
    QPointer<CssAssistant> m_assistant;
    CssOutlineModel* m_model;
    QTreeView* m_tree;
    QLabel* m_empty;
    QTimer m_caretTimer;
    bool m_following = false; // set while the tree moves to the caret, not the user
};
