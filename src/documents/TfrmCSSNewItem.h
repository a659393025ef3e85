#pragma once

#include "platform/CentredDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a new class or ID. The command that opens it sets the caption,
// the prompt and the note; OK ("Cool") accepts, Cancel ("No Way!") and the close box
// reject.
class TfrmCSSNewItem : public CentredDialog {
    Q_OBJECT
public:
    explicit TfrmCSSNewItem(QWidget* parent = nullptr);

    void setPrompt(const QString& text);
    void setNote(const QString& text);
    // The name exactly as typed: no trimming, no check of its characters.
    QString name() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_lblPrompt;
    QLabel* m_lblNote;
    QLineEdit* m_txtNew;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};
