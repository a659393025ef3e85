/*
 * Tests for the Options dialog in two ways. Built directly from a settings struct, it must show
 * each value in its controls and write the same values back. Run through the Options command, a
 * ScriptedDialogs callback drives the modal dialog, and the tests check that OK applies the
 * settings at once and writes the settings file, that Cancel changes nothing, and that a bad
 * Open/Save folder is refused with a warning on the folder page. A final test checks the
 * accessible names of controls on every tab.
 */
#include "HuewrightTestSupport.h"

#include "colourtool/windows/dialogs/TfrmQuilloHuewrightOptions.h"
#include "colourtool/windows/panels/HuewrightStatusBar.h"
#include "colourtool/windows/panels/SchemePanel.h"
#include "colourtool/windows/widgets/HintLabel.h"
#include "platform/AppPaths.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace HuewrightCommand;

namespace {

// The static cast assumes the scripted dialog is the Options dialog, which holds because these
// callbacks only run for the Options command.
TfrmQuilloHuewrightOptions& options(QDialog& dialog) {
    return static_cast<TfrmQuilloHuewrightOptions&>(dialog);
}

// Presses OK as a person would: the dialog decides whether it closes.
int pressOk(QDialog& dialog) {
    // accept() may be refused by the dialog, so result() reports whether OK actually went through;
    // the scripted callbacks return this value.
    dialog.accept();
    return dialog.result();
}

class OptionsTest : public HuewrightWindowTest {};

TEST_F(OptionsTest, ControlsShowTheSettingsAndStoreThemBack) {
    TQuilloHuewrightSettings s;
    s.DeleteColorPrompt = true;
    s.WebSafeSnapTo = true;
    s.RememberLastPhoto = false;
    s.ShowDragNotice = false;
    // Every value differs from its default so that a control that is not loaded or stored shows up
    // in the checks.
    s.CaptureSampleMode = THuewrightSampleMode::csm5by5;
    s.CaptureZoomLevel = THuewrightZoomLevel::czlZoom2x;
    s.CaptureCorner = THuewrightCorner::ccpTopRight;
    s.StartSchemePref = TStartSchemePref::sspUntitled;
    s.SaveOpenFolderPref = TSaveOpenFolderPref::sofpLast;
    s.FolderOpenSaveSpecified = QStringLiteral("/nowhere/at/all");
    TfrmQuilloHuewrightOptions dialog(s);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    dialog.adjustSize();
    EXPECT_GE(dialog.width(), 517);
    EXPECT_GE(dialog.height(), 350);
    EXPECT_EQ(dialog.pages()->currentWidget()->objectName(), QStringLiteral("tsGeneral"));
    EXPECT_EQ(dialog.pages()->tabText(1), QStringLiteral("&File and Folder Options"));
    const struct {
        const char* name;
        bool checked;
    } buttons[] = {
        {"chkDeleteColorPrompt", true},
        {"chkWebSafeSnap", true},
        {"chkRememberPhoto", false},
        {"chkShowDropNotice", false},
        {"opt1x1", false},
        {"opt3x3", false},
        {"opt5x5", true},
        {"optStartUntitled", true},
        {"optStartLast", false},
        {"optOSFolderDefault", false},
        {"optOSFolderLast", true},
        {"optOSFolderSpec", false},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(dialog.button(QString::fromLatin1(b.name))->isChecked(), b.checked) << b.name;
    EXPECT_EQ(dialog.combo(QStringLiteral("cboZoomLevel"))->currentText(),
              QStringLiteral("2x Zoom"));
    EXPECT_EQ(dialog.combo(QStringLiteral("cboCornerPos"))->currentText(),
              QStringLiteral("Top Right"));
    EXPECT_EQ(dialog.folderEdit()->text(), QStringLiteral("/nowhere/at/all"));
    // The edit stays disabled because the folder preference is Last, not Specified.
    EXPECT_FALSE(dialog.folderEdit()->isEnabled());

    TQuilloHuewrightSettings back;
    // Storing into a fresh struct and comparing the serialised streams checks every field at once.
    dialog.storeSettings(back);
    EXPECT_EQ(SettingsToStream(back), SettingsToStream(s)) << "every control round-trips";
}

TEST_F(OptionsTest, ZoomAndCornerChoicesAreStoredAndSurviveARestart) {
    ScriptedDialogs dialogs([](QDialog& d) {
        options(d)
            .combo(QStringLiteral("cboZoomLevel"))
            ->setCurrentText(QStringLiteral("16x Zoom"));
        options(d)
            .combo(QStringLiteral("cboCornerPos"))
            ->setCurrentText(QStringLiteral("Don't Move Window"));
        options(d).button(QStringLiteral("opt3x3"))->click();
        return pressOk(d);
    });
    run(Options);
    // Checks that the command showed the dialog exactly once.
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(toolSettings().CaptureZoomLevel, THuewrightZoomLevel::czlZoom16x);
    EXPECT_EQ(toolSettings().CaptureCorner, THuewrightCorner::ccpNone);
    // Written at once: the file alone brings them back.
    TQuilloHuewrightSettings fromFile;
    // Reading the file directly proves the OK path wrote it, not only the settings in memory.
    QFile file(HuewrightSettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ReadSettingsStream(fromFile, file.readAll()));
    EXPECT_EQ(fromFile.CaptureZoomLevel, THuewrightZoomLevel::czlZoom16x);

    // Throws the window away and reloads the settings, so the values below come from the file.
    discard();
    FreeHuewrightSettings();
    create();
    EXPECT_EQ(toolSettings().CaptureZoomLevel, THuewrightZoomLevel::czlZoom16x);
    EXPECT_EQ(toolSettings().CaptureCorner, THuewrightCorner::ccpNone);
    // Clicking opt3x3 is stored as csm3by3.
    EXPECT_EQ(toolSettings().CaptureSampleMode, THuewrightSampleMode::csm3by3);
}

TEST_F(OptionsTest, AMissingOrEmptyFolderIsRefusedOnTheFolderPage) {
    // Each pass uses a path that does not exist or an empty folder, and both must be refused the
    // same way.
    for (const QString& folder : {scratchPath(QStringLiteral("gone")), QString()}) {
        // Cleared each pass so the count below covers only that pass's prompts.
        prompts.records.clear();
        int refusals = 0;
        ScriptedDialogs dialogs([&](QDialog& d) {
            TfrmQuilloHuewrightOptions& o = options(d);
            o.button(QStringLiteral("optOSFolderSpec"))->click();
            EXPECT_TRUE(o.folderEdit()->isEnabled());
            o.folderEdit()->setText(folder);
            if (pressOk(d) == QDialog::Accepted)
                return int(QDialog::Accepted);
            ++refusals;
            // A refused OK switches to the folder page so the user sees what is wrong.
            EXPECT_EQ(o.pages()->currentWidget()->objectName(), QStringLiteral("tsFolders"));
            // Another choice closes it and still keeps the typed text.
            o.button(QStringLiteral("optOSFolderDefault"))->click();
            EXPECT_FALSE(o.folderEdit()->isEnabled());
            return pressOk(d);
        });
        run(Options);
        EXPECT_EQ(refusals, 1);
        ASSERT_EQ(prompts.records.size(), 1);
        EXPECT_EQ(prompts.last()->message.text,
                  QStringLiteral("The folder specified for Open and Save does not exist."));
        EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Warning);
        EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
        EXPECT_EQ(toolSettings().SaveOpenFolderPref, TSaveOpenFolderPref::sofpDefault);
        // The preference falls back to Default while the refused folder text is still stored.
        EXPECT_EQ(toolSettings().FolderOpenSaveSpecified, folder);
    }
}

TEST_F(OptionsTest, AnExistingFolderIsTakenAndTheFolderButtonFillsTheEdit) {
    const QString folder = QDir::toNativeSeparators(scratch.path());
    // Queues the answer the folder picker will return.
    prompts.files.enqueue(scratch.path());
    ScriptedDialogs dialogs([&](QDialog& d) {
        TfrmQuilloHuewrightOptions& o = options(d);
        o.pages()->setCurrentIndex(1);
        o.button(QStringLiteral("optOSFolderSpec"))->click();
        o.folderButton()->click();
        return pressOk(d);
    });
    run(Options);
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.last()->kind, QStringLiteral("folder"));
    // Nothing typed yet: the picker starts in the application folder.
    EXPECT_EQ(prompts.last()->file.folder, AppPaths::applicationFolder());
    EXPECT_EQ(toolSettings().SaveOpenFolderPref, TSaveOpenFolderPref::sofpSpecified);
    // The stored folder uses native separators, not the picker's form.
    EXPECT_EQ(toolSettings().FolderOpenSaveSpecified, folder);
    EXPECT_EQ(toolSettings().openSaveFolder(), folder);
}

TEST_F(OptionsTest, OkAppliesAtOnceAndCancelChangesNothing) {
    ASSERT_TRUE(window->schemePanel()->dragHint()->isVisibleTo(window.get()));
    // The serialised settings serve as a snapshot to prove that Cancel leaves every field
    // untouched.
    const QByteArray before = SettingsToStream(toolSettings());
    ScriptedDialogs cancel([](QDialog& d) {
        options(d).button(QStringLiteral("chkWebSafeSnap"))->click();
        options(d).button(QStringLiteral("chkShowDropNotice"))->click();
        d.reject();
        return d.result();
    });
    run(Options);
    EXPECT_EQ(SettingsToStream(toolSettings()), before);
    // Cancel must not create the settings file either.
    EXPECT_FALSE(QFile::exists(HuewrightSettingsPath()));

    ScriptedDialogs ok([](QDialog& d) {
        options(d).button(QStringLiteral("chkWebSafeSnap"))->click();
        options(d).button(QStringLiteral("chkShowDropNotice"))->click();
        options(d).button(QStringLiteral("chkDeleteColorPrompt"))->click();
        return pressOk(d);
    });
    run(Options);
    EXPECT_TRUE(toolSettings().WebSafeSnapTo);
    // OK updates the status bar pane, the menu action and the drag hint at once, not after a
    // restart.
    EXPECT_EQ(window->statusPanes()->snapPane()->text(),
              QStringLiteral("Snap to Websafe Color is On"));
    EXPECT_TRUE(action(WebSafeSnapTo)->isChecked());
    EXPECT_FALSE(window->schemePanel()->dragHint()->isVisibleTo(window.get()));
    EXPECT_TRUE(toolSettings().DeleteColorPrompt);
}

TEST_F(OptionsTest, EveryFocusableControlHasAnAccessibleName) {
    TfrmQuilloHuewrightOptions dialog(toolSettings());
    for (int page = 0; page < dialog.pages()->count(); ++page) {
        // Only the current tab's widgets are visible, so each page is checked in turn.
        dialog.pages()->setCurrentIndex(page);
        QStringList unnamed;
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            // Hidden widgets and widgets that take no focus are skipped, since only reachable
            // controls need a name.
            if (!w->isVisibleTo(&dialog) || w->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << w->objectName();
        }
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
    }
}

} // namespace
