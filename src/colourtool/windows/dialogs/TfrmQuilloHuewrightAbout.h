#pragma once

#include <QDialog>

// The colour tool's About box: its picture, name and version, and the address of its page.
class TfrmQuilloHuewrightAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQuilloHuewrightAbout(QWidget* parent = nullptr);
};

// Command 41199.
void ShowHuewrightAbout(QWidget* owner);
