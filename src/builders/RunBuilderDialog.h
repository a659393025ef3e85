#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

enum class BuilderKind { Font, ColorAndBackground, Alignment, Margins, Padding, Borders };

// Builds the dialog, shows it modally and, when it closes with OK, hands its Declarations
// to replaceSelection (the active document's "replace selection" editor operation). An
// empty text is handed over too, so OK with nothing chosen removes the selected text.
// Returns the modal result (1 for OK, 2 for Cancel and the close box). The dialog is
// shown through runDialog, so tests can set its controls and press its buttons.
int RunBuilderDialog(BuilderKind kind, QWidget* parent,
                     const std::function<void(const QString&)>& replaceSelection);
