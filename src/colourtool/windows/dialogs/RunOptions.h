#pragma once

class HuewrightSession;
class QWidget;

// Command 20199: the options dialog. On OK it stores the choices, writes "Huewright.dat" and
// calls session.NotifySettingsChanged(), after which the main window renews the snap item
// and pane, the drag hint, the base colour panel and the scheme list's modes.
void RunOptions(HuewrightSession& session, QWidget* owner);
