#pragma once

#include "BuilderDialog.h"
#include "LengthRow.h"

#include <memory>
#include <vector>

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

    // Left, Right, Top, Bottom: also the order of the declarations.
    std::vector<std::unique_ptr<LengthRow>> m_rows;
};
