/*
 * Runs one portal colour pick at a time without blocking. pickColor stores the callback,
 * subscribes to the Response signal on the expected request path, then sends PickColor
 * asynchronously. The answer arrives through onResponse, or as a failure from the call's reply or
 * from the service watcher. Each of these ends in finish, which drops the subscription and calls
 * the stored callback once; m_done, while set, marks a pick under way.
 */
#include "ScreenSamplerPortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QTimer>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// The portal names its request object after our bus name and the token we pass, so the
// answer can be listened for before the call returns and none is missed.
QString requestPathFor(const QDBusConnection& bus, const QString& token) {
    // A unique bus name such as ":1.42" loses its colon and has its dots replaced, giving
    // ".../request/1_42/" followed by the token.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

ScreenSampler::Pick failed(const QString& error) {
    ScreenSampler::Pick pick;
    pick.outcome = ScreenSampler::Pick::Outcome::Failed;
    pick.error = error;
    return pick;
}

// The "color" result: a structure of three doubles.
bool readColor(const QVariant& value, ScreenSampler::Pick& pick) {
    // The value must hold exactly one structure of three doubles before anything is read into
    // pick.
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return false;
    argument.beginStructure();
    argument >> pick.red >> pick.green >> pick.blue;
    argument.endStructure();
    return true;
}

} // namespace

PortalScreenSampler::PortalScreenSampler(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    // A portal that goes away mid-pick would leave the tool hidden for good.
    m_watcher =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // Only a pick under way is failed; an idle sampler ignores the portal leaving.
        if (m_done)
            finish(failed(QStringLiteral("The desktop portal stopped before it answered.")));
    });
}

PortalScreenSampler::~PortalScreenSampler() {
    stopListening();
}

void PortalScreenSampler::pickColor(std::function<void(const Pick&)> done) {
    if (m_done) {
        // A busy sampler answers the second caller with a default Pick, whose outcome is
        // Cancelled, and still does so from the event loop.
        QTimer::singleShot(0, this, [done] { done(Pick()); });
        return;
    }
    m_done = std::move(done);
    if (!m_bus.isConnected()) {
        // The failure is deferred as well, so done never runs before pickColor returns.
        QTimer::singleShot(0, this, [this] {
            finish(failed(QStringLiteral("There is no session bus to reach the desktop portal.")));
        });
        return;
    }
    // A fresh counter value for each pick gives each request its own path, so a late answer to an
    // old pick is not heard on the new one.
    const QString token = QStringLiteral("huewright%1").arg(++m_requests);
    // Subscribing before the call is sent means a fast Response cannot arrive unheard.
    listenOn(requestPathFor(m_bus, token));

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kObject, kScreenshot, QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *call;
                // The pick may already be over, through a Response or the portal leaving, before
                // this reply is seen.
                if (!m_done)
                    return;
                if (reply.isError()) {
                    finish(failed(reply.error().message()));
                    return;
                }
                // Portals older than the request-token rule answer on a path of their own.
                const QString handle = reply.value().path();
                if (handle != m_requestPath)
                    listenOn(handle);
            });
}

void PortalScreenSampler::listenOn(const QString& requestPath) {
    // Any earlier subscription is dropped first, so at most one path is listened on.
    stopListening();
    m_requestPath = requestPath;
    m_bus.connect(kService, m_requestPath, kRequest, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
}

void PortalScreenSampler::stopListening() {
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(kService, m_requestPath, kRequest, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalScreenSampler::onResponse(uint response, const QVariantMap& results) {
    if (!m_done)
        return;
    Pick pick;
    // 0 is a pick; 1 the person cancelled; 2 the picker ended some other way.
    if (response == 0) {
        if (readColor(results.value(QStringLiteral("color")), pick))
            pick.outcome = Pick::Outcome::Picked;
        else
            pick = failed(QStringLiteral("The desktop portal answered without a color."));
    }
    finish(pick);
}

void PortalScreenSampler::finish(const Pick& pick) {
    stopListening();
    // m_done is cleared before the callback runs, so the callback may start a new pick and a later
    // signal finds nothing to answer.
    const auto done = std::exchange(m_done, nullptr);
    if (done)
        done(pick);
}
