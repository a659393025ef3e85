/*
 * Holds one table that maps each menu command code to its item name, caption, shortcut and icon,
 * and derives lookups and hints from it. The table is built on the first call and every lookup
 * scans it. Panel buttons take part by carrying a code in a dynamic property that one shared
 * handler reads.
 */
#include "HuewrightCommands.h"

#include <QAbstractButton>

#include <algorithm>

const std::vector<HuewrightCommandInfo>& huewrightCommandTable() {
    using namespace HuewrightCommand;
    // A function-local static is built on first use, so every caller sees the same vector, and row
    // pointers returned by findHuewrightCommand stay valid for the whole run. Codes without a row
    // here, such as OpenRecent, CopyValue and CopyAllHex, are not found by lookup.
    static const std::vector<HuewrightCommandInfo> table = {
        {New, "miNew", "&New Color Scheme", "Ctrl+N", "document-new"},
        {Open, "miOpen", "&Open...", "Ctrl+O", "document-open"},
        {Save, "miSave", "&Save", "Ctrl+S", "document-save"},
        {SaveAs, "miSaveAs", "Save &As...", nullptr, "document-save-as"},
        {Import, "miImport", "Import...", nullptr, nullptr},
        {Export, "miExport", "Export...", nullptr, nullptr},
        {PrintPreview, "miPrintPreview", "P&rint Preview...", "Ctrl+Alt+P", nullptr},
        {Print, "miPrint", "&Print...", "Ctrl+P", "document-print"},
        {Undo, "miUndo", "&Undo", "Ctrl+Z", "edit-undo"},
        {Redo, "miRedo", "&Redo", "Ctrl+Q", "edit-redo"},
        {AddToScheme, "miAddToScheme", "&Add Base Color to Scheme", "Ctrl+Alt+A", nullptr},
        {EditBaseColor, "miEditBaseColor", "Edit Base Color...", nullptr, nullptr},
        {Exit, "miExit", "E&xit", nullptr, "application-exit"},
        {MakeWebsafe, "miMakeWebsafe", "Make Color &Websafe", "Ctrl+W", "huewright-websafe"},
        {SatInc, "miSatInc", "Increase &Saturation", "Ctrl+Alt+S", nullptr},
        {SatDec, "miSatDec", "D&ecrease Saturation", "Ctrl+Alt+E", nullptr},
        {LumInc, "miLumInc", "&Lighten", "Ctrl+Alt+L", nullptr},
        {LumDec, "miLumDec", "&Darken", "Ctrl+Alt+D", nullptr},
        {Random, "miRandom", "&Random Color Pick !", "Ctrl+R", nullptr},
        {WebSafeSnapTo, "miWebSafeSnapTo", "Toggle &Snap To Websafe Color", nullptr, nullptr},
        {ScreenCapture, "miScreenCap", "&Capture Color from Screen...", nullptr,
         "huewright-capture"},
        {PhotoColors, "miPhotoColors", "Select Colors from &Photo...", nullptr, "huewright-photo"},
        {ColorMixer, "miColorMixer", "Color &Mixer...", nullptr, "huewright-mixer"},
        {PagePreview, "miPreview", "Page P&review...", nullptr, "huewright-preview"},
        {HistoryClear, "miHistoryClear", "Clear Color &History", nullptr, nullptr},
        {Options, "miOptions", "&Options", nullptr, "preferences-system"},
        {HelpContents, "miHelpContents", "&Help Contents...", "F1", "help-contents"},
        {HelpOnline, "miHelpOnline", "&Online Help...", nullptr, nullptr},
        {About, "miAbout", "&About...", nullptr, "help-about"},
        {SetAsBaseColor, "miSetAsBaseColor", "Set As Base Color", nullptr, nullptr, false},
        {SchemeWebsafe, "miSchemeWebsafe", "Make Color &Websafe", nullptr, "huewright-websafe"},
        {SchemeRename, "miSchemeRename", "&Rename Color", "F2", "huewright-rename"},
        {SchemeDelete, "miSchemeDelete", "&Delete Color", "Del", "edit-delete"},
        {SchemeSetAsBase, "miSchemeSetAsBase", "Set as &Base Color", nullptr, "huewright-set-base"},
        {SelectAll, "miSelectAll", "Select &All", "Ctrl+A", "edit-select-all"},
        {EditColor, "miEditColor", "Edit Color...", nullptr, nullptr},
    };
    return table;
}

const HuewrightCommandInfo* findHuewrightCommand(int code) {
    const auto& table = huewrightCommandTable();
    // A linear scan that returns the first row with the code; the table is short enough for this
    // to stay cheap.
    const auto it =
        std::find_if(table.begin(), table.end(),
                     [code](const HuewrightCommandInfo& info) { return info.code == code; });
    return it == table.end() ? nullptr : &*it;
}

// Example: "&Open..." with "Ctrl+O" becomes "Open (Ctrl+O)"; the ellipsis is removed before
// trimming, so no space is left before the bracket. NativeText writes the keys the way the
// platform shows them, so the text in the bracket differs between systems.
QString huewrightCommandHint(const HuewrightCommandInfo& info) {
    QString hint = QString::fromLatin1(info.caption);
    hint.remove(u'&');
    hint.remove(QStringLiteral("..."));
    hint = hint.trimmed();
    if (info.keys)
        hint += QStringLiteral(" (%1)").arg(
            QKeySequence(QString::fromLatin1(info.keys)).toString(QKeySequence::NativeText));
    return hint;
}

void SetCommandCode(QAbstractButton* button, int code) {
    // The code is stored as a dynamic property under kCommandCodeProperty, which the main window's
    // handler reads back from the sending button.
    button->setProperty(kCommandCodeProperty, code);
}
