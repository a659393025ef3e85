#pragma once

#include <QComboBox>

// A drop-down list of the scalable font families installed on this machine, sorted by
// name, each drawn in its own face; the font configuration's generic aliases ("Sans
// Serif", "Monospace") are left out. It cannot be typed into. The list holds font names
// only; a dialog that wants a "no font" entry inserts it itself.
class FontNameList : public QComboBox {
    Q_OBJECT
public:
    explicit FontNameList(QWidget* parent = nullptr);

    // The families offered, in the order shown.
    static QStringList installedFamilies();
};
