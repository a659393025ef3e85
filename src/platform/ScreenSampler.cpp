/*
 * Chooses and keeps the screen sampler for the running desktop. SamplerKindFor decides from the Qt
 * platform and the session environment, and makeSampler builds the matching sampler among those
 * compiled in. screenSampler hands out an installed sampler first.
 */
#include "ScreenSampler.h"

#include "ScreenSamplerQt.h"

#ifdef RF_HAVE_XCB
#include "ScreenSamplerX11.h"
#endif
#ifdef RF_HAVE_PORTAL
#include "ScreenSamplerPortal.h"
#endif

#include <QGuiApplication>

#include <memory>
#include <utility>

// "wayland" or "wayland-egl" give Portal, and "xcb" gives Portal only inside a Wayland session;
// "windows" and any other name give Pixels.
ScreenSampler::Kind SamplerKindFor(const QString& platformName, bool waylandSession) {
    if (platformName.startsWith(QLatin1String("wayland")))
        return ScreenSampler::Kind::Portal;
    if (platformName == QLatin1String("xcb") && waylandSession)
        return ScreenSampler::Kind::Portal;
    return ScreenSampler::Kind::Pixels;
}

namespace {

bool inWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

std::unique_ptr<ScreenSampler> makeSampler() {
    const QString platform = QGuiApplication::platformName();
#ifdef RF_HAVE_PORTAL
    if (SamplerKindFor(platform, inWaylandSession()) == ScreenSampler::Kind::Portal)
        return std::make_unique<PortalScreenSampler>();
#endif
#ifdef RF_HAVE_XCB
    // Reached when portal support is not built or not chosen: xcb then reads the X server
    // directly, and every other platform uses Qt's grabs.
    if (platform == QLatin1String("xcb"))
        return std::make_unique<X11ScreenSampler>();
#endif
    return std::make_unique<QtScreenSampler>();
}

ScreenSampler* g_installed = nullptr;

} // namespace

ScreenSampler& screenSampler() {
    if (g_installed)
        return *g_installed;
    // Made once and kept for the program's life, like the desktop it stands for.
    static ScreenSampler* const real = makeSampler().release();
    return *real;
}

ScreenSampler* setScreenSampler(ScreenSampler* sampler) {
    return std::exchange(g_installed, sampler);
}
