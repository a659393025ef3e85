#pragma once

#include <QAbstractSpinBox>

// A spin box with no lower or upper bound whose text is the value: the dialogs write it
// exactly as displayed, so nothing here converts, trims or clamps what the person typed.
// Typing is limited to digits, "+", "-" and the decimal separator; the arrows step the
// number by 1 (a text that is not a number steps from 0).
class UnboundedSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit UnboundedSpinBox(QWidget* parent = nullptr);

    void setText(const QString& text);
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The characters a person may type; everything else is refused.
    static bool isAcceptedCharacter(QChar c);

protected:
    StepEnabled stepEnabled() const override;
};
