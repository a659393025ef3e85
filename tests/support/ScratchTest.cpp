/*
 * The same file helpers as the main-window fixture: a failed open still returns the path, and an
 * unreadable file reads as empty bytes.
 */
#include "ScratchTest.h"

#include <QFile>

QString ScratchTest::scratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = scratch.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray ScratchTest::fileBytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
