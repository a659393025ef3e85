/*
 * Gives the builder forms their shared modal behaviour: OK builds the declaration text before
 * closing, and every kind of cancel closes with mrCancel. setBody adds the button column beside
 * the form's own layout.
 */
#include "BuilderDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

BuilderDialog::BuilderDialog(QWidget* parent, const QString& caption, const QString& okName)
    : CentredDialog(parent, Qt::WindowSystemMenuHint) {
    setWindowTitle(caption);
    setModal(true);
    m_okName = okName;
}

void BuilderDialog::AddDeclaration(const QString& name, const QString& value) {
    // With separator " ", AddDeclaration("width", "50%") appends " width: 50%;".
    m_declarations += m_separator + name + QStringLiteral(": ") + value + u';';
}

void BuilderDialog::btnOKClick() {
    // Built before done(), so Declarations is ready when exec returns mrOk.
    BuildDeclarations();
    done(mrOk);
}

void BuilderDialog::btnCancelClick() {
    done(mrCancel);
}

void BuilderDialog::reject() {
    // Escape and the close box reach reject; without this override they would give QDialog's
    // Rejected, 0, rather than mrCancel.
    done(mrCancel);
}

void BuilderDialog::setBody(QLayout* body) {
    // Made after the form's controls so they come last in the tab order.
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(m_okName);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {m_ok, m_cancel})
        button->setMinimumSize(75, 25);
    connect(m_ok, &QPushButton::clicked, this, &BuilderDialog::btnOKClick);
    connect(m_cancel, &QPushButton::clicked, this, &BuilderDialog::btnCancelClick);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto* outer = new QHBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);
    // A fixed border: the form is exactly as large as its contents.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}
