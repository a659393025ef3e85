#pragma once

#include "BuilderDialog.h"

class FontNameList;
class QComboBox;
class QLabel;
class QGridLayout;
class QRadioButton;
class QVBoxLayout;

// Font declarations: family (two named fonts and a generic family), size in one of four
// forms, weight, style, decoration, transform and variant.
class TfrmCSSFontDesigner : public BuilderDialog {
    Q_OBJECT
public:
    explicit TfrmCSSFontDesigner(QWidget* parent = nullptr);

    void BuildDeclarations() override;

    // Each size box is enabled exactly when its radio button is chosen.
    void UpdateFontSizeControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each makes its part of the form, adds it to `body` and returns its grid.
    QGridLayout* makeFamilyGroup(QVBoxLayout* body);
    QGridLayout* makeSizeGroup(QVBoxLayout* body);
    QGridLayout* makeStyleRows(QVBoxLayout* body);
    void FormCreate();
    // Delete in the first font list clears it.
    bool fcboFont1KeyDown(int key);
    QString familyValue() const;
    QString sizeValue() const;

    FontNameList* fcboFont1;
    FontNameList* fcboFont2;
    QComboBox* cboFontGeneric;
    QRadioButton* optAbsolute;
    QComboBox* cboAbsFontSize;
    QRadioButton* optRelative;
    QComboBox* cboRelFontSize;
    QRadioButton* optLength;
    QComboBox* cboFontLength;
    QLabel* lblPixels;
    QRadioButton* optPercentage;
    QComboBox* cboPercent;
    QLabel* lblPercent;
    QComboBox* cboFontWeight;
    QComboBox* cboFontStyle;
    QComboBox* cboFontDecoration;
    QComboBox* cboFontTransform;
    QComboBox* cboFontVariant;
};
