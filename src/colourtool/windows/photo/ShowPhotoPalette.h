#pragma once

class HuewrightSession;
class QWidget;

// Command 20101: shows the photo palette window. The window is made on first use and only
// hidden when closed; it goes when the session announces closing(). It reads and sets the
// base colour, appends to the scheme and drags colours through `session`.
void ShowPhotoPalette(HuewrightSession& session, QWidget* owner);
