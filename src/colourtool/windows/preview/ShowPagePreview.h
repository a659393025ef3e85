#pragma once

class HuewrightSession;
class QWidget;

// Command 20103: shows the page preview window, made on first use and only hidden when
// closed; it goes when the session announces closing(). Its pop-ups use BuildCopyMenu and
// AddSetAsBaseColorItem (CopyMenu.h).
void ShowPagePreview(HuewrightSession& session, QWidget* owner);
