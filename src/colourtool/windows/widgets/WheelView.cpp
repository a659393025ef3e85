/*
 * Shows a ColorWheel picture centred in the widget and turns pointer and keyboard input into the
 * hovered, clicked, doubleClicked and copyMenuRequested signals. showBaseColor recomputes and
 * redraws the wheel, and colorAt maps widget points through pictureOrigin to the wheel's own hit
 * test. A left click is held back by a single-shot timer so that a double click can cancel it.
 * m_clicked carries the colour the timer will offer, and m_afterDoubleClick stops the double
 * click's closing release from restarting the timer. The keyboard walks 24 cells (12 outer, 6
 * middle, 6 inner) through neighbourCell, and a ring marker is painted at cellCentre only while
 * the widget is focused.
 */
#include "WheelView.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/ColorDragging.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// The picture's centre and the radii in the middle of each ring, for the keyboard marker.
const QPointF kCentre(110.5, 123.5);
constexpr double kOuterMiddle = 84;
constexpr double kHubMiddle = 42.5;
constexpr double kInnerMiddle = 27.5;

} // namespace

WheelView::WheelView(HuewrightSession& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("imgWheel"));
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Colour wheel"));
    m_clickTimer.setSingleShot(true);
    m_clickTimer.setInterval(kClickDelay);
    // The colour is read when the timer fires, not when it started, so a press on empty space
    // meanwhile (m_clicked set to clNone) silences the pending click.
    connect(&m_clickTimer, &QTimer::timeout, this, [this] {
        if (m_clicked != clNone)
            emit clicked(m_clicked);
    });
}

QSize WheelView::sizeHint() const {
    return QSize(ColorWheel::kWidth, ColorWheel::kHeight);
}

void WheelView::showBaseColor(TColor base) {
    m_base = base;
    m_wheel.ComputeWheel(base);
    // Drawn against the window colour so the picture's surroundings match the background
    // paintEvent fills.
    m_wheel.DrawWheel(palette().color(QPalette::Window));
    update();
}

void WheelView::changeEvent(QEvent* event) {
    // The cells' surroundings show the page's own background.
    if (event->type() == QEvent::PaletteChange)
        showBaseColor(m_base);
    QWidget::changeEvent(event);
}

QPoint WheelView::pictureOrigin() const {
    // Centres the picture: in a widget 20 pixels wider than ColorWheel::kWidth it starts at x =
    // 10.
    return QPoint((width() - ColorWheel::kWidth) / 2, (height() - ColorWheel::kHeight) / 2);
}

TColor WheelView::colorAt(const QPoint& pos) const {
    const QPoint p = pos - pictureOrigin();
    return m_wheel.WheelColorAt(p.x(), p.y());
}

TColor WheelView::cellColor(int cell) const {
    const WheelSegments& segments = m_wheel.segments();
    // Cells 0..11 are the outer colours of segments 0..11. Hub cells use every second segment:
    // cell 14 is segment (14 - 12) % 6 * 2 = 4's middle, and cell 20 is segment (20 - 12) % 6 * 2
    // = 4's inner.
    if (cell < 12)
        return segments[size_t(cell)].outer;
    const size_t segment = size_t((cell - 12) % 6) * 2;
    return cell < 18 ? segments[segment].middle : segments[segment].inner;
}

QPoint WheelView::cellCentre(int cell) const {
    // Angles run clockwise from the top, 30 degrees apart outside and 60 in the hub. Sine gives x
    // and minus cosine gives y because screen y grows downwards, so cell 3 at 90 degrees lands 84
    // pixels right of the centre.
    const double angle = cell < 12 ? 30.0 * cell : 60.0 * ((cell - 12) % 6);
    const double radius = cell < 12 ? kOuterMiddle : cell < 18 ? kHubMiddle : kInnerMiddle;
    const double radians = qDegreesToRadians(angle);
    const QPointF p(kCentre.x() + radius * std::sin(radians),
                    kCentre.y() - radius * std::cos(radians));
    return p.toPoint() + pictureOrigin();
}

void WheelView::describe(TColor color) {
    const QString text = color == clNone ? QString() : ColorToHashHex(color);
    // mouseMoveEvent calls this on every move, so an unchanged text sends no accessibility event.
    if (text == accessibleDescription())
        return;
    setAccessibleDescription(text);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void WheelView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(pictureOrigin(), m_wheel.Picture());
    // The marker is a white 3-pixel ring under a black one, so it stays visible on any cell
    // colour.
    if (!hasFocus())
        return;
    const QPoint c = cellCentre(m_focusCell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(c, 6, 6);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(c, 6, 6);
}

void WheelView::mousePressEvent(QMouseEvent* event) {
    // Every press clears drag and double-click state first; a busy session then ignores the press
    // and leaves m_clicked as it was.
    m_dragColor = clNone;
    m_dragged = false;
    m_afterDoubleClick = false;
    if (m_session.busy())
        return;
    const TColor c = colorAt(event->position().toPoint());
    // Set for any button and any point, clNone included, which also decides whether an already
    // pending click timer will emit.
    m_clicked = c;
    if (c != clNone && event->button() == Qt::LeftButton) {
        m_dragColor = c;
        m_pressAt = event->position().toPoint();
    }
}

void WheelView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const TColor c = colorAt(pos);
    setCursor(c == clNone ? Qt::ArrowCursor : Qt::PointingHandCursor);
    describe(c);
    emit hovered(c);
    // A drag needs a left-button press on a colour, that button still held and the drag distance
    // reached.
    if (m_dragColor == clNone || !(event->buttons() & Qt::LeftButton) ||
        !ColorDragDistanceReached(m_pressAt, pos))
        return;
    // Clearing m_dragColor allows one drag per press, and m_dragged makes the following release do
    // nothing.
    const TColor dragged = std::exchange(m_dragColor, clNone);
    m_dragged = true;
    RunColorDrag(this, m_session, {dragged, ColorDragSource::Wheel});
}

void WheelView::mouseReleaseEvent(QMouseEvent* event) {
    m_dragColor = clNone;
    // The release that ends a drag is swallowed, so it neither clicks nor asks for the copy menu.
    if (std::exchange(m_dragged, false))
        return;
    // The busy check comes after this branch, so a right release asks for the copy menu even while
    // the session is busy.
    if (event->button() == Qt::RightButton) {
        const TColor c = colorAt(event->position().toPoint());
        if (c != clNone) {
            m_clicked = c;
            emit copyMenuRequested(c, event->globalPosition().toPoint());
        }
        return;
    }
    if (event->button() != Qt::LeftButton || m_session.busy())
        return;
    // The release that ends a double click is not a new click.
    if (std::exchange(m_afterDoubleClick, false))
        return;
    // start() restarts a running timer, so two quick clicks that are not a double click emit once,
    // with the second press's colour.
    m_clickTimer.start();
}

void WheelView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_session.busy())
        return;
    // Stopping the timer cancels the pair's first click, so only doubleClicked is emitted.
    m_clickTimer.stop();
    m_afterDoubleClick = true;
    m_clicked = colorAt(event->position().toPoint());
    if (m_clicked != clNone)
        emit doubleClicked(m_clicked);
}

void WheelView::leaveEvent(QEvent* event) {
    Q_UNUSED(event);
    // With focus the description returns to the marked cell; without focus it is cleared.
    describe(hasFocus() ? cellColor(m_focusCell) : clNone);
    emit hovered(clNone);
}

int WheelView::neighbourCell(int key) const {
    const int cell = m_focusCell;
    const bool outer = cell < 12;
    const int ringStart = outer ? 0 : cell < 18 ? 12 : 18;
    const int ringSize = outer ? 12 : 6;
    const int index = cell - ringStart;
    switch (key) {
    // Left and Right wrap within the current ring: Right from outer cell 11 gives 0, and from hub
    // cell 17 gives 12.
    case Qt::Key_Right:
        return ringStart + (index + 1) % ringSize;
    case Qt::Key_Left:
        return ringStart + (index + ringSize - 1) % ringSize;
    // Outer cell k goes to 12 + (k + 1) % 12 / 2 % 6, so 0 and 11 give 12 and 1 and 2 give 13. A
    // middle cell goes to its inner cell (+6), and an inner cell stays.
    case Qt::Key_Down: // inwards: outer ring, hub middle, hub inner
        return outer ? 12 + (index + 1) % 12 / 2 % 6 : cell < 18 ? cell + 6 : cell;
    case Qt::Key_Up:
        // Reverses Down: inner goes to middle (-6), middle cell c goes to outer cell (c - 12) * 2,
        // and an outer cell stays.
        return outer ? cell : cell < 18 ? (cell - 12) * 2 : cell - 6;
    default:
        return cell;
    }
}

void WheelView::moveFocusCell(int cell) {
    // Besides moving the marker, reports the cell's colour as the description and as hovered, as a
    // pointer over it would.
    m_focusCell = cell;
    describe(cellColor(cell));
    emit hovered(cellColor(cell));
    update();
}

void WheelView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveFocusCell(neighbourCell(event->key()));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Keyboard picks bypass the click timer and emit at once.
        m_clicked = cellColor(m_focusCell);
        emit clicked(m_clicked);
        return;
    case Qt::Key_Insert:
        m_clicked = cellColor(m_focusCell);
        emit doubleClicked(m_clicked);
        return;
    case Qt::Key_Menu:
        m_clicked = cellColor(m_focusCell);
        // The menu is asked for at the marked cell's centre, mapped to screen coordinates.
        emit copyMenuRequested(m_clicked, mapToGlobal(cellCentre(m_focusCell)));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void WheelView::focusInEvent(QFocusEvent* event) {
    // Re-selecting the same cell announces its colour and repaints so the marker appears.
    moveFocusCell(m_focusCell);
    QWidget::focusInEvent(event);
}

void WheelView::focusOutEvent(QFocusEvent* event) {
    // Losing focus hides the marker and tells listeners nothing is hovered.
    emit hovered(clNone);
    update();
    QWidget::focusOutEvent(event);
}
