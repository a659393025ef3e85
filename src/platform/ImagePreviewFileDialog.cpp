#include "ImagePreviewFileDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kPreviewSide = 200;
// Pictures larger than this are not decoded for a preview: a glance must stay quick
// and must not claim a large amount of memory for a file the person may not want.
constexpr qint64 kLargestPreviewBytes = 64 * 1024 * 1024;
} // namespace

ImagePreviewFileDialog::ImagePreviewFileDialog(QWidget* parent, const QString& title,
                                               const QString& startPath, const QString& filter)
    : QFileDialog(parent, title, startPath, filter) {
    // The preview needs Qt's own dialog: a native one has no room for extra widgets.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);

    auto* preview = new QWidget(this);
    preview->setObjectName(QStringLiteral("imagePreview"));
    m_picture = new QLabel(preview);
    m_picture->setObjectName(QStringLiteral("previewPicture"));
    m_picture->setFixedSize(kPreviewSide, kPreviewSide);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_picture->setAccessibleName(tr("Preview"));
    m_details = new QLabel(preview);
    m_details->setObjectName(QStringLiteral("previewDetails"));
    m_details->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* column = new QVBoxLayout(preview);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_picture);
    column->addWidget(m_details);
    column->addStretch();

    // Qt's own dialog lays itself out in a grid; the preview takes a column of its own
    // to the right of everything else.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &ImagePreviewFileDialog::showPreview);
}

void ImagePreviewFileDialog::showPreview(const QString& path) {
    m_picture->clear();
    m_details->clear();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestPreviewBytes)
        return;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return;
    const QSize box(kPreviewSide - 4, kPreviewSide - 4);
    if (size.width() > box.width() || size.height() > box.height())
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return;
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_details->setText(tr("%1 x %2 pixels").arg(size.width()).arg(size.height()));
}

QString ImagePreviewFileDialog::getOpenImageFileName(QWidget* parent, const QString& title,
                                                     const QString& startPath,
                                                     const QString& filter,
                                                     const QString& selectedFilter) {
    ImagePreviewFileDialog dialog(parent, title, startPath, filter);
    if (!selectedFilter.isEmpty())
        dialog.selectNameFilter(selectedFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}
