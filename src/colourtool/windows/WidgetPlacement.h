#pragma once

#include "colourtool/core/WindowPlacement.h"

class QWidget;

// A top-level widget as the placement store sees it. Left and Top place the frame; the
// width and height are the inside, so what is saved comes back exactly.
class WidgetPlacement : public PlacementWindow {
public:
    WidgetPlacement(QWidget* window, const QString& name, bool applicationMainWindow)
        : m_window(window), m_name(name), m_main(applicationMainWindow) {}

    QString PlacementName() const override { return m_name; }
    bool IsApplicationMainWindow() const override { return m_main; }
    QRect WindowRect() const override;
    void MoveWindow(int left, int top) override;
    void ResizeWindow(int width, int height) override;
    TPlacementState PlacementState() const override;
    void SetPlacementState(TPlacementState state) override;

private:
    QWidget* m_window;
    QString m_name;
    bool m_main;
};
