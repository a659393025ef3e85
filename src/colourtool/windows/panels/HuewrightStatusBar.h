#pragma once

#include "colourtool/core/TColor.h"

#include <QStatusBar>

class QLabel;

// The four panes: spRGB and spHex show a colour ("RGB: 58,127,192", "HEX: #3A7FC0"),
// spSnapToWebsafe the snap state and spModified the scheme's saved state, each of the last
// two with its glyph.
class HuewrightStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit HuewrightStatusBar(QWidget* parent = nullptr);

    void showColor(TColor color);
    void showSnap(bool on);
    void showModified(const QString& text, bool unsaved);

    QLabel* rgbPane() const { return m_rgb; }
    QLabel* hexPane() const { return m_hex; }
    QLabel* snapPane() const { return m_snapText; }
    QLabel* modifiedPane() const { return m_modifiedText; }

private:
    QWidget* pane(const QString& name, int width, QLabel** glyph, QLabel** text);

    QLabel* m_rgb = nullptr;
    QLabel* m_hex = nullptr;
    QLabel* m_snapGlyph = nullptr;
    QLabel* m_snapText = nullptr;
    QLabel* m_modifiedGlyph = nullptr;
    QLabel* m_modifiedText = nullptr;
    TColor m_shown = clNone;
};
