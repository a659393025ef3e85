#pragma once

#include "colourtool/core/TColor.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class BlendGridView;
class BlendListModel;
class ColorSlider;
class ColorSwatch;
class HuewrightSession;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// The "Color Mixer" window: a start and an end colour blended in 2 to 84 steps into a grid
// of distinct colours. Grid colours become the base colour when selected, travel by drag,
// and go into the scheme one or all at once; the export reads the blend through the
// session. Made once per run of the tool, hidden when closed, gone when the tool closes,
// which keeps its two colours in the settings.
class TfrmQuilloHuewrightMixer : public QWidget {
    Q_OBJECT
public:
    // `owner` is the tool's main window; the mixer stays above it.
    TfrmQuilloHuewrightMixer(HuewrightSession& session, QWidget* owner);
    ~TfrmQuilloHuewrightMixer() override;

    // Colour 1 is the start colour, 2 the end colour.
    TColor color(int side) const { return m_colors[side - 1]; }
    // Shows `color` in side's box, sliders and numbers, and rebuilds the blend.
    void setColor(int side, TColor color);
    const QVector<TColor>& blend() const { return m_blend; }
    int steps() const;

    QSlider* stepSlider() const { return m_steps; }
    QLabel* stepsLabel() const { return m_stepsLabel; }
    BlendGridView* grid() const { return m_grid; }
    ColorSwatch* box(int side) const { return m_boxes[side - 1]; }
    ColorSlider* channelSlider(int side, int channel) const { return m_sliders[side - 1][channel]; }
    QPushButton* addSelectedButton() const { return m_addSelected; }
    QPushButton* addAllButton() const { return m_addAll; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createSide(int side);
    QWidget* createMixedGroup();
    void restorePlacement(QWidget* owner);
    void firstActivation();
    void sliderChanged(int side, int channel, int value);
    void stepsChanged(int steps);
    void rebuildBlend();
    void selectionChanged();
    void addSelected();
    void addAll();
    void closeForGood();

    HuewrightSession& m_session;
    // The tool's windows may outlive the session by a moment while the tool is torn down.
    QPointer<HuewrightSession> m_alive;
    TColor m_colors[2] = {clBlack, clWhite};
    QVector<TColor> m_blend;
    bool m_updating = false;
    bool m_live = false;

    ColorSwatch* m_boxes[2] = {};
    ColorSlider* m_sliders[2][3] = {};
    QSpinBox* m_numbers[2][3] = {};
    QLabel* m_stepsLabel = nullptr;
    QSlider* m_steps = nullptr;
    BlendListModel* m_model = nullptr;
    BlendGridView* m_grid = nullptr;
    QPushButton* m_addSelected = nullptr;
    QPushButton* m_addAll = nullptr;
};
