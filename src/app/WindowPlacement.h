#pragma once

class QWidget;
class QString;

// The settings file of the editor, in the settings folder.
QString SettingsFilePath();
// Puts `window` where the settings file says, defaulting to the work area, normal state.
void RestoreWindowPlacement(QWidget* window);
// Writes the window's state and normal bounds, then puts it into the normal state.
void SaveWindowPlacement(QWidget* window);
