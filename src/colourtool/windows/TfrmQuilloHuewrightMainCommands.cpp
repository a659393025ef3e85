// The one command handler of the colour tool's main window, its command states, and the
// operations on the scheme list.
#include "TfrmQuilloHuewrightMain.h"

#include "HuewrightCommands.h"
#include "capture/RunScreenCapture.h"
#include "dialogs/RunOptions.h"
#include "dialogs/TfrmQuilloHuewrightAbout.h"
#include "dialogs/TfrmQuilloHuewrightAdvTools.h"
#include "dialogs/TfrmQuilloHuewrightRenameColor.h"
#include "export/RunExport.h"
#include "import/RunImport.h"
#include "mixer/ShowColorMixer.h"
#include "models/SchemeListModel.h"
#include "models/SchemeListView.h"
#include "panels/SchemePanel.h"
#include "photo/ShowPhotoPalette.h"
#include "preview/ShowPagePreview.h"
#include "report/RunReport.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "platform/AppPaths.h"
#include "platform/Prompter.h"
#include "platform/ShellOpen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QToolButton>

using namespace HuewrightCommand;

namespace {
// The colour tool reports a failed start of a help page or address under this caption.
const QString kShellErrorCaption = QStringLiteral("Error");
} // namespace

// Takes the command code from the sender's command code property, or from the data of a QAction.
// The sender's "value" property is passed as the text.
void TfrmQuilloHuewrightMain::MenuClick(QObject* sender) {
    QVariant code = sender->property(kCommandCodeProperty);
    if (auto* item = qobject_cast<QAction*>(sender))
        code = item->data();
    // With no code, None is dispatched, and the sender's object name appears in the message about
    // an unknown code.
    DispatchCommand(code.isValid() ? code.toInt() : None, sender->objectName(),
                    sender->property("value").toString());
}

void TfrmQuilloHuewrightMain::DispatchCommand(int code, const QString& senderName,
                                              const QString& text) {
    try {
        // Exit is handled before the lookup, so it needs no entry in the command table.
        if (code == Exit) {
            close();
            return;
        }
        // These three codes are not in the command table but are handled below, so they count as
        // known.
        const bool known = findHuewrightCommand(code) || code == OpenRecent || code == CopyValue ||
                           code == CopyAllHex;
        if (!known) {
            prompter().information(
                this, HuewrightProduct::kMessageTitle,
                QStringLiteral("Menu Item ID Undefined for \"%1\", Please report this error. Press "
                               "CTRL-C now to copy this message.")
                    .arg(senderName));
        } else if (!runSchemeCommand(code)) {
            runCommand(code, text);
        }
    } catch (const HuewrightError& error) {
        prompter().error(this, HuewrightProduct::kMessageTitle, error.message());
    } catch (const std::exception& error) {
        prompter().error(this, HuewrightProduct::kMessageTitle,
                         QString::fromLocal8Bit(error.what()));
    }
    // The states are refreshed after every dispatch, including unknown codes and failed commands.
    updateCommandStates();
}

namespace {

// The commands that are one step of the session.
const QHash<int, void (HuewrightSession::*)()>& sessionCommands() {
    // Maps each code to a no-argument session member; value() gives a null pointer for a missing
    // code, so runCommand falls through.
    static const QHash<int, void (HuewrightSession::*)()> table = {
        {Undo, &HuewrightSession::undo},
        {Redo, &HuewrightSession::redo},
        {MakeWebsafe, &HuewrightSession::makeWebSafe},
        {SatInc, &HuewrightSession::saturate},
        {SatDec, &HuewrightSession::desaturate},
        {LumInc, &HuewrightSession::lighten},
        {LumDec, &HuewrightSession::darken},
        {Random, &HuewrightSession::randomColor},
        {WebSafeSnapTo, &HuewrightSession::toggleSnap},
        {HistoryClear, &HuewrightSession::clearHistory},
    };
    return table;
}

// The secondary windows: each command has one entry function, given the session.
const QHash<int, void (*)(HuewrightSession&, QWidget*)>& secondaryWindows() {
    // Each entry opens its window or runs its task with the session and this window as parent.
    static const QHash<int, void (*)(HuewrightSession&, QWidget*)> table = {
        {Import, &RunImport},
        {Export, &RunExport},
        {PrintPreview, &RunPrintPreview},
        {Print, &RunPrint},
        {ScreenCapture, &RunScreenCapture},
        {PhotoColors, &ShowPhotoPalette},
        {ColorMixer, &ShowColorMixer},
        {PagePreview, &ShowPagePreview},
        {Options, &RunOptions},
    };
    return table;
}

} // namespace

void TfrmQuilloHuewrightMain::runCommand(int code, const QString& text) {
    HuewrightSession& s = *m_session;
    // The lookup goes from session steps, to secondary windows, to the switch, to the help
    // commands; a code none of them handles does nothing.
    if (const auto step = sessionCommands().value(code)) {
        (s.*step)();
        return;
    }
    if (const auto open = secondaryWindows().value(code)) {
        open(s, this);
        return;
    }
    switch (code) {
    case New:
        m_files.newScheme();
        break;
    case Open:
        m_files.open();
        break;
    case OpenRecent:
        m_files.open(text);
        break;
    case Save:
    case SaveAs:
        // The flag asks for a new file name only for SaveAs.
        m_files.save(code == SaveAs);
        break;
    case CopyValue:
        copyToClipboard(text);
        break;
    case CopyAllHex:
        copyToClipboard(s.allHexColorsText());
        break;
    case AddToScheme:
        s.AddToScheme(s.baseColor());
        break;
    case EditBaseColor:
        editBaseColor();
        break;
    case SetAsBaseColor:
        // The text, for example a copy item's value, is turned back into a colour by
        // StoredTextToColor.
        s.SetBaseColor(StoredTextToColor(text));
        break;
    default:
        runHelpCommand(code);
        break;
    }
}

void TfrmQuilloHuewrightMain::runHelpCommand(int code) {
    if (code == HelpContents)
        OpenWithAssociatedProgram(QDir::toNativeSeparators(AppPaths::applicationFolder() +
                                                           QStringLiteral("help/huewright.html")),
                                  this, kShellErrorCaption);
    else if (code == HelpOnline)
        OpenWithAssociatedProgram(HuewrightProduct::kOnlineHelpUrl, this, kShellErrorCaption);
    else if (code == About)
        ShowHuewrightAbout(this);
}

// The scheme list's commands act only while their buttons are enabled, whichever way
// they arrive (menu item, key or button).
bool TfrmQuilloHuewrightMain::runSchemeCommand(int code) {
    // Only these six codes are scheme commands; any other code returns false for runCommand to
    // take.
    switch (code) {
    case SchemeWebsafe:
    case SchemeRename:
    case SchemeDelete:
    case SchemeSetAsBase:
    case SelectAll:
    case EditColor:
        break;
    default:
        return false;
    }
    // Refreshing first makes the enabled test match the selection as it is now, even for a key
    // press that arrives without a menu being opened.
    updateCommandStates();
    // A disabled command still returns true, so runCommand does not run it by some other path.
    if (!action(code)->isEnabled())
        return true;
    switch (code) {
    case SchemeWebsafe:
        makeEntriesWebSafe();
        break;
    case SchemeRename:
        renameEntry();
        break;
    case SchemeDelete:
        deleteEntries();
        break;
    case SchemeSetAsBase:
        // SchemeSetAsBase is enabled only with exactly one row, so selectedEntry gives a valid row
        // here.
        m_session->setBaseColorWithHistory(m_session->entry(selectedEntry()).color);
        break;
    case SelectAll:
        m_schemePanel->list()->selectAll();
        break;
    case EditColor:
        editEntryColor();
        break;
    default:
        break;
    }
    return true;
}

int TfrmQuilloHuewrightMain::selectedEntry() const {
    const QList<int> rows = m_schemePanel->list()->selectedRows();
    // Any count other than one gives -1; for example, two selected rows give -1.
    return rows.size() == 1 ? rows.first() : -1;
}

TColor TfrmQuilloHuewrightMain::selectedColor() const {
    const int row = selectedEntry();
    return row < 0 ? clNone : m_session->entry(row).color;
}

void TfrmQuilloHuewrightMain::updateCommandStates() {
    const HuewrightSession& s = *m_session;
    const QList<int> rows = m_schemePanel->list()->selectedRows();
    const bool one = rows.size() == 1;
    const bool some = !rows.isEmpty();
    // Rename, set as base and edit need exactly one selected row; web safe and delete need at
    // least one.
    const QHash<int, bool> states = {
        {Undo, s.canUndo()},
        {Redo, s.canRedo()},
        {LumInc, s.canLighten()},
        {LumDec, s.canDarken()},
        {SatInc, s.canSaturate()},
        {SatDec, s.canDesaturate()},
        {MakeWebsafe, s.canMakeWebSafe()},
        {SchemeRename, one},
        {SchemeSetAsBase, one},
        {EditColor, one},
        {SchemeWebsafe, some},
        {SchemeDelete, some},
        {SelectAll, s.entryCount() > 0},
    };
    // Each code in the table is expected to have an action in m_actions.
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        action(it.key())->setEnabled(it.value());
    m_schemeCopyMenu->menuAction()->setEnabled(one);
    m_schemePanel->copyButton()->setEnabled(one);
    // Panel buttons follow the menu items of their commands.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QVariant code = button->property(kCommandCodeProperty);
        if (code.isValid())
            if (QAction* item = action(code.toInt()))
                button->setEnabled(item->isEnabled());
    }
}

void TfrmQuilloHuewrightMain::renameEntry() {
    const int row = selectedEntry();
    QString name = m_session->entry(row).name;
    // RenameColor edits the name in place, and false means the dialog was cancelled.
    if (!RenameColor(this, name, m_session->entry(row).color))
        return;
    m_session->renameEntry(row, name);
    // The renamed row is selected again after the change.
    m_schemePanel->list()->selectRows({row});
}

void TfrmQuilloHuewrightMain::deleteEntries() {
    // The prompt appears only when DeleteColorPrompt is on; No is the default, and any answer
    // other than Yes cancels.
    if (m_session->settings().DeleteColorPrompt &&
        prompter().question(
            this, HuewrightProduct::kMessageTitle, QStringLiteral("Delete Selected Scheme Colors?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_session->removeEntries(m_schemePanel->list()->selectedRows());
}

void TfrmQuilloHuewrightMain::makeEntriesWebSafe() {
    const QList<int> rows = m_schemePanel->list()->selectedRows();
    // The rows are selected again only when the session reports that it changed entries.
    if (m_session->makeEntriesWebSafe(rows))
        m_schemePanel->list()->selectRows(rows);
}

void TfrmQuilloHuewrightMain::editEntryColor() {
    const int row = selectedEntry();
    TColor color = m_session->entry(row).color;
    // RunAdvancedTools edits the colour in place; the entry changes only when it returns true.
    if (RunAdvancedTools(this, color, kEditColorMode, m_session->settings()))
        m_session->setEntryColor(row, color);
}

void TfrmQuilloHuewrightMain::editBaseColor() {
    TColor color = m_session->baseColor();
    if (RunAdvancedTools(this, color, kAdvancedToolsMode, m_session->settings()))
        m_session->SetBaseColor(color);
}

void TfrmQuilloHuewrightMain::copyToClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

// F5, F6 and F7 toggle the scheme list's display settings; any other key toggles the advanced
// controls and returns without refreshing the list.
void TfrmQuilloHuewrightMain::toggleDisplay(int key) {
    TQuilloHuewrightSettings& settings = m_session->settings();
    switch (key) {
    case Qt::Key_F5:
        settings.SchemeListType = settings.SchemeListType == TSchemeListType::sltFull
                                      ? TSchemeListType::sltNormal
                                      : TSchemeListType::sltFull;
        break;
    case Qt::Key_F6:
        settings.ShowColorNames = !settings.ShowColorNames;
        break;
    case Qt::Key_F7:
        settings.SchemeTreeType = settings.SchemeTreeType == TSchemeTreeType::sttNormal
                                      ? TSchemeTreeType::sttList
                                      : TSchemeTreeType::sttNormal;
        break;
    default:
        settings.UseAdvancedControls = !settings.UseAdvancedControls;
        chooseBasePanel();
        return;
    }
    // The selected rows are saved before refreshModes and restored after it.
    const QList<int> rows = m_schemePanel->list()->selectedRows();
    m_schemePanel->model()->refreshModes();
    m_schemePanel->list()->selectRows(rows);
}
