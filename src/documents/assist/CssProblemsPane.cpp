/*
 * Lists the problems from the assistant's latest analysis in a two-column table under the editor,
 * and lets the user jump to each one. The model stores only a row count, taken in refresh() after
 * each analysed() signal. It reads every cell from the assistant's current analysis when the cell
 * is shown, turning byte offsets into lines and columns through the editor. The pane's refresh()
 * resets the model first, then sets the caption and its own visibility from the new count and from
 * whether the document was too large to check.
 */
#include "CssProblemsPane.h"

#include "CssAssistant.h"

#include "documents/SyntaxEditor.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

CssProblemModel::CssProblemModel(CssAssistant& assistant, QObject* parent)
    : QAbstractTableModel(parent), m_assistant(assistant) {}

int CssProblemModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so no item ever nests under another.
    return parent.isValid() ? 0 : m_rows;
}

int CssProblemModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant CssProblemModel::data(const QModelIndex& index, int role) const {
    // m_rows changes only in refresh(), so a view may ask for a row the current analysis no longer
    // has; such a row shows nothing instead of reading past the list.
    if (!index.isValid() || index.row() >= int(m_assistant.analysis().problems.size()))
        return {};
    const CssProblem& problem = m_assistant.analysis().problems[index.row()];
    SyntaxEditor* editor = m_assistant.editor();
    if (role == Qt::DisplayRole && index.column() == 0) {
        // Lines are found when shown, so a long list costs only its visible rows.
        const long line =
            editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, long(problem.start));
        const long column =
            editor->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, long(problem.start));
        // Scintilla counts lines and columns from zero, and they are shown from one, so a problem
        // at the document's first byte reads 1:1.
        return QStringLiteral("%1:%2").arg(line + 1).arg(column + 1);
    }
    if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && index.column() == 1)
        return problem.message;
    // Screen readers hear severity, line and message as one sentence in any column, because the
    // icon and the column split are not spoken.
    if (role == Qt::AccessibleTextRole) {
        const long line =
            editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, long(problem.start));
        return QStringLiteral("%1 on line %2: %3")
            .arg(problem.severity == CssProblem::Error ? QStringLiteral("Error")
                                                       : QStringLiteral("Warning"))
            .arg(line + 1)
            .arg(problem.message);
    }
    // The severity icon sits beside the message and comes from the editor's widget style.
    if (role == Qt::DecorationRole && index.column() == 1) {
        return editor->style()->standardIcon(problem.severity == CssProblem::Error
                                                 ? QStyle::SP_MessageBoxCritical
                                                 : QStyle::SP_MessageBoxWarning);
    }
    return {};
}

QVariant CssProblemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than 0 is labelled Problem; columnCount gives only two.
    return section == 0 ? QStringLiteral("Line") : QStringLiteral("Problem");
}

void CssProblemModel::refresh() {
    // A full reset rather than row inserts: each analysis replaces the whole problem list, so no
    // row corresponds to an earlier one.
    beginResetModel();
    m_rows = int(m_assistant.analysis().problems.size());
    endResetModel();
}

CssProblemsPane::CssProblemsPane(CssAssistant& assistant, QWidget* parent)
    : QWidget(parent), m_assistant(assistant), m_model(new CssProblemModel(assistant, this)),
      m_caption(new QLabel(this)), m_list(new QTreeView(this)) {
    setObjectName(QStringLiteral("pnlProblems"));
    setAccessibleName(QStringLiteral("Problems"));
    m_caption->setObjectName(QStringLiteral("lblProblems"));
    m_caption->setIndent(4);
    m_list->setObjectName(QStringLiteral("lvProblems"));
    m_list->setAccessibleName(QStringLiteral("Problems"));
    // No expanders or branch lines are drawn, because rows never have children.
    m_list->setRootIsDecorated(false);
    // Every row is one line of text, so the view can skip measuring rows one by one, which keeps a
    // list of thousands quick.
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setModel(m_model);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    // The caption's &P mnemonic moves the focus to the list.
    m_caption->setBuddy(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_caption);
    layout->addWidget(m_list);
    setMaximumHeight(150);
    // The pane stays hidden until a refresh finds problems or an unchecked document.
    hide();

    connect(m_list, &QTreeView::activated, this,
            [this](const QModelIndex& index) { m_assistant.showProblem(index.row()); });
    connect(&assistant, &CssAssistant::analysed, this, &CssProblemsPane::refresh);
}

void CssProblemsPane::refresh() {
    m_model->refresh();
    const int count = m_model->rowCount();
    // A document too large to check says so once, in place of a list.
    const bool unchecked = m_assistant.tooLarge();
    // MaxCheckedBytes >> 20 gives megabytes: 16 << 20 shows as 16. The too-large caption has no
    // mnemonic, because the list it would focus is hidden.
    m_caption->setText(unchecked
                           ? QStringLiteral("Problems: not checked, the document is over %1 MB.")
                                 .arg(CssAssistant::MaxCheckedBytes >> 20)
                       : count == 1 ? QStringLiteral("&Problems: 1")
                                    : QStringLiteral("&Problems: %1").arg(count));
    m_list->setVisible(!unchecked);
    // A checked document with zero problems hides the whole pane.
    setVisible(count > 0 || unchecked);
}
