#pragma once

#include "ScreenSamplerQt.h"

// Pixels straight from the X server: the pointer from the server (device pixels, whatever
// Qt's scaling) and the whole root window in one read. Only made when Qt runs on xcb.
class X11ScreenSampler : public QtScreenSampler {
public:
    QPoint pointerPosition() override;
    Desktop grabDesktop() override;
};
