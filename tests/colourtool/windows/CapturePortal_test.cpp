/*
 * Checks screen colour capture through a fake desktop portal on a private message bus, and is
 * built only when RF_HAVE_PORTAL is defined. SetUp opens one bus connection for the portal and one
 * for the tool, registers the fake portal on the first, and installs a portal-backed sampler on
 * the second in place of the current one. TearDown puts the old sampler back before the new one
 * and the portal are destroyed. Each test runs the capture command, then reads the portal's call
 * count, the window's visibility and the session's base colour.
 */
#ifdef RF_HAVE_PORTAL

#include "FakeDesktopPortal.h"
#include "HuewrightTestSupport.h"
#include "PrivateSessionBus.h"

#include "platform/ScreenSamplerPortal.h"

#include <QTimer>

#include <memory>

using namespace HuewrightCommand;

namespace {

// The tool on a desktop that reads no pixels: command 20100 goes to the desktop portal,
// here a fake one on a bus of the test's own.
class CapturePortalTest : public HuewrightWindowTest {
protected:
    void SetUp() override {
        HuewrightWindowTest::SetUp();
        ASSERT_TRUE(bus.running()) << "dbus-daemon did not start";
        portalBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("portal")));
        clientBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("tool")));
        portal = std::make_unique<FakeDesktopPortal>(*portalBus);
        ASSERT_TRUE(portal->registered());
        sampler = std::make_unique<PortalScreenSampler>(*clientBus);
        previous = setScreenSampler(sampler.get());
    }
    void TearDown() override {
        // Restoring first means no installed sampler points at the one freed next; the sampler
        // then goes before the portal it talks to.
        setScreenSampler(previous);
        sampler.reset();
        portal.reset();
        HuewrightWindowTest::TearDown();
    }

    PrivateSessionBus bus;
    std::unique_ptr<QDBusConnection> portalBus;
    std::unique_ptr<QDBusConnection> clientBus;
    std::unique_ptr<FakeDesktopPortal> portal;
    std::unique_ptr<PortalScreenSampler> sampler;
    ScreenSampler* previous = nullptr;
};

TEST_F(CapturePortalTest, ThePortalsColourBecomesTheBaseColour) {
    const QStringList history = session().history();
    bool hidden = false;
    // A zero-delay timer fires from the event loop that run() spins while the pick is pending, so
    // it sees whether the tool is hidden mid-pick.
    QTimer::singleShot(0, [&] { hidden = !window->isVisible(); });
    run(ScreenCapture);
    EXPECT_EQ(portal->calls, 1);
    EXPECT_TRUE(hidden) << "the tool is out of the way while the desktop picks";
    // #3366FF is what the fake portal answers with when no other answer is set.
    EXPECT_EQ(session().baseColor(), Hex("#3366FF"));
    EXPECT_EQ(session().history(), history);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CapturePortalTest, ACancelledPickChangesNothingAndHidesNothing) {
    portal->answer = FakeDesktopPortal::Answer::Cancel;
    const TColor before = session().baseColor();
    run(ScreenCapture);
    EXPECT_EQ(portal->calls, 1);
    EXPECT_EQ(session().baseColor(), before);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompts.records.isEmpty());
}

} // namespace

#endif
