#pragma once

#include "colourtool/core/TColor.h"

#include <QLineEdit>

// The six-position hex box: upper case, an unfilled position shows as a blank and reads
// as 0, so emptying the box and typing F gives #F00000. Only hex digits are typed into it;
// Backspace, Delete, the arrows and Ctrl+C work, and the window's own shortcuts (Undo,
// Redo, ...) pass through it.
class HexBox : public QLineEdit {
    Q_OBJECT
public:
    explicit HexBox(QWidget* parent = nullptr);

    // Shows `color`, unless the box already reads as it: typing is then left alone, so a
    // box the user is filling in keeps its blanks and its cursor.
    void setColor(TColor color);
    // The colour the six positions read as, blanks counting as 0.
    TColor color() const;

signals:
    // Every change the user makes.
    void colorEdited(TColor color);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool isTyping(const QKeyEvent* event);

    bool m_editing = false; // a change of the user's own is being announced
};
