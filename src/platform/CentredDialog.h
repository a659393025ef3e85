#pragma once

#include <QDialog>

// A fixed dialog with a title and a close box that opens in the middle of its owner's
// screen (the primary screen without an owner) rather than over the owner: the one way
// our dialogs are centred. `extraFlags` add to the title and close box.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget* parent, Qt::WindowFlags extraFlags = {});

protected:
    // Centres the dialog the first time it shows, once it knows its frame.
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false;
};
