/*
 * Reads machine-wide text values through a replaceable reader: systemRegistry() returns whatever
 * setSystemRegistry last installed, else a native reader built on QSettings, which uses the
 * registry on Windows and a system-scope INI file elsewhere.
 */
#include "SystemRegistry.h"

#include <QSettings>

#include <utility>

namespace {

class NativeSystemRegistry : public SystemRegistry {
public:
    QString readString(const QString& keyPath, const QString& name) const override {
#ifdef Q_OS_WIN
        QSettings settings(keyPath, QSettings::NativeFormat);
        return settings.value(name.isEmpty() ? QStringLiteral("Default") : name).toString();
#else
        // /etc/xdg/quillmoor/registry.conf: one group per key path, "\" read as "/".
        QSettings settings(QSettings::IniFormat, QSettings::SystemScope,
                           QStringLiteral("quillmoor"), QStringLiteral("registry"));
        QString group = keyPath;
        // Backslashes become slashes because QSettings treats "/" as its group separator, so each
        // level of the key path becomes one nested group.
        group.replace(u'\\', u'/');
        settings.beginGroup(group);
        return settings.value(name.isEmpty() ? QStringLiteral("Default") : name).toString();
#endif
    }
};

SystemRegistry*& current() {
    static SystemRegistry* registry = nullptr;
    return registry;
}

} // namespace

SystemRegistry& systemRegistry() {
    static NativeSystemRegistry native;
    return current() ? *current() : native;
}

SystemRegistry* setSystemRegistry(SystemRegistry* registry) {
    return std::exchange(current(), registry);
}
