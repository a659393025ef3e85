#pragma once

#include "colourtool/core/CaptureSampling.h"
#include "colourtool/core/TColor.h"
#include "platform/ScreenSampler.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CaptureSampleView;
class CaptureZoomView;
class ColorSwatch;
class QLabel;
class QTimer;
class TScreenForm;

// The small window that follows the pointer during a capture: the zoom view, the sample
// area, the colour and its values, and the status panes. It sits in a corner of the
// pointer's screen, takes the desktop's pixels 50 ms after it appears, covers every screen
// with an overlay that catches the click, and reads the pointer every 50 ms.
class TfrmQuilloHuewrightCapture : public QWidget {
    Q_OBJECT
public:
    TfrmQuilloHuewrightCapture(THuewrightCorner corner, THuewrightSampleMode mode,
                               THuewrightZoomLevel zoom, ScreenSampler& sampler,
                               QWidget* parent = nullptr);
    ~TfrmQuilloHuewrightCapture() override;

    // The colour shown now (pnlSelColor); clNone until the first tick has sampled one.
    TColor selectedColor() const { return m_sampled ? m_color : clNone; }
    // What the capture gave: the colour shown when the overlay closed with a click, clNone
    // when it was cancelled or closed before anything was sampled.
    TColor result() const { return m_result; }
    bool capturing() const { return m_capturing; }

    // timerStart: grabs the desktop, shows the overlays over it, starts timerCapture. A
    // second start does nothing.
    void startCapture();
    // One timerCapture tick: the pointer, the zoom view, the sample and the values.
    void captureTick();

    QLabel* pane(const QString& name) const;
    const QList<QPointer<TScreenForm>>& overlays() const { return m_overlays; }
    CaptureZoomView* zoomView() const { return m_zoom; }
    CaptureSampleView* sampleView() const { return m_sample; }
    ColorSwatch* colorPanel() const { return m_colorPanel; }

signals:
    // The capture is over; `color` is result().
    void finished(TColor color);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createLeft();
    void createValues();
    void createStatusPanes();
    QLabel* addValueRow(QWidget* panel, int row, const QString& caption, const QString& name);
    void placeInCorner(THuewrightCorner corner);
    void showColor(TColor color);
    void showOverlays();
    void overlayEnded(bool chose);

    ScreenSampler& m_sampler;
    THuewrightSampleMode m_mode;
    THuewrightZoomLevel m_zoomLevel;
    ScreenSampler::Desktop m_desktop;
    DesktopPixels m_pixels;
    QTimer* m_timerStart = nullptr;
    QTimer* m_timerCapture = nullptr;
    QList<QPointer<TScreenForm>> m_overlays;
    CaptureZoomView* m_zoom = nullptr;
    CaptureSampleView* m_sample = nullptr;
    ColorSwatch* m_colorPanel = nullptr;
    QLabel* m_websafeGlyph = nullptr;
    TColor m_color = clBlack;
    TColor m_result = clNone;
    bool m_sampled = false;
    bool m_started = false;
    bool m_capturing = false;
    bool m_shownOnce = false;
};

// Runs one capture with the settings' corner, sampling and zoom: shows the capture window,
// waits for the click or the cancel, and returns the colour, or clNone.
TColor Capture(THuewrightCorner corner, THuewrightSampleMode mode, THuewrightZoomLevel zoom,
               ScreenSampler& sampler);
