#pragma once

#include "ScreenSampler.h"

#include <QDBusConnection>
#include <QObject>

class QDBusServiceWatcher;

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot.PickColor), for
// desktops that let no program read the screen. The portal answers with a Response signal
// on a request object; the answer is waited for without blocking the event loop.
class PortalScreenSampler : public QObject, public ScreenSampler {
    Q_OBJECT
public:
    // `bus` is the session bus, or a private one in tests.
    explicit PortalScreenSampler(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);
    ~PortalScreenSampler() override;

    Kind kind() const override { return Kind::Portal; }
    // Never asked of the portal; the desktop keeps the pointer to itself.
    QPoint pointerPosition() override { return {}; }
    Desktop grabDesktop() override { return {}; }
    // One pick at a time: a second call while one is under way is answered "cancelled".
    void pickColor(std::function<void(const Pick&)> done) override;

private slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    void listenOn(const QString& requestPath);
    void stopListening();
    void finish(const Pick& pick);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    QString m_requestPath;
    std::function<void(const Pick&)> m_done;
    quint64 m_requests = 0;
};
