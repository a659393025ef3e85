#pragma once

#include "ScreenSampler.h"

class QScreen;

// Pixels through Qt's own screen grabs and pointer position: the sampler of desktops that
// let a program read the screen but have no better way here (Windows, macOS), and what the
// X11 sampler falls back on for an unusual pixel format.
class QtScreenSampler : public ScreenSampler {
public:
    Kind kind() const override { return Kind::Pixels; }
    QPoint pointerPosition() override;
    Desktop grabDesktop() override;
    // Never asked of a pixel sampler; answers "failed" so nobody waits.
    void pickColor(std::function<void(const Pick&)> done) override;

    // Each screen's place in logical and device pixels. Qt keeps a screen's top-left corner
    // in device pixels and scales only its size.
    static QList<Screen> desktopScreens();
    // An all-white image over the screens' device rectangles, for grabs to be drawn into.
    static Desktop blankDesktop(const QList<Screen>& screens);
};
