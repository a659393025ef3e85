#pragma once

#ifdef RF_HAVE_PORTAL

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

class QDBusMessage;

// The desktop portal's colour picker as a test wants it: it owns the portal's bus name on
// its connection and answers PickColor on the request path the caller expects, with a
// colour, a cancel, or not at all.
class FakeDesktopPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    enum class Answer { Pick, Cancel, Never };

    // Registers on `bus`; registered() says whether the name and the object were taken.
    explicit FakeDesktopPortal(const QDBusConnection& bus, QObject* parent = nullptr);
    ~FakeDesktopPortal() override;

    bool registered() const { return m_registered; }
    // Gives the portal's bus name up, as a portal that stops.
    void unregister();

    Answer answer = Answer::Pick;
    double red = 0.2, green = 0.4, blue = 1.0;
    // Answer on a request path of the portal's own choosing, as portals before the
    // handle_token rule did.
    bool ownRequestPath = false;
    // How long the person takes to pick; the answer never comes before the call's reply.
    int pickMilliseconds = 0;

    int calls = 0;
    QString lastParentWindow;
    QVariantMap lastOptions;

public slots:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options,
                              const QDBusMessage& message);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
};

#endif
