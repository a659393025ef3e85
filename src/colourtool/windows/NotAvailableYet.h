#pragma once

#include <QString>

class QWidget;

// Tells the user that `feature` ("Export", "Color Mixer", ...) cannot be used in this
// version, so a command never silently does nothing.
void ShowNotAvailableYet(QWidget* owner, const QString& feature);
