#include "RunBuilderDialog.h"

#include "TfrmCSSAlignment.h"
#include "TfrmCSSBackground.h"
#include "TfrmCSSBorders.h"
#include "TfrmCSSFontDesigner.h"
#include "TfrmCSSMargins.h"
#include "TfrmCSSPadding.h"

#include "platform/DialogRunner.h"

#include <QPointer>

namespace {

BuilderDialog* createDialog(BuilderKind kind, QWidget* parent) {
    switch (kind) {
    case BuilderKind::Font:
        return new TfrmCSSFontDesigner(parent);
    case BuilderKind::ColorAndBackground:
        return new TfrmCSSBackground(parent);
    case BuilderKind::Alignment:
        return new TfrmCSSAlignment(parent);
    case BuilderKind::Margins:
        return new TfrmCSSMargins(parent);
    case BuilderKind::Padding:
        return new TfrmCSSPadding(parent);
    case BuilderKind::Borders:
        return new TfrmCSSBorders(parent);
    }
    return nullptr;
}

} // namespace

int RunBuilderDialog(BuilderKind kind, QWidget* parent,
                     const std::function<void(const QString&)>& replaceSelection) {
    // A fresh dialog every time, so each opening starts from the same state; the guard
    // covers an owner that goes away while the dialog is open.
    QPointer<BuilderDialog> dialog = createDialog(kind, parent);
    if (!dialog)
        return BuilderDialog::mrCancel;
    const int result = runDialog(*dialog);
    if (dialog && result == BuilderDialog::mrOk && replaceSelection)
        replaceSelection(dialog->Declarations());
    delete dialog.data();
    return result;
}
