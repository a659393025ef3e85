// The colour tool's window as a designer feels it: one base colour change driven the way a
// slider drag drives it (session, wheel computed and drawn, every swatch, slider, hex box,
// status pane and the picker updated, then painted), and opening the tool over the editor
// to its first painted window.
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TColorScheme.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/TfrmQuilloHuewrightMain.h"
#include "colourtool/windows/panels/AdvancedBasePanel.h"
#include "colourtool/windows/widgets/ChannelRows.h"
#include "colourtool/windows/widgets/ColorSlider.h"
#include "colourtool/windows/widgets/WheelView.h"
#include "platform/AppPaths.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A settings folder of its own for the benchmark's run.
class BenchSettings {
public:
    BenchSettings() {
        AppPaths::setSettingsFolderOverride(m_dir.path());
        FreeHuewrightSettings();
    }
    ~BenchSettings() {
        FreeHuewrightSettings();
        AppPaths::setSettingsFolderOverride(QString());
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Paints what is waiting to be painted, as the event loop does between two pointer moves.
void paintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Drags the red slider of the advanced panel across its range, one step per iteration.
// `page` 0 shows the wheel page, 1 the picker page.
void BaseColourChangeBySliderDrag(benchmark::State& state) {
    BenchSettings settings;
    LoadHuewrightSettings();
    HuewrightSettings()->UseAdvancedControls = true;
    TfrmQuilloHuewrightMain window;
    window.resize(814, 511);
    window.show();
    window.pages()->setCurrentIndex(int(state.range(0)));
    paintPending();
    window.session().SetBaseColor(RgbToColor(58, 127, 192));
    paintPending();
    const bool paint = state.range(1) != 0;
    ColorSlider* red = window.advancedPanel()->rows()->slider(ChannelRows::Red);
    red->setSliderDown(true);
    int value = 0;
    for (auto _ : state) {
        value = (value + 7) % 256;
        red->setSliderPosition(value);
        if (paint)
            paintPending();
    }
    red->setSliderDown(false);
    if (RedOf(window.session().baseColor()) != value)
        state.SkipWithError("the drag did not reach the base colour");
    window.session().SetModified(false);
}
BENCHMARK(BaseColourChangeBySliderDrag)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"picker", "paint"})
    ->Unit(benchmark::kMillisecond);

// Opens the tool over an editor-sized window and waits for its first painting, then closes
// it (the closing is not counted). With `colours` > 0 the tool starts with a scheme of that
// many colours, as it does when the last scheme is opened again.
void OpenToolToFirstPaint(benchmark::State& state) {
    BenchSettings settings;
    const int colours = int(state.range(0));
    QString scheme;
    if (colours > 0) {
        TColorScheme file;
        file.SetFileName(settings.path(QStringLiteral("start.hws")));
        for (int i = 0; i < colours; ++i) {
            file.ColorNames() << QStringLiteral("Colour %1").arg(i);
            file.ColorValues() << QStringLiteral("$00%1").arg(i * 2654435 & 0xFFFFFF, 6, 16,
                                                              QLatin1Char('0'));
        }
        SaveSchemeFile(file);
        scheme = file.FileName();
    }
    QMainWindow editor;
    editor.resize(1000, 700);
    editor.show();
    paintPending();
    {
        // Fonts, styles and the wheel's layout cost the same for every opening; keep them out.
        TfrmQuilloHuewrightMain warmUp({QString(), QString(), &editor}, &editor);
        warmUp.show();
        paintPending();
    }
    for (auto _ : state) {
        FreeHuewrightSettings();
        auto tool = std::make_unique<TfrmQuilloHuewrightMain>(
            HuewrightStart{QStringLiteral("Quillmoor Ruleforge"), scheme, &editor}, &editor);
        tool->setWindowModality(Qt::ApplicationModal);
        tool->show();
        paintPending(); // the first painting, and the start-up scheme
        paintPending(); // the list showing the scheme
        state.PauseTiming();
        if (colours > 0 && tool->session().entryCount() != colours)
            state.SkipWithError("the start-up scheme did not open");
        tool.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenToolToFirstPaint)
    ->Arg(0)
    ->Arg(200)
    ->ArgName("colours")
    ->Unit(benchmark::kMillisecond);

} // namespace
