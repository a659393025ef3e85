#pragma once

#include "BuilderDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QGridLayout;
class QRadioButton;
class QVBoxLayout;
class UnboundedSpinBox;

// Text layout: first-line indentation, line height, vertical and horizontal alignment,
// word and letter spacing, float and clear.
class TfrmCSSAlignment : public BuilderDialog {
    Q_OBJECT
public:
    explicit TfrmCSSAlignment(QWidget* parent = nullptr);

    void BuildDeclarations() override;

    // Spin box and unit enabled unless Default is chosen; the unit is "px" for Length.
    void UpdateIndentControls();
    // The unit follows Length ("px"), Percentage ("%") or Multiplier (none); Default
    // leaves it and disables the spin box and unit.
    void UpdateLineHeightControls();
    // Percentage shows the spin box and its unit in place of the keyword list.
    void UpdateVerticalControls();
    void chkVerticalClick();
    void chkWordClick();
    void chkLetterClick();

private:
    // Each makes its part of the form and adds it to `body`.
    void makeIndentGroups(QVBoxLayout* body);
    QGridLayout* makeAlignmentGroup(QVBoxLayout* body);
    QGridLayout* makeSpacingRows(QVBoxLayout* body);
    // The form as designed: every group on Default or unchecked, its controls disabled.
    void setInitialState();
    void FormCreate();

    QRadioButton* optIndentDefault;
    QRadioButton* optIndentLength;
    QRadioButton* optIndentPercent;
    UnboundedSpinBox* spinIndent;
    QLabel* lblIndent;
    QRadioButton* optDefault;
    QRadioButton* optLineHeightMulti;
    QRadioButton* optLineHeightLength;
    QRadioButton* optLineHeightPercent;
    UnboundedSpinBox* spinLineHeight;
    QLabel* lblLineHeight;
    QCheckBox* chkVertical;
    QRadioButton* optVertKeyword;
    QRadioButton* optVertPercent;
    QComboBox* cboAlign;
    UnboundedSpinBox* spinAlign;
    QLabel* lblAlign;
    QComboBox* cboHorizontal;
    QCheckBox* chkWord;
    UnboundedSpinBox* spinWord;
    QLabel* lblWord;
    QCheckBox* chkLetter;
    UnboundedSpinBox* spinLetter;
    QLabel* lblLetter;
    QComboBox* cboFloat;
    QComboBox* cboClear;
};
