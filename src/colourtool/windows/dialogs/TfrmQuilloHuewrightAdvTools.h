#pragma once

#include "colourtool/core/TColor.h"

#include <QDialog>

class ChannelRows;
class ColorSwatch;
class HexBox;
class QPushButton;
class QVBoxLayout;
struct TQuilloHuewrightSettings;

// The modes of the colour editor: the base colour ("Advanced Tools") or a scheme entry
// ("Edit Color").
constexpr int kAdvancedToolsMode = 0;
constexpr int kEditColorMode = 1;

// The colour editor: one colour adjusted by its R, G, B, S and L rows, its hex code, the
// web-safe snap and the four steps. With WebSafeSnapTo on every colour it takes is snapped.
class TfrmQuilloHuewrightAdvTools : public QDialog {
    Q_OBJECT
public:
    TfrmQuilloHuewrightAdvTools(TColor color, int mode, const TQuilloHuewrightSettings& settings,
                                QWidget* parent = nullptr);

    TColor color() const { return m_color; }
    ChannelRows* rows() const { return m_rows; }
    HexBox* hexBox() const { return m_hex; }
    QPushButton* button(const char* name) const;

private:
    QVBoxLayout* colorColumn();
    QVBoxLayout* buttonColumn();
    // Takes `color` as the current colour and shows it everywhere.
    void setCurrentColor(TColor color);
    void step(int tag);

    const TQuilloHuewrightSettings& m_settings;
    TColor m_color = clBlack;
    ColorSwatch* m_swatch;
    ChannelRows* m_rows;
    HexBox* m_hex;
    bool m_updating = false;
};

// Shows the colour editor for `color` in `mode`; on OK `color` takes the dialog's colour
// and the result is true. Cancel leaves `color` as it was.
bool RunAdvancedTools(QWidget* owner, TColor& color, int mode,
                      const TQuilloHuewrightSettings& settings);
