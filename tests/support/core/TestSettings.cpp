/*
 * Points the AppPaths settings folder at a temporary folder while alive; the destructor clears the
 * override with an empty string.
 */
#include "TestSettings.h"

#include "platform/AppPaths.h"

TestSettings::TestSettings() {
    AppPaths::setSettingsFolderOverride(m_dir.path());
}

TestSettings::~TestSettings() {
    AppPaths::setSettingsFolderOverride(QString());
}

QString TestSettings::folder() const {
    return AppPaths::withTrailingSeparator(m_dir.path());
}

// Joins with a forward slash on every platform.
QString fixturePath(const QString& testsDir, const QString& name) {
    return testsDir + QLatin1Char('/') + name;
}
