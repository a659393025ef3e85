#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Every file the program saves goes through here. The bytes go to a temporary file
// beside the target, which replaces the target only when every byte reached it:
// QSaveFile::commit() alone does not notice that flushing its write buffer failed (a
// small file on a full disk would be committed empty), so commit() here flushes first
// and checks. A failed save leaves the previous file as it was and no temporary file
// behind, and errorString() then holds the system's reason ("No space left on device").
class CheckedSaveFile {
public:
    explicit CheckedSaveFile(const QString& path);
    CheckedSaveFile(const CheckedSaveFile&) = delete;
    CheckedSaveFile& operator=(const CheckedSaveFile&) = delete;
    ~CheckedSaveFile(); // a save never committed is discarded

    // Creates the temporary file; false when it cannot be made.
    bool open();
    // Where writers put the bytes; check each write, or leave it to commit().
    QIODevice& device() { return m_file; }
    // Writes all of `size` bytes; false, with the reason kept, when they could not be.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Flushes, then puts the temporary file in the target's place. False when a write,
    // the flush or the replacement failed; the target is then untouched.
    bool commit();
    // Discards what was written; the target stays as it was.
    void cancel();

    // The system's reason for the last failure.
    QString errorString() const { return m_error; }
    // The editor's way of telling a failure: `what` "native path". reason.
    QString failureText(const QString& what) const;

    // The whole save in one call: false with `error` set (when given) to the reason.
    static bool save(const QString& path, const QByteArray& bytes, QString* error = nullptr);

private:
    bool fail();

    QSaveFile m_file;
    QString m_error;
    bool m_failed = false;
};
