/*
 * Runs the photo palette window: a header with buttons, a count box and fixed swatches above a
 * PhotoView. m_samples holds a photo pixel and its colour for each of the kPhotoSampleCount
 * markers. readSample keeps each swatch in step with its sample, and showPoints hands the view
 * only the first m_count points. Ring drags and swatch arrow keys both go through movePoint, which
 * clamps the pixel and re-reads its colour. The count, the last photo path and the window
 * placement live in the session's settings.
 */
#include "TfrmQuilloHuewrightPhoto.h"

#include "PhotoSwatch.h"
#include "PhotoView.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/HuewrightArt.h"
#include "colourtool/windows/WidgetPlacement.h"
#include "platform/Prompter.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kPlacementName = QStringLiteral("frmQuilloHuewrightPhoto");
constexpr int kHeaderHeight = 73;
// How long every ring stays highlighted after randomize or after the first showing.
constexpr int kShowAllMs = 1000;
// Photos of up to about 130 megapixels are read; larger ones are refused as too large.
constexpr int kPhotoAllocationLimitMb = 512;

// Description and pattern pairs separated by "|"; qtFileFilter converts the string before the
// dialog gets it.
const QString kOpenFilter =
    QStringLiteral("All (*.png;*.gif;*.jpg;*.jpeg;*.bmp)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;|"
                   "Portable Network Graphics (*.png)|*.png|GIF Image (*.gif)|*.gif|"
                   "JPEG Image File (*.jpg, *.jpeg)|*.jpg;*.jpeg;|Bitmaps (*.bmp)|*.bmp");

} // namespace

TfrmQuilloHuewrightPhoto::TfrmQuilloHuewrightPhoto(HuewrightSession& session, QWidget* owner)
    : QWidget(owner, SecondaryWindowFlags(true)), m_session(session),
      m_random([](int bound) { return int(QRandomGenerator::global()->bounded(bound)); }) {
    setObjectName(kPlacementName);
    setWindowTitle(QStringLiteral("Photo Huewright"));
    setAccessibleName(windowTitle());
    if (owner)
        setFont(owner->font());
    setAcceptDrops(true);
    resize(460, 375);
    setMinimumSize(450, 100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    // The view is made after the header, whose event filters are already installed, so eventFilter
    // must cope with m_view being null.
    m_view = new PhotoView(this);
    layout->addWidget(m_view, 1);

    m_showAllTimer = new QTimer(this);
    m_showAllTimer->setObjectName(QStringLiteral("timerAllDraw"));
    // Single-shot, so each start restarts the full second; the timeout only turns show-all off.
    m_showAllTimer->setSingleShot(true);
    m_showAllTimer->setInterval(kShowAllMs);
    connect(m_showAllTimer, &QTimer::timeout, this, [this] { m_view->setShowAll(false); });
    connect(m_view, &PhotoView::pointDragged, this, &TfrmQuilloHuewrightPhoto::movePoint);
    connect(&m_session, &HuewrightSession::closing, this, &TfrmQuilloHuewrightPhoto::closeForGood);

    // The saved count is clamped before it selects an entry, so a stored 0 selects entry "1" at
    // index 0.
    m_count = std::clamp(m_session.settings().LastPhotoColorsCount, 1, kPhotoSampleCount);
    // The index is set before currentIndexChanged is connected, so the startup selection does not
    // run setColorCount and rewrite the setting.
    m_countBox->setCurrentIndex(m_count - 1);
    connect(m_countBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setColorCount(index + 1); });
    // There is no photo yet, so every swatch starts hidden.
    showSwatches();
    RestoreSecondaryPlacement(this, kPlacementName, owner, false);
}

QToolButton* TfrmQuilloHuewrightPhoto::createButton(QWidget* parent, const char* name,
                                                    const QString& caption, const QString& hint,
                                                    const QString& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    button->setIcon(HuewrightIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    // The filter lets eventFilter clear the hovered marker while the pointer is over this button.
    button->installEventFilter(this);
    return button;
}

QWidget* TfrmQuilloHuewrightPhoto::createHeader() {
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("pnlHeader"));
    m_header->setFixedHeight(kHeaderHeight);
    m_header->setMouseTracking(true);
    m_header->installEventFilter(this);
    auto* layout = new QVBoxLayout(m_header);
    layout->setContentsMargins(2, 1, 4, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    m_open = createButton(m_header, "btnOpen", QStringLiteral("Open..."),
                          QStringLiteral("Open an Image File"), QStringLiteral("document-open"));
    m_randomize = createButton(m_header, "btnRandomize", QStringLiteral("Randomize"),
                               QStringLiteral("Select Colors Randomly From Image"),
                               QStringLiteral("view-refresh"));
    m_addToScheme = createButton(m_header, "btnAddToScheme", QStringLiteral("Add to Scheme"),
                                 QStringLiteral("Add all colors to Scheme"),
                                 QStringLiteral("huewright-drag-hint"));
    // These two buttons stay disabled until loadPhoto succeeds.
    m_randomize->setEnabled(false);
    m_addToScheme->setEnabled(false);
    auto* countLabel = new QLabel(QStringLiteral("Colors:"), m_header);
    m_countBox = new QComboBox(m_header);
    m_countBox->setObjectName(QStringLiteral("cboColors"));
    m_countBox->setAccessibleName(QStringLiteral("Colors"));
    // The entries run "1".."N", so a combo index is always the count minus one.
    for (int n = 1; n <= kPhotoSampleCount; ++n)
        m_countBox->addItem(QString::number(n));
    m_countBox->installEventFilter(this);
    countLabel->setBuddy(m_countBox);
    for (QWidget* w : {static_cast<QWidget*>(m_open), static_cast<QWidget*>(m_randomize),
                       static_cast<QWidget*>(m_addToScheme)})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(countLabel);
    row->addWidget(m_countBox);
    layout->addLayout(row);
    layout->addStretch(1);
    createSwatches();
    connect(m_open, &QToolButton::clicked, this, &TfrmQuilloHuewrightPhoto::openWithDialog);
    connect(m_randomize, &QToolButton::clicked, this, &TfrmQuilloHuewrightPhoto::randomize);
    connect(m_addToScheme, &QToolButton::clicked, this, &TfrmQuilloHuewrightPhoto::AddToScheme);
    return m_header;
}

void TfrmQuilloHuewrightPhoto::createSwatches() {
    for (int i = 0; i < kPhotoSampleCount; ++i) {
        auto* swatch = new PhotoSwatch(i, m_session, m_header);
        // Swatches sit at fixed places on the header outside any layout: C0 at kPhotoSwatchLeft,
        // each next one kPhotoSwatchPitch further right.
        swatch->move(kPhotoSwatchLeft + kPhotoSwatchPitch * i, kPhotoSwatchTop);
        connect(swatch, &PhotoSwatch::picked, this, &TfrmQuilloHuewrightPhoto::swatchPicked);
        connect(swatch, &PhotoSwatch::entered, this, [this](int index) {
            // While a ring is being dragged, a swatch under the pointer does not take the hover
            // away from it.
            if (m_view->dragging() < 0)
                m_view->setHovered(index);
        });
        connect(swatch, &PhotoSwatch::moveMarker, this, [this](int index, const QPoint& step) {
            // The step is added to the stored pixel: Shift+Right on (5,7) with step (10,0) asks
            // for (15,7). movePoint then clamps it and ignores markers beyond the count.
            movePoint(index, QPoint(m_samples[index].x, m_samples[index].y) + step);
        });
        m_swatches[i] = swatch;
    }
}

void TfrmQuilloHuewrightPhoto::setRandomSource(std::function<int(int)> source) {
    m_random = std::move(source);
}

void TfrmQuilloHuewrightPhoto::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs once per window, so showing it again after a close does not reload the remembered
    // photo.
    if (m_activated)
        return;
    m_activated = true;
    // A message about the remembered photo comes once the window is on the screen.
    QTimer::singleShot(0, this, &TfrmQuilloHuewrightPhoto::firstActivation);
}

void TfrmQuilloHuewrightPhoto::firstActivation() {
    const TQuilloHuewrightSettings& settings = m_session.settings();
    if (!settings.RememberLastPhoto)
        return;
    // Show-all is set before loading and the timer is started after it, so the second counts from
    // when the photo is in.
    m_view->setShowAll(true);
    if (!settings.LastPhotoFile.isEmpty())
        loadPhoto(settings.LastPhotoFile);
    m_showAllTimer->start();
}

bool TfrmQuilloHuewrightPhoto::eventFilter(QObject* watched, QEvent* event) {
    // Over the header and its controls no marker is pointed at.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && m_view &&
        m_view->dragging() < 0 && (watched == m_header || watched->parent() == m_header))
        m_view->setHovered(-1);
    return QWidget::eventFilter(watched, event);
}

void TfrmQuilloHuewrightPhoto::openWithDialog() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open an Image File");
    request.filter = qtFileFilter(kOpenFilter);
    const QString last = m_session.settings().LastPhotoFile;
    // The dialog starts in the last photo's folder while that folder exists, otherwise in the
    // user's Pictures location.
    request.folder = !last.isEmpty() && QFileInfo(last).dir().exists()
                         ? QFileInfo(last).absolutePath()
                         : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = prompter().openImageFileName(this, request);
    // A cancelled dialog gives an empty path and changes nothing.
    if (!path.isEmpty())
        loadPhoto(path);
}

bool TfrmQuilloHuewrightPhoto::loadPhoto(const QString& path) {
    QImageReader reader(path);
    // Applies the file's orientation metadata, so rings sit on the picture as it is seen.
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kPhotoAllocationLimitMb);
    QImage photo = reader.read();
    // On failure the user sees the native path and the reader's reason; m_photo, the setting and
    // the view are untouched.
    if (photo.isNull()) {
        prompter().error(this, HuewrightProduct::kMessageTitle,
                         QStringLiteral("The picture could not be read:\n\n%1\n\n%2.")
                             .arg(QDir::toNativeSeparators(path), reader.errorString()));
        return false;
    }
    // m_photo is replaced in place, so the view's pointer stays the same. setPhoto is still needed
    // to rebuild the view's scaled copy.
    m_photo = std::move(photo);
    m_session.settings().LastPhotoFile = QDir::toNativeSeparators(path);
    m_view->setPhoto(&m_photo);
    m_view->setAccessibleDescription(QStringLiteral("%1, %2 x %3 pixels")
                                         .arg(QFileInfo(path).fileName())
                                         .arg(m_photo.width())
                                         .arg(m_photo.height()));
    showSwatches();
    // Runs after showSwatches; every marker gets a new random place on the new photo.
    placeMarkersAtRandom();
    m_randomize->setEnabled(true);
    m_addToScheme->setEnabled(true);
    return true;
}

void TfrmQuilloHuewrightPhoto::placeMarkersAtRandom() {
    // Places all markers, not just the first m_count, so raising the count later shows markers
    // that already have colours.
    for (int i = 0; i < kPhotoSampleCount; ++i) {
        const QPoint p = RandomPhotoPoint(m_photo.size(), m_random);
        m_samples[i].x = p.x();
        m_samples[i].y = p.y();
        // readSample reads m_photo, so callers reach this only with a photo loaded: from loadPhoto
        // after a successful read, or from randomize after its null check.
        readSample(i);
    }
    showPoints();
}

void TfrmQuilloHuewrightPhoto::randomize() {
    if (m_photo.isNull())
        return;
    placeMarkersAtRandom();
    startShowAll();
}

void TfrmQuilloHuewrightPhoto::startShowAll() {
    m_view->setShowAll(true);
    m_showAllTimer->start();
}

void TfrmQuilloHuewrightPhoto::readSample(int index) {
    PhotoSample& s = m_samples[index];
    // The colour is stored in the sample and also passed to the swatch, together with the pixel it
    // came from.
    s.color = PhotoPixelColor(m_photo, QPoint(s.x, s.y));
    m_swatches[index]->setSample(s.color, QPoint(s.x, s.y));
}

void TfrmQuilloHuewrightPhoto::movePoint(int index, const QPoint& pixel) {
    // Markers at or beyond the count are hidden and cannot move; this also rejects bad indices
    // arriving by signal.
    if (m_photo.isNull() || index < 0 || index >= m_count)
        return;
    const QPoint kept = ClampPhotoPoint(pixel, m_photo.size());
    m_samples[index].x = kept.x();
    m_samples[index].y = kept.y();
    readSample(index);
    showPoints();
}

void TfrmQuilloHuewrightPhoto::showPoints() {
    QVector<QPoint> points;
    // With no photo the list is empty, so the view draws no rings.
    if (!m_photo.isNull())
        for (int i = 0; i < m_count; ++i)
            points.append(QPoint(m_samples[i].x, m_samples[i].y));
    m_view->setPoints(points);
}

void TfrmQuilloHuewrightPhoto::showSwatches() {
    for (int i = 0; i < kPhotoSampleCount; ++i)
        m_swatches[i]->setVisible(i < m_count && !m_photo.isNull());
}

void TfrmQuilloHuewrightPhoto::setColorCount(int count) {
    m_count = std::clamp(count, 1, kPhotoSampleCount);
    m_session.settings().LastPhotoColorsCount = m_count;
    // setCurrentIndex emits currentIndexChanged, which calls back here; the equality check ends
    // that loop. A call from code such as setColorCount(12) gives m_count 10 and moves the box to
    // index 9.
    if (m_countBox->currentIndex() != m_count - 1)
        m_countBox->setCurrentIndex(m_count - 1);
    showSwatches();
    showPoints();
}

void TfrmQuilloHuewrightPhoto::swatchPicked(int index) {
    // Uses the stored sample colour; the photo is not read again.
    m_session.SetBaseColor(m_samples[index].color);
}

void TfrmQuilloHuewrightPhoto::AddToScheme() {
    if (m_photo.isNull())
        return;
    // Each of the first m_count colours is appended, named by its hash hex text, between
    // beginBatch and endBatch.
    m_session.beginBatch();
    for (int i = 0; i < m_count; ++i)
        m_session.appendEntry(ColorToHashHex(m_samples[i].color), m_samples[i].color);
    m_session.endBatch();
    m_session.SetModified(true);
}

void TfrmQuilloHuewrightPhoto::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL is accepted here; the file type is checked only after the drop, in filesDropped.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmQuilloHuewrightPhoto::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    const QList<QUrl> urls = event->mimeData()->urls();
    // A message box must not run inside the desktop's drop.
    QTimer::singleShot(0, this, [this, urls] { filesDropped(urls); });
}

void TfrmQuilloHuewrightPhoto::filesDropped(const QList<QUrl>& urls) {
    if (urls.isEmpty())
        return;
    const QUrl& first = urls.first();
    // Only the first URL counts. A non-local or refused file gets a warning and nothing else
    // changes.
    if (!first.isLocalFile() || !IsDroppablePictureFile(first.toLocalFile())) {
        prompter().message(this, {HuewrightProduct::kMessageTitle, kPictureDropRefused,
                                  QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    // loadPhoto reports its own read errors.
    loadPhoto(first.toLocalFile());
}

void TfrmQuilloHuewrightPhoto::closeForGood() {
    // The placement is saved while the window still exists. deleteLater puts off deletion until
    // control is back in the event loop, after the closing signal returns.
    SaveSecondaryPlacement(this, kPlacementName);
    hide();
    deleteLater();
}
