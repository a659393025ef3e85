#include "HuewrightTestSupport.h"
#include "X11Input.h"

#include "colourtool/windows/capture/TScreenForm.h"
#include "colourtool/windows/capture/TfrmQuilloHuewrightCapture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace HuewrightCommand;

namespace {

TfrmQuilloHuewrightCapture* openCaptureWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* capture = qobject_cast<TfrmQuilloHuewrightCapture*>(widget))
            if (capture->isVisible())
                return capture;
    return nullptr;
}

QString pane(TfrmQuilloHuewrightCapture* capture, const char* name) {
    return capture->pane(QString::fromLatin1(name))->text();
}

// The tool over a real X server, with a #3366FF window away from it.
class CaptureOnX11 : public HuewrightWindowTest {
protected:
    void SetUp() override {
        HuewrightWindowTest::SetUp();
        window->move(20, 20);
        blue.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x33, 0x66, 0xFF));
        blue.setPalette(palette);
        blue.setAutoFillBackground(true);
        blue.setGeometry(1000, 300, 300, 200);
        blue.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&blue));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        X11Input::movePointer({5, 5});
    }

    // Runs command 20100 while `step` plays the person's part at the X server.
    void capture(std::function<void(TfrmQuilloHuewrightCapture*)> step) {
        bool stepped = false;
        QTimer::singleShot(0, [&] {
            TfrmQuilloHuewrightCapture* w = nullptr;
            [&] { QTRY_VERIFY_WITH_TIMEOUT((w = openCaptureWindow()) && w->capturing(), 5000); }();
            if (w && w->capturing()) {
                EXPECT_FALSE(window->isVisible()) << "the tool is hidden during the capture";
                step(w);
                stepped = true;
            }
            // A step that failed half-way must not leave the capture waiting for a person.
            if (w && w->capturing() && !w->overlays().isEmpty())
                QTest::keyClick(w->overlays().value(0), Qt::Key_Escape);
        });
        run(ScreenCapture);
        EXPECT_TRUE(stepped);
    }

    QWidget blue;
};

TEST_F(CaptureOnX11, AClickOnTheBlueWindowMakesItTheBaseColour) {
    const QStringList history = session().history();
    capture([&](TfrmQuilloHuewrightCapture* w) {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(w->geometry().bottomRight(), work.bottomRight());
        X11Input::movePointer({1100, 400});
        QTRY_COMPARE(pane(w, "spCoords"), QStringLiteral("1100, 400 - Left Click To Select"));
        QTRY_COMPARE(pane(w, "lblHTML"), QStringLiteral("#3366FF"));
        EXPECT_EQ(pane(w, "spSampling"), QStringLiteral("Pixel"));
        EXPECT_EQ(pane(w, "spZoom"), QStringLiteral("8x"));
        EXPECT_EQ(pane(w, "lblWebsafe"), QStringLiteral("YES"));
        // The overlay has the pointer: the click goes to it, not to the window below.
        QTRY_VERIFY(w->overlays().value(0) && w->overlays().value(0)->hasInput());
        X11Input::click();
        // The click travels through the X server; the capture ends when it arrives.
        QTRY_VERIFY_WITH_TIMEOUT(!w->capturing(), 5000);
    });
    EXPECT_EQ(session().baseColor(), Hex("#3366FF"));
    EXPECT_EQ(session().history(), history);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(openCaptureWindow(), nullptr);
}

TEST_F(CaptureOnX11, EscapeOrCtrlWithAKeyLeavesTheBaseColour) {
    const TColor before = session().baseColor();
    for (bool escape : {true, false}) {
        capture([&](TfrmQuilloHuewrightCapture* w) {
            X11Input::movePointer({1100, 400});
            QTRY_COMPARE(pane(w, "lblHTML"), QStringLiteral("#3366FF"));
            QTRY_VERIFY(w->overlays().value(0) && w->overlays().value(0)->hasInput());
            if (escape)
                X11Input::key(X11Input::kEscape);
            else
                X11Input::keyWith(X11Input::kControl, X11Input::kLetterC);
            // Only the key sent through the X server may end the capture here.
            QTRY_VERIFY_WITH_TIMEOUT(!w->capturing(), 5000);
        });
        EXPECT_EQ(session().baseColor(), before) << (escape ? "Escape" : "Ctrl+C");
        EXPECT_TRUE(window->isVisible());
    }
}

} // namespace
