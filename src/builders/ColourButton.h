#pragma once

#include <QColor>
#include <QPushButton>

class ColourPopup;

// A drop-down colour button: a swatch of the colour it holds, a caption and an arrow.
// Pressing it drops down the standard colours, a default entry and a custom entry that
// asks for any colour through the prompter. It reports every colour picked, even the one
// it already holds, and reports the default entry separately; the caption is the owner's
// to set, so the builder dialogs can keep their colour-chosen flag in it.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent = nullptr);
    ~ColourButton() override;

    QColor selectionColour() const { return m_colour; }
    // Changes the colour shown without reporting a pick.
    void setSelectionColour(const QColor& colour);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QString defaultText() const { return QStringLiteral("None"); }
    QString customText() const { return QStringLiteral("More Colors"); }
    // Space between the sections of the drop-down, in pixels.
    int popupSpacing() const { return 8; }

    // Drops the colour grid down below the button.
    void showPopup();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A colour entry was picked (a grid colour or one from the custom entry).
    void colourPicked(const QColor& colour);
    // The default entry was picked; the colour held does not change.
    void defaultSelected();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ColourPopup;
    void pick(const QColor& colour);
    void pickDefault();
    void pickCustom();
    void updateDescription();

    QColor m_colour = Qt::black;
    QString m_caption;
    ColourPopup* m_popup = nullptr;
};
