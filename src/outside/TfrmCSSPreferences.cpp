/*
 * Lets the person pick the favourite browser program and saves the choice to the settings file.
 * The constructor shows the stored choice from FavoriteBrowser in a read-only panel, and the
 * browse button replaces that text with a chosen program path. OK writes whatever the panel shows
 * as Favorite under Browsers in the settings file found at construction. The dialog closes only
 * when that save succeeds. Cancel or the close box drop the panel's text and leave the file as it
 * was.
 */
#include "TfrmCSSPreferences.h"

#include "BrowserTest.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Browsers are programs; Windows marks them by extension, other systems only by the
// executable bit, which the dialog filters on instead of a name pattern.
Prompter::FileRequest browserRequest() {
    // The file request for the browse button; every field left unset keeps its default.
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open");
#ifdef Q_OS_WIN
    request.filter = qtFileFilter(QStringLiteral("Application Files (*.exe)|*.exe"));
    const QString programFiles = qEnvironmentVariable("ProgramFiles");
    // An unset or empty ProgramFiles variable falls back to a fixed folder.
    request.folder = programFiles.isEmpty() ? QStringLiteral("c:\\Program Files") : programFiles;
#else
    request.filter = qtFileFilter(QStringLiteral("Application Files|*"));
    request.folder = QStringLiteral("/usr/bin");
    request.executablesOnly = true;
#endif
    // Preselects the first entry, which is the only one the filter above holds.
    request.selectedFilter = qtFilterEntry(request.filter, 0);
    return request;
}

} // namespace

TfrmCSSPreferences::TfrmCSSPreferences(QWidget* parent)
    : CentredDialog(parent), m_settingsPath(AppPaths::settingsFile()) {
    setObjectName(QStringLiteral("frmCSSPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));

    auto* label = new QLabel(QStringLiteral("Favorite Web Browser for Testing:"), this);
    label->setObjectName(QStringLiteral("Label1"));

    m_statFavorite = new QLabel(this);
    m_statFavorite->setObjectName(QStringLiteral("statFavorite"));
    m_statFavorite->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel and the browse button share a 21-pixel height so the row lines up. A path longer
    // than the panel stays whole in the tooltip.
    m_statFavorite->setFixedSize(317, 21);
    m_statFavorite->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The panel has no caption of its own, so screen readers get the label's text.
    m_statFavorite->setAccessibleName(label->text());

    auto* browse = new QPushButton(this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browse->setFixedSize(21, 21);
    browse->setToolTip(QStringLiteral("Choose the browser program"));
    browse->setAccessibleName(browse->toolTip());

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(m_statFavorite);
    row->addWidget(browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(6);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(browse, &QPushButton::clicked, this, &TfrmCSSPreferences::btnBrowseClick);
    connect(ok, &QPushButton::clicked, this, &TfrmCSSPreferences::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The button captions are set here rather than at construction, as they always were.
    ok->setText(QStringLiteral("Cool"));
    cancel->setText(QStringLiteral("No Way!"));
    // Empty when no browser was ever chosen; OK then stores an empty value.
    m_statFavorite->setText(FavoriteBrowser());
    m_statFavorite->setToolTip(m_statFavorite->text());
}

void TfrmCSSPreferences::btnBrowseClick() {
    const QString chosen = prompter().openFileName(this, browserRequest());
    // Cancelling the file dialog leaves the shown choice as it was.
    if (chosen.isEmpty())
        return;
    // Shown, and so later stored, with native separators: on Windows "C:/x/b.exe" becomes
    // "C:\x\b.exe".
    m_statFavorite->setText(QDir::toNativeSeparators(chosen));
    m_statFavorite->setToolTip(m_statFavorite->text());
}

void TfrmCSSPreferences::btnOKClick() {
    // Written even when unchanged, so the setting is always on disk after OK.
    IniFile settings(m_settingsPath);
    settings.writeString(QStringLiteral("Browsers"), QStringLiteral("Favorite"),
                         m_statFavorite->text());
    QString error;
    if (!settings.save(&error)) {
        // The choice would be lost without a word; the dialog stays for another try.
        prompter().error(this, windowTitle(),
                         QStringLiteral("Cannot save the settings file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(m_settingsPath), error));
        return;
    }
    // Reached only after a successful save, so the caller sees Accepted only when the choice is on
    // disk.
    accept();
}
