/*
 * Defines every menu and toolbar command row in one table, built on the first call to commandTable
 * and kept for the rest of the program, and derives each row's hint text. A row pairs a command
 * code with its QAction object name, caption with access key, optional shortcut, optional hint,
 * icon name and visibility. commandHint falls back from the row's own hint to a cleaned caption,
 * so only rows whose hint should differ from the caption need one.
 */
#include "CommandTable.h"

const std::vector<CommandInfo>& commandTable() {
    using namespace Command;
    // Turns shortcut text into a QKeySequence; rows that write {} instead get an empty sequence
    // and so no shortcut.
    const auto key = [](const char* text) { return QKeySequence(QString::fromLatin1(text)); };
    // A function-local static, so the vector is built once, on the first call, with C++
    // guaranteeing a single initialisation even from several threads, and every call returns a
    // reference to that same vector. Not every Command code has a row here: EditFind,
    // FileSavePopup and WindowEntry, for instance, do not. Only ToolsTutorial and HelpCSSHelp set
    // visible to false, and no row sets an alternate key.
    static const std::vector<CommandInfo> table = {
        {FileNew, "miFileNew", "&New", key("Ctrl+N"), nullptr, "document-new"},
        {FileOpen, "miFileOpen", "&Open...", key("Ctrl+O"), nullptr, "document-open"},
        {FileClose, "miFileClose", "&Close", {}, nullptr, "document-close"},
        {FileSave, "miFileSave", "&Save", key("Ctrl+S"), nullptr, "document-save"},
        {FileSaveAs, "miFileSaveAs", "Save &As...", key("Ctrl+Shift+S"), nullptr,
         "document-save-as"},
        {FileSaveAll, "miFileSaveAll", "S&ave All", {}, nullptr, "ruleforge-save-all"},
        {Exit, "miExit", "E&xit", {}, nullptr, "application-exit"},
        {FilePrint, "miFilePrint", "&Print...", {}, nullptr, "document-print"},
        {EditRedo, "miEditRedo", "&Redo", key("Ctrl+Q"), nullptr, "edit-redo"},
        {EditUndo, "miEditUndo", "&Undo", key("Ctrl+Z"), nullptr, "edit-undo"},
        {EditCut, "miEditCut", "C&ut", key("Ctrl+X"), nullptr, "edit-cut"},
        {EditCopy, "miEditCopy", "C&opy", key("Ctrl+C"), nullptr, "edit-copy"},
        {EditPaste, "miEditPaste", "&Paste", key("Ctrl+V"), nullptr, "edit-paste"},
        {EditDelete, "miEditDelete", "&Delete", {}, nullptr, "edit-delete"},
        {EditSelectAll, "miEditSelectAll", "Select &All", key("Ctrl+A"), nullptr,
         "edit-select-all"},
        {EditIndent, "miEditIndent", "&Increase Indent", {}, nullptr, "format-indent-more"},
        {EditUnindent, "miEditUnindent", "D&ecrease Indent", {}, nullptr, "format-indent-less"},
        {TagsNewClass, "miTagsNewClass", "New &Class...", {}, nullptr, "ruleforge-new-class"},
        {TagsNewID, "miTagsNewID", "New &ID...", {}, nullptr, "ruleforge-new-id"},
        {TagsFont, "miTagsFont", "&Font Designer...", {}, nullptr, "ruleforge-font"},
        {TagsColor, "miTagsColor", "C&olor and Background...", {}, nullptr,
         "ruleforge-colour-background"},
        {TagsAlignment, "miTagsAlignment", "&Alignment...", {}, nullptr, "ruleforge-alignment"},
        {TagsMargins, "miTagsMargins", "&Margins...", {}, nullptr, "ruleforge-margins"},
        {TagsPadding, "miTagsPadding", "&Padding...", {}, nullptr, "ruleforge-padding"},
        {TagsBorder, "miTagsBorder", "&Border...", {}, nullptr, "ruleforge-border"},
        {TagsLinkRel, "miTagsLinkRel", "Insert &LINK REL tag in <HEAD>", {}, nullptr,
         "ruleforge-link-rel"},
        {ToolsTestFavorite, "miToolsTestFavorite", "Test with &Favorite Browser...",
         key("Ctrl+F5"), nullptr, "ruleforge-test-favourite"},
        {ToolsTestDefault, "miToolsTestDefault", "Test with &Default Browser...", key("Ctrl+F9"),
         nullptr, "ruleforge-test-default"},
        {ToolsOptions, "miToolsOptions", "&Preferences...", {}, nullptr, "preferences-system"},
        {ToolsTutorial, "miToolsTutorial", "&Tutorial Wizard...", {}, nullptr,
         "ruleforge-tutorial", false},
        {ToolsLaunchPagewright, "miToolsLaunchPagewright", "Launch Quillmoor &Pagewright...", {},
         "Launch Quillmoor Pagewright", "ruleforge-pagewright"},
        {ToolsLaunchZonecraft, "miToolsLaunchZonecraft", "Launch Quillmoor &Zonecraft...", {},
         "Launch Quillmoor Zonecraft", "ruleforge-zonecraft"},
        {Huewright, "miHuewright", "Launch Quillmoor &Huewright...", {},
         "Launch Quillmoor Huewright", "ruleforge-huewright"},
        {HelpContents, "miHelpContents", "&Ruleforge Help...", key("F1"), "Ruleforge Help",
         "help-contents"},
        {HelpCSSHelp, "miHelpCSSHelp", "&CSS Help...", {}, nullptr, "help-contents", false},
        {HelpMoreHelpInternet, "miHelpMoreHelpInternet", "&Live Help (Internet)...", {}, nullptr,
         "ruleforge-live-help"},
        {HelpContactUs, "miHelpContactUs", "Contact &Us...", {}, nullptr, "ruleforge-contact"},
        {HelpAbout, "miHelpAbout", "&About...", {}, nullptr, "help-about"},
        {MiscQuickStart, "miMiscQuickStart", "&Quick Start Wizard...", {}, nullptr,
         "ruleforge-quick-start"},
        {MiscOpenFile, "miMiscOpenFile", "&Open File", {}, nullptr, "document-open"},
        {MiscInsertIntoDocument, "miMiscInsertIntoDocument", "&Insert Into Current Document", {},
         nullptr, "edit-paste"},
        {MiscOpenInAssociated, "miMiscOpenInAssociated", "Open In &Associated Program", {},
         nullptr, "document-open"},
        {MiscGutter, "miMiscGutter", "Toggle &Gutter", {}, nullptr, "ruleforge-gutter"},
        {MiscLineNumbers, "miMiscLineNumbers", "Toggle &Line Numbers", {}, nullptr,
         "ruleforge-line-numbers"},
        {MiscWordWrap, "miMiscWordWrap", "Toggle &Word Wrap", {}, nullptr,
         "ruleforge-word-wrap"},
        {MiscClose, "miMiscClose", "Close", {}, nullptr, "window-close"},
    };
    return table;
}

QString commandHint(const CommandInfo& info) {
    // A non-null hint is used as written, for instance "Launch Quillmoor Pagewright" for the
    // ToolsLaunchPagewright row.
    if (info.hint)
        return QString::fromLatin1(info.hint);
    // Fallback: the Latin-1 caption with every "&" and "..." removed, so "Save &As..." gives "Save
    // As" and "&Font Designer..." gives "Font Designer".
    QString hint = QString::fromLatin1(info.caption);
    hint.remove(u'&');
    // QString::remove drops every occurrence, so a "..." anywhere in the caption goes, not just a
    // trailing one.
    hint.remove(QStringLiteral("..."));
    return hint;
}
