/*
 * Builds the Color Mixer window, which has two sides. Each side's box, three channel sliders and
 * read-only numbers feed setColor, which stores the side's colour and calls rebuildBlend;
 * rebuildBlend recomputes the blend and pushes it into BlendListModel for the grid. Selecting a
 * grid cell sets the session's base colour, and the buttons add one or all blend colours to the
 * scheme. The colours are loaded from the settings on first show, and closeForGood, run on the
 * session's closing(), saves them back before the window deletes itself.
 */
#include "TfrmQuilloHuewrightMixer.h"

#include "BlendGridView.h"
#include "BlendListModel.h"

#include "colourtool/core/ColorBlend.h"
#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/ColorMixerRules.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/HuewrightArt.h"
#include "colourtool/windows/WidgetPlacement.h"
#include "colourtool/windows/widgets/ColorSlider.h"
#include "colourtool/windows/widgets/ColorSwatch.h"
#include "colourtool/windows/widgets/TioiHeader.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kPlacementName = QStringLiteral("frmQuilloHuewrightMixer");

// One entry per RGB channel, indexed 0 red, 1 green and 2 blue, matching channelOf and
// withChannel.
struct ChannelInfo {
    const char* hint;   // the slider's hint prefix
    const char* name;   // the channel as a person reads it
    const char* prefix; // of the control names: cpRed1, neRed1
};
const ChannelInfo kChannels[3] = {
    {"Red: ", "red", "Red"}, {"Green: ", "green", "Grn"}, {"Blue: ", "blue", "Blu"}};

int channelOf(TColor c, int channel) {
    return channel == 0 ? RedOf(c) : channel == 1 ? GreenOf(c) : BlueOf(c);
}

// Replaces one channel and keeps the other two. For example, (200, 100, 50) with channel 0 set to
// 0 gives (0, 100, 50).
TColor withChannel(TColor c, int channel, int value) {
    int rgb[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
    rgb[channel] = value;
    return RgbToColor(rgb[0], rgb[1], rgb[2]);
}

QString sideName(int side) {
    return side == 1 ? QStringLiteral("Start color") : QStringLiteral("End color");
}

} // namespace

TfrmQuilloHuewrightMixer::TfrmQuilloHuewrightMixer(HuewrightSession& session, QWidget* owner)
    : QWidget(owner, SecondaryWindowFlags(false)), m_session(session), m_alive(&session) {
    setObjectName(kPlacementName);
    setWindowTitle(QStringLiteral("Color Mixer"));
    setAccessibleName(windowTitle());
    if (owner)
        setFont(owner->font());
    setAutoFillBackground(true);
    // A white background under the header and controls, painted because autoFillBackground is on.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Room below the header band for both colour boxes and the full grid of 84 blends.
    setFixedSize(467, 467);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(10);
    layout->addWidget(new TioiHeader(QStringLiteral("Color Mixer"), QPixmap(), this));
    auto* intro = new QLabel(
        QStringLiteral("Select two colors to mix into a gradient. You may also drag and drop "
                       "colors from the main window to the start and end color boxes."),
        this);
    intro->setWordWrap(true);
    intro->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(intro);
    auto* sides = new QHBoxLayout;
    sides->setContentsMargins(10, 0, 10, 0);
    sides->setSpacing(16);
    sides->addWidget(createSide(1));
    sides->addWidget(createSide(2));
    layout->addLayout(sides);
    layout->addWidget(createMixedGroup());
    layout->addStretch(1);

    // The export asks for the blend while the mixer exists.
    m_session.setMixerColorsProvider([this] { return m_blend; });
    // The provider set above captures this, so it is cleared before the mixer goes: in
    // closeForGood on the session's closing(), and in the destructor.
    connect(&m_session, &HuewrightSession::closing, this, &TfrmQuilloHuewrightMixer::closeForGood);
    restorePlacement(owner);
}

TfrmQuilloHuewrightMixer::~TfrmQuilloHuewrightMixer() {
    // The session may already be gone when the tool is torn down; the QPointer is null then and
    // the call is skipped.
    if (m_alive)
        m_alive->setMixerColorsProvider({});
}

// Builds one side's panel: a caption, the colour box spanning three rows on the left, and a slider
// and a number for each channel. The widgets are kept in m_boxes, m_sliders and m_numbers at index
// side - 1.
QWidget* TfrmQuilloHuewrightMixer::createSide(int side) {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    auto* caption = new QLabel(
        side == 1 ? QStringLiteral("Start Color:") : QStringLiteral("End Color:"), panel);
    grid->addWidget(caption, 0, 0, 1, 3);
    ColorSwatch* box = new ColorSwatch(sideName(side), panel);
    box->setObjectName(QStringLiteral("mbColor%1").arg(side));
    box->setFixedSize(57, 69);
    // A colour dropped on the box replaces this side's colour through setColor.
    box->setColorDropTarget(true);
    connect(box, &ColorSwatch::colorDropped, this,
            [this, side](const ColorDrag& drag) { setColor(side, drag.color); });
    m_boxes[side - 1] = box;
    caption->setBuddy(box);
    grid->addWidget(box, 1, 0, 3, 1, Qt::AlignTop);
    for (int channel = 0; channel < 3; ++channel) {
        const ChannelInfo& info = kChannels[channel];
        auto* slider = new ColorSlider(QString::fromLatin1(info.hint), 255, panel);
        // Names such as cpRed1 or cpGrn2 come from the channel prefix and the side.
        slider->setObjectName(QStringLiteral("cp%1%2").arg(QLatin1String(info.prefix)).arg(side));
        slider->setAccessibleName(
            QStringLiteral("%1 %2").arg(sideName(side), QLatin1String(info.name)));
        auto* number = new QSpinBox(panel);
        number->setObjectName(QStringLiteral("ne%1%2").arg(QLatin1String(info.prefix)).arg(side));
        // The numbers only show the channel; the sliders change it.
        number->setRange(0, 255);
        number->setReadOnly(true);
        number->setButtonSymbols(QAbstractSpinBox::NoButtons);
        number->setAlignment(Qt::AlignRight);
        number->setFixedWidth(38);
        number->setAccessibleName(
            QStringLiteral("%1 %2 value").arg(sideName(side), QLatin1String(info.name)));
        grid->addWidget(slider, channel + 1, 1);
        grid->addWidget(number, channel + 1, 2);
        m_sliders[side - 1][channel] = slider;
        m_numbers[side - 1][channel] = number;
        // Each slider reports its side and channel, and sliderChanged turns the value into a new
        // colour for that side.
        connect(slider, &QAbstractSlider::valueChanged, this,
                [this, side, channel](int value) { sliderChanged(side, channel, value); });
    }
    grid->setColumnStretch(1, 1);
    return panel;
}

// Builds the lower group: the steps slider with its label, the blend grid over the shared model,
// and the two add buttons. Add Selected starts disabled until a cell is selected.
QWidget* TfrmQuilloHuewrightMixer::createMixedGroup() {
    auto* group = new QGroupBox(
        QStringLiteral("Mixed Colors: (You can drag and drop these colors to the main window "
                       "also) "),
        this);
    group->setObjectName(QStringLiteral("gbMixed"));
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(8);
    auto* stepsRow = new QHBoxLayout;
    m_stepsLabel = new QLabel(MaxStepsText(kMixerMaxSteps), group);
    m_stepsLabel->setObjectName(QStringLiteral("lblSteps"));
    m_steps = new QSlider(Qt::Horizontal, group);
    m_steps->setObjectName(QStringLiteral("gbSteps"));
    m_steps->setAccessibleName(QStringLiteral("Steps"));
    m_steps->setRange(kMixerMinSteps, kMixerMaxSteps);
    m_steps->setValue(kMixerMaxSteps);
    m_steps->setPageStep(8);
    // Reserves the width of the text at the largest step count plus one digit, so the label
    // doesn't narrow as the count changes and shift the slider.
    m_stepsLabel->setMinimumWidth(m_stepsLabel->fontMetrics().horizontalAdvance(
        MaxStepsText(kMixerMaxSteps) + QStringLiteral("0")));
    m_stepsLabel->setBuddy(m_steps);
    stepsRow->addWidget(m_stepsLabel);
    stepsRow->addWidget(m_steps, 1);
    layout->addLayout(stepsRow);
    m_model = new BlendListModel(this);
    m_grid = new BlendGridView(m_session, m_model, group);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    m_addSelected = new QPushButton(QStringLiteral("Add Selected Color To Scheme"), group);
    m_addSelected->setObjectName(QStringLiteral("btnAddSel"));
    m_addSelected->setEnabled(false);
    m_addAll = new QPushButton(QStringLiteral("Add All Colors To Scheme"), group);
    m_addAll->setObjectName(QStringLiteral("btnAddAll"));
    buttons->addStretch(1);
    buttons->addWidget(m_addSelected);
    buttons->addWidget(m_addAll);
    layout->addLayout(buttons);

    connect(m_steps, &QSlider::valueChanged, this, &TfrmQuilloHuewrightMixer::stepsChanged);
    // The grid's own selection model drives the base colour and the Add Selected button.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmQuilloHuewrightMixer::selectionChanged);
    connect(m_addSelected, &QPushButton::clicked, this, &TfrmQuilloHuewrightMixer::addSelected);
    connect(m_addAll, &QPushButton::clicked, this, &TfrmQuilloHuewrightMixer::addAll);
    return group;
}

void TfrmQuilloHuewrightMixer::restorePlacement(QWidget* owner) {
    RestoreSecondaryPlacement(this, kPlacementName, owner, true);
}

int TfrmQuilloHuewrightMixer::steps() const {
    return m_steps->value();
}

void TfrmQuilloHuewrightMixer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show loads colours; a mixer that was hidden and shown again keeps what it
    // had.
    if (!m_live)
        firstActivation();
}

void TfrmQuilloHuewrightMixer::firstActivation() {
    m_live = true;
    TQuilloHuewrightSettings& settings = m_session.settings();
    // With no saved start colour, the session's base colour is used. setColor returns at once for
    // clNone, so a missing end colour leaves side 2 as it was.
    if (settings.LastMixerColor1 == clNone)
        settings.LastMixerColor1 = m_session.baseColor();
    setColor(1, settings.LastMixerColor1);
    setColor(2, settings.LastMixerColor2);
}

void TfrmQuilloHuewrightMixer::setColor(int side, TColor color) {
    if (color == clNone)
        return;
    const TColor c = ToolColor(color);
    // Setting the sliders emits valueChanged. m_updating makes sliderChanged ignore those echoes,
    // so setColor doesn't call itself once per channel.
    m_updating = true;
    m_boxes[side - 1]->setColor(c);
    for (int channel = 0; channel < 3; ++channel) {
        ColorSlider* slider = m_sliders[side - 1][channel];
        // Each slider's track runs from this colour with the channel at 0 to the same colour with
        // it at 255. For (200, 100, 50), the red track goes from (0, 100, 50) to (255, 100, 50).
        slider->setStops({{0.0, ToQColor(withChannel(c, channel, 0))},
                          {1.0, ToQColor(withChannel(c, channel, 255))}});
        slider->setValue(channelOf(c, channel));
        m_numbers[side - 1][channel]->setValue(channelOf(c, channel));
    }
    m_colors[side - 1] = c;
    rebuildBlend();
    m_updating = false;
}

void TfrmQuilloHuewrightMixer::sliderChanged(int side, int channel, int value) {
    // Ignores changes made by setColor itself and any made before the first show.
    if (m_updating || !m_live)
        return;
    setColor(side, withChannel(m_colors[side - 1], channel, value));
}

// Rows that stay keep their selection but may now hold a different colour, so selectionChanged
// reads the selected cell again to update the base colour and the button.
void TfrmQuilloHuewrightMixer::stepsChanged(int steps) {
    m_stepsLabel->setText(MaxStepsText(steps));
    rebuildBlend();
    selectionChanged();
}

void TfrmQuilloHuewrightMixer::rebuildBlend() {
    m_blend = BlendColors(m_colors[0], m_colors[1], steps());
    // Repeated colours are left out, so the list can end before a selected cell.
    if (!SelectionSurvives(m_grid->selectedRow(), int(m_blend.size())))
        m_grid->forgetRowsFrom(int(m_blend.size()));
    // The view has already let go of any cell past the new end before setColors removes those
    // rows.
    m_model->setColors(m_blend);
}

// Enables Add Selected only while a cell is selected; the selected cell's colour becomes the
// session's base colour.
void TfrmQuilloHuewrightMixer::selectionChanged() {
    const int selected = m_grid->selectedRow();
    m_addSelected->setEnabled(selected >= 0);
    if (selected >= 0)
        m_session.SetBaseColor(m_model->colorAt(selected));
}

void TfrmQuilloHuewrightMixer::addSelected() {
    const int selected = m_grid->selectedRow();
    if (selected >= 0)
        m_session.AddToScheme(m_model->colorAt(selected));
}

// An empty blend adds nothing and leaves the modified flag alone. Otherwise each colour is
// appended under its hash-hex name inside one batch, and the scheme is then marked modified.
void TfrmQuilloHuewrightMixer::addAll() {
    if (m_blend.isEmpty())
        return;
    m_session.beginBatch();
    for (TColor c : m_blend)
        m_session.appendEntry(ColorToHashHex(c), c);
    m_session.endBatch();
    m_session.SetModified(true);
}

void TfrmQuilloHuewrightMixer::closeForGood() {
    SaveSecondaryPlacement(this, kPlacementName);
    // Colours are saved only after the first show; before that, m_colors still hold the black and
    // white defaults.
    if (m_live) {
        m_session.settings().LastMixerColor1 = m_colors[0];
        m_session.settings().LastMixerColor2 = m_colors[1];
    }
    // The provider is cleared here as well, because deleteLater destroys the window only once
    // control returns to the event loop.
    m_session.setMixerColorsProvider({});
    hide();
    deleteLater();
}
