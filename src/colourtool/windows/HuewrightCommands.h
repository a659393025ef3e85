#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

// The colour tool's command codes. 10100s file, 10150s edit, 10200s adjust, 20100s tools,
// 41100s help, 42000s the scheme list.
namespace HuewrightCommand {
enum Code : int {
    None = 0,
    New = 10100,
    Open = 10101,
    Save = 10102,
    SaveAs = 10103,
    Import = 10104,
    Export = 10105,
    PrintPreview = 10106,
    Print = 10107,
    OpenRecent = 10108,
    Undo = 10150,
    Redo = 10151,
    CopyValue = 10152,
    AddToScheme = 10153,
    EditBaseColor = 10154,
    Exit = 10199,
    MakeWebsafe = 10201,
    SatInc = 10202,
    SatDec = 10203,
    LumInc = 10204,
    LumDec = 10205,
    Random = 10206,
    WebSafeSnapTo = 10207,
    ScreenCapture = 20100,
    PhotoColors = 20101,
    ColorMixer = 20102,
    PagePreview = 20103,
    HistoryClear = 20104,
    Options = 20199,
    HelpContents = 41101,
    HelpOnline = 41102,
    About = 41199,
    SetAsBaseColor = 42000,
    SchemeWebsafe = 42001,
    SchemeRename = 42002,
    SchemeDelete = 42003,
    SchemeSetAsBase = 42004,
    SelectAll = 42005,
    EditColor = 42006,
    CopyAllHex = 42007,
};
}

// One row of the command table: the menu item each code stands for.
struct HuewrightCommandInfo {
    int code;
    const char* name;    // the item's component name, the QAction's objectName
    const char* caption; // with "&" before the access key
    const char* keys;    // the shortcut, or nullptr
    const char* icon;    // our "huewright-*" or a theme icon name, or nullptr
    bool inMenus = true; // 42000 lives only in the page preview's pop-up
};

// Every command with a menu item, in code order.
const std::vector<HuewrightCommandInfo>& huewrightCommandTable();
// The row of `code`, or nullptr.
const HuewrightCommandInfo* findHuewrightCommand(int code);
// A command's hint: its caption without "&" and "...", and its keys in brackets.
QString huewrightCommandHint(const HuewrightCommandInfo& info);

// The captions of the copy items: "&1 Copy To Clipboard: " and the value, and so on.
inline const QString kCopyCaptionPrefix = QStringLiteral("&%1 Copy To Clipboard: ");
inline const QString kCopyAllHexCaption = QStringLiteral("&4 Copy All Hex Colors");

class QAbstractButton;

// Panel buttons run commands too: the code rides on the button, and the main window's
// one handler reads it (and its name, for the message about an unknown code).
inline constexpr char kCommandCodeProperty[] = "huewrightCode";
void SetCommandCode(QAbstractButton* button, int code);
