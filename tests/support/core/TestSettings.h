#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the settings folder at a fresh temporary folder for its lifetime.
class TestSettings {
public:
    TestSettings();
    ~TestSettings();
    QString folder() const; // ends in the separator
    QString file(const QString& name) const { return folder() + name; }

private:
    QTemporaryDir m_dir;
};

// A fixture file beside the test sources: RF_TESTS_DIR/name.
QString fixturePath(const QString& testsDir, const QString& name);
