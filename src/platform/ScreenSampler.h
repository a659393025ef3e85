#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// What the colour tool's screen capture asks of the desktop. Two kinds of desktop answer
// differently: one where the program may follow the pointer and read any pixel (an X server,
// and Qt's own screen grabs elsewhere), and one that keeps both to itself (Wayland), where
// the desktop portal picks the colour for us. Tests install a fake.
class ScreenSampler {
public:
    enum class Kind {
        Pixels, // pointerPosition() and grabDesktop() work; the tool shows its own picker
        Portal  // only pickColor() works; the desktop shows its picker
    };

    // One screen of the desktop: where its windows go (logical pixels) and where its pixels
    // are in the grab (device pixels).
    struct Screen {
        QRect logical;
        QRect device;
        qreal ratio = 1.0;
    };

    // Every screen's pixels as they were when grabbed, in device pixels: `image` (RGB32) has
    // its top-left pixel at `origin` on the desktop; pixels of no screen are white.
    struct Desktop {
        QImage image;
        QPoint origin;
        QList<Screen> screens;
    };

    // The answer of the desktop's own picker.
    struct Pick {
        enum class Outcome { Picked, Cancelled, Failed };
        Outcome outcome = Outcome::Cancelled;
        double red = 0, green = 0, blue = 0; // fractions 0..1 when picked
        QString error;                       // why, when failed
    };

    virtual ~ScreenSampler() = default;

    virtual Kind kind() const = 0;
    // Pixels: the pointer's place on the desktop, in device pixels, so on a dense screen it
    // names the very pixel under the pointer's hot spot.
    virtual QPoint pointerPosition() = 0;
    // Pixels: every screen as it is now.
    virtual Desktop grabDesktop() = 0;
    // Portal: asks the desktop to let the person pick a colour and calls `done` once, later,
    // from the event loop.
    virtual void pickColor(std::function<void(const Pick&)> done) = 0;
};

// The sampler the program uses, made on first use for the desktop it runs on; tests install
// their own.
ScreenSampler& screenSampler();
// Installs `sampler` (not owned) and returns the previous one; nullptr restores the real one.
ScreenSampler* setScreenSampler(ScreenSampler* sampler);

// Which kind of sampler suits a Qt platform plugin ("xcb", "wayland", "windows", ...) in a
// session whose environment says `waylandSession` (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE
// "wayland"): an X client inside a Wayland session sees only the other X clients' pixels,
// so it asks the portal too.
ScreenSampler::Kind SamplerKindFor(const QString& platformName, bool waylandSession);
