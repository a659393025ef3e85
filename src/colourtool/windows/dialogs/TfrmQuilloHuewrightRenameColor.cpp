/*
 * Builds the rename dialog on the shared tool frame: the name edit with its text preselected, the
 * colour's swatch and a link showing the colour's hash-hex form. RenameColor runs the dialog and
 * hands back the edited name. The frame must be set up before the buttons are added, because
 * AddDialogButtons appends to the layout that SetUpToolDialog gives the dialog.
 */
#include "TfrmQuilloHuewrightRenameColor.h"

#include "ToolDialogFrame.h"
#include "colourtool/core/ColorConversions.h"
#include "colourtool/windows/widgets/ColorSwatch.h"
#include "outside/TfrmCSSAbout.h"
#include "platform/DialogRunner.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmQuilloHuewrightRenameColor::TfrmQuilloHuewrightRenameColor(const QString& name, TColor color,
                                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmQuilloHuewrightRenameColor"));
    QVBoxLayout* body = SetUpToolDialog(this, QStringLiteral("Rename Color"));
    auto* about = new QLabel(QStringLiteral("The color name can be used to easily identify how the "
                                            "color is used, such as 'Body Text' or 'Dark Green'"),
                             this);
    about->setWordWrap(true);
    body->addWidget(about);

    auto* form = new QFormLayout;
    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("txtName"));
    // Selecting all the text means the first keystroke replaces the old name.
    m_name->selectAll();
    form->addRow(QStringLiteral("Color &Name:"), m_name);
    auto* swatch = new ColorSwatch(QStringLiteral("Color"), this);
    swatch->setObjectName(QStringLiteral("pnlColor"));
    swatch->setColor(color);
    swatch->setFixedSize(60, 24);
    form->addRow(QStringLiteral("Color:"), swatch);
    const QString hex = ColorToHashHex(color);
    auto* hexLabel = new LinkLabel(hex, this);
    hexLabel->setObjectName(QStringLiteral("lblColorHex"));
    hexLabel->setToolTip(QStringLiteral("Click to use %1 as the name").arg(hex));
    hexLabel->setAccessibleName(QStringLiteral("Color Hex %1").arg(hex));
    // The hex text is captured by value, so a click sets the edit to exactly what the label shows.
    connect(hexLabel, &LinkLabel::activated, m_name, [this, hex] { m_name->setText(hex); });
    form->addRow(QStringLiteral("Color Hex:"), hexLabel);
    body->addLayout(form);
    body->addStretch(1);

    // Must come after SetUpToolDialog, because the buttons go into the dialog layout that call
    // created.
    AddDialogButtons(this);
    resize(362, 240);
    m_name->setFocus();
}

QString TfrmQuilloHuewrightRenameColor::colorName() const {
    return m_name->text();
}

bool RenameColor(QWidget* owner, QString& name, TColor color) {
    TfrmQuilloHuewrightRenameColor dialog(name, color, owner);
    if (runDialog(dialog) != QDialog::Accepted)
        return false;
    // On Cancel or close, the caller's name is left as it was.
    name = dialog.colorName();
    return true;
}
