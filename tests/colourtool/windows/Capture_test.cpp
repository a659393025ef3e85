/*
 * Drives the screen capture window against a fake sampler whose desktop image the fixture paints.
 * capture() schedules a step on a zero-delay timer and then runs the capture command. The step
 * waits for the capture window, plays the person's part, and a trailing Escape ends any capture
 * the step left open so that run() can return. pointAt() moves the fake pointer and waits for the
 * coordinates pane before other panes are read. A second fixture uses a portal-kind fake whose
 * scripted pick stands in for the desktop's answer.
 */
#include "FakeScreenSampler.h"
#include "HuewrightTestSupport.h"

#include "colourtool/windows/capture/CaptureViews.h"
#include "colourtool/windows/capture/RunScreenCapture.h"
#include "colourtool/windows/capture/TScreenForm.h"
#include "colourtool/windows/capture/TfrmQuilloHuewrightCapture.h"
#include "colourtool/windows/widgets/ColorSwatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace HuewrightCommand;

namespace {

using Pick = ScreenSampler::Pick;

// Returns the first visible capture window among the top-level widgets, or null when none is
// shown, as after a capture ends.
TfrmQuilloHuewrightCapture* openCaptureWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* capture = qobject_cast<TfrmQuilloHuewrightCapture*>(widget))
            if (capture->isVisible())
                return capture;
    return nullptr;
}

QString paneText(TfrmQuilloHuewrightCapture* capture, const char* name) {
    return capture->pane(QString::fromLatin1(name))->text();
}

class CaptureTest : public HuewrightWindowTest {
protected:
    void SetUp() override {
        HuewrightWindowTest::SetUp();
        // A #3366FF square at (200, 100)..(239, 139) and one black pixel at (10, 10).
        for (int y = 100; y < 140; ++y)
            for (int x = 200; x < 240; ++x)
                sampler.desktop.image.setPixel(x, y, qRgb(0x33, 0x66, 0xFF));
        sampler.desktop.image.setPixel(10, 10, qRgb(0, 0, 0));
    }

    // Runs command 20100 while `step` plays the person's part once the capture is under way.
    void capture(std::function<void(TfrmQuilloHuewrightCapture*)> step) {
        // Set only when the step ran, so a capture window that never appeared shows up as a
        // failure below.
        bool stepped = false;
        // The timer fires inside the event loop that run() spins, so the step acts while the
        // capture waits for input.
        QTimer::singleShot(0, [&] {
            TfrmQuilloHuewrightCapture* w = nullptr;
            // QTRY macros return from the enclosing function on failure; the inner lambda keeps
            // that return from skipping the Escape clean-up below.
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
        // Fails when no capture window was capturing within the 5000 ms wait.
        EXPECT_TRUE(stepped);
    }
    static void pointAt(FakeScreenSampler& sampler, TfrmQuilloHuewrightCapture* window, QPoint at) {
        // The capture samples the pointer on its own, so this waits until the coordinates pane
        // shows the new point; later pane reads then describe that point.
        sampler.pointer = at;
        QTRY_COMPARE(paneText(window, "spCoords"), CaptureCoordsText(at));
    }
    static TScreenForm* overlay(TfrmQuilloHuewrightCapture* window) {
        // value(0) gives null rather than failing when there is no overlay.
        return window->overlays().value(0);
    }

    FakeScreenSampler sampler;
};

TEST_F(CaptureTest, AClickTakesTheShownColourWithoutHistoryAndBringsTheToolBack) {
    const QStringList history = session().history();
    capture([&](TfrmQuilloHuewrightCapture* w) {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        // With no corner setting the capture window sits at the bottom-right of the primary
        // screen's work area.
        EXPECT_EQ(w->geometry().bottomRight(), work.bottomRight()) << "bottom-right by default";
        ASSERT_EQ(w->overlays().size(), 1);
        EXPECT_EQ(overlay(w)->windowTitle(), QStringLiteral("Pick a color..."));
        // The single overlay covers the first screen's logical geometry.
        EXPECT_EQ(overlay(w)->geometry(), sampler.desktop.screens[0].logical);
        pointAt(sampler, w, {210, 120});
        EXPECT_EQ(paneText(w, "spSampling"), QStringLiteral("Pixel"));
        EXPECT_EQ(paneText(w, "spZoom"), QStringLiteral("8x"));
        // 0x33, 0x66 and 0xFF are 51, 102 and 255; each is a multiple of 51, which is why the
        // colour reads as web-safe.
        EXPECT_EQ(paneText(w, "lblHTML"), QStringLiteral("#3366FF"));
        EXPECT_EQ(paneText(w, "lblWebsafe"), QStringLiteral("YES"));
        EXPECT_EQ(paneText(w, "lblRed"), QStringLiteral("51"));
        EXPECT_EQ(paneText(w, "lblGreen"), QStringLiteral("102"));
        EXPECT_EQ(paneText(w, "lblBlue"), QStringLiteral("255"));
        EXPECT_EQ(w->colorPanel()->toolTip(), QStringLiteral("Color is Websafe"));
        EXPECT_EQ(w->colorPanel()->accessibleName(), QStringLiteral("Captured color #3366FF"));
        // At 8x the zoom view holds 13 by 13 source pixels; at 16x, in the settings test, it holds
        // 7 by 7.
        EXPECT_EQ(w->zoomView()->pixels().size(), QSize(13, 13));
        QTest::mouseRelease(overlay(w), Qt::LeftButton, {}, QPoint(210, 120));
    });
    EXPECT_EQ(session().baseColor(), Hex("#3366FF"));
    // Taking the colour sets the base colour without adding a history entry.
    EXPECT_EQ(session().history(), history);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(openCaptureWindow(), nullptr);
    // The desktop is grabbed once for the whole capture.
    EXPECT_EQ(sampler.grabs, 1);
}

TEST_F(CaptureTest, EscapeOrAKeyWithCtrlOrAltCancels) {
    const TColor before = session().baseColor();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> cancels[] = {
        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_F4, Qt::AltModifier},
    };
    for (const auto& [key, modifiers] : cancels) {
        // Each pass runs a fresh capture, so every cancelling key is tried on its own.
        capture([&](TfrmQuilloHuewrightCapture* w) {
            pointAt(sampler, w, {210, 120});
            // A plain key is no answer: the capture goes on.
            QTest::keyClick(overlay(w), Qt::Key_A);
            EXPECT_TRUE(w->capturing());
            QTest::keyClick(overlay(w), key, modifiers);
        });
        // A cancel leaves the base colour as it was and brings the tool back.
        EXPECT_EQ(session().baseColor(), before);
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(CaptureTest, AClickBeforeTheFirstSampleGivesNothing) {
    const TColor before = session().baseColor();
    FakeScreenSampler& fake = sampler;
    // Built directly rather than through the command, with no corner, single-pixel sampling and 8x
    // zoom; no pointer move has been sampled yet.
    TfrmQuilloHuewrightCapture w(THuewrightCorner::ccpNone, THuewrightSampleMode::csmSingle,
                                 THuewrightZoomLevel::czlZoom8x, fake);
    w.startCapture();
    ASSERT_TRUE(w.capturing());
    // Before the first sample there is no selected colour.
    EXPECT_EQ(w.selectedColor(), clNone);
    QTest::mouseRelease(w.overlays().value(0), Qt::LeftButton);
    // The release still ends the capture, but with clNone as its result.
    EXPECT_FALSE(w.capturing());
    EXPECT_EQ(w.result(), clNone);
    EXPECT_EQ(session().baseColor(), before);
}

TEST_F(CaptureTest, SettingsChooseSamplingZoomAndCorner) {
    toolSettings().CaptureSampleMode = THuewrightSampleMode::csm3by3;
    toolSettings().CaptureZoomLevel = THuewrightZoomLevel::czlZoom16x;
    toolSettings().CaptureCorner = THuewrightCorner::ccpTopLeft;
    capture([&](TfrmQuilloHuewrightCapture* w) {
        EXPECT_EQ(w->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        // At (11, 11) the 3x3 block covers (10, 10)..(12, 12), so it takes in the black pixel.
        pointAt(sampler, w, {11, 11});
        EXPECT_EQ(paneText(w, "spSampling"), QStringLiteral("3x3 Avg"));
        EXPECT_EQ(paneText(w, "spZoom"), QStringLiteral("16x"));
        // Eight white pixels round one black.
        EXPECT_EQ(paneText(w, "lblHTML"), QStringLiteral("#E2E2E2"));
        // 226 is no multiple of 51, hence NO.
        EXPECT_EQ(paneText(w, "lblWebsafe"), QStringLiteral("NO"));
        EXPECT_EQ(w->colorPanel()->toolTip(), QStringLiteral("Color is NOT Websafe"));
        EXPECT_EQ(w->sampleView()->pixels().size(), QSize(3, 3));
        EXPECT_EQ(w->zoomView()->pixels().size(), QSize(7, 7));
        // The right button takes the colour as well.
        QTest::mouseRelease(overlay(w), Qt::RightButton);
    });
    EXPECT_EQ(session().baseColor(), Hex("#E2E2E2"));
}

TEST_F(CaptureTest, TheSnapSettingAppliesToTheCapturedColour) {
    // The pixel at (10, 10) is redrawn near, but not on, the web-safe grid.
    toolSettings().WebSafeSnapTo = true;
    sampler.desktop.image.setPixel(10, 10, qRgb(0x35, 0x64, 0xFE));
    capture([&](TfrmQuilloHuewrightCapture* w) {
        pointAt(sampler, w, {10, 10});
        // The panes show the sampled colour unsnapped.
        EXPECT_EQ(paneText(w, "lblHTML"), QStringLiteral("#3564FE"));
        QTest::mouseRelease(overlay(w), Qt::LeftButton);
    });
    // Snapping applies when the colour is taken: 0x35, 0x64 and 0xFE go to the nearest multiples
    // of 0x33, which are 0x33, 0x66 and 0xFF.
    EXPECT_EQ(session().baseColor(), Hex("#3366FF"));
}

TEST_F(CaptureTest, BothPanelsCaptureButtonsRunTheCapture) {
    for (const char* name : {"btnCapture2", "btnCapture"}) {
        // Reset on each pass so each button is checked for its own single grab.
        sampler.grabs = 0;
        bool ran = false;
        QTimer::singleShot(0, [&] {
            TfrmQuilloHuewrightCapture* w = nullptr;
            QTRY_VERIFY((w = openCaptureWindow()) && w->capturing());
            ran = true;
            // Escape ends the capture so that click() can return.
            QTest::keyClick(overlay(w), Qt::Key_Escape);
        });
        // click() returns only after the capture ends, so the timer's lambda has run by the checks
        // below.
        window->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
        EXPECT_TRUE(ran) << name;
        EXPECT_EQ(sampler.grabs, 1) << name;
    }
}

class PortalCaptureTest : public HuewrightWindowTest {
protected:
    // A portal-kind fake answers with its scripted pick instead of a grabbed image.
    FakeScreenSampler sampler{ScreenSampler::Kind::Portal};
};

TEST_F(PortalCaptureTest, ThePickedFractionsBecomeTheBaseColour) {
    const QStringList history = session().history();
    // The pick gives fractions of 255: 0.2 × 255 = 51 = 0x33, 0.4 × 255 = 102 = 0x66 and 1.0 × 255
    // = 255 = 0xFF, giving #3366FF.
    sampler.pick = {Pick::Outcome::Picked, 0.2, 0.4, 1.0, {}};
    bool hiddenMeanwhile = false;
    QTimer::singleShot(0, [&] { hiddenMeanwhile = !window->isVisible(); });
    run(ScreenCapture);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_EQ(session().baseColor(), Hex("#3366FF"));
    EXPECT_EQ(session().history(), history);
    EXPECT_TRUE(window->isVisible());
    // A successful pick raises no message.
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(PortalCaptureTest, ACancelledOrFailedPickChangesNothing) {
    const TColor before = session().baseColor();
    // A cancelled pick is silent; the failed pick further down is reported.
    sampler.pick = {Pick::Outcome::Cancelled, 0, 0, 0, {}};
    run(ScreenCapture);
    EXPECT_EQ(session().baseColor(), before);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompts.records.isEmpty());

    // The last field carries the error text, which the message shows at its end.
    sampler.pick = {Pick::Outcome::Failed, 0, 0, 0, QStringLiteral("No such interface")};
    run(ScreenCapture);
    EXPECT_EQ(session().baseColor(), before);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.last()->message.icon, QMessageBox::Critical);
    EXPECT_EQ(prompts.last()->message.title, QStringLiteral("Quillmoor Huewright"));
    EXPECT_TRUE(prompts.last()->message.text.endsWith(QStringLiteral("No such interface")));
    // Both runs asked the fake for a pick, so it counts two.
    EXPECT_EQ(sampler.picks, 2);
}

} // namespace
