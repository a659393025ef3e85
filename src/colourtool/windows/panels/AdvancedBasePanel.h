#pragma once

#include "colourtool/core/TColor.h"

#include <QWidget>

class ChannelRows;
class ColorSwatch;
class HexBox;
class HintLabel;
class HuewrightSession;
class QHBoxLayout;
class QLabel;
class QToolButton;

// The advanced base colour panel `pnlBaseColorHost`: capture, the swatch, the R, G, B, S
// and L rows, the four small adjustment buttons, the hex box and the web-safe indicator.
class AdvancedBasePanel : public QWidget {
    Q_OBJECT
public:
    AdvancedBasePanel(HuewrightSession& session, QWidget* parent = nullptr);

    ColorSwatch* swatch() const { return m_swatch; }
    ChannelRows* rows() const { return m_rows; }
    HexBox* hexBox() const { return m_hex; }
    QLabel* webSafeLabel() const { return m_webSafeLabel; }
    HintLabel* dragHint() const { return m_dragHint; }

    void showBaseColor(TColor color);

private:
    QHBoxLayout* changeRow();
    QHBoxLayout* hexRow();
    QHBoxLayout* webSafeRow();

    HuewrightSession& m_session;
    ColorSwatch* m_swatch;
    ChannelRows* m_rows;
    HexBox* m_hex;
    QToolButton* m_webSafeButton;
    QLabel* m_webSafeLabel;
    HintLabel* m_dragHint;
};
