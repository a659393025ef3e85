#pragma once

#include "colourtool/core/CaptureSampling.h"

#include <QImage>
#include <QWidget>

// The capture window's zoom view (pbZoom): the pixels round the pointer stretched over the
// box without smoothing, and the centre marker's three frames over them.
class CaptureZoomView : public QWidget {
    Q_OBJECT
public:
    explicit CaptureZoomView(QWidget* parent = nullptr);

    void setZoomLayout(const ZoomLayout& layout) { m_layout = layout; }
    const ZoomLayout& zoomLayout() const { return m_layout; }
    // The source square of the current tick.
    void showPixels(const QImage& pixels);
    const QImage& pixels() const { return m_pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ZoomLayout m_layout;
    QImage m_pixels;
};

// The sample area (pbColorMag): the sampled pixels stretched over the box, so the person sees
// what is being averaged.
class CaptureSampleView : public QWidget {
    Q_OBJECT
public:
    explicit CaptureSampleView(QWidget* parent = nullptr);

    void showPixels(const QImage& pixels);
    const QImage& pixels() const { return m_pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_pixels;
};
