/*
 * Wraps QSaveFile so that each step records the first failure. fail() keeps the reason, cancels
 * the temporary file and marks the save failed; write and commit then refuse to act until open()
 * starts over.
 */
#include "CheckedSaveFile.h"

#include <QDir>

CheckedSaveFile::CheckedSaveFile(const QString& path) : m_file(path) {}

CheckedSaveFile::~CheckedSaveFile() {
    if (m_file.isOpen())
        m_file.cancelWriting(); // QSaveFile removes its temporary file when it goes
}

bool CheckedSaveFile::fail() {
    // The reason is taken before cancelling, which puts a message of its own in its place.
    if (!m_failed)
        m_error = m_file.errorString();
    m_failed = true;
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool CheckedSaveFile::open() {
    m_failed = false;
    m_error.clear();
    return m_file.open(QIODevice::WriteOnly) || fail();
}

bool CheckedSaveFile::write(const char* data, qint64 size) {
    if (m_failed || !m_file.isOpen())
        return false;
    return m_file.write(data, size) == size || fail();
}

bool CheckedSaveFile::commit() {
    if (m_failed || !m_file.isOpen())
        return false;
    if (m_file.error() != QFileDevice::NoError || !m_file.flush())
        return fail();
    // QSaveFile::commit() closes the file whether or not it succeeds, so there is nothing left to
    // cancel; only the reason and the failed state are kept.
    if (!m_file.commit()) {
        m_failed = true;
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void CheckedSaveFile::cancel() {
    if (m_file.isOpen())
        m_file.cancelWriting();
}

// A failed step skips the rest, and the destructor then discards the uncommitted temporary file.
bool CheckedSaveFile::save(const QString& path, const QByteArray& bytes, QString* error) {
    CheckedSaveFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

QString CheckedSaveFile::failureText(const QString& what) const {
    return QStringLiteral("%1 \"%2\". %3")
        .arg(what, QDir::toNativeSeparators(m_file.fileName()), m_error);
}
