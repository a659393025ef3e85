/*
 * Builds a dialog that writes one border shorthand per side from four groups of the same shape.
 * makeSide creates each side's widgets and layOutSide places them. The constructor adds the groups
 * in Left, Right, Top, Bottom order, lines up their grid columns, and wires each side's check box,
 * width radios and colour button by the side's word. EnableBorderSide finds a side's widgets by
 * that word in their object names, and UpdateBorderWidthControls then settles the width controls.
 * BuildDeclarations walks the sides in the same order and writes a declaration only for checked
 * sides.
 */
#include "TfrmCSSBorders.h"

#include "BuilderWidgets.h"
#include "ColourButton.h"
#include "DeclarationText.h"
#include "DropDownAccessible.h"
#include "UnboundedSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The width keywords offered for the Fixed form; index 0, "none", is the starting entry.
const QStringList kWidthKeywords = {"none", "thin", "medium", "thick"};
// Line styles; "none" at index 0 is left out of the value by sideValue.
const QStringList kStyles = {"none",   "dotted", "dashed", "solid", "double",
                             "groove", "ridge",  "inset",  "outset"};

// The spin box and the keyword list share one place; keep the room of both so the row
// does not jump when one replaces the other.
void keepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

// m_sides is filled in the member initializer, so each side's widgets exist, parented to this
// dialog, before the constructor body adds them to the layout.
TfrmCSSBorders::TfrmCSSBorders(QWidget* parent)
    : BuilderDialog(parent, QStringLiteral("CSS Borders"), QStringLiteral("btnOk")),
      m_sides{makeSide(QStringLiteral("Left")), makeSide(QStringLiteral("Right")),
              makeSide(QStringLiteral("Top")), makeSide(QStringLiteral("Bottom"))} {
    auto* body = new QVBoxLayout;
    QList<QGridLayout*> grids;
    for (Side& s : m_sides) {
        body->addWidget(s.group);
        grids << s.grid;
        // The word is copied so each lambda keeps its own side's name.
        const QString word = s.word;
        connect(s.check, &QCheckBox::toggled, this, [this, word](bool on) {
            // EnableBorderSide runs first and UpdateBorderWidthControls last, so the unit label,
            // which both touch, ends in the state the width form calls for; the spin box is set
            // only by the second call.
            EnableBorderSide(word, on);
            UpdateBorderWidthControls(word);
        });
        for (QRadioButton* radio : {s.optFixed, s.optAbs, s.optPercent})
            connect(radio, &QRadioButton::toggled, this,
                    [this, word] { UpdateBorderWidthControls(word); });
        ColourButton* button = s.colour;
        // The caption carries the choice, empty after a pick and "None" after the default;
        // sideValue adds the colour only when the caption is not "None".
        connect(button, &ColourButton::colourPicked, this, [button] { button->setCaption({}); });
        connect(button, &ColourButton::defaultSelected, this,
                [button] { button->setCaption(QStringLiteral("None")); });
        // Every side starts unchecked, with its controls disabled.
        EnableBorderSide(word, false);
        UpdateBorderWidthControls(word);
    }
    // Lines up the columns across all four side groups.
    AlignGridColumns(grids);
    setBody(body);
    FormCreate();
}

TfrmCSSBorders::Side TfrmCSSBorders::makeSide(const QString& word) {
    Side s;
    s.word = word;
    s.group = new QGroupBox(this);
    // Every object name carries the side word; EnableBorderSide relies on this to find the side's
    // widgets.
    s.group->setObjectName(QStringLiteral("grpBorder") + word);
    QWidget* g = s.group;
    const QString stem = QStringLiteral("optBorder") + word;
    s.check =
        MakeCheck(g, QStringLiteral("chkBorder") + word, QStringLiteral("&%1 Border").arg(word));
    s.optFixed = MakeRadio(g, stem + QStringLiteral("Fixed"), QStringLiteral("Fixed"));
    s.optAbs = MakeRadio(g, stem + QStringLiteral("Abs"), QStringLiteral("Absolute"));
    s.optPercent = MakeRadio(g, stem + QStringLiteral("Percent"), QStringLiteral("Percentage"));
    // Absolute is the starting width form, so the spin box shows with "px".
    s.optAbs->setChecked(true);
    s.spin = MakeSpin(g, QStringLiteral("spinBorder") + word,
                      QStringLiteral("%1 Border width").arg(word));
    s.fixed = MakeDropDownList(g, QStringLiteral("cboBorder%1Fixed").arg(word), kWidthKeywords, 0);
    NameUnlabelledList(s.fixed, QStringLiteral("%1 Border width").arg(word));
    s.unit = MakeUnitLabel(g, QStringLiteral("lblBorder") + word, QStringLiteral("px"));
    s.style = MakeDropDownList(g, QStringLiteral("cboBorder%1Style").arg(word), kStyles, 0);
    // Its "Style:" label is the same on every side; the name says which side.
    NameUnlabelledList(s.style, QStringLiteral("%1 Border style").arg(word));
    s.lblStyle = MakeLabel(g, QStringLiteral("lblBorder%1Style").arg(word),
                           QStringLiteral("Style:"), s.style);
    s.colour = new ColourButton(g);
    s.colour->setObjectName(QStringLiteral("cpbBorder") + word);
    s.colour->setCaption(QStringLiteral("None"));
    s.colour->setSelectionColour(Qt::black);
    s.colour->setAccessibleName(QStringLiteral("%1 Border color").arg(word));
    s.lblColor = MakeLabel(g, QStringLiteral("lblBorder%1Color").arg(word),
                           QStringLiteral("Color:"), s.colour);
    // The keyword list starts hidden because Absolute is checked, and it keeps its room while
    // hidden.
    for (QWidget* w : {static_cast<QWidget*>(s.spin), static_cast<QWidget*>(s.unit),
                       static_cast<QWidget*>(s.fixed)})
        keepRoomWhenHidden(w);
    s.fixed->hide();

    layOutSide(s);
    return s;
}

void TfrmCSSBorders::layOutSide(Side& s) {
    // Width line: check box, the three width forms, spin box or keyword list, unit.
    // Style and colour line below it, under the width forms.
    s.grid = new QGridLayout(s.group);
    s.grid->setHorizontalSpacing(12);
    s.grid->addWidget(s.check, 0, 0);
    s.grid->addWidget(s.optFixed, 0, 1);
    s.grid->addWidget(s.optAbs, 0, 2);
    s.grid->addWidget(s.optPercent, 0, 3);
    // The spin box and keyword list share cell (0, 4), and only one of them is visible at a time.
    s.grid->addWidget(s.spin, 0, 4);
    s.grid->addWidget(s.fixed, 0, 4);
    s.grid->addWidget(s.unit, 0, 5);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(s.lblStyle);
    line->addWidget(s.style);
    line->addSpacing(16);
    line->addWidget(s.lblColor);
    line->addWidget(s.colour);
    line->addStretch();
    // The style and colour line starts in column 1, under the width forms.
    s.grid->addLayout(line, 1, 1, 1, 5);
}

void TfrmCSSBorders::FormCreate() {
    SetSeparator(QStringLiteral(" "));
    for (Side& s : m_sides) {
        s.style->setCurrentIndex(0);
        s.fixed->setCurrentIndex(0);
    }
}

// Finds a side by its word; an unknown word falls back to the first side, Left.
TfrmCSSBorders::Side& TfrmCSSBorders::side(const QString& word) {
    for (Side& s : m_sides)
        if (s.word == word)
            return s;
    return m_sides.front();
}

void TfrmCSSBorders::EnableBorderSide(const QString& side, bool enabled) {
    // Scans every descendant widget of the dialog, not only the side's group, so the name match
    // alone picks the side.
    for (QWidget* widget : findChildren<QWidget*>()) {
        const bool kind = qobject_cast<QRadioButton*>(widget) || qobject_cast<QLabel*>(widget) ||
                          qobject_cast<QComboBox*>(widget) || qobject_cast<ColourButton*>(widget);
        if (kind && widget->objectName().contains(side, Qt::CaseSensitive))
            widget->setEnabled(enabled);
    }
}

void TfrmCSSBorders::UpdateBorderWidthControls(const QString& word) {
    Side& s = side(word);
    const bool fixed = s.optFixed->isChecked();
    s.fixed->setVisible(fixed);
    s.spin->setVisible(!fixed);
    s.unit->setVisible(!fixed);
    s.spin->setEnabled(s.check->isChecked() && !fixed);
    s.unit->setEnabled(s.check->isChecked() && !fixed);
    // The unit follows the form: "%" for Percentage and "px" otherwise, including Fixed, where it
    // is hidden.
    s.unit->setText(s.optPercent->isChecked() ? QStringLiteral("%") : QStringLiteral("px"));
}

// For example, Absolute 2 with "solid" and a picked colour gives "2px solid" followed by the
// colour's hex form; Fixed "thin" with style "none" and no colour gives just "thin".
QString TfrmCSSBorders::sideValue(const Side& s) const {
    QString value;
    if (s.optFixed->isChecked())
        value = s.fixed->currentText();
    else
        value = s.spin->text() +
                (s.optPercent->isChecked() ? QStringLiteral("%") : QStringLiteral("px"));
    if (s.style->currentText() != QLatin1String("none"))
        value += u' ' + s.style->currentText();
    if (s.colour->caption() != QLatin1String("None"))
        value += u' ' + ColorToCssHex(s.colour->selectionColour());
    return value;
}

void TfrmCSSBorders::BuildDeclarations() {
    clearDeclarations();
    for (const Side& s : m_sides)
        if (s.check->isChecked())
            AddDeclaration(QStringLiteral("border-") + s.word.toLower(), sideValue(s));
}
