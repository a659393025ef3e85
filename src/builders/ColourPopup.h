#pragma once

#include <QFrame>
#include <QList>

class ColourButton;
class QAbstractButton;

// The drop-down of a ColourButton: the default entry, the standard colours and the
// custom entry. Arrow keys move through the colours, Enter or Space picks, Escape closes.
class ColourPopup : public QFrame {
    Q_OBJECT
public:
    explicit ColourPopup(ColourButton* owner);

    // Places the drop-down below the owner (above it when the screen ends first) and shows it.
    void popUp();

    static constexpr int Columns = 8;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void moveFocus(int delta);

    ColourButton* m_owner;
    QList<QAbstractButton*> m_swatches;
};

struct StandardColour {
    const char* name;
    unsigned rgb; // 0xRRGGBB
};
// The 40 colours of the drop-down, row by row.
const QList<StandardColour>& StandardColours();
