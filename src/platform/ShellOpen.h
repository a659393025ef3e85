#pragma once

#include "platform/Product.h"

#include <QString>

class QWidget;

// How a started program should appear. The desktop decides for itself on most
// platforms; the mode is passed along so every caller still states its intent.
namespace ShellShow {
enum Mode : int {
    NoActivate = 4, // shown without taking the focus from the editor
    Normal = 5,
};
}

// The longest file text ShellOpen accepts.
constexpr int kShellOpenMaxPath = 255;

// Starts `file`: a program file is started with `parameters` as its one argument (never
// split, never through a shell); a document or an address opens in the program the
// desktop associates with it. Empty `parameters` or `folder` mean none. Returns the
// launcher's code: greater than 32 for success, else an error code for ReportShellError.
// A file text longer than 255 characters is refused with a message and code 2.
int ShellOpen(const QString& file, const QString& parameters, const QString& folder, int showMode);

// The text that describes a failed start's result code.
QString ShellErrorText(int code);

// True when `code` means success. Otherwise shows "Unable to execute file:" with the
// code's text in a warning box owned by `owner` and returns false.
bool ReportShellError(int code, QWidget* owner, const QString& caption);

// Opens `file` in its associated program without taking the focus, and reports a failure
// under `caption` (the colour tool passes "Error"). True when it started.
bool OpenWithAssociatedProgram(const QString& file, QWidget* owner,
                               const QString& caption = Product::kName);
