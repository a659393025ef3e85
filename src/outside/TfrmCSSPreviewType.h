#pragma once

#include "platform/CentredDialog.h"

// Asks how to preview a document whose kind cannot be told. Its result is
// QMessageBox::Yes (as a style sheet), No (as it stands) or Cancel; closing the box
// gives QDialog::Rejected.
class TfrmCSSPreviewType : public CentredDialog {
    Q_OBJECT
public:
    explicit TfrmCSSPreviewType(QWidget* parent = nullptr);
};
