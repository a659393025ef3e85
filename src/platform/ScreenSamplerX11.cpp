#include "ScreenSamplerX11.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The root window of the server's first screen: Qt's desktops are one X screen, with the
// monitors side by side inside it.
const xcb_screen_t* rootScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// True when the server hands out pixels as 32-bit little-endian 0xXXRRGGBB, which is what
// Qt's RGB32 images hold, so a read can be copied as it is.
bool pixelsAreRgb32(xcb_connection_t* c, const xcb_screen_t* screen) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool format = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == screen->root_depth)
            format = it.data->bits_per_pixel == 32;
    if (!format)
        return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            const xcb_visualtype_t* v = visuals.data;
            if (v->visual_id == screen->root_visual)
                return v->red_mask == 0xFF0000 && v->green_mask == 0xFF00 && v->blue_mask == 0xFF;
        }
    }
    return false;
}

} // namespace

QPoint X11ScreenSampler::pointerPosition() {
    xcb_connection_t* c = connection();
    if (!c)
        return QtScreenSampler::pointerPosition();
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, rootScreen(c)->root), nullptr));
    if (!reply)
        return QtScreenSampler::pointerPosition();
    return QPoint(reply->root_x, reply->root_y);
}

ScreenSampler::Desktop X11ScreenSampler::grabDesktop() {
    xcb_connection_t* c = connection();
    if (!c)
        return QtScreenSampler::grabDesktop();
    const xcb_screen_t* screen = rootScreen(c);
    if (!pixelsAreRgb32(c, screen))
        return QtScreenSampler::grabDesktop();
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const Reply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                          uint16_t(width), uint16_t(height), ~0u),
                            nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < width * height * 4)
        return QtScreenSampler::grabDesktop();
    const QImage root(xcb_get_image_data(reply.get()), width, height, width * 4,
                      QImage::Format_RGB32);

    // Only what lies on a monitor is desktop; the rest of the root window reads as white.
    Desktop desktop = blankDesktop(desktopScreens());
    QPainter painter(&desktop.image);
    for (const Screen& s : desktop.screens)
        painter.drawImage(s.device.topLeft() - desktop.origin, root, s.device);
    painter.end();
    return desktop;
}
