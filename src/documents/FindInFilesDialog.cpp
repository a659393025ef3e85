/*
 * A dialog, shown without blocking, that searches the files under a folder whose names match
 * space-separated patterns and lists each line found with its path relative to that folder. search
 * builds a TextSearch from the fields, runs SearchFiles with a cap of 5000 lines, and stores each
 * hit's full path, line and column in the item's data roles. Activating a row, or calling
 * openResult, switches to the document already open on that file or opens it, then moves to the
 * hit. ShowFindInFiles reuses one dialog per owner window, found as a direct child.
 */
#include "FindInFilesDialog.h"

#include "DocumentManager.h"
#include "GoToLineDialog.h"
#include "SyntaxEditor.h"
#include "TfrmCSSEdit.h"

#include "platform/Prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Once SearchFiles returns this many lines, the status line says only the first ones are listed.
constexpr int kMaxHits = 5000;
// The roles sit on column 0. The visible text there is the relative path, so the full path is
// stored separately for opening.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;
constexpr int kColumnRole = Qt::UserRole + 2;

QCheckBox* option(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(QString(caption).remove(u'&'));
    return box;
}

QLineEdit* field(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    return edit;
}

} // namespace

// The file patterns start as "*.css *.htm *.html". The folder comes from the caller.
FindInFilesDialog::FindInFilesDialog(DocumentManager& documents, const QString& folder,
                                     QWidget* parent)
    : QDialog(parent), m_documents(documents),
      m_edtFind(field(this, QStringLiteral("edtFindInFiles"), QStringLiteral("Find"))),
      m_edtFolder(field(this, QStringLiteral("edtFolder"), QStringLiteral("In folder"))),
      m_edtFiles(field(this, QStringLiteral("edtFiles"), QStringLiteral("Files"))),
      m_chkMatchCase(option(this, QStringLiteral("chkMatchCase"), QStringLiteral("Match &case"))),
      m_chkWholeWord(option(this, QStringLiteral("chkWholeWord"), QStringLiteral("&Whole word"))),
      m_chkRegularExpression(option(this, QStringLiteral("chkRegularExpression"),
                                    QStringLiteral("Regular e&xpression"))),
      m_btnSearch(new QPushButton(QStringLiteral("&Search"), this)), m_lblStatus(new QLabel(this)),
      m_results(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("dlgFindInFiles"));
    setWindowTitle(QStringLiteral("Find in Files"));
    resize(760, 480);
    m_edtFolder->setText(QDir::toNativeSeparators(folder));
    m_edtFiles->setText(QStringLiteral("*.css *.htm *.html"));
    m_edtFiles->setToolTip(QStringLiteral("File name patterns, separated by spaces"));
    auto* browseButton = new QPushButton(QStringLiteral("&Browse..."), this);
    browseButton->setObjectName(QStringLiteral("btnBrowseFolder"));
    browseButton->setAccessibleName(QStringLiteral("Browse for folder"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_btnSearch->setDefault(true);
    m_lblStatus->setObjectName(QStringLiteral("lblSearchStatus"));
    m_results->setObjectName(QStringLiteral("lvResults"));
    m_results->setAccessibleName(QStringLiteral("Lines found"));
    m_results->setHeaderLabels(
        {QStringLiteral("File"), QStringLiteral("Line"), QStringLiteral("Text")});
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setAlternatingRowColors(true);
    m_results->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_results->setColumnWidth(0, 260);
    m_results->setColumnWidth(1, 60);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_edtFolder, 1);
    folderRow->addWidget(browseButton);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("F&ind:"), m_edtFind);
    form->addRow(QStringLiteral("In f&older:"), folderRow);
    form->addRow(QStringLiteral("&Files:"), m_edtFiles);
    auto* options = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_chkMatchCase), static_cast<QWidget*>(m_chkWholeWord),
                       static_cast<QWidget*>(m_chkRegularExpression)})
        options->addWidget(w);
    options->addStretch(1);
    options->addWidget(m_btnSearch);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(options);
    layout->addWidget(m_results, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblStatus, 1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(browseButton, &QPushButton::clicked, this, &FindInFilesDialog::browse);
    connect(m_btnSearch, &QPushButton::clicked, this, &FindInFilesDialog::search);
    // Closing only hides the dialog, which keeps its fields and results, so ShowFindInFiles can
    // find and reuse it.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_results, &QTreeWidget::itemActivated, this, &FindInFilesDialog::openItem);
}

void FindInFilesDialog::setPattern(const QString& pattern) {
    m_edtFind->setText(pattern);
}

void FindInFilesDialog::setFolder(const QString& folder) {
    m_edtFolder->setText(QDir::toNativeSeparators(folder));
}

void FindInFilesDialog::browse() {
    const QString chosen =
        prompter().folderName(this, QStringLiteral("Find in Files"), m_edtFolder->text());
    if (!chosen.isEmpty())
        setFolder(chosen);
}

int FindInFilesDialog::search() {
    // Clearing first means a rejected search leaves an empty list.
    m_results->clear();
    TextSearch::Options options;
    options.pattern = m_edtFind->text();
    options.matchCase = m_chkMatchCase->isChecked();
    options.wholeWord = m_chkWholeWord->isChecked();
    options.regularExpression = m_chkRegularExpression->isChecked();
    const TextSearch search(options);
    const QString folder = QDir::fromNativeSeparators(m_edtFolder->text());
    if (!search.isValid()) {
        m_lblStatus->setText(
            options.pattern.isEmpty()
                ? QStringLiteral("Write what to find.")
                : QStringLiteral("Invalid expression: %1").arg(search.errorString()));
        return 0;
    }
    // Checked before searching, so a mistyped folder is reported instead of giving "Nothing
    // found."
    if (!QFileInfo(folder).isDir()) {
        m_lblStatus->setText(QStringLiteral("There is no folder \"%1\".").arg(m_edtFolder->text()));
        return 0;
    }
    m_lblStatus->setText(QStringLiteral("Searching..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Splits on spaces and skips empty parts: " *.css  *.js " gives "*.css" and "*.js". With no
    // pattern left, every file is searched through "*".
    const QStringList patterns = m_edtFiles->text().split(u' ', Qt::SkipEmptyParts);
    const std::vector<FileSearchHit> hits = SearchFiles(
        folder, patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns, search, kMaxHits);
    QApplication::restoreOverrideCursor();
    const QDir base(folder);
    QList<QTreeWidgetItem*> items;
    for (const FileSearchHit& hit : hits) {
        auto* item = new QTreeWidgetItem({QDir::toNativeSeparators(base.relativeFilePath(hit.path)),
                                          QString::number(hit.line), hit.text.trimmed()});
        item->setData(0, kPathRole, hit.path);
        item->setData(0, kLineRole, hit.line);
        item->setData(0, kColumnRole, hit.column);
        item->setToolTip(0, hit.path);
        items << item;
    }
    m_results->addTopLevelItems(items);
    const int found = int(hits.size());
    // Reaching kMaxHits gives "The first 5000 lines found."
    m_lblStatus->setText(found == 0 ? QStringLiteral("Nothing found.")
                         : found >= kMaxHits
                             ? QStringLiteral("The first %1 lines found.").arg(found)
                             : QStringLiteral("%1 lines found.").arg(found));
    // Making the first row current lets the keyboard open it at once.
    if (found > 0)
        m_results->setCurrentItem(items.first());
    return found;
}

void FindInFilesDialog::openResult(int row) {
    // A row out of range gives a null item, which openItem ignores.
    openItem(m_results->topLevelItem(row));
}

void FindInFilesDialog::openItem(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString path = item->data(0, kPathRole).toString();
    TfrmCSSEdit* document = nullptr;
    // Paths are compared through QFileInfo, not as plain strings, so a path written differently
    // can still find the open document.
    for (TfrmCSSEdit* open : m_documents.documents())
        if (QFileInfo(open->fileName()) == QFileInfo(path))
            document = open;
    // An open document is brought forward by its display name. Otherwise the file is opened, and a
    // failed open ends the method.
    if (document)
        m_documents.ShowDocument(document->displayName());
    else
        document = m_documents.OpenDocument(path, true);
    if (!document)
        return;
    GoToTextPosition(*document->tsmEdit(),
                     {item->data(0, kLineRole).toInt(), item->data(0, kColumnRole).toInt()});
    // The main window is activated so the caret lands in the editor and not in the dialog.
    if (QWidget* window = parentWidget())
        window->activateWindow();
    document->tsmEdit()->setFocus();
}

void ShowFindInFiles(DocumentManager& documents, QWidget* owner) {
    auto* dialog = owner->findChild<FindInFilesDialog*>(QString(), Qt::FindDirectChildrenOnly);
    TfrmCSSEdit* active = documents.ActiveDocument();
    // The folder is the active document's folder, or the home folder. It only applies when the
    // dialog is created; a reused dialog keeps the folder it already shows.
    QString folder = QDir::homePath();
    if (active && !active->fileName().isEmpty())
        folder = QFileInfo(active->fileName()).absolutePath();
    if (!dialog)
        dialog = new FindInFilesDialog(documents, folder, owner);
    if (SyntaxEditor* editor = documents.activeEditor()) {
        const QString selected = editor->selectedText();
        // Only a single-line selection becomes the pattern. Otherwise the last pattern stays.
        if (!selected.isEmpty() && !selected.contains(u'\n'))
            dialog->setPattern(selected);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
