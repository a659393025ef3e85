#pragma once

#include <QDialog>

// A fixed-size dialog with only a close box that opens in the middle of its owner's
// screen rather than over the owner.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false;
};
