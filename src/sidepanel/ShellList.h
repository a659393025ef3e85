#pragma once

#include <QStandardItemModel>
#include <QTreeView>

class QFileSystemModel;

// A file list of the side panel: one folder of the disk in report view (name, size,
// type, date), filtered by file masks. The files are read by a QFileSystemModel off
// the GUI thread, so a large folder never stalls the window.
class ShellList : public QTreeView {
    Q_OBJECT
public:
    explicit ShellList(const QString& name, QWidget* parent = nullptr);

    // The folder listed, in the platform's form and ending in the separator; it may
    // name a folder that does not exist, which lists nothing.
    QString folder() const { return m_folder; }
    void setFolder(const QString& path);
    // Semicolon-separated masks such as "*.htm;*.html"; "*.*" means every file, as on
    // the desktop. Folders are always listed.
    QString filter() const { return m_filter; }
    void setFilter(const QString& masks);

    int selectedCount() const;
    // The names of the selected entries, in the order the list shows them.
    QStringList selectedNames() const;
    // True when `point` (viewport coordinates) is on an entry.
    bool hasItemAt(const QPoint& point) const;
    // Moves to the parent folder; the top of the disk stays where it is.
    void upOneFolder();
    // Reads the folder afresh.
    void refresh();

    // The names listed at the moment, in list order (entries still loading are missing).
    QStringList listedNames() const;

signals:
    void folderChanged(const QString& folder);
    void listDoubleClicked();
    void listClicked();
    // A context menu was asked for at `point` (viewport coordinates).
    void contextPopup(const QPoint& point, const QPoint& globalPoint);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QFileSystemModel* createModel();
    void showModel(QAbstractItemModel* model);
    void showFolder();

    QFileSystemModel* m_files;
    QStandardItemModel m_nothing; // shown for a folder that does not exist
    QString m_folder;
    QString m_filter;
};
