/*
 * Places the dialog once, in its first showEvent, by centring its frame on the available area of
 * the owner window's screen.
 */
#include "CentredDialog.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

CentredDialog::CentredDialog(QWidget* parent, Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | extraFlags) {}

void CentredDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // std::exchange sets the flag and yields its old value, so later shows keep wherever the
    // person moved the dialog.
    if (std::exchange(m_placed, true))
        return;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
