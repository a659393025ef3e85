/*
 * Builds the dialog that asks whether a document of unclear kind is previewed as a style sheet or
 * sent to the browser as it stands. Each of its three buttons ends the dialog with a QMessageBox
 * code as its result, which the caller compares. The style sheet button is the default, so Enter
 * picks it.
 */
#include "TfrmCSSPreviewType.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCSSPreviewType::TfrmCSSPreviewType(QWidget* parent) : CentredDialog(parent) {
    setObjectName(QStringLiteral("frmCSSPreviewType"));
    setWindowTitle(QStringLiteral("Preview As"));

    auto* label = new QLabel(QStringLiteral("The Ruleforge is unsure of the document type. "
                                            "Please select an option for preview."),
                             this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    // The fixed width makes the wrapped message, not the long button caption alone, set the
    // dialog's width under SetFixedSize.
    label->setFixedWidth(260);

    auto* style = new QPushButton(QStringLiteral("Preview as a Style Sheet"), this);
    style->setObjectName(QStringLiteral("btnPreviewStyle"));
    style->setDefault(true);
    auto* html = new QPushButton(QStringLiteral("Send \"as is\" to Browser as an HTML File"), this);
    html->setObjectName(QStringLiteral("btnPreviewHTML"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(label);
    layout->addSpacing(6);
    layout->addWidget(style);
    layout->addWidget(html);
    layout->addWidget(cancel);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // done with these codes bypasses accept and reject. Closing the box gives Rejected, which is 0
    // and matches none of the three codes.
    connect(style, &QPushButton::clicked, this, [this] { done(QMessageBox::Yes); });
    connect(html, &QPushButton::clicked, this, [this] { done(QMessageBox::No); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(QMessageBox::Cancel); });
}
