/*
 * Runs the two-page import wizard on top of WizardFrame. Page FileType picks a reader from
 * ImportTypeTable; page FileName takes the path and the two filter check boxes. typeChosen keeps
 * the chosen code in m_type from the list's selection. Next's caption, set by fileEdited and
 * nextClicked, decides whether Next moves on or finishes. Finish resolves the typed name against
 * m_startFolder and accepts only when it names an existing file; ExecuteImportWizard then reads
 * the type, the options and the path from the dialog.
 */
#include "TfrmQuilloHuewrightImport.h"

#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/formats/ImportFilter.h"
#include "colourtool/windows/export/WizardFiles.h"
#include "colourtool/windows/widgets/TioiHeader.h"
#include "platform/DialogRunner.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmQuilloHuewrightImport::TfrmQuilloHuewrightImport(const QString& startFolder, QWidget* parent)
    : WizardFrame(QStringLiteral("frmQuilloHuewrightImport"), QStringLiteral("Import Colors"),
                  TioiHeader::namedPicture(QStringLiteral("huewright-import")), parent),
      m_startFolder(startFolder) {
    // The pages are built in the order of the Page enum, because addPage appends each one to the
    // stack.
    buildFileTypePage();
    buildFileNamePage();
    finishLayout();
    showPage(FileType);
}

void TfrmQuilloHuewrightImport::buildFileTypePage() {
    QVBoxLayout* page = addPage(QStringLiteral("tsFileType"),
                                QStringLiteral("Select the file type to import from:"));
    m_types = addTypeList(page, ImportTypeTable());
    m_description = addDescription(page, ImportTypeTable());
    // Selection changes come from both mouse and keyboard.
    connect(m_types, &QListWidget::itemSelectionChanged, this, [this] { typeChosen(); });
    connect(m_types, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click moves on only when Next is enabled, that is, when a type is chosen.
        if (nextButton()->isEnabled())
            nextClicked();
    });
}

void TfrmQuilloHuewrightImport::buildFileNamePage() {
    const QString caption = QStringLiteral("Select the file name to import from:");
    QVBoxLayout* page = addPage(QStringLiteral("tsFileName"), caption);
    // At this point the caption added by addPage is the page's only QLabel, so it is the one
    // renamed to lblFile.
    pages()->widget(FileName)->findChild<QLabel*>()->setObjectName(QStringLiteral("lblFile"));
    m_file = addFileRow(page, caption, &m_fileButton);
    connect(m_file, &QLineEdit::textEdited, this, [this] { fileEdited(); });
    connect(m_fileButton, &QToolButton::clicked, this, [this] { browse(); });

    auto* group = new QGroupBox(QStringLiteral("Import Options "), page->parentWidget());
    auto* options = new QVBoxLayout(group);
    m_noBlackWhite = new QCheckBox(QStringLiteral("Do not import black or white colors"), group);
    m_noBlackWhite->setObjectName(QStringLiteral("chkNoBlackWhite"));
    m_noDuplicates = new QCheckBox(QStringLiteral("Do not import duplicate colors"), group);
    m_noDuplicates->setObjectName(QStringLiteral("chkNoDuplicates"));
    for (QCheckBox* box : {m_noBlackWhite, m_noDuplicates}) {
        box->setChecked(true);
        options->addWidget(box);
    }
    page->addSpacing(8);
    page->addWidget(group);
    page->addStretch(1);
}

int TfrmQuilloHuewrightImport::importOptions() const {
    return (m_noBlackWhite->isChecked() ? ioNoBlackWhite : 0) |
           (m_noDuplicates->isChecked() ? ioNoDuplicates : 0);
}

QString TfrmQuilloHuewrightImport::fileName() const {
    return m_file->text();
}

void TfrmQuilloHuewrightImport::typeChosen() {
    const QList<QListWidgetItem*> chosen = m_types->selectedItems();
    // The result is -1 when nothing is selected. List rows match table rows, because addTypeList
    // adds one item per table entry in order.
    const int row = chosen.isEmpty() ? -1 : m_types->row(chosen.first());
    const PaletteTypeInfo* type = row >= 0 ? &ImportTypeTable().at(row) : nullptr;
    m_type = type ? type->code : itNone;
    m_description->setText(type ? type->description : kChooseTypeText);
    // Next follows the type only on the first page; on the second page it follows the file name.
    if (pages()->currentIndex() == FileType)
        nextButton()->setEnabled(m_type != itNone);
}

void TfrmQuilloHuewrightImport::fileEdited() {
    // Any non-empty text, blanks included, turns Next into an enabled Finish.
    const bool named = !m_file->text().isEmpty();
    setNextCaption(named);
    nextButton()->setEnabled(named);
}

void TfrmQuilloHuewrightImport::browse() {
    // With no type chosen, no file dialog opens.
    const PaletteTypeInfo* type = FindImportType(m_type);
    if (!type)
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Import...");
    request.filter = qtFileFilter(type->filter);
    request.selectedFilter = qtFilterEntry(request.filter, 0);
    const QString typed = m_file->text();
    // A typed relative name is resolved against the start folder to choose the dialog's folder.
    request.folder = WizardStartFolder(WizardTargetPath(typed, m_startFolder), m_startFolder);
    // Scheme files keep the extension typed: schemes may be named freely.
    if (!typed.isEmpty())
        request.fileName =
            ChangeFileExt(QFileInfo(QDir::fromNativeSeparators(typed)).fileName(), type->extension);
    const QString chosen = prompter().openFileName(this, request);
    if (chosen.isEmpty())
        return;
    m_file->setText(QDir::toNativeSeparators(chosen));
    // setText does not emit textEdited, so the caption and the button are updated here.
    fileEdited();
    m_file->setFocus();
}

void TfrmQuilloHuewrightImport::nextClicked() {
    if (pages()->currentIndex() == FileType) {
        if (m_type == itNone)
            return;
        showPage(FileName);
        // On arrival, a name already typed makes Next an enabled Finish at once.
        setNextCaption(!m_file->text().isEmpty());
        nextButton()->setEnabled(nextIsFinish());
        backButton()->setEnabled(true);
        return;
    }
    if (!nextIsFinish())
        return;
    const QString path = WizardTargetPath(m_file->text(), m_startFolder);
    // The resolved full path is written back, so fileName() returns it.
    m_file->setText(path);
    // Only a file will do: a folder of that name is not one.
    if (QFileInfo(path).isFile()) {
        accept();
        return;
    }
    prompter().error(this, HuewrightProduct::kMessageTitle,
                     QStringLiteral("Unable to find file.\n\nPlease check the filename."));
}

void TfrmQuilloHuewrightImport::backClicked() {
    if (pages()->currentIndex() != FileName)
        return;
    // As in the export wizard: the first page has no way back, and Next is "Next >" again.
    showPage(FileType);
    backButton()->setEnabled(false);
    setNextCaption(false);
    // This re-enables Next according to the type still selected.
    typeChosen();
}

bool ExecuteImportWizard(QWidget* owner, int& importType, int& importOptions, QString& fileName,
                         const QString& startFolder) {
    TfrmQuilloHuewrightImport wizard(startFolder, owner);
    // Anything but Accepted, Cancel included, leaves the out-parameters untouched.
    if (runDialog(wizard) != QDialog::Accepted)
        return false;
    importType = wizard.importType();
    importOptions = wizard.importOptions();
    fileName = wizard.fileName();
    return true;
}
