/*
 * Gives a QDialog the tool's shared frame: a white background, the header band across the full
 * width and a padded content layout, then a button box wired to accept and reject.
 */
#include "ToolDialogFrame.h"

#include "colourtool/windows/widgets/TioiHeader.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* SetUpToolDialog(QDialog* dialog, const QString& title, const QPixmap& picture) {
    dialog->setWindowTitle(title);
    // Auto-fill makes the window paint the white palette colour behind its children.
    dialog->setAutoFillBackground(true);
    QPalette white = dialog->palette();
    white.setColor(QPalette::Window, Qt::white);
    dialog->setPalette(white);
    auto* outer = new QVBoxLayout(dialog);
    // No side or top margins, so the header band touches the dialog's edges; the body layout below
    // adds its own padding.
    outer->setContentsMargins(0, 0, 0, 10);
    outer->addWidget(new TioiHeader(title, picture, dialog));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 0);
    outer->addLayout(body, 1);
    return body;
}

QDialogButtonBox* AddDialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons which) {
    auto* buttons = new QDialogButtonBox(which, dialog);
    buttons->setContentsMargins(12, 0, 12, 0);
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
        ok->setObjectName(QStringLiteral("btnOK"));
        ok->setDefault(true);
    }
    if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
        cancel->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Needs the layout that SetUpToolDialog gives the dialog, so it must be called after that
    // function.
    dialog->layout()->addWidget(buttons);
    return buttons;
}
