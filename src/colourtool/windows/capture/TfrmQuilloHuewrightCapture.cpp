/*
 * Implements the capture window: a small frameless window that stays on top and shows the zoom
 * view, the sample, the colour and its values. After its first show a short timer calls
 * startCapture, which grabs the desktop once, puts a TScreenForm overlay on each screen and starts
 * a 50 ms tick. Each tick samples the frozen image at the pointer. The first overlay to end stops
 * the tick, removes the overlays, stores the result and emits finished. Capture runs the window in
 * a local event loop and returns that result.
 */
#include "TfrmQuilloHuewrightCapture.h"

#include "CaptureViews.h"
#include "TScreenForm.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/windows/HuewrightArt.h"
#include "colourtool/windows/widgets/ColorSwatch.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

// Wider than the classic 285 x 146, so the values and the status line fit in today's type.
constexpr QSize kClientSize(330, 150);
constexpr int kStatusHeight = 20;
constexpr int kTimerInterval = 50;
// Where the window stays with "Don't Move Window": near the top left of the main screen.
constexpr QPoint kDesignOffset(100, 100);

QLabel* newLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QPixmap websafeGlyph(bool websafe) {
    return HuewrightIcon(websafe ? QStringLiteral("huewright-websafe-done")
                                 : QStringLiteral("huewright-websafe"))
        .pixmap(14, 14);
}

} // namespace

// The window never takes focus, so the overlays keep the keyboard. The timers are made here but
// started only after the first show.
TfrmQuilloHuewrightCapture::TfrmQuilloHuewrightCapture(THuewrightCorner corner,
                                                       THuewrightSampleMode mode,
                                                       THuewrightZoomLevel zoom,
                                                       ScreenSampler& sampler, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::NoDropShadowWindowHint),
      m_sampler(sampler), m_mode(mode), m_zoomLevel(zoom) {
    setObjectName(QStringLiteral("frmQuilloHuewrightCapture"));
    setWindowTitle(QStringLiteral("Capture Color"));
    setAccessibleName(QStringLiteral("Capture Color"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(kClientSize);
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    // A box frame over the whole client area draws the window's 1-pixel border.
    border->setGeometry(rect());

    createLeft();
    createValues();
    createStatusPanes();

    m_timerStart = new QTimer(this);
    m_timerStart->setObjectName(QStringLiteral("timerStart"));
    m_timerStart->setSingleShot(true);
    m_timerStart->setInterval(kTimerInterval);
    connect(m_timerStart, &QTimer::timeout, this, &TfrmQuilloHuewrightCapture::startCapture);
    m_timerCapture = new QTimer(this);
    m_timerCapture->setObjectName(QStringLiteral("timerCapture"));
    m_timerCapture->setInterval(kTimerInterval);
    connect(m_timerCapture, &QTimer::timeout, this, &TfrmQuilloHuewrightCapture::captureTick);

    placeInCorner(corner);
}

// Overlays still alive give back their grabs if the window is destroyed mid-capture. The QPointer
// check skips any already deleted.
TfrmQuilloHuewrightCapture::~TfrmQuilloHuewrightCapture() {
    for (const QPointer<TScreenForm>& overlay : m_overlays)
        if (overlay)
            overlay->releaseInput();
}

void TfrmQuilloHuewrightCapture::createLeft() {
    newLabel(this, QStringLiteral("Zoom"), QRect(6, 3, 100, 13));
    auto* zoomFrame = new QFrame(this);
    zoomFrame->setFrameShape(QFrame::Box);
    // A 102x102 boxed frame holding the 100x100 zoom view at (1,1) inside the 1-pixel border.
    zoomFrame->setGeometry(6, 17, 102, 102);
    m_zoom = new CaptureZoomView(zoomFrame);
    m_zoom->move(1, 1);
    m_zoom->setZoomLayout(ZoomLayoutFor(m_zoomLevel, m_zoom->size()));

    newLabel(this, QStringLiteral("Sample Area"), QRect(116, 3, 70, 13));
    auto* magPanel = new QFrame(this);
    magPanel->setObjectName(QStringLiteral("pnlColorMag"));
    magPanel->setToolTip(QStringLiteral("Magnified image of pixels under the cursor "));
    magPanel->setAutoFillBackground(true);
    QPalette black = magPanel->palette();
    black.setColor(QPalette::Window, Qt::black);
    magPanel->setPalette(black);
    // A 52x52 black panel with the 48x48 sample view at (2,2) leaves a 2-pixel black border.
    magPanel->setGeometry(116, 17, 52, 52);
    m_sample = new CaptureSampleView(magPanel);
    m_sample->move(2, 2);

    newLabel(this, QStringLiteral("Color"), QRect(116, 72, 52, 13));
    m_colorPanel = new ColorSwatch(QStringLiteral("Captured color"), this);
    m_colorPanel->setObjectName(QStringLiteral("pnlSelColor"));
    m_colorPanel->setFocusPolicy(Qt::NoFocus);
    m_colorPanel->setGeometry(116, 86, 50, 36);
}

void TfrmQuilloHuewrightCapture::createValues() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlActiveColor"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(190, 17, 134, 104);
    addValueRow(panel, 0, QStringLiteral("HTML"), QStringLiteral("lblHTML"));
    addValueRow(panel, 1, QStringLiteral("WebSafe"), QStringLiteral("lblWebsafe"));
    addValueRow(panel, 2, QStringLiteral("Red"), QStringLiteral("lblRed"));
    addValueRow(panel, 3, QStringLiteral("Green"), QStringLiteral("lblGreen"));
    addValueRow(panel, 4, QStringLiteral("Blue"), QStringLiteral("lblBlue"));
}

QLabel* TfrmQuilloHuewrightCapture::addValueRow(QWidget* panel, int row, const QString& caption,
                                                const QString& name) {
    // Rows are 20 pixels apart from 4, so row 4 starts at 84 and ends at 100, inside the 104-high
    // panel.
    const int top = 4 + row * 20;
    newLabel(panel, caption, QRect(5, top, 58, 16));
    QLabel* value = newLabel(panel, QString(), QRect(64, top, 66, 16));
    value->setObjectName(name);
    value->setAccessibleName(caption);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    return value;
}

void TfrmQuilloHuewrightCapture::createStatusPanes() {
    auto* bar = new QWidget(this);
    // The bar spans the full 330 width at y = 150 - 20 = 130.
    bar->setGeometry(0, kClientSize.height() - kStatusHeight, kClientSize.width(), kStatusHeight);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    const auto addPane = [&](const QString& name, const QString& accessible, int width) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(name);
        pane->setAccessibleName(accessible);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setContentsMargins(2, 0, 2, 0);
        if (width > 0)
            pane->setFixedWidth(width);
        // A width of 0 gives the pane stretch 1, so the coordinates take the room the fixed panes
        // leave.
        layout->addWidget(pane, width > 0 ? 0 : 1);
        return pane;
    };
    addPane(QStringLiteral("spCoords"), QStringLiteral("Pointer position"), 0);
    m_websafeGlyph = addPane(QStringLiteral("spWebsafe"), QStringLiteral("Websafe"), 20);
    m_websafeGlyph->setAlignment(Qt::AlignCenter);
    addPane(QStringLiteral("spSampling"), QStringLiteral("Sampling"), 56)
        ->setText(SampleModeText(m_mode));
    addPane(QStringLiteral("spZoom"), QStringLiteral("Zoom level"), 34)
        ->setText(ZoomLevelText(m_zoomLevel));
}

// Uses the screen under the pointer, falling back to the primary screen. The design offset is
// measured from the primary screen's work area, so an area starting at (0, 24) gives (100, 124).
// With no screen at all, the work area is just the window size at the origin.
void TfrmQuilloHuewrightCapture::placeInCorner(THuewrightCorner corner) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint design = kDesignOffset;
    QRect workArea(QPoint(), kClientSize);
    if (screen) {
        workArea = screen->availableGeometry();
        design += QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    }
    move(CaptureWindowPosition(corner, workArea, kClientSize, design));
}

QLabel* TfrmQuilloHuewrightCapture::pane(const QString& name) const {
    return findChild<QLabel*>(name);
}

// Only the first show starts the timer; later shows do nothing.
void TfrmQuilloHuewrightCapture::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The desktop is read a moment after the tool's own windows have gone from it.
    if (!std::exchange(m_shownOnce, true))
        m_timerStart->start();
}

// Runs once, even if the start timer fires again.
void TfrmQuilloHuewrightCapture::startCapture() {
    if (std::exchange(m_started, true))
        return;
    // A single grab. Every later sample reads this frozen image, so the overlays are never sampled
    // themselves.
    m_desktop = m_sampler.grabDesktop();
    m_pixels = {m_desktop.image, m_desktop.origin};
    m_capturing = true;
    m_timerCapture->start();
    showOverlays();
}

void TfrmQuilloHuewrightCapture::showOverlays() {
    for (const ScreenSampler::Screen& screen : m_desktop.screens) {
        // Screen rectangles are in desktop device coordinates, so they are shifted by -origin to
        // index the image. With origin (-1920, 0), a screen at (-1920, 0) is copied from (0, 0).
        const QImage part = m_desktop.image.copy(screen.device.translated(-m_desktop.origin));
        auto* overlay = new TScreenForm(QPixmap::fromImage(part), screen.logical, this);
        connect(overlay, &TScreenForm::ended, this, &TfrmQuilloHuewrightCapture::overlayEnded);
        m_overlays.append(overlay);
        overlay->show();
    }
    // The values stay in sight above the overlays.
    raise();
    // The first overlay's grab receives all pointer and key input, on every screen.
    if (!m_overlays.isEmpty())
        m_overlays.front()->takeInput();
}

// Each tick updates the coordinates, the zoom block, the sample block and their average colour.
// m_sampled turns true after the first tick.
void TfrmQuilloHuewrightCapture::captureTick() {
    // The overlay may reach the screen after the first tick; until then it cannot take the
    // mouse and the keyboard.
    if (!m_overlays.isEmpty() && m_overlays.front())
        m_overlays.front()->takeInput();
    const QPoint pointer = m_sampler.pointerPosition();
    pane(QStringLiteral("spCoords"))->setText(CaptureCoordsText(pointer));
    m_zoom->showPixels(DesktopBlock(m_pixels, ZoomSourceArea(pointer, m_zoom->zoomLayout())));
    const QImage sample = DesktopBlock(m_pixels, SampleArea(pointer, m_mode));
    m_sample->showPixels(sample);
    showColor(AverageColor(sample));
    m_sampled = true;
}

void TfrmQuilloHuewrightCapture::showColor(TColor color) {
    // Skips the redraw when the colour is unchanged. Before the first sample this check is off, so
    // the first colour is always shown.
    if (m_sampled && color == m_color)
        return;
    m_color = color;
    m_colorPanel->setColor(color);
    pane(QStringLiteral("lblHTML"))->setText(ColorToHashHex(color));
    pane(QStringLiteral("lblRed"))->setText(QString::number(RedOf(color)));
    pane(QStringLiteral("lblGreen"))->setText(QString::number(GreenOf(color)));
    pane(QStringLiteral("lblBlue"))->setText(QString::number(BlueOf(color)));
    const bool websafe = IsWebSafeColor(color);
    pane(QStringLiteral("lblWebsafe"))
        ->setText(websafe ? QStringLiteral("YES") : QStringLiteral("NO"));
    const QString hint =
        websafe ? QStringLiteral("Color is Websafe") : QStringLiteral("Color is NOT Websafe");
    m_colorPanel->setToolTip(hint);
    m_websafeGlyph->setToolTip(hint);
    m_websafeGlyph->setAccessibleDescription(hint);
    m_websafeGlyph->setPixmap(websafeGlyph(websafe));
}

void TfrmQuilloHuewrightCapture::overlayEnded(bool chose) {
    // Only the first overlay to end counts; later calls find m_capturing false.
    if (!std::exchange(m_capturing, false))
        return;
    m_timerCapture->stop();
    for (const QPointer<TScreenForm>& overlay : m_overlays) {
        if (!overlay)
            continue;
        overlay->releaseInput();
        overlay->hide();
        // Deleted later, because this slot runs inside the overlay's own signal.
        overlay->deleteLater();
    }
    m_overlays.clear();
    // A click before the first sample has nothing to give.
    m_result = chose && m_sampled ? m_color : clNone;
    hide();
    emit finished(m_result);
}

// The window lives on the stack for the call. The done flag skips the loop if finished is emitted
// before exec.
TColor Capture(THuewrightCorner corner, THuewrightSampleMode mode, THuewrightZoomLevel zoom,
               ScreenSampler& sampler) {
    TfrmQuilloHuewrightCapture window(corner, mode, zoom, sampler);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&window, &TfrmQuilloHuewrightCapture::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    window.show();
    if (!done)
        loop.exec(QEventLoop::DialogExec);
    return window.result();
}
