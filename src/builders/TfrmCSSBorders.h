#pragma once

#include "BuilderDialog.h"

#include <array>

class ColourButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class UnboundedSpinBox;

// One shorthand border declaration per side: a width (keyword, length or percentage),
// a line style and a colour.
class TfrmCSSBorders : public BuilderDialog {
    Q_OBJECT
public:
    explicit TfrmCSSBorders(QWidget* parent = nullptr);

    void BuildDeclarations() override;

    // Enables or disables every radio button, label, list and colour button whose object
    // name contains `side` ("Left", "Right", "Top" or "Bottom"); the side's check box,
    // group box and spin box are left alone.
    void EnableBorderSide(const QString& side, bool enabled);
    // Shows the width keyword list or the spin box with its unit, enables them by the
    // check box and the chosen width form, and sets the unit.
    void UpdateBorderWidthControls(const QString& side);

private:
    struct Side {
        QString word;
        QGroupBox* group;
        QCheckBox* check;
        QRadioButton* optFixed;
        QRadioButton* optAbs;
        QRadioButton* optPercent;
        UnboundedSpinBox* spin;
        QLabel* unit;
        QComboBox* fixed;
        QLabel* lblStyle;
        QComboBox* style;
        QLabel* lblColor;
        ColourButton* colour;
        QGridLayout* grid;
    };

    Side makeSide(const QString& word);
    void layOutSide(Side& s);
    Side& side(const QString& word);
    QString sideValue(const Side& s) const;
    void FormCreate();

    // Left, Right, Top, Bottom: also the order of the declarations.
    std::array<Side, 4> m_sides;
};
