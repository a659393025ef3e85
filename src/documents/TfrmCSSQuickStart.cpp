/*
 * Builds a three-button dialog whose result code tells the caller which new document to make: Yes
 * for a style sheet, No for a blank document, and Cancel for neither. These codes are QMessageBox
 * button values passed to done(), so exec() returns them directly.
 */
#include "TfrmCSSQuickStart.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

TfrmCSSQuickStart::TfrmCSSQuickStart(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCSSQuickStart"));
    setWindowTitle(QStringLiteral("Quick Start"));
    // Drops the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* styleSheet = new QPushButton(QStringLiteral("New &Style Sheet"), this);
    styleSheet->setObjectName(QStringLiteral("btnNewStyleSheet"));
    styleSheet->setDefault(true);
    auto* blank = new QPushButton(QStringLiteral("New &Blank Document"), this);
    blank->setObjectName(QStringLiteral("btnNewBlankDocument"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* styleSheetText =
        new QLabel(QStringLiteral("Create a new Style Sheet, ready for editing."), this);
    auto* blankText = new QLabel(
        QStringLiteral(
            "Create a new blank document, ready for editing and saving as any file type."),
        this);
    for (QLabel* label : {styleSheetText, blankText}) {
        label->setWordWrap(true);
        label->setMinimumWidth(300);
    }
    // Each description is made the label of its button, so the text is tied to the control it
    // explains.
    styleSheetText->setBuddy(styleSheet);
    blankText->setBuddy(blank);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(12);
    layout->addWidget(styleSheet, 0, 0);
    layout->addWidget(styleSheetText, 0, 1);
    layout->addWidget(blank, 1, 0);
    layout->addWidget(blankText, 1, 1);
    // Cancel spans both columns of the last row and sits at the right.
    layout->addWidget(cancel, 2, 0, 1, 2, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Escape or the close box goes through reject() and returns 0 (Rejected), not
    // QMessageBox::Cancel, so a caller testing only for Cancel sees a different value for those.
    connect(styleSheet, &QPushButton::clicked, this, [this] { done(QMessageBox::Yes); });
    connect(blank, &QPushButton::clicked, this, [this] { done(QMessageBox::No); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(QMessageBox::Cancel); });
}
