#pragma once

#include "css/ContrastAudit.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <vector>

class CssAssistant;
class DocumentManager;
class QLabel;
class QMenu;
class QTreeView;

// The colour pairs of a document as rows: selector, line, text and background colour,
// ratio, the four pass marks and a passing text colour for a pair that fails.
class ContrastAuditModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Selector, Line, Text, Background, Ratio, Aa, AaLarge, Aaa, AaaLarge, Suggested };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setPairs(std::vector<ContrastPair> pairs);
    const std::vector<ContrastPair>& pairs() const { return m_pairs; }

private:
    QVariant displayed(const ContrastPair& pair, int column) const;

    std::vector<ContrastPair> m_pairs;
};

// The Contrast Audit pane: the colour pairs of the active document, refreshed with each
// check the document's assistant makes a moment after an edit. Enter or a double click
// on a pair goes to its rule; the context menu writes the suggested colour in.
class ContrastAuditPane : public QWidget {
    Q_OBJECT
public:
    explicit ContrastAuditPane(DocumentManager& documents, QWidget* parent = nullptr);

    QTreeView* auditList() const { return m_list; }
    ContrastAuditModel* model() const { return m_model; }
    QLabel* caption() const { return m_caption; }

    // Puts the caret on the pair's rule (or element) and gives the editor the focus.
    void goToPair(int row);
    // Writes the suggested colour over the pair's text colour, one undo step. False when
    // the pair passes or its text changed since the last check.
    bool useSuggestedColour(int row);

private:
    void followActiveDocument();
    void refresh();
    void showContextMenu(const QPoint& at);

    DocumentManager& m_documents;
    QPointer<CssAssistant> m_assistant;
    QMetaObject::Connection m_analysed;
    ContrastAuditModel* m_model;
    QLabel* m_caption;
    QTreeView* m_list;
    QMenu* m_menu;
};
