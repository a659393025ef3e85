/*
 * Builds the drop-down of a ColourButton in a popup frame: a default entry, a grid of the 40
 * standard colours and a custom entry. Every entry calls back into the owning button, which hides
 * the popup. Arrow keys move focus through the grid by position in a flat list, and Enter clicks
 * the focused entry. Hiding announces the close to assistive tools and returns focus to the
 * button.
 */
#include "ColourPopup.h"

#include "ColourButton.h"
#include "DeclarationText.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

const QList<StandardColour>& StandardColours() {
    // Built once, on the first call; the order here is the grid's order, row by row.
    static const QList<StandardColour> colours = {
        {"Black", 0x000000},
        {"Brown", 0x993300},
        {"Olive Green", 0x333300},
        {"Dark Green", 0x003300},
        {"Dark Teal", 0x003366},
        {"Dark Blue", 0x000080},
        {"Indigo", 0x333399},
        {"Gray-80%", 0x333333},
        {"Dark Red", 0x800000},
        {"Orange", 0xFF6600},
        {"Dark Yellow", 0x808000},
        {"Green", 0x008000},
        {"Teal", 0x008080},
        {"Blue", 0x0000FF},
        {"Blue-Gray", 0x666699},
        {"Gray-50%", 0x808080},
        {"Red", 0xFF0000},
        {"Light Orange", 0xFF9900},
        {"Lime", 0x99CC00},
        {"Sea Green", 0x339966},
        {"Aqua", 0x33CCCC},
        {"Light Blue", 0x3366FF},
        {"Violet", 0x800080},
        {"Gray-40%", 0x969696},
        {"Pink", 0xFF00FF},
        {"Gold", 0xFFCC00},
        {"Yellow", 0xFFFF00},
        {"Bright Green", 0x00FF00},
        {"Turquoise", 0x00FFFF},
        {"Sky Blue", 0x00CCFF},
        {"Plum", 0x993366},
        {"Gray-25%", 0xC0C0C0},
        {"Rose", 0xFF99CC},
        {"Tan", 0xFFCC99},
        {"Light Yellow", 0xFFFF99},
        {"Light Green", 0xCCFFCC},
        {"Light Turquoise", 0xCCFFFF},
        {"Pale Blue", 0x99CCFF},
        {"Lavender", 0xCC99FF},
        {"White", 0xFFFFFF},
    };
    return colours;
}

namespace {

// One colour of the grid: a filled square that shows focus and hover with a frame.
class ColourSwatch : public QAbstractButton {
public:
    ColourSwatch(const StandardColour& entry, QWidget* parent)
        : QAbstractButton(parent), m_colour(QColor::fromRgb(entry.rgb)) {
        const QString hex = ColorToCssHex(m_colour);
        // The object name is "swatch" plus the hex text without its first character.
        setObjectName(QStringLiteral("swatch") + hex.mid(1));
        setToolTip(QStringLiteral("%1 (%2)").arg(QLatin1String(entry.name), hex));
        setAccessibleName(QStringLiteral("%1 %2").arg(QLatin1String(entry.name), hex));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        // Each swatch is 18 by 18 pixels; the fill sits 2 pixels in, leaving room for the focus
        // frame.
        setFixedSize(18, 18);
    }
    QColor colour() const { return m_colour; }

protected:
    // The drop-down moves through the grid by rows and columns; a plain button would only
    // step to its next sibling.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Ignored arrow keys go on to the parent ColourPopup, whose keyPressEvent moves in two
            // dimensions.
            event->ignore();
            return;
        default:
            QAbstractButton::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect box = rect().adjusted(2, 2, -3, -3);
        painter.fillRect(box, m_colour);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box);
        // Focus or hover draws a two-pixel highlight frame around the outer edge.
        if (hasFocus() || underMouse()) {
            painter.setPen(palette().color(QPalette::Highlight));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }

private:
    QColor m_colour;
};

// A frame that pops up is a border to assistive tools; this one is a menu of colours.
QAccessibleInterface* colourPopups(const QString&, QObject* object) {
    // Any other object gets nullptr, which leaves it to Qt's own factories.
    if (auto* popup = qobject_cast<ColourPopup*>(object))
        return new QAccessibleWidget(popup, QAccessible::PopupMenu);
    return nullptr;
}

QPushButton* entryButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

ColourPopup::ColourPopup(ColourButton* owner) : QFrame(owner, Qt::Popup), m_owner(owner) {
    setObjectName(QStringLiteral("colourPopup"));
    // The accessibility factory is installed only by the first popup made, through a static
    // initialiser.
    static const bool accessible = [] {
        QAccessible::installFactory(colourPopups);
        return true;
    }();
    Q_UNUSED(accessible);
    setFrameShape(QFrame::StyledPanel);
    // Lets the popup window take the owner's font and palette even though it is a separate window.
    setAttribute(Qt::WA_WindowPropagation);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(owner->popupSpacing());

    QPushButton* none = entryButton(QStringLiteral("btnDefaultColour"), owner->defaultText(), this);
    connect(none, &QPushButton::clicked, owner, &ColourButton::pickDefault);
    layout->addWidget(none);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    const QList<StandardColour>& colours = StandardColours();
    for (int i = 0; i < colours.size(); ++i) {
        auto* swatch = new ColourSwatch(colours[i], this);
        // Connected with the owner as context, so the connection ends if the button is destroyed.
        connect(swatch, &QAbstractButton::clicked, owner,
                [owner, swatch] { owner->pick(swatch->colour()); });
        // Entry i sits at row i / Columns and column i % Columns, matching the flat index that
        // moveFocus steps through.
        grid->addWidget(swatch, i / Columns, i % Columns);
        m_swatches << swatch;
    }
    layout->addLayout(grid);

    QPushButton* more = entryButton(QStringLiteral("btnCustomColour"), owner->customText(), this);
    connect(more, &QPushButton::clicked, owner, &ColourButton::pickCustom);
    layout->addWidget(more);
}

void ColourPopup::popUp() {
    setAccessibleName(m_owner->accessibleName().isEmpty()
                          ? QStringLiteral("Color choices")
                          : m_owner->accessibleName() + QStringLiteral(" choices"));
    // Sized first, so height() and width() below are the real ones.
    adjustSize();
    const QRect screen = m_owner->screen()->availableGeometry();
    QPoint at = m_owner->mapToGlobal(QPoint(0, m_owner->height()));
    // If the popup would run past the bottom of the screen, it opens above the button instead.
    if (at.y() + height() > screen.bottom())
        at.setY(m_owner->mapToGlobal(QPoint(0, 0)).y() - height());
    // x is clamped onto the screen: with left 0, right 1919 and width 200 it lies between 0 and
    // 1719. qMax keeps the range valid when the popup is wider than the screen.
    at.setX(qBound(screen.left(), at.x(), qMax(screen.left(), screen.right() - width())));
    move(at);
    show();
    // Start on the colour the button holds, so Enter at once keeps it.
    QAbstractButton* start = m_swatches.front();
    // The last swatch matching the held colour wins; with no match the first swatch gets focus.
    for (QAbstractButton* swatch : m_swatches)
        if (static_cast<ColourSwatch*>(swatch)->colour() == m_owner->selectionColour())
            start = swatch;
    start->setFocus(Qt::PopupFocusReason);
    // Popups are not among the application's windows for assistive tools; they learn of
    // one when it says it has opened, as menus do.
    QAccessibleEvent opened(this, QAccessible::PopupMenuStart);
    QAccessible::updateAccessibility(&opened);
}

void ColourPopup::moveFocus(int delta) {
    const int at = m_swatches.indexOf(qobject_cast<QAbstractButton*>(focusWidget()));
    // Focus on the default or custom entry, rather than on a swatch, jumps to the first swatch.
    if (at < 0) {
        m_swatches.front()->setFocus();
        return;
    }
    const int next = at + delta;
    // Moves past either end are dropped, so Up on the top row does nothing; Right at a row's end
    // goes to the start of the next row.
    if (next >= 0 && next < m_swatches.size())
        m_swatches[next]->setFocus();
}

void ColourPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveFocus(-1);
        break;
    case Qt::Key_Right:
        moveFocus(1);
        break;
    case Qt::Key_Up:
        moveFocus(-Columns);
        break;
    case Qt::Key_Down:
        moveFocus(Columns);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter clicks whichever button has focus, the default and custom entries included.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()))
            button->click();
        break;
    default:
        // Other keys go to QFrame and return without the accept below.
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ColourPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    QAccessibleEvent closed(this, QAccessible::PopupMenuEnd);
    QAccessible::updateAccessibility(&closed);
    // Focus goes back to the button whether the popup was closed by a pick or by a click outside
    // it.
    m_owner->setFocus(Qt::PopupFocusReason);
}
