#pragma once

#include <QAbstractTableModel>
#include <QWidget>

class CssAssistant;
class QLabel;
class QTreeView;

// The problems of a document's latest check as rows of line, column and message.
class CssProblemModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CssProblemModel(CssAssistant& assistant, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Re-reads the assistant's problems.
    void refresh();

private:
    CssAssistant& m_assistant;
    int m_rows = 0;
};

// The pane under a document's editor that lists its problems; a double click (or Enter)
// on one selects its text in the editor. It shows itself while there are problems.
class CssProblemsPane : public QWidget {
    Q_OBJECT
public:
    explicit CssProblemsPane(CssAssistant& assistant, QWidget* parent = nullptr);

    QTreeView* problemList() const { return m_list; }
    CssProblemModel* model() const { return m_model; }

private:
    void refresh();

    CssAssistant& m_assistant;
    CssProblemModel* m_model;
    QLabel* m_caption;
    QTreeView* m_list;
};
