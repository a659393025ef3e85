/*
 * Builds the colour editor as a swatch, channel rows and hex box on the left and five action
 * buttons on the right, all showing one current colour. Every change, typed or from a button, goes
 * through setCurrentColor. It applies the web-safe snap, pushes the colour into all three views
 * under the m_updating guard, and then enables each button only where its action can still change
 * the colour. RunAdvancedTools runs the dialog through runDialog and writes the colour back only
 * on OK.
 */
#include "TfrmQuilloHuewrightAdvTools.h"

#include "ToolDialogFrame.h"
#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "colourtool/windows/widgets/ChannelRows.h"
#include "colourtool/windows/widgets/ColorSwatch.h"
#include "colourtool/windows/widgets/HexBox.h"
#include "platform/DialogRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The four step buttons; their Tag chooses the step.
struct StepButton {
    const char* name;
    const char* caption;
    int tag;
};
const StepButton kSteps[] = {
    {"btnLumInc2", "Lighten Color", 0},
    {"btnLumDec2", "Darken Color", 1},
    {"btnSatInc2", "Saturate Color", 2},
    {"btnSatDec2", "DeSaturate Color", 3},
};

} // namespace

TfrmQuilloHuewrightAdvTools::TfrmQuilloHuewrightAdvTools(TColor color, int mode,
                                                         const TQuilloHuewrightSettings& settings,
                                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings) {
    setObjectName(QStringLiteral("frmQuilloHuewrightAdvTools"));
    // The title depends only on whether mode is kEditColorMode; any other value gets the Advanced
    // Tools caption.
    QVBoxLayout* body =
        SetUpToolDialog(this, mode == kEditColorMode ? QStringLiteral("Edit Color")
                                                     : QStringLiteral("Advanced Tools"));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    // Both columns are built before any signal is connected or any colour is set, because the
    // connections need m_rows and m_hex and setCurrentColor needs the named buttons.
    columns->addLayout(colorColumn(), 1);
    columns->addLayout(buttonColumn());
    body->addLayout(columns, 1);
    AddDialogButtons(this);

    // Ignores any edit signal the views raise while setCurrentColor is filling them, so a
    // programmatic update does not feed back into another setCurrentColor.
    const auto edited = [this](TColor c) {
        if (!m_updating)
            setCurrentColor(c);
    };
    connect(m_rows, &ChannelRows::colorEdited, this, edited);
    connect(m_hex, &HexBox::colorEdited, this, edited);
    setCurrentColor(color);
    resize(352, 371);
}

QVBoxLayout* TfrmQuilloHuewrightAdvTools::colorColumn() {
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Base Color:"), this));
    m_swatch = new ColorSwatch(QStringLiteral("Color"), this);
    m_swatch->setObjectName(QStringLiteral("pnlBaseColor"));
    m_swatch->setFixedHeight(30);
    left->addWidget(m_swatch);
    m_rows = new ChannelRows(this);
    left->addWidget(m_rows);
    auto* hexRow = new QHBoxLayout;
    auto* hexLabel = new QLabel(QStringLiteral("He&x Value:"), this);
    hexRow->addWidget(hexLabel);
    hexRow->addStretch(1);
    hexRow->addWidget(new QLabel(QStringLiteral("#"), this));
    m_hex = new HexBox(this);
    m_hex->setObjectName(QStringLiteral("meHex"));
    m_hex->setAccessibleName(QStringLiteral("Hex Value"));
    hexLabel->setBuddy(m_hex);
    hexRow->addWidget(m_hex);
    left->addLayout(hexRow);
    left->addStretch(1);
    return left;
}

QVBoxLayout* TfrmQuilloHuewrightAdvTools::buttonColumn() {
    auto* right = new QVBoxLayout;
    right->addSpacing(18);
    auto* webSafe = new QPushButton(QStringLiteral("Make Web Safe"), this);
    webSafe->setObjectName(QStringLiteral("btnWebsafe2"));
    // Not auto-default, so these buttons do not become the Enter button when they take focus.
    webSafe->setAutoDefault(false);
    right->addWidget(webSafe);
    connect(webSafe, &QPushButton::clicked, this,
            [this] { setCurrentColor(SnapToWebSafe(m_color)); });
    for (const StepButton& b : kSteps) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        // Copied into the lambda so each button keeps its own step.
        const int tag = b.tag;
        connect(button, &QPushButton::clicked, this, [this, tag] { step(tag); });
        right->addWidget(button);
    }
    right->addStretch(1);
    return right;
}

QPushButton* TfrmQuilloHuewrightAdvTools::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TfrmQuilloHuewrightAdvTools::setCurrentColor(TColor color) {
    m_updating = true;
    // Snapping here covers every path: typed edits, the steps, Make Web Safe and the initial
    // colour.
    m_color = m_settings.WebSafeSnapTo ? SnapToWebSafe(color) : color;
    m_swatch->setColor(m_color);
    m_rows->setColor(m_color);
    m_hex->setColor(m_color);
    m_updating = false;
    // Each step is enabled only while it can still move the colour, and Make Web Safe only while
    // the colour is not already web safe.
    button("btnLumInc2")->setEnabled(CanLighten(m_color));
    button("btnLumDec2")->setEnabled(CanDarken(m_color));
    button("btnSatInc2")->setEnabled(CanSaturate(m_color));
    button("btnSatDec2")->setEnabled(CanDesaturate(m_color));
    button("btnWebsafe2")->setEnabled(!IsWebSafeColor(m_color));
}

void TfrmQuilloHuewrightAdvTools::step(int tag) {
    // The step receives the snap flag as well, and setCurrentColor then applies the same snap to
    // its result.
    const bool snap = m_settings.WebSafeSnapTo;
    switch (tag) {
    case 0:
        setCurrentColor(StepLuminance(m_color, +1, snap));
        break;
    case 1:
        setCurrentColor(StepLuminance(m_color, -1, snap));
        break;
    case 2:
        setCurrentColor(StepSaturation(m_color, +1, snap));
        break;
    // Tag 3, and any other value, desaturates.
    default:
        setCurrentColor(StepSaturation(m_color, -1, snap));
        break;
    }
}

bool RunAdvancedTools(QWidget* owner, TColor& color, int mode,
                      const TQuilloHuewrightSettings& settings) {
    // The dialog keeps a reference to settings, which stays valid because both live only for this
    // call.
    TfrmQuilloHuewrightAdvTools dialog(color, mode, settings, owner);
    if (runDialog(dialog) != QDialog::Accepted)
        return false;
    color = dialog.color();
    return true;
}
