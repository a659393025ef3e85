#pragma once

#ifdef RF_HAVE_PORTAL

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A message bus of the test's own (dbus-daemon with a private configuration), so desktop
// services can be faked without touching, or being answered by, the real session's. Nothing
// on it is started on demand: a service the test does not provide is simply missing.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    bool running() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }
    // A new connection to the bus under `name` (unique within the test program).
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

#endif
