/*
 * Draws the web-safe palette as a grid of fixed-size cells and turns pointer and keyboard input
 * into two signals: `hovered`, for the colour under the pointer or keyboard mark, and
 * `cellClicked`, for a picked colour. cellAt and cellRect map between widget points and row-major
 * cell indices, and every handler goes through them. A mouse press only records the cell and
 * point. A move then either starts a colour drag once the distance is reached or just reports
 * hover. A release picks only when it lands on the pressed cell. The keyboard moves m_current,
 * whose frame is painted only while the widget has focus, and describe keeps the accessible
 * description in step.
 */
#include "PaletteStrip.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/WebSafePalette.h"
#include "colourtool/windows/ColorDragging.h"
#include "colourtool/windows/HuewrightArt.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

PaletteStrip::PaletteStrip(HuewrightSession& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    // Fixed to the grid's exact size, 36 x 8 by 6 x 8 = 288 x 48 pixels, so there is no margin
    // around the cells.
    setFixedSize(sizeHint());
    // Tracking delivers moves with no button held, which hover reporting needs.
    setMouseTracking(true);
    // Clicks do not take the focus: a picked cell is not marked. The keyboard reaches it.
    setFocusPolicy(Qt::TabFocus);
    setCursor(PickerCursor());
    setAccessibleName(QStringLiteral("Web-safe palette"));
    // Gives the widget a description for cell 0 before any key or pointer has moved.
    describe(m_current);
}

QSize PaletteStrip::sizeHint() const {
    return QSize(kColumns * kCell, kRows * kCell);
}

int PaletteStrip::cellAt(const QPoint& pos) const {
    // Points left of, above, right of or below the grid give -1, which every caller treats as no
    // cell; such points arrive while a held press keeps the mouse grabbed.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= kColumns * kCell || pos.y() >= kRows * kCell)
        return -1;
    // Row-major index: point (20, 10) is row 10 / 8 = 1 and column 20 / 8 = 2, so it is cell 1 *
    // 36 + 2 = 38.
    return pos.y() / kCell * kColumns + pos.x() / kCell;
}

QRect PaletteStrip::cellRect(int cell) const {
    // Inverse of cellAt: cell 38 is column 38 % 36 = 2 and row 38 / 36 = 1, so its rect starts at
    // (16, 8).
    return QRect(cell % kColumns * kCell, cell / kColumns * kCell, kCell, kCell);
}

QString PaletteStrip::cellHint(int cell) {
    const TColor c = PaletteCellColor(cell);
    return QStringLiteral("RGB (%1, %2, %3)\nHex: %4")
        .arg(RedOf(c))
        .arg(GreenOf(c))
        .arg(BlueOf(c))
        .arg(ColorToBareHex(c));
}

void PaletteStrip::describe(int cell) {
    const TColor c = PaletteCellColor(cell);
    // The position is shown 1-based, so cell 0 reads as cell 1; the accessibility event below
    // makes assistive tools re-read the text.
    setAccessibleDescription(QStringLiteral("%1, cell %2 of %3")
                                 .arg(ColorToHashHex(c))
                                 .arg(cell + 1)
                                 .arg(kPaletteCellCount));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void PaletteStrip::setCurrentCell(int cell) {
    // Out-of-range requests are clamped: Left at cell 0 stays at 0, and Down from cell 200 lands
    // on the last cell, 215. An unchanged cell returns before any repaint, description or signal.
    const int next = std::clamp(cell, 0, kPaletteCellCount - 1);
    if (next == m_current)
        return;
    // Old and new cells are both repainted, grown by one pixel each side so no part of the focus
    // frame is left behind.
    update(cellRect(m_current).adjusted(-1, -1, 1, 1));
    m_current = next;
    update(cellRect(m_current).adjusted(-1, -1, 1, 1));
    describe(m_current);
    emit hovered(PaletteCellColor(m_current));
}

bool PaletteStrip::event(QEvent* event) {
    // Tool tips are answered per cell; passing cellRect keeps the tip only while the pointer stays
    // inside that cell, and outside the grid any tip is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        if (cell < 0)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), cellHint(cell), this, cellRect(cell));
        return true;
    }
    return QWidget::event(event);
}

void PaletteStrip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only cells meeting the dirty rectangle are filled, so the small updates from setCurrentCell
    // repaint little.
    for (int cell = 0; cell < kPaletteCellCount; ++cell) {
        const QRect r = cellRect(cell);
        if (r.intersects(event->rect()))
            painter.fillRect(r, ToQColor(PaletteCellColor(cell)));
    }
    // The white pen and then the dotted black pen on the same rect keep the frame visible over
    // light and dark cells. The rect is shrunk by one so the outline stays inside the cell.
    if (hasFocus()) {
        const QRect r = cellRect(m_current).adjusted(0, 0, -1, -1);
        painter.setPen(Qt::white);
        painter.drawRect(r);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(r);
    }
}

// A press outside the grid stores -1, which rules out both a drag and a pick for this press.
void PaletteStrip::mousePressEvent(QMouseEvent* event) {
    m_pressAt = event->position().toPoint();
    m_pressCell = cellAt(m_pressAt);
}

void PaletteStrip::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int cell = cellAt(pos);
    // The description follows the pointer only on entering a new cell; outside the grid it keeps
    // its last text until leaveEvent.
    if (cell >= 0 && cell != m_hoverCell)
        describe(cell);
    m_hoverCell = cell;
    emit hovered(cell < 0 ? clNone : PaletteCellColor(cell));
    // A drag needs a press on a cell, any button still held and the drag distance reached.
    if (m_pressCell < 0 || event->buttons() == Qt::NoButton ||
        !ColorDragDistanceReached(m_pressAt, pos))
        return;
    // Clearing m_pressCell before the drag runs means a later release picks nothing and later
    // moves start no second drag.
    const int dragged = std::exchange(m_pressCell, -1);
    RunColorDrag(this, m_session, {PaletteCellColor(dragged), ColorDragSource::Palette});
}

void PaletteStrip::mouseReleaseEvent(QMouseEvent* event) {
    // Every release consumes the press. A pick needs the left button and a release over the very
    // cell pressed, so pressing one cell and releasing on another picks nothing.
    const int pressed = std::exchange(m_pressCell, -1);
    if (event->button() != Qt::LeftButton || pressed < 0 ||
        cellAt(event->position().toPoint()) != pressed)
        return;
    emit cellClicked(PaletteCellColor(pressed));
}

void PaletteStrip::leaveEvent(QEvent* event) {
    Q_UNUSED(event);
    // With the pointer gone, the description falls back to the keyboard's cell and listeners are
    // told there is no colour.
    m_hoverCell = -1;
    describe(m_current);
    emit hovered(clNone);
}

void PaletteStrip::keyPressEvent(QKeyEvent* event) {
    // Left and Right run across row ends: Right from cell 35 gives 36, the first cell of the next
    // row. Up and Down move by a whole row, and all moves pass through setCurrentCell's clamp.
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentCell(m_current - 1);
        break;
    case Qt::Key_Right:
        setCurrentCell(m_current + 1);
        break;
    case Qt::Key_Up:
        setCurrentCell(m_current - kColumns);
        break;
    case Qt::Key_Down:
        setCurrentCell(m_current + kColumns);
        break;
    case Qt::Key_Home:
        setCurrentCell(0);
        break;
    case Qt::Key_End:
        setCurrentCell(kPaletteCellCount - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit cellClicked(PaletteCellColor(m_current));
        break;
    default:
        // Unhandled keys go to QWidget, which passes them on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
}
