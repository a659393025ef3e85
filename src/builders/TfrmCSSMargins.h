#pragma once

#include "BuilderDialog.h"
#include "LengthRow.h"

// Margins for the four sides of a box, then width and height, each row switched on by
// its check box and given as a length, a percentage or (Left, Right, Width) "auto".
class TfrmCSSMargins : public BuilderDialog {
    Q_OBJECT
public:
    explicit TfrmCSSMargins(QWidget* parent = nullptr);
    ~TfrmCSSMargins() override;

    void BuildDeclarations() override;

private:
    void FormCreate();

    LengthRowColumn m_rows; // also the order of the declarations
};
