#pragma once

#include "colourtool/core/TColor.h"

class HuewrightSession;
class QAction;
class QMenu;

// Fills `menu` with the copy items for `color`: "&1 Copy To Clipboard: 3A7FC0",
// "&2 Copy To Clipboard: #3A7FC0", "&3 Copy To Clipboard: 58,127,192"; each puts its value
// alone on the clipboard. The scheme's copy menus (named "miSchemeCopyContext" or
// "miCopySchemeItems") get "&4 Copy All Hex Colors" as well. Built anew at each opening.
void BuildCopyMenu(QMenu* menu, TColor color, HuewrightSession& session);

// Adds "Set As Base Color" (code 42000) for `color` to a pop-up: the item's hint is the
// colour's stored colour text, which becomes the base colour (no history entry).
QAction* AddSetAsBaseColorItem(QMenu* menu, TColor color, HuewrightSession& session);
