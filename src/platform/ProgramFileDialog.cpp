/*
 * Shows Qt's own open dialog with a proxy model that lists only folders and files the person may
 * run; the static helper builds that dialog, runs it modally and hands back the first chosen path.
 */
#include "ProgramFileDialog.h"

#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

class ProgramsAndFolders : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Every row stays visible when the source model is not a file system model, so the proxy hides
    // nothing it cannot judge.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || (info.isFile() && info.isExecutable());
    }
};

} // namespace

ProgramFileDialog::ProgramFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& filter)
    : QFileDialog(parent, title, folder, filter) {
    setObjectName(QStringLiteral("dlgOpen"));
    // Only Qt's own dialog takes a proxy model.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setProxyModel(new ProgramsAndFolders(this));
}

QString ProgramFileDialog::getProgramFileName(QWidget* parent, const QString& title,
                                              const QString& folder, const QString& filter) {
    ProgramFileDialog dialog(parent, title, folder, filter);
    // The selection is read only after acceptance, and value(0) gives an empty text if no file
    // came back.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
