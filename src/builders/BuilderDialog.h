#pragma once

#include "platform/CentredDialog.h"

#include <QString>

class QLayout;
class QPushButton;

// What the six builder dialogs share: the declaration text they build, the OK and Cancel
// column at the top right, the modal results and the fixed, centred window.
class BuilderDialog : public CentredDialog {
    Q_OBJECT
public:
    // Modal results as the opener sees them; the close box and Escape give Cancel too.
    enum ModalResult { mrOk = 1, mrCancel = 2 };

    // The result of the last OK: declarations on one line, each starting with Separator.
    QString Declarations() const { return m_declarations; }
    // Written in front of every declaration; set when the dialog is created.
    QString Separator() const { return m_separator; }

    // Clears Declarations and writes one declaration per property the controls call for.
    virtual void BuildDeclarations() = 0;
    // Appends Separator, name, ": ", value and ";". Whether to write is the caller's choice.
    void AddDeclaration(const QString& name, const QString& value);

    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    // OK builds the text and closes with mrOk; Cancel closes with mrCancel.
    void btnOKClick();
    void btnCancelClick();
    void reject() override;

protected:
    // `okName` is the object name of the OK button, as each form names it.
    BuilderDialog(QWidget* parent, const QString& caption, const QString& okName);
    void SetSeparator(const QString& separator) { m_separator = separator; }
    void clearDeclarations() { m_declarations.clear(); }
    // Puts the form's controls to the left of the button column and makes the buttons;
    // every form calls it once, after creating its controls.
    void setBody(QLayout* body);

private:
    QString m_declarations;
    QString m_separator;
    QString m_okName;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
