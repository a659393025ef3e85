#pragma once

#include <QFileDialog>

class QLabel;

// A file open dialog for pictures with a preview of the highlighted file beside the
// file list: the picture scaled to fit, with its size in pixels below it.
class ImagePreviewFileDialog : public QFileDialog {
    Q_OBJECT
public:
    ImagePreviewFileDialog(QWidget* parent, const QString& title, const QString& startPath,
                           const QString& filter);

    // The chosen file, or an empty text when the person cancelled.
    static QString getOpenImageFileName(QWidget* parent, const QString& title,
                                        const QString& startPath, const QString& filter,
                                        const QString& selectedFilter);

    // Shows `path` in the preview; anything that is not a readable picture clears it.
    void showPreview(const QString& path);

private:
    QLabel* m_picture;
    QLabel* m_details;
};
