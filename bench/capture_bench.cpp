// The screen capture as the person feels it: one tick of the capture window while the pointer
// moves (the pointer read, the pixels round it taken from the frozen desktop, sampled and
// averaged, the zoom view and the values repainted) on a 1920 x 1080 desktop, and the start of
// a capture (the desktop shown as an overlay). Run under an X server with QT_QPA_PLATFORM=xcb,
// the X server's own pointer read and full-desktop grab are measured too.
#include "colourtool/windows/capture/TfrmQuilloHuewrightCapture.h"
#include "platform/ScreenSampler.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

// A 1920 x 1080 desktop of varied pixels, with a pointer the benchmark moves.
class BenchSampler : public ScreenSampler {
public:
    BenchSampler() {
        desktop.image = QImage(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < 1080; ++y) {
            auto* line = reinterpret_cast<QRgb*>(desktop.image.scanLine(y));
            for (int x = 0; x < 1920; ++x)
                line[x] = qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF);
        }
        desktop.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 1.0}};
    }
    Kind kind() const override { return Kind::Pixels; }
    QPoint pointerPosition() override { return pointer; }
    Desktop grabDesktop() override { return desktop; }
    void pickColor(std::function<void(const Pick&)>) override {}

    Desktop desktop;
    QPoint pointer{960, 540};
};

void paintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// `range(0)`: the zoom level (0 = 1x .. 4 = 16x); `range(1)`: the sample mode.
void CaptureTick(benchmark::State& state) {
    BenchSampler sampler;
    TfrmQuilloHuewrightCapture window(THuewrightCorner::ccpBottomRight,
                                      THuewrightSampleMode(state.range(1)),
                                      THuewrightZoomLevel(state.range(0)), sampler);
    window.show();
    window.startCapture();
    paintPending();
    int step = 0;
    for (auto _ : state) {
        // The pointer wanders over the whole desktop, edges included.
        step = (step + 37) % (1920 * 3);
        sampler.pointer = QPoint(step % 1923 - 2, (step * 7) % 1083 - 2);
        window.captureTick();
        window.repaint();
        paintPending();
    }
    benchmark::DoNotOptimize(window.selectedColor());
}
BENCHMARK(CaptureTick)
    ->Args({4, 0})
    ->Args({4, 2})
    ->Args({3, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// From the start timer to the overlay on the screen: the grab handed over, the overlay's
// pixmap made and the overlay shown and painted.
void CaptureStart(benchmark::State& state) {
    BenchSampler sampler;
    for (auto _ : state) {
        TfrmQuilloHuewrightCapture window(THuewrightCorner::ccpBottomRight,
                                          THuewrightSampleMode::csmSingle,
                                          THuewrightZoomLevel::czlZoom16x, sampler);
        window.show();
        window.startCapture();
        paintPending();
        benchmark::DoNotOptimize(window.capturing());
    }
}
BENCHMARK(CaptureStart)->Unit(benchmark::kMillisecond);

// The real sampler of an X desktop: the pointer read (one round trip per tick) and the grab
// of the whole desktop when a capture starts.
void X11PointerRead(benchmark::State& state) {
    ScreenSampler& sampler = screenSampler();
    for (auto _ : state)
        benchmark::DoNotOptimize(sampler.pointerPosition());
}
void X11DesktopGrab(benchmark::State& state) {
    ScreenSampler& sampler = screenSampler();
    for (auto _ : state)
        benchmark::DoNotOptimize(sampler.grabDesktop().image.width());
}

bool onX11() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform && std::strcmp(platform, "xcb") == 0;
}

[[maybe_unused]] const bool registered =
    onX11() &&
    (benchmark::RegisterBenchmark("X11PointerRead", X11PointerRead)->Unit(benchmark::kMicrosecond),
     benchmark::RegisterBenchmark("X11DesktopGrab", X11DesktopGrab)->Unit(benchmark::kMillisecond),
     true);

} // namespace
