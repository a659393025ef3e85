#pragma once

#include <functional>

class QDialog;

// Shows our own modal dialogs. Tests install a runner that sets the dialog's controls
// and presses its buttons instead of waiting for a person.
int runDialog(QDialog& dialog);
// Installs `runner` and returns the previous one; an empty function restores exec().
std::function<int(QDialog&)> setDialogRunner(std::function<int(QDialog&)> runner);
