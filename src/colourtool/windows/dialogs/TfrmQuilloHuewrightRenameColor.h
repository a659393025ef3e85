#pragma once

#include "colourtool/core/TColor.h"

#include <QDialog>

class QLineEdit;

// The rename dialog: the colour's name in an edit (all of it selected), its swatch and its
// hash-hex form, which a click copies into the edit.
class TfrmQuilloHuewrightRenameColor : public QDialog {
    Q_OBJECT
public:
    TfrmQuilloHuewrightRenameColor(const QString& name, TColor color, QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return m_name; }
    QString colorName() const;

private:
    QLineEdit* m_name;
};

// Shows the dialog for a scheme entry; on OK `name` takes the edit's text (an empty name
// is accepted) and the result is true.
bool RenameColor(QWidget* owner, QString& name, TColor color);
