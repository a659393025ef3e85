/*
 * Puts the prompts around the session's scheme file. Every path that replaces the scheme asks to
 * save changes first, and the dialogs start in a usable folder. Folders chosen in a dialog are
 * stored in the settings, and the session's errors and open results become message boxes. Save and
 * Save As ask for a name only when one is needed. New, Open, dropped files and the start-up scheme
 * all end in the session's own calls.
 */
#include "SchemeFileFlow.h"

#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/StartupScheme.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "platform/AppPaths.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kSaveQuestion = QStringLiteral(
    "The scheme colors have been modified.\n\nWould you like to save the scheme?\n\n");

// Gives the absolute folder of a path with a trailing separator, the form kept in
// LastOpenSaveFolder.
QString folderOf(const QString& path) {
    return AppPaths::withTrailingSeparator(QFileInfo(path).absolutePath());
}

} // namespace

QString SchemeFileFlow::startFolder() const {
    // The schemes folder beside an installed program may not exist, or be read-only; the
    // dialogs then start among the user's documents.
    const QString folder = m_session.settings().openSaveFolder();
    const QFileInfo info(folder);
    if (!folder.isEmpty() && info.isDir() && info.isWritable())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SchemeFileFlow::fileFilter() const {
    return qtFileFilter(QStringLiteral("Huewright Files (*.hws)|*.hws"));
}

void SchemeFileFlow::showError(const QString& text) {
    prompter().error(m_owner, HuewrightProduct::kMessageTitle, text);
}

// An unmodified scheme never prompts. Yes goes on only if save(false) succeeds, and that asks for
// a name when the scheme is untitled. Any answer other than Yes or No stops.
bool SchemeFileFlow::askToSaveChanges() {
    if (!m_session.Modified())
        return true;
    const auto answer = prompter().question(
        m_owner, QStringLiteral("Save Changes?"), kSaveQuestion,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return save(false);
    return answer == QMessageBox::No;
}

bool SchemeFileFlow::save(bool saveAs) {
    TQuilloHuewrightSettings& settings = m_session.settings();
    QString path = m_session.FileName();
    if (saveAs || m_session.Untitled()) {
        Prompter::FileRequest request;
        request.title = QStringLiteral("Save Scheme As...");
        request.filter = fileFilter();
        request.folder = startFolder();
        request.fileName = m_session.Untitled() ? QStringLiteral("untitled.hws")
                                                : QFileInfo(m_session.FileName()).fileName();
        path = prompter().saveFileName(m_owner, request);
        // An empty name means the dialog was cancelled: nothing is written and the stored folder
        // stays as it was.
        if (path.isEmpty())
            return false;
        // Only a missing suffix is added: "blue" becomes "blue.hws", while "blue.txt" is kept as
        // typed.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".hws");
        path = QDir::toNativeSeparators(path);
        // The folder is stored before writing, so it is kept even when the write then fails.
        settings.LastOpenSaveFolder = folderOf(path);
    }
    try {
        if (saveAs || m_session.Untitled())
            m_session.saveSchemeAs(path);
        else
            m_session.saveScheme();
    } catch (const HuewrightError& error) {
        // Only HuewrightError is caught and shown; the false return also stops callers that went
        // through askToSaveChanges.
        showError(error.message());
        return false;
    }
    return true;
}

void SchemeFileFlow::open(const QString& path) {
    if (!askToSaveChanges())
        return;
    QString chosen = path;
    if (chosen.isEmpty()) {
        Prompter::FileRequest request;
        request.title = QStringLiteral("Open Scheme...");
        request.filter = fileFilter();
        request.folder = startFolder();
        chosen = prompter().openFileName(m_owner, request);
        if (chosen.isEmpty())
            return;
        // Only a folder picked in the dialog is stored; paths handed in, such as dropped files,
        // leave the setting alone.
        chosen = QDir::toNativeSeparators(chosen);
        m_session.settings().LastOpenSaveFolder = folderOf(chosen);
    }
    openPath(chosen);
}

void SchemeFileFlow::openPath(const QString& path) {
    HuewrightSession::OpenResult result = HuewrightSession::OpenResult::Opened;
    try {
        result = m_session.openScheme(path);
    } catch (const HuewrightError& error) {
        // Nothing was taken from the file: the scheme, caption and state are as they were.
        showError(error.message());
        return;
    }
    if (result == HuewrightSession::OpenResult::NotFound)
        showError(QStringLiteral("File Not Found:\n\n") + path);
    else if (result == HuewrightSession::OpenResult::Unreadable)
        showError(QStringLiteral("%1 is not a Huewright scheme file, or it is damaged.")
                      .arg(QDir::toNativeSeparators(path)));
}

void SchemeFileFlow::newScheme() {
    if (!askToSaveChanges())
        return;
    m_session.newScheme();
}

void SchemeFileFlow::openDropped(const QStringList& files) {
    if (files.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(files.first());
    // Existence is checked before the extension, and the extension match ignores case, so
    // "Blue.HWS" is accepted.
    if (!QFileInfo::exists(path)) {
        showError(QStringLiteral("File Not Found:\n\n") + path);
        return;
    }
    if (QFileInfo(path).suffix().toLower() != QLatin1String("hws")) {
        showError(QStringLiteral("Only files with a .hws extension are accepted as drop files."));
        return;
    }
    open(path);
}

void SchemeFileFlow::openStartup(const StartupScheme& startup) {
    if (startup.path.isEmpty())
        return;
    // Only a command-line path is checked here, and with isFile, so a folder named there is also
    // reported as not found. The start-up scheme goes straight to openPath, with no save question.
    if (startup.fromArgument && !QFileInfo(startup.path).isFile()) {
        showError(QStringLiteral("File Not Found:\n\n") + startup.path);
        return;
    }
    openPath(startup.path);
}
