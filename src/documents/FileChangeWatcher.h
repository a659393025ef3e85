#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QPointer>

class DiskChangeBar;
class TfrmCSSEdit;
class QWidget;

// Watches the files of the open documents. When one is changed or removed by another
// program, a bar above that document says so and offers Reload or Keep mine; a save
// over a file changed since it was loaded or saved asks first, so no outside edit is
// ever lost without a word.
class FileChangeWatcher : public QObject {
    Q_OBJECT
public:
    // `owner` is the window the questions belong to.
    FileChangeWatcher(QWidget* owner, QObject* parent);

    // Starts watching the document's file as it is on disk now (after a load or a save).
    void watch(TfrmCSSEdit* document);
    void forget(TfrmCSSEdit* document);
    // Asks before `document` is written over `path` when the file there changed since
    // it was loaded or saved, or is gone. False when the person declined.
    bool confirmOverwrite(TfrmCSSEdit* document, const QString& path);
    // True while the document's file differs from what the document last read or wrote.
    bool changedOnDisk(const TfrmCSSEdit* document) const;
    // The bar shown above the document, or nullptr when none was needed yet.
    DiskChangeBar* barOf(const TfrmCSSEdit* document) const;
    // Looks at every watched file now instead of waiting for the system to tell.
    void checkAll();

signals:
    // A document was read again from its file.
    void reloaded(TfrmCSSEdit* document);

private:
    struct DiskState {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        QByteArray digest; // of small files, where the time alone could miss a quick edit
        bool operator==(const DiskState& other) const;
    };
    struct Watched {
        QString path;
        DiskState state;        // as the document last read or wrote it
        DiskState acknowledged; // what Keep mine was chosen over
        QPointer<DiskChangeBar> bar;
    };

    static DiskState stateOf(const QString& path);
    void pathChanged(const QString& path);
    void folderChanged(const QString& folder);
    void check(TfrmCSSEdit* document);
    void reload(TfrmCSSEdit* document);
    void keepMine(TfrmCSSEdit* document);
    DiskChangeBar* ensureBar(TfrmCSSEdit* document);
    void watchPath(const QString& path);

    QWidget* m_owner;
    QFileSystemWatcher m_watcher;
    QHash<TfrmCSSEdit*, Watched> m_watched;
};
