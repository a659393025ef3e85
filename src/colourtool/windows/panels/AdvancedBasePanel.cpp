/*
 * Builds the advanced base colour panel as one column: capture button, swatch, channel rows, the
 * change row, the hex row, the web-safe row, a stretch and the drag hint at the bottom. Its
 * buttons carry only command codes set with SetCommandCode; the panel connects no signal of its
 * own. showBaseColor is the single way a colour reaches it, writing the same TColor to the swatch,
 * the channel rows and the hex box and choosing the web-safe icon and sentence. The row helpers
 * run in the constructor and assign m_hex, m_webSafeButton and m_webSafeLabel, so these exist
 * before showBaseColor can be called.
 */
#include "AdvancedBasePanel.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/HuewrightArt.h"
#include "colourtool/windows/HuewrightCommands.h"
#include "colourtool/windows/widgets/ChannelRows.h"
#include "colourtool/windows/widgets/ColorSwatch.h"
#include "colourtool/windows/widgets/HexBox.h"
#include "colourtool/windows/widgets/HintLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds one 24 by 22 adjustment button whose command code is set through SetCommandCode; its text
// is only two characters, so the hint serves as both tooltip and accessible name, and StrongFocus
// lets Tab and clicks reach it.
QToolButton* smallButton(QWidget* parent, const char* name, const QString& text,
                         const QString& hint, int code) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFixedSize(24, 22);
    SetCommandCode(button, code);
    return button;
}

} // namespace

AdvancedBasePanel::AdvancedBasePanel(HuewrightSession& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    using namespace HuewrightCommand;
    setObjectName(QStringLiteral("pnlBaseColorHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* capture = new QPushButton(HuewrightIcon(QStringLiteral("huewright-capture")),
                                    QStringLiteral("Capture Screen Color"), this);
    capture->setObjectName(QStringLiteral("btnCapture"));
    SetCommandCode(capture, ScreenCapture);
    layout->addWidget(capture);

    m_swatch = new ColorSwatch(QStringLiteral("Base colour"), this);
    m_swatch->setObjectName(QStringLiteral("pnlBaseColor"));
    m_swatch->setFixedHeight(26);
    // The swatch drags the colour with the session as source and takes dropped colours;
    // CustomContextMenu makes a right click emit customContextMenuRequested instead of showing a
    // default menu.
    m_swatch->setDragSource(&session);
    m_swatch->setColorDropTarget(true);
    m_swatch->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_swatch);

    m_rows = new ChannelRows(this);
    layout->addWidget(m_rows);

    // The three row helpers also create the members they fill, so their order here sets the order
    // on screen.
    layout->addLayout(changeRow());
    layout->addLayout(hexRow());
    layout->addLayout(webSafeRow());
    // The stretch keeps the drag hint at the bottom however tall the panel gets.
    layout->addStretch(1);
    m_dragHint = new HintLabel(QStringLiteral("huewright-drag-hint"),
                               QStringLiteral("Drag colors to change your base color."), this);
    m_dragHint->setObjectName(QStringLiteral("pnlBaseDragHint"));
    layout->addWidget(m_dragHint);
}

QHBoxLayout* AdvancedBasePanel::changeRow() {
    using namespace HuewrightCommand;
    auto* change = new QHBoxLayout;
    change->setSpacing(2);
    change->addWidget(new QLabel(QStringLiteral("Change:"), this));
    change->addStretch(1);
    change->addWidget(
        smallButton(this, "btnLumInc", QStringLiteral("L+"), QStringLiteral("Lighten"), LumInc));
    change->addWidget(smallButton(this, "btnLumDec", QStringLiteral("L\u2212"),
                                  QStringLiteral("Darken"), LumDec));
    change->addWidget(smallButton(this, "btnSatInc", QStringLiteral("S+"),
                                  QStringLiteral("Increase Saturation"), SatInc));
    change->addWidget(smallButton(this, "btnSatDec", QStringLiteral("S\u2212"),
                                  QStringLiteral("Decrease Saturation"), SatDec));
    return change;
}

QHBoxLayout* AdvancedBasePanel::hexRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // "&x" gives the label an Alt+X mnemonic, and setBuddy below sends that focus to the hex box.
    auto* hexLabel = new QLabel(QStringLiteral("He&x Value:"), this);
    row->addWidget(hexLabel);
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("#"), this));
    m_hex = new HexBox(this);
    m_hex->setObjectName(QStringLiteral("meHex"));
    m_hex->setAccessibleName(QStringLiteral("Hex Value"));
    hexLabel->setBuddy(m_hex);
    row->addWidget(m_hex);
    return row;
}

QHBoxLayout* AdvancedBasePanel::webSafeRow() {
    auto* webSafe = new QHBoxLayout;
    m_webSafeButton = new QToolButton(this);
    m_webSafeButton->setObjectName(QStringLiteral("btnWebsafe"));
    m_webSafeButton->setToolTip(QStringLiteral("Click to Make Websafe"));
    m_webSafeButton->setAccessibleName(QStringLiteral("Make Websafe"));
    m_webSafeButton->setIconSize(QSize(20, 20));
    // Auto-raise draws the button flat until the pointer is over it.
    m_webSafeButton->setAutoRaise(true);
    SetCommandCode(m_webSafeButton, HuewrightCommand::MakeWebsafe);
    m_webSafeLabel = new QLabel(this);
    m_webSafeLabel->setObjectName(QStringLiteral("lblWebSafeCheck"));
    // Word wrap lets the sentence break in a narrow panel; the stretch factor 1 below gives the
    // label all remaining width.
    m_webSafeLabel->setWordWrap(true);
    webSafe->addWidget(m_webSafeButton);
    webSafe->addWidget(m_webSafeLabel, 1);
    return webSafe;
}

void AdvancedBasePanel::showBaseColor(TColor color) {
    m_swatch->setColor(color);
    m_rows->setColor(color);
    m_hex->setColor(color);
    // One test picks both the icon and the sentence, so the two always agree.
    const bool webSafe = IsWebSafeColor(color);
    m_webSafeButton->setIcon(HuewrightIcon(webSafe ? QStringLiteral("huewright-websafe-done")
                                                   : QStringLiteral("huewright-websafe")));
    m_webSafeLabel->setText(webSafe ? QStringLiteral("Base color is Websafe.")
                                    : QStringLiteral("Base color is not Websafe."));
}
