/*
 * File helpers for the main-window fixture: a failed open writes nothing but still returns the
 * path, and an unreadable file gives empty bytes.
 */
#include "MainWindowFixture.h"

#include <QFile>

QString MainWindowTest::scratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = scratch.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray MainWindowTest::fileBytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
