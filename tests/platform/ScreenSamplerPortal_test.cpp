/*
 * Tests how the screen sampler kind is chosen from a platform name and a flag. When portal support
 * is built, it also drives PortalScreenSampler against a fake desktop portal on a private session
 * bus. Each pick goes through pickColor with a callback, and the tests wait a bounded time for
 * that one callback. They check a picked colour, a cancel, and a failure both when the portal
 * vanishes mid-request and when it is gone.
 */
#include "platform/ScreenSampler.h"

#include <gtest/gtest.h>

namespace {

// Both wayland names give Portal whatever the flag; xcb gives Portal only with the flag set;
// windows gives Pixels.
TEST(PortalSamplerChoice, WaylandAndXInsideWaylandUseThePortal) {
    EXPECT_EQ(SamplerKindFor(QStringLiteral("wayland"), true), ScreenSampler::Kind::Portal);
    EXPECT_EQ(SamplerKindFor(QStringLiteral("wayland-egl"), false), ScreenSampler::Kind::Portal);
    EXPECT_EQ(SamplerKindFor(QStringLiteral("xcb"), true), ScreenSampler::Kind::Portal);
    EXPECT_EQ(SamplerKindFor(QStringLiteral("xcb"), false), ScreenSampler::Kind::Pixels);
    EXPECT_EQ(SamplerKindFor(QStringLiteral("windows"), false), ScreenSampler::Kind::Pixels);
}

} // namespace

#ifdef RF_HAVE_PORTAL

#include "FakeDesktopPortal.h"
#include "PrivateSessionBus.h"

#include "platform/ScreenSamplerPortal.h"

#include <QTest>

#include <memory>
#include <optional>

namespace {

using Pick = ScreenSampler::Pick;

class PortalSamplerTest : public testing::Test {
protected:
    // The portal and the client get separate connections on one private bus, so each call really
    // crosses the bus. The sampler is made last, once the portal holds its name.
    void SetUp() override {
        ASSERT_TRUE(bus.running()) << "dbus-daemon did not start";
        portalBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("fake-portal")));
        clientBus = std::make_unique<QDBusConnection>(bus.connect(QStringLiteral("client")));
        ASSERT_TRUE(clientBus->isConnected());
        portal = std::make_unique<FakeDesktopPortal>(*portalBus);
        ASSERT_TRUE(portal->registered());
        sampler = std::make_unique<PortalScreenSampler>(*clientBus);
    }
    void TearDown() override {
        // The sampler is destroyed before the portal it may still be waiting on.
        sampler.reset();
        portal.reset();
    }

    // Asks for a pick and waits, boundedly, for the one answer.
    std::optional<Pick> pick() {
        std::optional<Pick> answer;
        sampler->pickColor([&](const Pick& p) { answer = p; });
        // The QTRY macro returns on failure, so it sits in a lambda returning void. pick then
        // gives an empty optional if no answer came within 5 seconds.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000); }();
        return answer;
    }

    PrivateSessionBus bus;
    std::unique_ptr<QDBusConnection> portalBus;
    std::unique_ptr<QDBusConnection> clientBus;
    std::unique_ptr<FakeDesktopPortal> portal;
    std::unique_ptr<PortalScreenSampler> sampler;
};

TEST_F(PortalSamplerTest, ThePickedColourComesBackAsThreeFractions) {
    EXPECT_EQ(sampler->kind(), ScreenSampler::Kind::Portal);
    // The portal is tried both with and without naming its own request path.
    for (bool ownPath : {false, true}) {
        portal->ownRequestPath = ownPath;
        // Such a portal's answer is only heard once its reply has named the path.
        portal->pickMilliseconds = ownPath ? 300 : 0;
        const std::optional<Pick> answer = pick();
        ASSERT_TRUE(answer) << "own path " << ownPath;
        EXPECT_EQ(answer->outcome, Pick::Outcome::Picked);
        EXPECT_DOUBLE_EQ(answer->red, 0.2);
        EXPECT_DOUBLE_EQ(answer->green, 0.4);
        EXPECT_DOUBLE_EQ(answer->blue, 1.0);
    }
    // One portal call per pass, two passes.
    EXPECT_EQ(portal->calls, 2);
    EXPECT_EQ(portal->lastParentWindow, QString());
    // The request's handle token must carry the sampler's prefix.
    EXPECT_TRUE(portal->lastOptions.value(QStringLiteral("handle_token"))
                    .toString()
                    .startsWith(QStringLiteral("huewright")));
}

TEST_F(PortalSamplerTest, ACancelIsNoColour) {
    portal->answer = FakeDesktopPortal::Answer::Cancel;
    const std::optional<Pick> answer = pick();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Pick::Outcome::Cancelled);
}

TEST_F(PortalSamplerTest, AMissingOrVanishingPortalFailsInsteadOfWaitingForever) {
    portal->answer = FakeDesktopPortal::Answer::Never;
    std::optional<Pick> answer;
    sampler->pickColor([&](const Pick& p) { answer = p; });
    QTRY_COMPARE_WITH_TIMEOUT(portal->calls, 1, 5000);
    // Dropping the portal's name while a request is pending must end the wait with Failed and an
    // error text.
    portal->unregister();
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    EXPECT_EQ(answer->outcome, Pick::Outcome::Failed);
    EXPECT_FALSE(answer->error.isEmpty());

    // Nobody owns the name now: the call itself fails.
    answer = pick();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Pick::Outcome::Failed);
    EXPECT_FALSE(answer->error.isEmpty());
}

} // namespace

#endif
