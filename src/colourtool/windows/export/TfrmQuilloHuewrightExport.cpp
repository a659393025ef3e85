/*
 * Runs a three-page export wizard: the ticked colour groups with a live preview, a file type
 * chosen from the export type table, then a file name. nextClicked and backClicked move between
 * pages and reset Next for each one. groupsChanged, typeChosen and fileEdited keep m_groups,
 * m_type, the file text and Next's state current. Finish accepts only after targetAccepted has
 * resolved the path, asked before replacing a file and proved a file can be made there;
 * ExecuteExportWizard then reads the results back.
 */
#include "TfrmQuilloHuewrightExport.h"

#include "SwatchGrid.h"
#include "WizardFiles.h"

#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/windows/widgets/TioiHeader.h"
#include "platform/DialogRunner.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct GroupBoxInfo {
    ExportGroup group;
    const char* name;
    const char* caption;
};

// Fixes the order of the check boxes from top to bottom. Each box carries its group flag in the
// "group" property, which the constructor, groupsChanged and groupCheckBox read back.
const GroupBoxInfo kGroupBoxes[] = {
    {egColorScheme, "chkColorScheme", "Color Scheme"},
    {egColorHistory, "chkColorHistory", "Color History"},
    {egColorMixer, "chkColorMixer", "Color Mixer"},
    {egColorWebsafe, "chkColorWebsafe", "Websafe Colors"},
    {egColorWheel, "chkColorWheel", "Color Wheel"},
};

} // namespace

TfrmQuilloHuewrightExport::TfrmQuilloHuewrightExport(const ExportSources& sources,
                                                     int availableGroups,
                                                     const QString& defaultFileName,
                                                     const QString& startFolder, QWidget* parent)
    : WizardFrame(QStringLiteral("frmQuilloHuewrightExport"), QStringLiteral("Export Colors"),
                  TioiHeader::namedPicture(QStringLiteral("huewright-export")), parent),
      m_sources(sources), m_defaultFileName(defaultFileName), m_startFolder(startFolder) {
    buildColorTypesPage();
    buildFileTypePage();
    buildFileNamePage();
    // Groups the session cannot supply stay greyed out, so they can never be ticked.
    for (QCheckBox* box : m_groupBoxes)
        box->setEnabled(availableGroups & box->property("group").toInt());
    finishLayout();
    showPage(ColorTypes);
    // Computes the groups and the preview from the boxes as they stand, which also sets Next for
    // the first page.
    groupsChanged();
}

void TfrmQuilloHuewrightExport::buildColorTypesPage() {
    QVBoxLayout* page = addPage(QStringLiteral("tsColorTypes"),
                                QStringLiteral("Select the color group(s) to export:"));
    QWidget* parent = page->parentWidget();
    auto* row = new QHBoxLayout;
    auto* boxes = new QVBoxLayout;
    for (const GroupBoxInfo& info : kGroupBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(info.caption), parent);
        box->setObjectName(QString::fromLatin1(info.name));
        box->setProperty("group", int(info.group));
        connect(box, &QCheckBox::clicked, this, [this] { groupsChanged(); });
        boxes->addWidget(box);
        m_groupBoxes.append(box);
    }
    boxes->addStretch(1);
    row->addLayout(boxes);
    auto* group = new QGroupBox(QStringLiteral("Selected Colors "), parent);
    auto* groupLayout = new QVBoxLayout(group);
    m_preview = new SwatchGrid(group);
    m_preview->setObjectName(QStringLiteral("cpMain"));
    m_preview->setAccessibleName(QStringLiteral("Selected Colors"));
    groupLayout->addWidget(m_preview);
    row->addWidget(group, 1);
    page->addLayout(row, 1);
}

void TfrmQuilloHuewrightExport::buildFileTypePage() {
    QVBoxLayout* page =
        addPage(QStringLiteral("tsFileType"), QStringLiteral("Select the file type to export to:"));
    // typeChosen maps a selected row to the entry at the same index of this table.
    m_types = addTypeList(page, ExportTypeTable());
    m_description = addDescription(page, ExportTypeTable());
    connect(m_types, &QListWidget::itemSelectionChanged, this, [this] { typeChosen(); });
    connect(m_types, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-click acts like Next, but only when Next is enabled.
        if (nextButton()->isEnabled())
            nextClicked();
    });
}

void TfrmQuilloHuewrightExport::buildFileNamePage() {
    const QString caption = QStringLiteral("Select the file name to export to:");
    QVBoxLayout* page = addPage(QStringLiteral("tsFileName"), caption);
    m_file = addFileRow(page, caption, &m_fileButton);
    page->addStretch(1);
    // textEdited fires only for the user's own typing, so code that calls setText, such as browse,
    // calls fileEdited itself.
    connect(m_file, &QLineEdit::textEdited, this, [this] { fileEdited(); });
    connect(m_fileButton, &QToolButton::clicked, this, [this] { browse(); });
}

QCheckBox* TfrmQuilloHuewrightExport::groupCheckBox(ExportGroup group) const {
    for (QCheckBox* box : m_groupBoxes) {
        if (box->property("group").toInt() == group)
            return box;
    }
    return nullptr;
}

QString TfrmQuilloHuewrightExport::fileName() const {
    return m_file->text();
}

bool TfrmQuilloHuewrightExport::pageOneReady() const {
    // Ticked groups that yield no colours still keep Next off.
    return m_groups != 0 && m_preview->count() > 0;
}

void TfrmQuilloHuewrightExport::groupsChanged() {
    m_groups = 0;
    for (QCheckBox* box : m_groupBoxes) {
        if (box->isChecked())
            m_groups |= box->property("group").toInt();
    }
    QVector<TColor> colors;
    // The preview shows the same list that RunExport writes for these groups and sources.
    const THuewrightColorList list = BuildExportList(m_groups, m_sources);
    colors.reserve(list.size());
    for (const THuewrightColor& record : list)
        colors.append(record.color);
    m_preview->setColors(std::move(colors));
    nextButton()->setEnabled(pageOneReady());
}

void TfrmQuilloHuewrightExport::typeChosen() {
    const QList<QListWidgetItem*> chosen = m_types->selectedItems();
    const int row = chosen.isEmpty() ? -1 : m_types->row(chosen.first());
    const PaletteTypeInfo* type = row >= 0 ? &ExportTypeTable().at(row) : nullptr;
    m_type = type ? type->code : etNone;
    m_description->setText(type ? type->description : kChooseTypeText);
    // On the other pages, Next's state is set when the page is entered.
    if (pages()->currentIndex() == FileType)
        nextButton()->setEnabled(m_type != etNone);
}

void TfrmQuilloHuewrightExport::fileEdited() {
    const bool named = !m_file->text().isEmpty();
    // Both the caption and Next follow whether any name is typed.
    setNextCaption(named);
    nextButton()->setEnabled(named);
}

void TfrmQuilloHuewrightExport::browse() {
    const PaletteTypeInfo* type = FindExportType(m_type);
    if (!type)
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Export File To...");
    request.filter = qtFileFilter(type->filter);
    request.selectedFilter = qtFilterEntry(request.filter, 0);
    // Finish asks before replacing a file; the dialog need not ask as well.
    request.confirmOverwrite = false;
    const QString typed = m_file->text();
    // A typed relative name counts from the start folder; its folder is used when it exists,
    // otherwise the start folder is used.
    request.folder = WizardStartFolder(WizardTargetPath(typed, m_startFolder), m_startFolder);
    if (!typed.isEmpty())
        request.fileName =
            ChangeFileExt(QFileInfo(QDir::fromNativeSeparators(typed)).fileName(), type->extension);
    const QString chosen = prompter().saveFileName(this, request);
    if (chosen.isEmpty())
        return;
    m_file->setText(QDir::toNativeSeparators(chosen));
    fileEdited();
    m_file->setFocus();
}

void TfrmQuilloHuewrightExport::nextClicked() {
    switch (pages()->currentIndex()) {
    case ColorTypes:
        if (!pageOneReady())
            return;
        showPage(FileType);
        backButton()->setEnabled(true);
        nextButton()->setEnabled(m_type != etNone);
        break;
    case FileType: {
        if (m_type == etNone)
            return;
        // The typed name wins over the proposed one; with a type extension ".txt", "Colors.hws"
        // becomes "Colors.txt".
        const QString base = m_file->text().isEmpty() ? m_defaultFileName : m_file->text();
        if (!base.isEmpty())
            m_file->setText(ChangeFileExt(base, FindExportType(m_type)->extension));
        showPage(FileName);
        setNextCaption(!m_file->text().isEmpty());
        nextButton()->setEnabled(nextIsFinish());
        m_file->setFocus();
        // Puts the cursor at the end of the name without selecting it.
        m_file->end(false);
        break;
    }
    case FileName:
        // Finish closes the wizard as accepted only after the path passes targetAccepted;
        // otherwise the wizard stays on this page.
        if (nextIsFinish() && targetAccepted())
            accept();
        break;
    }
}

void TfrmQuilloHuewrightExport::backClicked() {
    switch (pages()->currentIndex()) {
    case FileType:
        showPage(ColorTypes);
        backButton()->setEnabled(false);
        nextButton()->setEnabled(pageOneReady());
        break;
    case FileName:
        showPage(FileType);
        backButton()->setEnabled(true);
        nextButton()->setEnabled(m_type != etNone);
        // Gives Next the caption it has for an empty name.
        setNextCaption(false);
        break;
    default:
        break;
    }
}

bool TfrmQuilloHuewrightExport::targetAccepted() {
    const QString path = WizardTargetPath(m_file->text(), m_startFolder);
    // The edit takes the resolved, cleaned path, so fileName() hands back the same path that was
    // checked.
    m_file->setText(path);
    // A folder of that name is not a file to replace: the test write below refuses it.
    if (QFileInfo(path).isFile()) {
        const auto answer = prompter().message(
            this, {HuewrightProduct::kMessageTitle,
                   QStringLiteral("The following file already exists:\n\n%1\n\nDo you want to "
                                  "replace it?")
                       .arg(path),
                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                   QMessageBox::No});
        // No and Cancel both keep the wizard open.
        if (answer != QMessageBox::Yes)
            return false;
    }
    // Runs even after Yes, since replacing is pointless if nothing can be written in that folder.
    if (!CanCreateFileAt(path)) {
        prompter().error(this, HuewrightProduct::kMessageTitle,
                         QStringLiteral("Unable to create file.\n\nPlease check the filename."));
        return false;
    }
    return true;
}

bool ExecuteExportWizard(QWidget* owner, const ExportSources& sources, int& groups, int& exportType,
                         QString& fileName, const QString& startFolder) {
    // The incoming groups act as the available ones, and the incoming file name is the proposal
    // for the last page.
    TfrmQuilloHuewrightExport wizard(sources, groups, fileName, startFolder, owner);
    if (runDialog(wizard) != QDialog::Accepted)
        return false;
    groups = wizard.groups();
    exportType = wizard.exportType();
    fileName = wizard.fileName();
    return true;
}
