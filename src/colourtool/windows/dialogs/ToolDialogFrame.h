#pragma once

#include <QDialogButtonBox>
#include <QPixmap>

class QDialog;
class QVBoxLayout;

// The look the colour tool's small dialogs share: white, the header band with the title
// across the top, the content, then OK (default) and Cancel, or OK alone.

// Titles `dialog`, gives it the band (with the tool's mark unless `picture` is given) and
// returns the layout its content goes into.
QVBoxLayout* SetUpToolDialog(QDialog* dialog, const QString& title,
                             const QPixmap& picture = QPixmap());
// Adds the buttons below the content and connects them to accept and reject.
QDialogButtonBox* AddDialogButtons(
    QDialog* dialog,
    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
