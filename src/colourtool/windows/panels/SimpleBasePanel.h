#pragma once

#include "colourtool/core/TColor.h"

#include <QWidget>

class ColorSwatch;
class HuewrightSession;
class QAbstractItemModel;
class QComboBox;
class QLabel;
class QVBoxLayout;

// The simple base colour panel `pnlBaseColorHost2`: the swatch, the base colour line, the
// adjustment buttons, "Advanced Tools..." and the history box.
class SimpleBasePanel : public QWidget {
    Q_OBJECT
public:
    SimpleBasePanel(HuewrightSession& session, QAbstractItemModel* history,
                    QWidget* parent = nullptr);

    ColorSwatch* swatch() const { return m_swatch; }
    QLabel* baseLine() const { return m_baseLine; }
    QComboBox* history() const { return m_history; }

    void showBaseColor(TColor color);
    // The box shows its last entry, the one just added.
    void showLastHistoryEntry();

private:
    void addHistoryBox(QVBoxLayout* layout, QAbstractItemModel* history);

    HuewrightSession& m_session;
    ColorSwatch* m_swatch;
    QLabel* m_baseLine;
    QComboBox* m_history;
};
