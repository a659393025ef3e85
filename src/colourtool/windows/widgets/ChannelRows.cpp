/*
 * Builds a grid of five slider-and-box rows that edit one colour: red, green and blue, then
 * saturation and luminance under an "Adjust Color" divider. setColor shows a colour in every row
 * and repaints each slider's band, while m_updating holds back the slider and box signals. User
 * edits instead compute a new colour from the shown one and emit colorEdited, leaving m_color and
 * the rows unchanged until a colour is shown again. The RGB boxes apply on every value change, but
 * the saturation and luminance boxes apply only when Enter is released, through eventFilter.
 */
#include "ChannelRows.h"

#include "ColorSlider.h"

#include "colourtool/core/ColorConversions.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

namespace {

// The hint is passed to the slider and, without its trailing ": ", gives the box its accessible
// name; the last two strings are object names.
struct RowInfo {
    const char* letter;
    const char* hint;
    const char* slider;
    const char* box;
};

// The table is indexed by the row enum, so its order must match Red through Luminance.
const RowInfo kRows[ChannelRows::RowCount] = {
    {"R", "Red: ", "cpRed", "neRed"},       {"G", "Green: ", "cpGrn", "neGrn"},
    {"B", "Blue: ", "cpBlu", "neBlu"},      {"S", "Saturation: ", "cpSat", "neSat"},
    {"L", "Luminance: ", "cpLum", "neLum"},
};

QColor qcolor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

ChannelRows::ChannelRows(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // Only the slider column stretches when the widget widens.
    grid->setColumnStretch(1, 1);
    int gridRow = 0;
    for (int row = 0; row < RowCount; ++row) {
        // The divider takes a grid row of its own, so from saturation on the grid rows run one
        // ahead of the channel rows: S sits in grid row 4 and L in grid row 5.
        if (row == Saturation) {
            auto* divider = new QLabel(QStringLiteral("  Adjust Color  "), this);
            divider->setObjectName(QStringLiteral("lblAdjustColor"));
            divider->setAlignment(Qt::AlignCenter);
            divider->setFrameShape(QFrame::StyledPanel);
            grid->addWidget(divider, gridRow++, 0, 1, 3);
        }
        const RowInfo& info = kRows[row];
        auto* label = new QLabel(QString::fromLatin1(info.letter), this);
        m_sliders[row] = new ColorSlider(QString::fromLatin1(info.hint), 255, this);
        m_sliders[row]->setObjectName(QString::fromLatin1(info.slider));
        m_boxes[row] = new QSpinBox(this);
        m_boxes[row]->setObjectName(QString::fromLatin1(info.box));
        // The colour boxes take any number and use it modulo 256; S and L are 0..255.
        m_boxes[row]->setRange(0, row < Saturation ? 999 : 255);
        m_boxes[row]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        m_boxes[row]->setAlignment(Qt::AlignRight);
        m_boxes[row]->setFixedWidth(38);
        QString name = QString::fromLatin1(info.hint);
        // Drops the trailing ": ", so "Red: " names the box "Red value".
        name.chop(2);
        m_boxes[row]->setAccessibleName(name + QStringLiteral(" value"));
        label->setBuddy(m_boxes[row]);
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(m_sliders[row], gridRow, 1);
        grid->addWidget(m_boxes[row], gridRow++, 2);
        connect(m_sliders[row], &QAbstractSlider::valueChanged, this,
                [this, row](int value) { sliderMoved(row, value); });
        // The RGB boxes emit on every change, while the saturation and luminance boxes have no
        // value connection and are read only in eventFilter.
        if (row < Saturation) {
            connect(m_boxes[row], &QSpinBox::valueChanged, this, &ChannelRows::rgbBoxChanged);
        } else {
            // With keyboard tracking off, typing does not change the box's value until the text is
            // committed.
            m_boxes[row]->setKeyboardTracking(false);
            m_boxes[row]->installEventFilter(this);
        }
    }
    showColor(m_color);
}

void ChannelRows::setColor(TColor color) {
    // While m_updating is set, sliderMoved and rgbBoxChanged ignore the signals that setting the
    // values raises.
    m_updating = true;
    showColor(color);
    m_updating = false;
}

void ChannelRows::showColor(TColor c) {
    m_color = c;
    const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    const HsvTriple hsv = ColorToHsv(c);
    const HslTriple hsl = ColorToHsl(c);
    // Saturation is taken from HSV and luminance from HSL.
    const int values[RowCount] = {r, g, b, hsv.s, hsl.l};
    for (int row = 0; row < RowCount; ++row) {
        m_sliders[row]->setValue(values[row]);
        m_boxes[row]->setValue(values[row]);
    }
    // Each band runs through the colours its slider would give.
    m_sliders[Red]->setStops(
        {{0, qcolor(RgbToColor(0, g, b))}, {1, qcolor(RgbToColor(255, g, b))}});
    m_sliders[Green]->setStops(
        {{0, qcolor(RgbToColor(r, 0, b))}, {1, qcolor(RgbToColor(r, 255, b))}});
    m_sliders[Blue]->setStops(
        {{0, qcolor(RgbToColor(r, g, 0))}, {1, qcolor(RgbToColor(r, g, 255))}});
    m_sliders[Saturation]->setStops(
        {{0, qcolor(HsvToColor(hsv.h, 0, hsv.v))}, {1, qcolor(HsvToColor(hsv.h, 255, hsv.v))}});
    // HSL luminance reaches the full colour at 128 and runs from black at 0 to white at 255, so
    // the band needs a middle stop to show the colour at all.
    m_sliders[Luminance]->setStops({{0, qcolor(HslToColor(hsl.h, hsl.s, 0))},
                                    {0.5, qcolor(HslToColor(hsl.h, hsl.s, 128))},
                                    {1, qcolor(HslToColor(hsl.h, hsl.s, 255))}});
}

void ChannelRows::sliderMoved(int row, int value) {
    if (m_updating)
        return;
    // The new colour starts from the last shown colour, not from what the other rows display at
    // this moment.
    const TColor c = m_color;
    TColor next = c;
    switch (row) {
    case Red:
        next = RgbToColor(value, GreenOf(c), BlueOf(c));
        break;
    case Green:
        next = RgbToColor(RedOf(c), value, BlueOf(c));
        break;
    case Blue:
        next = RgbToColor(RedOf(c), GreenOf(c), value);
        break;
    case Saturation:
        next = WithSaturation(c, value);
        break;
    default:
        next = WithLuminance(c, value);
        break;
    }
    emit colorEdited(next);
}

void ChannelRows::rgbBoxChanged() {
    if (m_updating)
        return;
    // Values above 255 wrap around: 300 becomes 44.
    emit colorEdited(RgbToColor(m_boxes[Red]->value() % 256, m_boxes[Green]->value() % 256,
                                m_boxes[Blue]->value() % 256));
}

bool ChannelRows::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter belongs to the box: a dialog's default button must not see it.
        if (press && (key == Qt::Key_Return || key == Qt::Key_Enter))
            return true;
        // Only the release of Enter applies the typed value.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* box = static_cast<QSpinBox*>(watched);
            // interpretText commits the typed text to the box's value before that value is read.
            box->interpretText();
            // Setting the slider moves the colour as a moved slider does.
            const int row = box == m_boxes[Saturation] ? Saturation : Luminance;
            // QAbstractSlider::setValue emits nothing when the value is unchanged, so in that case
            // sliderMoved is called directly.
            if (m_sliders[row]->value() == box->value())
                sliderMoved(row, box->value());
            else
                m_sliders[row]->setValue(box->value());
            // The release event is not consumed and goes on to the box.
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}
