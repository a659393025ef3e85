#pragma once

#include "BuilderDialog.h"
#include "LengthRow.h"

// Padding for the four sides of a box, each row switched on by its check box and given
// as a length or a percentage.
class TfrmCSSPadding : public BuilderDialog {
    Q_OBJECT
public:
    explicit TfrmCSSPadding(QWidget* parent = nullptr);
    ~TfrmCSSPadding() override;

    void BuildDeclarations() override;

private:
    void FormCreate();

    LengthRowColumn m_rows; // also the order of the declarations
};
