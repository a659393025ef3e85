#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLabel;
class QRadioButton;
class QWidget;
class UnboundedSpinBox;

// Small factories that give every control of the builder dialogs its name, caption and
// the settings the dialogs share, so the forms read as lists of controls.

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  QWidget* buddy = nullptr);
QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption);
// A spin box at 0; `accessibleName` tells a screen reader what the number is for.
UnboundedSpinBox* MakeSpin(QWidget* parent, const QString& name, const QString& accessibleName);
// An editable drop-down that starts with no entry chosen and empty text. Typed text is
// kept exactly as typed: no completion, and Enter never adds it to the list.
QComboBox* MakeEditableCombo(QWidget* parent, const QString& name, const QStringList& entries);
// A drop-down list that cannot be typed into, with `chosen` selected.
QComboBox* MakeDropDownList(QWidget* parent, const QString& name, const QStringList& entries,
                            int chosen);
// A unit label ("px", "%") wide enough for either unit, so switching never moves the row.
QLabel* MakeUnitLabel(QWidget* parent, const QString& name, const QString& unit);

// Whether the text of an editable combo box is one of its entries.
bool ComboEntryChosen(const QComboBox* combo);
// The combo value rule: the chosen entry's text; else the typed text when it is not blank
// (unchanged, untrimmed); else empty, which means the property is left out.
QString ComboValue(const QComboBox* combo);

// Rows built in separate group boxes line up as one table: every column gets the width
// of its widest cell across all the grids.
void AlignGridColumns(const QList<QGridLayout*>& grids);

// Gives a layout that sits outside a group box the same left and right edges as the
// controls inside the group, so rows below a group line up with the rows in it.
void IndentLikeGroup(QLayout* outside, const QGroupBox* group);

// A caption without its access-key marker, for accessible names.
QString PlainCaption(const QString& caption);
