#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

// The person at the X server, played through XTEST: the pointer moves and clicks, keys go
// down and up, all as the server's own input, so grabs and the pointer position see them.
namespace X11Input {

// Keycodes of Xvfb's default keyboard.
constexpr xcb_keycode_t kEscape = 9;
constexpr xcb_keycode_t kControl = 37;
constexpr xcb_keycode_t kLetterC = 54;

inline xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t root() {
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

inline void fake(uint8_t type, uint8_t detail, QPoint at = {}) {
    xcb_test_fake_input(connection(), type, detail, XCB_CURRENT_TIME, root(), int16_t(at.x()),
                        int16_t(at.y()), 0);
    xcb_flush(connection());
}

inline void movePointer(QPoint to) {
    fake(XCB_MOTION_NOTIFY, 0, to);
}

inline void click(uint8_t button = 1) {
    fake(XCB_BUTTON_PRESS, button);
    fake(XCB_BUTTON_RELEASE, button);
}

inline void key(xcb_keycode_t code) {
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
}

inline void keyWith(xcb_keycode_t modifier, xcb_keycode_t code) {
    fake(XCB_KEY_PRESS, modifier);
    key(code);
    fake(XCB_KEY_RELEASE, modifier);
}

} // namespace X11Input
