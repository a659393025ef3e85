/*
 * Centres the dialog on its owner's screen the first time it is shown; m_placed makes later
 * showings leave its position alone.
 */
#include "CentredDialog.h"

#include "platform/DialogPlacement.h"

CentredDialog::CentredDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {}

void CentredDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    CentreOnOwnerScreen(this);
}
