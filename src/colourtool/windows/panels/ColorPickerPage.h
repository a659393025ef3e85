#pragma once

#include "colourtool/core/TColor.h"

#include <QWidget>

class HexBox;
class HueSlPicker;
class QCheckBox;

// The page "  Color Picker  " (`tsColorPick`): the hue and saturation-luminance picker, the
// check box "Only Websafe Colors" and the second hex box.
class ColorPickerPage : public QWidget {
    Q_OBJECT
public:
    explicit ColorPickerPage(QWidget* parent = nullptr);

    HueSlPicker* picker() const { return m_picker; }
    QCheckBox* webSafeOnly() const { return m_webSafeOnly; }
    HexBox* hexBox() const { return m_hex; }

    void showBaseColor(TColor color);

private:
    HueSlPicker* m_picker;
    QCheckBox* m_webSafeOnly;
    HexBox* m_hex;
};
