#pragma once

#include <QString>

// Read-only access to machine-wide settings stored under registry-style key paths,
// such as "HKEY_LOCAL_MACHINE\Software\Quillmoor\Pagewright". On Windows this is the
// registry; elsewhere a system-scope settings file holds the same key paths.
class SystemRegistry {
public:
    virtual ~SystemRegistry() = default;
    // The text stored under `keyPath` as `name` (empty name: the key's default value),
    // or an empty text when there is none.
    virtual QString readString(const QString& keyPath, const QString& name) const = 0;
};

SystemRegistry& systemRegistry();
// Installs `registry` (not owned) and returns the previous one; nullptr restores the real one.
SystemRegistry* setSystemRegistry(SystemRegistry* registry);
