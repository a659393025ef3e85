// The colour tool's secondary windows as a designer feels them: dragging a mixer slider at
// the largest step count (blend rebuilt and the grid repainted), opening a 24-megapixel
// photo to its first painting (time and memory), and dragging a marker over that photo.
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/mixer/ShowColorMixer.h"
#include "colourtool/windows/mixer/TfrmQuilloHuewrightMixer.h"
#include "colourtool/windows/photo/PhotoView.h"
#include "colourtool/windows/photo/TfrmQuilloHuewrightPhoto.h"
#include "colourtool/windows/widgets/ColorSlider.h"
#include "platform/AppPaths.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A settings folder of its own, and the tool's session without its main window.
class BenchTool {
public:
    BenchTool() {
        AppPaths::setSettingsFolderOverride(m_dir.path());
        FreeHuewrightSettings();
        LoadHuewrightSettings();
        m_session = std::make_unique<HuewrightSession>(*HuewrightSettings());
        m_owner.resize(814, 511);
        m_owner.show();
    }
    ~BenchTool() {
        m_session->notifyClosing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_session.reset();
        FreeHuewrightSettings();
        AppPaths::setSettingsFolderOverride(QString());
    }
    HuewrightSession& session() { return *m_session; }
    QWidget* owner() { return &m_owner; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HuewrightSession> m_session;
    QWidget m_owner;
};

void paintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The start colour's red slider dragged across its range at 84 steps, black to white.
void MixerSliderDrag(benchmark::State& state) {
    BenchTool tool;
    tool.session().settings().LastMixerColor1 = clBlack;
    tool.session().settings().LastMixerColor2 = clWhite;
    ShowColorMixer(tool.session(), tool.owner());
    auto* mixer = tool.owner()->findChild<TfrmQuilloHuewrightMixer*>();
    paintPending();
    ColorSlider* red = mixer->channelSlider(1, 0);
    red->setSliderDown(true);
    int value = 0;
    for (auto _ : state) {
        value = (value + 7) % 256;
        red->setSliderPosition(value);
        paintPending();
    }
    red->setSliderDown(false);
    if (mixer->steps() != 84 || RedOf(mixer->blend().first()) != value)
        state.SkipWithError("the drag did not reach the blend");
    state.counters["cells"] = double(mixer->blend().size());
}
BENCHMARK(MixerSliderDrag)->Unit(benchmark::kMillisecond);

// A photo-like 24-megapixel JPEG: soft gradients with grain, so it decodes like a photo.
QString bigPhoto(const QString& path) {
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 6000, 4000);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(0.5, QColor(230, 180, 90));
    sky.setColorAt(1, QColor(30, 70, 40));
    painter.fillRect(image.rect(), sky);
    painter.end();
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = int(grain.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255),
                           qBound(0, qBlue(p) + d, 255));
        }
    }
    image.save(path, "JPEG", 90);
    return path;
}

// Made once for the whole run in a folder of its own: the benchmark library calls each
// benchmark several times, and a tool's folder goes with the tool.
const QString& bigPhotoPath() {
    static QTemporaryDir folder;
    static const QString path = bigPhoto(folder.filePath(QStringLiteral("24mp.jpg")));
    return path;
}

// Resident memory figures of this process in kB: now and the peak since the last reset.
long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

void resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// From the Open button's answer to the photo painted in its window, in a fresh window each
// time. Memory: the peak above what the process held before, against the decoded picture.
void PhotoOpenToFirstPaint(benchmark::State& state) {
    BenchTool tool;
    const QString photo = bigPhotoPath();
    double worstRatio = 0;
    double decodedMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TfrmQuilloHuewrightPhoto>(tool.session(), tool.owner());
        window->show();
        paintPending();
        resetPeakMemory();
        const long before = statusKb("VmRSS:");
        state.ResumeTiming();
        window->loadPhoto(photo);
        paintPending();
        state.PauseTiming();
        const long peak = statusKb("VmHWM:");
        const double decoded = double(window->photo().sizeInBytes()) / 1024;
        if (window->photo().size() != QSize(6000, 4000))
            state.SkipWithError("the photo did not open");
        decodedMb = decoded / 1024;
        if (before > 0 && peak > 0)
            worstRatio = std::max(worstRatio, (peak - before) / decoded);
        window.reset();
        state.ResumeTiming();
    }
    state.counters["decoded_MB"] = decodedMb;
    state.counters["peak_over_decoded"] = worstRatio;
    if (worstRatio >= 4)
        state.SkipWithError("opening the photo took more than 4 times its decoded size");
}
BENCHMARK(PhotoOpenToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// A marker dragged across the 24-megapixel photo: each move reads the pixel, updates the
// swatch and repaints the photo area.
void MarkerDragRepaint(benchmark::State& state) {
    BenchTool tool;
    TfrmQuilloHuewrightPhoto window(tool.session(), tool.owner());
    window.resize(900, 700);
    window.show();
    paintPending();
    window.loadPhoto(bigPhotoPath());
    window.movePoint(0, {3000, 2000});
    paintPending();
    PhotoView* view = window.view();
    const QPoint grab = view->displayPoint(0);
    const auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButton button,
                             Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 400;
        send(QEvent::MouseMove, QPoint(20 + step, 20 + step / 2), Qt::NoButton, Qt::LeftButton);
        paintPending();
    }
    send(QEvent::MouseButtonRelease, QPoint(20 + step, 20 + step / 2), Qt::LeftButton,
         Qt::NoButton);
    if (view->dragging() != -1 || window.sample(0).x == 3000)
        state.SkipWithError("the marker did not move");
}
BENCHMARK(MarkerDragRepaint)->Unit(benchmark::kMillisecond);

} // namespace
