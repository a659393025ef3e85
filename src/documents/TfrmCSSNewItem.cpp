/*
 * Builds a fixed-size dialog with a wrapped prompt, a one-line name box, a note, and OK and Cancel
 * buttons. The caller sets the prompt and the note before showing it and reads name() after it is
 * accepted. Each time the dialog is shown, the focus goes to the name box.
 */
#include "TfrmCSSNewItem.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCSSNewItem::TfrmCSSNewItem(QWidget* parent)
    // A dialog border with nothing but the close box.
    : CentredDialog(parent, Qt::MSWindowsFixedSizeDialogHint), m_lblPrompt(new QLabel(this)),
      m_lblNote(new QLabel(this)), m_txtNew(new QLineEdit(this)),
      m_btnOk(new QPushButton(QStringLiteral("Cool"), this)),
      m_btnCancel(new QPushButton(QStringLiteral("No Way!"), this)) {
    setObjectName(QStringLiteral("frmCSSNewItem"));

    m_lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    m_lblNote->setObjectName(QStringLiteral("lblNote"));
    // Plain text shows markup-like characters in a prompt or note as they are; the minimum width
    // gives word wrap a line length to break at.
    for (QLabel* label : {m_lblPrompt, m_lblNote}) {
        label->setWordWrap(true);
        label->setMinimumWidth(340);
        label->setTextFormat(Qt::PlainText);
    }
    // The buddy sends the focus to the name box when the prompt's mnemonic is pressed.
    m_lblPrompt->setBuddy(m_txtNew);

    m_txtNew->setObjectName(QStringLiteral("txtNew"));
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    // As the default button, OK is what Enter in the name box presses.
    m_btnOk->setDefault(true);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_btnOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_btnCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(m_lblPrompt);
    layout->addWidget(m_txtNew);
    layout->addSpacing(4);
    layout->addWidget(m_lblNote);
    layout->addSpacing(4);
    layout->addWidget(buttons);
    // With a fixed size, the dialog takes the height the wrapped labels need and cannot be resized
    // by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmCSSNewItem::setPrompt(const QString& text) {
    m_lblPrompt->setText(text);
    // The box has no label of its own: a screen reader announces the prompt's first line.
    m_txtNew->setAccessibleName(text.section(u'\n', 0, 0));
}

void TfrmCSSNewItem::setNote(const QString& text) {
    m_lblNote->setText(text);
}

QString TfrmCSSNewItem::name() const {
    return m_txtNew->text();
}

void TfrmCSSNewItem::showEvent(QShowEvent* event) {
    // Centred on the screen rather than over the main window.
    CentredDialog::showEvent(event);
    // The focus is set after the base show, so it lands in the box on every opening, not only the
    // first.
    m_txtNew->setFocus();
}
