/*
 * Lays out the colour picker page: the hue and saturation-luminance picker on top, taking all
 * spare height, then the web-safe check box and a row with the hex box. showBaseColor passes one
 * colour to the picker and the hex box and leaves the check box as it is.
 */
#include "ColorPickerPage.h"

#include "colourtool/windows/widgets/HexBox.h"
#include "colourtool/windows/widgets/HueSlPicker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ColorPickerPage::ColorPickerPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsColorPick"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_picker = new HueSlPicker(this);
    layout->addWidget(m_picker, 1);

    m_webSafeOnly = new QCheckBox(QStringLiteral("Only &Websafe Colors"), this);
    m_webSafeOnly->setObjectName(QStringLiteral("chkSHLWebsafe"));
    layout->addWidget(m_webSafeOnly);
    auto* row = new QHBoxLayout;
    // "&Value" makes Alt+V a mnemonic that setBuddy sends to the hex box.
    auto* hexLabel = new QLabel(QStringLiteral("Hex &Value: #"), this);
    row->addWidget(hexLabel);
    m_hex = new HexBox(this);
    m_hex->setObjectName(QStringLiteral("meSHLhex"));
    m_hex->setAccessibleName(QStringLiteral("Hex Value"));
    hexLabel->setBuddy(m_hex);
    row->addWidget(m_hex);
    row->addStretch(1);
    layout->addLayout(row);
}

void ColorPickerPage::showBaseColor(TColor color) {
    m_picker->setColor(color);
    m_hex->setColor(color);
}
