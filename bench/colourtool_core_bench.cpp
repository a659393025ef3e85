// What a user of the colour tool feels: the wheel's redraw on every base colour change
// (each step of a slider drag), and opening and saving a large scheme.
#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/ColorWheel.h"
#include "colourtool/core/TColorScheme.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One base colour change: recompute the 36 wheel colours and redraw the picture.
// Target: well under 1 ms.
void BM_WheelBaseColourChange(benchmark::State& state) {
    ColorWheel wheel;
    const QColor background(240, 240, 240);
    int step = 0;
    for (auto _ : state) {
        // A slider drag: the hue walks round the circle.
        wheel.ComputeWheel(HslToColor(step++ % 360, 180, 120));
        wheel.DrawWheel(background);
        benchmark::DoNotOptimize(wheel.Picture().constBits());
    }
}
BENCHMARK(BM_WheelBaseColourChange)->Unit(benchmark::kMicrosecond);

TColorScheme largeScheme(const QString& path) {
    TColorScheme scheme;
    scheme.SetFileName(path);
    for (int i = 0; i < 10000; ++i) {
        const TColor c = RgbToColor(i % 256, (i * 7) % 256, (i * 13) % 256);
        scheme.ColorNames().append(ColorToHashHex(c));
        scheme.ColorValues().append(ColorToStoredText(c));
    }
    return scheme;
}

// Target for both: under 20 ms for 10,000 colours.
void BM_SaveScheme10000(benchmark::State& state) {
    QTemporaryDir dir;
    TColorScheme scheme = largeScheme(dir.filePath("large.hws"));
    for (auto _ : state)
        SaveSchemeFile(scheme);
}
BENCHMARK(BM_SaveScheme10000)->Unit(benchmark::kMillisecond);

void BM_LoadScheme10000(benchmark::State& state) {
    QTemporaryDir dir;
    TColorScheme scheme = largeScheme(dir.filePath("large.hws"));
    SaveSchemeFile(scheme);
    for (auto _ : state) {
        TColorScheme loaded;
        if (!LoadSchemeFile(loaded, scheme.FileName()) || loaded.ColorNames().size() != 10000)
            state.SkipWithError("the scheme did not read back");
    }
}
BENCHMARK(BM_LoadScheme10000)->Unit(benchmark::kMillisecond);

} // namespace
