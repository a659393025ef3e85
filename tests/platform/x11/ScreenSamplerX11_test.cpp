/*
 * Checks that on a plain X desktop the shared sampler is the X11 one, that a pointer moved through
 * XTEST is reported back, and that a desktop grab shows a solid window's pixels where it was
 * placed. The expected origin, image size and single screen are those of the one 1920 x 1080 Xvfb
 * screen the test main starts.
 */
#include "X11Input.h"

#include "platform/ScreenSampler.h"
#include "platform/ScreenSamplerX11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A frameless window of one colour at a known place on the X server.
class SolidWindow : public QWidget {
public:
    // The bypass hint keeps a window manager from framing or moving the window, so its pixels land
    // exactly on `place`; the auto-filled palette background paints the whole area in one colour.
    SolidWindow(const QColor& color, const QRect& place)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        QPalette palette;
        palette.setColor(QPalette::Window, color);
        setPalette(palette);
        setAutoFillBackground(true);
        setGeometry(place);
        show();
    }
};

TEST(X11Sampler, IsChosenOnAnXDesktopAndReadsThePointerAndThePixels) {
    ScreenSampler& sampler = screenSampler();
    ASSERT_EQ(sampler.kind(), ScreenSampler::Kind::Pixels);
    ASSERT_NE(dynamic_cast<X11ScreenSampler*>(&sampler), nullptr);

    SolidWindow blue(QColor(0x33, 0x66, 0xFF), QRect(300, 200, 200, 150));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&blue));
    X11Input::movePointer({400, 275});
    // The faked motion reaches the server on its own time, so the position is polled until it
    // matches.
    QTRY_COMPARE(sampler.pointerPosition(), QPoint(400, 275));

    ScreenSampler::Desktop desktop;
    // The server paints the window when Qt has flushed it; wait for the colour to be there.
    QTRY_VERIFY((desktop = sampler.grabDesktop(), desktop.image.pixel(400, 275)) ==
                qRgb(0x33, 0x66, 0xFF));
    EXPECT_EQ(desktop.origin, QPoint(0, 0));
    EXPECT_EQ(desktop.image.size(), QSize(1920, 1080));
    ASSERT_EQ(desktop.screens.size(), 1);
    EXPECT_EQ(desktop.screens[0].device, QRect(0, 0, 1920, 1080));
    // The window covers x 300 to 499 and y 200 to 349: its top-left pixel is blue, while the pixel
    // just left of it and the one just past its bottom-right corner are not.
    EXPECT_EQ(desktop.image.pixel(300, 200), qRgb(0x33, 0x66, 0xFF));
    EXPECT_NE(desktop.image.pixel(299, 200), qRgb(0x33, 0x66, 0xFF));
    EXPECT_NE(desktop.image.pixel(500, 350), qRgb(0x33, 0x66, 0xFF));
}

} // namespace
