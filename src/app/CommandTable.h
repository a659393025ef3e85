#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

// The editor's command codes. Grouped by thousands: 1xxx file, 2xxx edit, 3xxx tags,
// 4xxx tools, 5001 window switching, 6xxx help, 7xxx miscellaneous.
namespace Command {
enum Code : int {
    None = 0,
    FileNew = 1001,
    FileOpen = 1002,
    FileClose = 1003,
    FileSave = 1005,
    FileSaveAs = 1006,
    FileSaveAll = 1007,
    Exit = 1008,
    FilePrint = 1009,
    FileSavePopup = 1010,
    OpenRecent = 1011,
    FilePrintPreview = 1012,
    FileExportPdf = 1013,
    FileReopenUtf8 = 1014,
    FileReopenLatin1 = 1015,
    EditRedo = 2001,
    EditUndo = 2002,
    EditCut = 2003,
    EditCopy = 2004,
    EditPaste = 2005,
    EditDelete = 2006,
    EditSelectAll = 2007,
    EditIndent = 2008,
    EditUnindent = 2009,
    EditFind = 2010,
    EditFindNext = 2011,
    EditFindPrevious = 2012,
    EditReplace = 2013,
    EditFindInFiles = 2014,
    EditGoToLine = 2015,
    EditLineEndsLf = 2016,
    EditLineEndsCrLf = 2017,
    EditComplete = 2018,
    EditColourInHuewright = 2019,
    TagsNewClass = 3001,
    TagsNewID = 3002,
    TagsFont = 3003,
    TagsColor = 3004,
    TagsAlignment = 3005,
    TagsMargins = 3006,
    TagsPadding = 3007,
    TagsBorder = 3008,
    TagsLinkRel = 3009,
    ToolsTestFavorite = 4001,
    ToolsTestDefault = 4002,
    ToolsOptions = 4003,
    ToolsTutorial = 4004,
    ToolsLaunchPagewright = 4005,
    ToolsLaunchZonecraft = 4006,
    Huewright = 4007,
    ToolsCollectColours = 4008,
    ToolsApplySchemeChanges = 4009,
    WindowEntry = 5001,
    WindowNextDocument = 5002,
    WindowPreviousDocument = 5003,
    HelpContents = 6001,
    HelpCSSHelp = 6002,
    HelpMoreHelpInternet = 6003,
    HelpContactUs = 6005,
    HelpAbout = 6006,
    TagsPickerCombo = 7001,
    MiscQuickStart = 7003,
    MiscOpenFile = 7020,
    MiscInsertIntoDocument = 7021,
    MiscOpenInAssociated = 7022,
    MiscGutter = 7023,
    MiscLineNumbers = 7024,
    MiscWordWrap = 7025,
    MiscClose = 7026,
    ViewLivePreview = 7030,
    ViewContrastAudit = 7031,
};
}

// One row of the command table: what each menu item and toolbar button is.
struct CommandInfo {
    int code;
    const char* name;    // the item's name, used as the QAction's objectName
    const char* caption; // with "&" before the access key
    QKeySequence shortcut;
    const char* hint; // nullptr: the caption without "&" and "..."
    const char* icon; // freedesktop theme name, or our own "ruleforge-*" icon
    bool visible = true;
    QKeySequence alternate = {}; // a second key for the same command
};

const std::vector<CommandInfo>& commandTable();
// The hint of a row: its own, else the caption without "&" and "...".
QString commandHint(const CommandInfo& info);
