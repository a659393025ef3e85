#pragma once

#include "colourtool/core/WindowPlacement.h"

#include <QString>
#include <Qt>

class QWidget;

// A top-level widget as the placement store sees it. Left and Top place the frame; the
// width and height are the inside, so what is saved comes back exactly.
class WidgetPlacement : public PlacementWindow {
public:
    WidgetPlacement(QWidget* window, const QString& name, bool applicationMainWindow)
        : m_window(window), m_name(name), m_main(applicationMainWindow) {}

    QString placementName() const override { return m_name; }
    bool isApplicationMainWindow() const override { return m_main; }
    QRect windowRect() const override;
    void moveWindow(int left, int top) override;
    void resizeWindow(int width, int height) override;
    TPlacementState placementState() const override;
    void setPlacementState(TPlacementState state) override;

private:
    QWidget* m_window;
    QString m_name;
    bool m_main;
};

// Placement of the tool's secondary windows (photo palette, mixer, page preview) in
// "forminfo.ini" under their component names.

// Restores the stored position, and the size unless `positionOnly`, never the state. With
// nothing stored the window goes to the right of `owner` (the tool's main window), else to
// its left, else to the middle of owner's work area.
void RestoreSecondaryPlacement(QWidget* window, const QString& name, QWidget* owner,
                               bool positionOnly);

// Stores the window's state and rectangle (the tool is closing).
void SaveSecondaryPlacement(QWidget* window, const QString& name);

// The window flags the secondary windows share: a tool window of the tool's main window
// (which is modal over the editor, so only its own windows can be used beside it), with a
// title and a close box; `maximizable` adds the maximize box.
Qt::WindowFlags SecondaryWindowFlags(bool maximizable);
