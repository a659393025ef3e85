/*
 * Builds the options dialog with two tabs: a general page with four check boxes and the capture
 * group, and a file and folder page with the startup and folder choices. Each control is preset
 * from the settings and given an object name. Nothing is written back while the dialog is open;
 * storeSettings later reads every control again by that name through checked and combo. accept
 * refuses to close while the specified-folder choice points at an empty or missing folder, and
 * followFolderChoice keeps the folder box and browse button enabled only for that choice.
 */
#include "TfrmQuilloHuewrightOptions.h"

#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "platform/AppPaths.h"
#include "platform/Prompter.h"
#include "platform/ScreenSampler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shown by accept when the specified folder is empty or does not exist.
const QString kMissingFolder =
    QStringLiteral("The folder specified for Open and Save does not exist.");

// The captions without their keyboard marks, for assistive technology.
QString plain(QString text) {
    // Removes every ampersand, so "&3x3 Average - ..." is read as "3x3 Average - ...", then trims
    // the ends.
    return text.remove(QLatin1Char('&')).trimmed();
}

} // namespace

TfrmQuilloHuewrightOptions::TfrmQuilloHuewrightOptions(const TQuilloHuewrightSettings& settings,
                                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmQuilloHuewrightOptions"));
    setWindowTitle(QStringLiteral("Options"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcOptions"));
    m_pages->setAccessibleName(QStringLiteral("Option pages"));
    // Tab order matters, because accept switches to index 1 to show the folder box.
    m_pages->addTab(createGeneralPage(settings), QStringLiteral("&General Options"));
    m_pages->addTab(createFoldersPage(settings), QStringLiteral("&File and Folder Options"));
    m_pages->setCurrentIndex(0);
    layout->addWidget(m_pages, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // OK goes to this class's accept, which checks the folder before closing; Cancel closes at
    // once.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmQuilloHuewrightOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // At least the classic 517 x 350, and as large as the captions need, but not resizable.
    m_pages->setMinimumSize(517 - 2 * layout->contentsMargins().left(), 300);
    // SetFixedSize pins the dialog to its layout's size hint. For example, with 11-pixel margins
    // the tab widget is held to at least 495 by 300, so the whole dialog is at least 517 wide.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Sets the folder box's first enabled state. The radios were checked before their toggled
    // signals were connected, and m_folder and m_browse exist only once both pages are built.
    followFolderChoice();
}

// addCheck, addRadio and addCombo parent the control to the dialog. Adding it to a page or group
// layout afterwards moves it into that widget, where findChild on the dialog still reaches it.
QCheckBox* TfrmQuilloHuewrightOptions::addCheck(const QString& name, const QString& text,
                                                bool checked) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setAccessibleName(plain(text));
    box->setChecked(checked);
    return box;
}

// A radio is auto-exclusive with the radios sharing its parent. Each set is created together under
// the dialog and then moved into its own group box, so each group holds one choice.
QRadioButton* TfrmQuilloHuewrightOptions::addRadio(const QString& name, const QString& text,
                                                   bool checked) {
    auto* radio = new QRadioButton(text, this);
    radio->setObjectName(name);
    radio->setAccessibleName(plain(text));
    radio->setChecked(checked);
    return radio;
}

QComboBox* TfrmQuilloHuewrightOptions::addCombo(const QString& name, const QStringList& items,
                                                int index) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->addItems(items);
    // The index is taken straight from an enum value, so the item order must match the enum's
    // order.
    combo->setCurrentIndex(index);
    return combo;
}

QWidget* TfrmQuilloHuewrightOptions::createGeneralPage(const TQuilloHuewrightSettings& settings) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsGeneral"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        addCheck(QStringLiteral("chkDeleteColorPrompt"),
                 QStringLiteral("Prompt for confirmation before deleting colors from scheme"),
                 settings.DeleteColorPrompt));
    layout->addWidget(
        addCheck(QStringLiteral("chkWebSafeSnap"),
                 QStringLiteral("When selecting colors, snap to the nearest Websafe color"),
                 settings.WebSafeSnapTo));
    layout->addWidget(
        addCheck(QStringLiteral("chkRememberPhoto"),
                 QStringLiteral("Automatically Re-Open Last Opened Photo in Photo Colors Dialog"),
                 settings.RememberLastPhoto));
    layout->addWidget(
        addCheck(QStringLiteral("chkShowDropNotice"),
                 QStringLiteral("Show Drag and Drop reminder under Scheme Colors List"),
                 settings.ShowDragNotice));
    layout->addWidget(createCaptureGroup(settings));
    layout->addStretch(1);
    return page;
}

QWidget* TfrmQuilloHuewrightOptions::createCaptureGroup(const TQuilloHuewrightSettings& settings) {
    auto* group = new QGroupBox(QStringLiteral("Capture from Screen"));
    group->setObjectName(QStringLiteral("grpCapture"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("Color Sampling:")));
    // Exactly one radio starts checked when the mode is one of the three values; storeSettings
    // reads them back from the largest grid down.
    const THuewrightSampleMode mode = settings.CaptureSampleMode;
    for (QRadioButton* radio :
         {addRadio(QStringLiteral("opt1x1"),
                   QStringLiteral("&Single Pixel - The clicked pixel color is used"),
                   mode == THuewrightSampleMode::csmSingle),
          addRadio(QStringLiteral("opt3x3"),
                   QStringLiteral("&3x3 Average - A 3x3 grid of pixels around the clicked pixel "
                                  "are averaged"),
                   mode == THuewrightSampleMode::csm3by3),
          addRadio(QStringLiteral("opt5x5"),
                   QStringLiteral("&5x5 Average - A 5x5 grid of pixels around the clicked pixel "
                                  "are averaged"),
                   mode == THuewrightSampleMode::csm5by5)}) {
        layout->addWidget(radio);
    }
    auto* lists = new QFormLayout;
    // Item i stands for the zoom level whose integer value is i, so index 1 is "2x Zoom";
    // storeSettings casts the index back the same way.
    QComboBox* zoom =
        addCombo(QStringLiteral("cboZoomLevel"),
                 {QStringLiteral("1x - No Zoom"), QStringLiteral("2x Zoom"),
                  QStringLiteral("4x Zoom"), QStringLiteral("8x Zoom"), QStringLiteral("16x Zoom")},
                 int(settings.CaptureZoomLevel));
    zoom->setAccessibleName(QStringLiteral("Zoom Magnification Level"));
    lists->addRow(QStringLiteral("&Zoom Magnification Level:"), zoom);
    // Likewise, index 0 is "Don't Move Window" and index 4 is "Bottom Right" for the corner enum.
    QComboBox* corner = addCombo(QStringLiteral("cboCornerPos"),
                                 {QStringLiteral("Don't Move Window"), QStringLiteral("Top Left"),
                                  QStringLiteral("Top Right"), QStringLiteral("Bottom Left"),
                                  QStringLiteral("Bottom Right")},
                                 int(settings.CaptureCorner));
    corner->setAccessibleName(QStringLiteral("Window Position During Capture"));
    lists->addRow(QStringLiteral("&Window Position During Capture:"), corner);
    layout->addLayout(lists);
    // The note is added only for the portal kind of sampler; the controls above stay editable
    // either way and are still saved.
    if (screenSampler().kind() == ScreenSampler::Kind::Portal) {
        // The desktop's own picker has none of these; say so rather than let them seem broken.
        auto* note = new QLabel(QStringLiteral("This desktop picks colors with its own picker, "
                                               "so these settings are not used here."));
        note->setObjectName(QStringLiteral("lblPortalNote"));
        note->setWordWrap(true);
        // Disabled so it is drawn greyed, apart from the live controls.
        note->setEnabled(false);
        layout->addWidget(note);
    }
    return group;
}

QWidget* TfrmQuilloHuewrightOptions::createFoldersPage(const TQuilloHuewrightSettings& settings) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsFolders"));
    auto* layout = new QVBoxLayout(page);
    auto* start = new QGroupBox(QStringLiteral("Startup Preference "));
    start->setObjectName(QStringLiteral("grpStartup"));
    auto* startLayout = new QVBoxLayout(start);
    // Any preference other than sspUntitled checks Re-Open, and storeSettings maps an unchecked
    // Untitled back to sspLast.
    const bool untitled = settings.StartSchemePref == TStartSchemePref::sspUntitled;
    startLayout->addWidget(addRadio(QStringLiteral("optStartUntitled"),
                                    QStringLiteral("Start with a New Untitled Scheme"), untitled));
    startLayout->addWidget(addRadio(QStringLiteral("optStartLast"),
                                    QStringLiteral("Re-Open the last Scheme file"), !untitled));
    layout->addWidget(start);
    layout->addWidget(createFolderGroup(settings));
    layout->addStretch(1);
    return page;
}

QWidget* TfrmQuilloHuewrightOptions::createFolderGroup(const TQuilloHuewrightSettings& settings) {
    auto* group = new QGroupBox(QStringLiteral("Save/Open Folder Preference "));
    group->setObjectName(QStringLiteral("grpFolder"));
    auto* layout = new QVBoxLayout(group);
    const TSaveOpenFolderPref pref = settings.SaveOpenFolderPref;
    for (QRadioButton* radio :
         {addRadio(QStringLiteral("optOSFolderDefault"), QStringLiteral("Default Folder"),
                   pref == TSaveOpenFolderPref::sofpDefault),
          addRadio(QStringLiteral("optOSFolderLast"), QStringLiteral("Remember Last Folder Used"),
                   pref == TSaveOpenFolderPref::sofpLast),
          addRadio(QStringLiteral("optOSFolderSpec"), QStringLiteral("Always use this folder:"),
                   pref == TSaveOpenFolderPref::sofpSpecified)}) {
        layout->addWidget(radio);
        // Each of the three radios reports its toggle, so switching between any two of them
        // refreshes the folder box's state.
        connect(radio, &QRadioButton::toggled, this,
                &TfrmQuilloHuewrightOptions::followFolderChoice);
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    // The saved folder is shown even when another choice is active; it is only disabled.
    m_folder = new QLineEdit(settings.FolderOpenSaveSpecified, group);
    m_folder->setObjectName(QStringLiteral("txtOSFolderPref"));
    m_folder->setAccessibleName(QStringLiteral("Folder to always use"));
    row->addWidget(m_folder, 1);
    m_browse = new QToolButton(group);
    m_browse->setObjectName(QStringLiteral("btnOSFolderBrowse"));
    m_browse->setText(QStringLiteral("..."));
    m_browse->setAccessibleName(QStringLiteral("Choose the folder"));
    m_browse->setToolTip(QStringLiteral("Choose the folder"));
    connect(m_browse, &QToolButton::clicked, this, &TfrmQuilloHuewrightOptions::chooseFolder);
    row->addWidget(m_browse);
    layout->addLayout(row);
    return group;
}

QAbstractButton* TfrmQuilloHuewrightOptions::button(const QString& name) const {
    return findChild<QAbstractButton*>(name);
}

QComboBox* TfrmQuilloHuewrightOptions::combo(const QString& name) const {
    return findChild<QComboBox*>(name);
}

// A name that matches no button reads as unchecked rather than failing.
bool TfrmQuilloHuewrightOptions::checked(const char* name) const {
    const QAbstractButton* b = button(QString::fromLatin1(name));
    return b && b->isChecked();
}

void TfrmQuilloHuewrightOptions::followFolderChoice() {
    // Enabled only for Always use this folder; the text is kept as it is while disabled.
    const bool specified = checked("optOSFolderSpec");
    m_folder->setEnabled(specified);
    m_browse->setEnabled(specified);
}

void TfrmQuilloHuewrightOptions::chooseFolder() {
    const QString typed = m_folder->text();
    // Browsing starts in the typed folder if it exists, otherwise in the application's folder; an
    // empty entry always falls back.
    const QString start =
        !typed.isEmpty() && QDir(typed).exists() ? typed : AppPaths::applicationFolder();
    const QString chosen =
        prompter().folderName(this, QStringLiteral("Always use this folder"), start);
    // An empty result leaves the typed text alone; a chosen path is shown with the platform's
    // separators.
    if (!chosen.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(chosen));
}

void TfrmQuilloHuewrightOptions::accept() {
    const QString folder = m_folder->text();
    // The folder is checked only when the specified choice is on; with Default or Last, an empty
    // or missing path is accepted.
    if (checked("optOSFolderSpec") && (folder.isEmpty() || !QDir(folder).exists())) {
        // Switches to the folders tab before focusing the box, so the person sees what needs
        // correcting behind the warning.
        m_pages->setCurrentIndex(1);
        m_folder->setFocus();
        Prompter::Message message;
        message.title = HuewrightProduct::kMessageTitle;
        message.text = kMissingFolder;
        message.icon = QMessageBox::Warning;
        prompter().message(this, message);
        // Returning without QDialog::accept keeps the dialog open, so runDialog sees no Accepted
        // until the folder is fixed or the dialog is cancelled.
        return;
    }
    QDialog::accept();
}

void TfrmQuilloHuewrightOptions::storeSettings(TQuilloHuewrightSettings& settings) const {
    // Reads every control back by object name, so each name here must match the one given when
    // that control was built.
    settings.StartSchemePref =
        checked("optStartUntitled") ? TStartSchemePref::sspUntitled : TStartSchemePref::sspLast;
    settings.DeleteColorPrompt = checked("chkDeleteColorPrompt");
    settings.WebSafeSnapTo = checked("chkWebSafeSnap");
    settings.RememberLastPhoto = checked("chkRememberPhoto");
    settings.ShowDragNotice = checked("chkShowDropNotice");
    // Kept whichever folder choice is made, so it is there when the person comes back to it.
    settings.FolderOpenSaveSpecified = m_folder->text();
    // The specified choice wins, then Last; if neither is checked, the preference is Default.
    settings.SaveOpenFolderPref = checked("optOSFolderSpec")   ? TSaveOpenFolderPref::sofpSpecified
                                  : checked("optOSFolderLast") ? TSaveOpenFolderPref::sofpLast
                                                               : TSaveOpenFolderPref::sofpDefault;
    // Checked from 5x5 down, with Single as the result when neither grid radio is on.
    settings.CaptureSampleMode = checked("opt5x5")   ? THuewrightSampleMode::csm5by5
                                 : checked("opt3x3") ? THuewrightSampleMode::csm3by3
                                                     : THuewrightSampleMode::csmSingle;
    // The indices map straight back to the enums, the reverse of the casts used to preset the
    // combos. For example, index 3 becomes the zoom level whose value is 3, "8x Zoom".
    settings.CaptureZoomLevel =
        THuewrightZoomLevel(combo(QStringLiteral("cboZoomLevel"))->currentIndex());
    settings.CaptureCorner =
        THuewrightCorner(combo(QStringLiteral("cboCornerPos"))->currentIndex());
}
