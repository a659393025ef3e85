#pragma once

#include "text/TextSearch.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class DocumentManager;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SyntaxEditor;

// The find bar under the document area: find as you type, next and previous, replace
// one or all (in the document, the selection or every open document, one undo step per
// document), with every match on screen marked and the matches counted.
class FindBar : public QWidget {
    Q_OBJECT
public:
    enum class Scope { Document, Selection, AllDocuments };

    explicit FindBar(DocumentManager& documents, QWidget* parent = nullptr);

    // Shows the bar with the selection (or the word at the caret) to look for.
    void showFind();
    // As showFind, with the replace row.
    void showReplace();
    void closeBar();
    bool findNext();
    bool findPrevious();
    void replace();
    // Returns how many matches were replaced.
    qsizetype replaceAll();

    TextSearch search() const;
    QString replacement() const;
    Scope scope() const;
    QString message() const;

signals:
    // Replace or Replace All changed documents.
    void replaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void open(bool withReplace);
    bool find(bool backward);
    void searchAsTyped();
    void refreshCount();
    void refreshMarks();
    void bindEditor();
    void say(const QString& text, bool problem = false);

    DocumentManager& m_documents;
    QLineEdit* m_edtFind;
    QLineEdit* m_edtReplace;
    QCheckBox* m_chkMatchCase;
    QCheckBox* m_chkWholeWord;
    QCheckBox* m_chkRegularExpression;
    QCheckBox* m_chkWrapAround;
    QComboBox* m_cboReplaceScope;
    QLabel* m_lblMatches;
    QWidget* m_replaceRow;
    QLabel* m_replaceLabel;
    QPointer<SyntaxEditor> m_bound;
    QTimer m_typing;
};
