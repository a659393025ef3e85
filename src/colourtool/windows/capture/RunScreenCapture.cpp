#include "RunScreenCapture.h"

#include "TfrmQuilloHuewrightCapture.h"

#include "colourtool/core/CaptureSampling.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "platform/Prompter.h"
#include "platform/ScreenSampler.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The tool's windows, and the editor it was opened from, leave the screen for the object's
// lifetime and come back after, in place, so the colour under them can be picked. Hiding
// rather than minimising: a Wayland program cannot bring itself back from the task bar.
class HiddenWindows {
public:
    explicit HiddenWindows(QWidget* owner) : m_active(owner ? owner->window() : nullptr) {
        QWidget* root = m_active;
        while (root && root->parentWidget())
            root = root->parentWidget()->window();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if (!root || !widget->isVisible() || !belongsTo(widget, root) ||
                (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
                continue;
            m_windows.append(widget);
        }
        // Owners come back before the windows they own, so each is stacked over its owner.
        std::stable_sort(m_windows.begin(), m_windows.end(),
                         [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
                             return depth(a) < depth(b);
                         });
        for (const QPointer<QWidget>& widget : m_windows)
            widget->hide();
    }
    ~HiddenWindows() { restore(); }

    void restore() {
        for (const QPointer<QWidget>& widget : std::exchange(m_windows, {}))
            if (widget)
                widget->show();
        if (m_active) {
            m_active->raise();
            m_active->activateWindow();
        }
    }

private:
    static int depth(const QWidget* widget) {
        int levels = 0;
        for (; widget; widget = widget->parentWidget())
            ++levels;
        return levels;
    }
    static bool belongsTo(const QWidget* widget, const QWidget* root) {
        for (; widget; widget = widget->parentWidget())
            if (widget == root)
                return true;
        return false;
    }

    QList<QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_active;
};

// Waits in an event loop for the desktop portal's answer; the answer may outlive the wait
// when the program quits meanwhile, so both share it.
ScreenSampler::Pick pickWithPortal(ScreenSampler& sampler) {
    struct Shared {
        ScreenSampler::Pick pick;
        bool answered = false;
        QPointer<QEventLoop> loop;
    };
    auto shared = std::make_shared<Shared>();
    QEventLoop loop;
    shared->loop = &loop;
    sampler.pickColor([shared](const ScreenSampler::Pick& pick) {
        shared->pick = pick;
        shared->answered = true;
        if (shared->loop)
            shared->loop->quit();
    });
    if (!shared->answered)
        loop.exec(QEventLoop::DialogExec);
    return shared->pick;
}

} // namespace

void RunScreenCapture(HuewrightSession& session, QWidget* owner) {
    static bool running = false;
    if (running)
        return;
    running = true;
    // The tool may be closed from outside while the capture waits.
    QPointer<HuewrightSession> alive(&session);
    QPointer<QWidget> ownerAlive(owner);
    const TQuilloHuewrightSettings& settings = session.settings();
    ScreenSampler& sampler = screenSampler();

    HiddenWindows hidden(owner);
    TColor color = clNone;
    QString failure;
    if (sampler.kind() == ScreenSampler::Kind::Pixels) {
        color = Capture(settings.CaptureCorner, settings.CaptureSampleMode,
                        settings.CaptureZoomLevel, sampler);
    } else {
        const ScreenSampler::Pick pick = pickWithPortal(sampler);
        if (pick.outcome == ScreenSampler::Pick::Outcome::Picked)
            color = FractionsToColor(pick.red, pick.green, pick.blue);
        else if (pick.outcome == ScreenSampler::Pick::Outcome::Failed)
            failure = pick.error;
    }
    hidden.restore();
    running = false;

    if (!alive)
        return;
    if (color != clNone)
        alive->SetBaseColor(color);
    if (!failure.isEmpty())
        prompter().error(ownerAlive, HuewrightProduct::kMessageTitle,
                         QStringLiteral("The desktop could not pick a color from the screen.\n\n%1")
                             .arg(failure));
}
