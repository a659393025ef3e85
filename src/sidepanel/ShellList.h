#pragma once

#include <QStandardItemModel>
#include <QTreeView>

class QFileSystemModel;

// A file list of the side panel: one folder of the disk in report view (name, size,
// type, date), filtered by file masks. The files are read by a QFileSystemModel off
// the GUI thread, so a large folder never stalls the window. A list on a page nobody has
// shown reads its folder only once it is shown or asked for its entries.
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
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QFileSystemModel* createModel();
    // The listing's model and the one for a missing folder, made on first use: a model
    // starts a thread of its own to read the disk.
    QFileSystemModel* files();
    QStandardItemModel* nothing();
    void showModel(QAbstractItemModel* model);
    void showFolder();
    // Reads the folder now if it is still waiting to be shown.
    void catchUp() const;

    QFileSystemModel* m_files = nullptr;
    QStandardItemModel m_nothing; // shown for a folder that does not exist
    QString m_folder;
    QString m_filter;
    bool m_waiting = false; // the folder changed while the list was out of sight
};
