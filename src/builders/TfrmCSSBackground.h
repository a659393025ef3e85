#pragma once

#include "BuilderDialog.h"

#include <QPalette>

class ColourButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class UnboundedSpinBox;

// Text and background colours with a live sample, and a background image with its
// repetition, attachment and position.
class TfrmCSSBackground : public BuilderDialog {
    Q_OBJECT
public:
    // The file types offered when browsing for a picture.
    static const QString ImageFilter;

    explicit TfrmCSSBackground(QWidget* parent = nullptr);

    void BuildDeclarations() override;

    // Enables the image controls while the image box holds anything but blanks, and each
    // pair of position boxes only while its position form is chosen.
    void UpdateImageControls();
    void cpbColorForeChange();
    void cpbColorBackChange();
    void cpbColorForeDefaultSelect();
    void cpbColorBackDefaultSelect();
    void btnBrowseClick();

protected:
    // Enter and Escape do not stand for the buttons in this dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeColourGroup(QVBoxLayout* body);
    void makeImageGroup(QVBoxLayout* body);
    void makePositionGrid(QWidget* group);
    void FormCreate();
    void setSampleColour(QPalette::ColorRole role, const QColor& colour);
    bool imagePresent() const;
    QString positionValue() const;

    ColourButton* cpbColorFore;
    ColourButton* cpbColorBack;
    QLabel* statColorSample;
    QLineEdit* txtImage;
    QToolButton* btnBrowse;
    QLabel* lblBKGRepeat;
    QComboBox* cboBKGRepeat;
    QLabel* lblBKGAttachment;
    QComboBox* cboBKGAttachment;
    QLabel* lblBKGxpos;
    QLabel* lblBKGypos;
    QRadioButton* optBKGDefault;
    QRadioButton* optBKGPercent;
    UnboundedSpinBox* spinBKGPercentX;
    UnboundedSpinBox* spinBKGPercentY;
    QLabel* lblBKGPercent;
    QRadioButton* optBKGAbs;
    UnboundedSpinBox* spinBKGPixelX;
    UnboundedSpinBox* spinBKGPixelY;
    QLabel* lblBKGPixel;
    QRadioButton* optBKGKeyword;
    QComboBox* cboBKGKeyX;
    QComboBox* cboBKGKeyY;
};
