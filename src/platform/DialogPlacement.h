#pragma once

class QWidget;

// Moves `dialog` to the middle of its owner's screen (the primary screen without an
// owner), rather than over the owner. Call it once the dialog knows its frame.
void CentreOnOwnerScreen(QWidget* dialog);
