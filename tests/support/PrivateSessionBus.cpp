/*
 * Starts a private dbus-daemon from a configuration written into a temporary folder, and keeps the
 * address it prints. Any failure along the way leaves the address empty, which running() reports.
 * connect hands out named connections, and the destructor closes them before it stops the daemon.
 */
#include "PrivateSessionBus.h"

#ifdef RF_HAVE_PORTAL

#include <QFile>

namespace {

// Listens on a socket in the temporary folder and lets any client own any name and send anywhere,
// so a fake can take the portal's name.
QByteArray configuration(const QString& socket) {
    return QByteArrayLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                             "Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:path=") +
           socket.toUtf8() +
           QByteArrayLiteral("</listen>\n"
                             "  <auth>EXTERNAL</auth>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n");
}

} // namespace

PrivateSessionBus::PrivateSessionBus() {
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(configuration(m_dir.filePath(QStringLiteral("bus")))) < 0)
        return;
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // With --print-address=1 the daemon writes its address on standard output, which is read
    // below.
    if (!m_daemon.waitForStarted(5000))
        return;
    // Waits in steps of up to five seconds until a whole line is buffered; it stops early if no
    // more output comes, and then readLine returns whatever is there.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus() {
    // Connections are closed before the daemon goes, so none is left on a dead bus.
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        // If terminate has not stopped the daemon within five seconds, it is killed and waited for
        // again.
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

QDBusConnection PrivateSessionBus::connect(const QString& name) {
    // The name is recorded even if connecting fails, so the destructor disconnects each name
    // handed out.
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

#endif
