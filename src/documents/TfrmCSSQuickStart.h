#pragma once

#include <QDialog>

// Offers a new style sheet (result Yes) or a new blank document (result No).
class TfrmCSSQuickStart : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCSSQuickStart(QWidget* parent = nullptr);
};
