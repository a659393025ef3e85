#pragma once

#include "colourtool/core/PhotoSampling.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class HuewrightSession;
class PhotoSwatch;
class PhotoView;
class QComboBox;
class QTimer;
class QToolButton;

// The "Photo Huewright" window: up to ten colours picked from a photo under draggable
// markers. Its swatches set the base colour and travel by drag; "Add to Scheme" appends the
// colours shown in one batch. Pictures come from the open dialog, from a drop of a picture
// file, or (on the first showing of a run) from the remembered photo. Made once per run of
// the tool, hidden when closed, gone when the tool closes.
class TfrmQuilloHuewrightPhoto : public QWidget {
    Q_OBJECT
public:
    // `owner` is the tool's main window; the photo palette stays above it.
    TfrmQuilloHuewrightPhoto(HuewrightSession& session, QWidget* owner);

    // Reads the picture at `path`. A file that cannot be read is reported and changes nothing.
    bool loadPhoto(const QString& path);
    // New random places for all ten markers, then every marker is shown for a second.
    void randomize();
    void AddToScheme();
    // The number of colours in use, 1 to 10.
    int colorCount() const { return m_count; }
    void setColorCount(int count);
    // Moves marker `index` onto photo pixel `pixel` (kept on the photo) and reads its colour.
    void movePoint(int index, const QPoint& pixel);
    // Files dropped on the window: the first one counts, if it is a picture of an allowed type.
    void filesDropped(const QList<QUrl>& urls);

    const QImage& photo() const { return m_photo; }
    const PhotoSample& sample(int index) const { return m_samples[index]; }
    PhotoView* view() const { return m_view; }
    PhotoSwatch* swatch(int index) const { return m_swatches[index]; }
    QComboBox* countBox() const { return m_countBox; }
    QTimer* showAllTimer() const { return m_showAllTimer; }
    // Replaces the random numbers (tests): returns a number in 0..bound-1.
    void setRandomSource(std::function<int(int bound)> source);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* createHeader();
    // The swatches C0..C9 in their fixed places on the header.
    void createSwatches();
    QToolButton* createButton(QWidget* parent, const char* name, const QString& caption,
                              const QString& hint, const QString& icon);
    void firstActivation();
    void openWithDialog();
    void placeMarkersAtRandom();
    void readSample(int index);
    void showSwatches();
    void showPoints();
    void swatchPicked(int index);
    void startShowAll();
    void closeForGood();

    HuewrightSession& m_session;
    QImage m_photo;
    PhotoSample m_samples[kPhotoSampleCount];
    int m_count = 5;
    bool m_activated = false;
    std::function<int(int)> m_random;

    QWidget* m_header = nullptr;
    QToolButton* m_open = nullptr;
    QToolButton* m_randomize = nullptr;
    QToolButton* m_addToScheme = nullptr;
    QComboBox* m_countBox = nullptr;
    PhotoSwatch* m_swatches[kPhotoSampleCount] = {};
    PhotoView* m_view = nullptr;
    QTimer* m_showAllTimer = nullptr;
};
