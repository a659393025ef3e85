/*
 * Fakes the portal's colour picker on one bus connection. The constructor takes the portal's bus
 * name and exports PickColor, and unregister gives both up; the destructor also calls unregister.
 * Each PickColor call records its arguments and builds the request path the caller will watch.
 * Unless the answer is Never, it then schedules a Response signal on that path with a timer, so
 * the call's reply goes out first.
 */
#include "FakeDesktopPortal.h"

#ifdef RF_HAVE_PORTAL

#include <QDBusArgument>
#include <QDBusMessage>
#include <QTimer>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

FakeDesktopPortal::FakeDesktopPortal(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    m_registered = m_bus.registerService(kService) &&
                   m_bus.registerObject(kObject, this, QDBusConnection::ExportAllSlots);
}

FakeDesktopPortal::~FakeDesktopPortal() {
    unregister();
}

void FakeDesktopPortal::unregister() {
    // std::exchange clears the flag and returns its old value, so a second unregister, or the
    // destructor after an explicit one, does nothing.
    if (!std::exchange(m_registered, false))
        return;
    m_bus.unregisterObject(kObject);
    m_bus.unregisterService(kService);
}

QDBusObjectPath FakeDesktopPortal::PickColor(const QString& parentWindow,
                                             const QVariantMap& options,
                                             const QDBusMessage& message) {
    ++calls;
    lastParentWindow = parentWindow;
    lastOptions = options;
    // The caller's unique name, e.g. ":1.42", loses its leading colon and has its dots turned to
    // underscores, giving "1_42", the sender part of the request path.
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // With ownRequestPath the token is "portal" plus the call count, so the third call answers on
    // .../request/1_42/portal3 instead of on the token the caller sent.
    const QString token = ownRequestPath ? QStringLiteral("portal%1").arg(calls)
                                         : options.value(QStringLiteral("handle_token")).toString();
    const QString path = QStringLiteral("%1/request/%2/%3").arg(kObject, sender, token);
    if (answer == Answer::Never)
        return QDBusObjectPath(path);

    // The answer comes after the call's reply, as the real portal's does.
    const uint response = answer == Answer::Pick ? 0 : 1;
    QVariantMap results;
    if (answer == Answer::Pick) {
        // The colour goes under "color" as one structure of the three doubles.
        QDBusArgument color;
        color.beginStructure();
        color << red << green << blue;
        color.endStructure();
        results.insert(QStringLiteral("color"), QVariant::fromValue(color));
    }
    // The lambda copies path, response and results because it runs after PickColor returns; even
    // at 0 milliseconds it waits for the event loop, after the reply.
    QTimer::singleShot(pickMilliseconds, this, [this, path, response, results] {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
    });
    return QDBusObjectPath(path);
}

#endif
