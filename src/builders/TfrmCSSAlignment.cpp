/*
 * Builds the CSS Alignment dialog from an indentation group, a line height group, an Alignment
 * group with vertical and horizontal choices, and loose rows for word and letter spacing, float
 * and clear, then turns the chosen controls into CSS declarations. The constructor lays out the
 * groups and gives the three keyword boxes one width. It then sets every dependent control to its
 * starting disabled state, and only after that connects the radio buttons and check boxes to the
 * slots that enable, relabel or swap the dependent controls. BuildDeclarations reads the same
 * controls and writes one declaration for each active choice. Each declaration is gated by the
 * radio button or check box that enables its input.
 */
#include "TfrmCSSAlignment.h"

#include "BuilderWidgets.h"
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

#include <algorithm>

namespace {

// The labels and BuildDeclarations share these suffixes, so the unit a label shows is the one
// appended to the value.
const QString kPx = QStringLiteral("px");
const QString kPercent = QStringLiteral("%");

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

QGridLayout* makeGrid(QWidget* group) {
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    return grid;
}

// Keeps a hidden widget's space in the layout, so swapping the keyword list for the percentage
// spin box does not shift the row.
void keepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

TfrmCSSAlignment::TfrmCSSAlignment(QWidget* parent)
    : BuilderDialog(parent, QStringLiteral("CSS Alignment"), QStringLiteral("btnOK")) {
    auto* body = new QVBoxLayout;
    makeIndentGroups(body);
    QGridLayout* alignment = makeAlignmentGroup(body);
    QGridLayout* spacing = makeSpacingRows(body);
    // The rows below the Alignment group continue its columns; its three keyword boxes
    // are equally wide and span the two vertical choices.
    const int keywordWidth =
        std::max({cboHorizontal->sizeHint().width(), cboFloat->sizeHint().width(),
                  cboClear->sizeHint().width(),
                  optVertKeyword->sizeHint().width() + alignment->horizontalSpacing() +
                      optVertPercent->sizeHint().width()});
    // Example: if the boxes ask for 90, 80 and 100 pixels while Keyword and Percentage ask for 70
    // and 95 with a spacing of 12, all three boxes become 177 pixels wide, the width of the two
    // radios they span.
    for (QComboBox* box : {cboHorizontal, cboFloat, cboClear})
        box->setFixedWidth(keywordWidth);
    // Runs after the fixed widths are set, so the column alignment works with the final box sizes.
    AlignGridColumns({alignment, spacing});
    // The cast holds because makeGrid installs the grid directly on the group box, so the grid's
    // parent widget is that group.
    IndentLikeGroup(spacing, static_cast<QGroupBox*>(alignment->parentWidget()));
    setBody(body);
    // This runs before the connections below, so checking the default radios fires no slot; the
    // dependent controls are disabled by hand instead.
    setInitialState();

    for (QRadioButton* radio : {optIndentDefault, optIndentLength, optIndentPercent})
        connect(radio, &QRadioButton::toggled, this, &TfrmCSSAlignment::UpdateIndentControls);
    for (QRadioButton* radio :
         {optDefault, optLineHeightMulti, optLineHeightLength, optLineHeightPercent})
        connect(radio, &QRadioButton::toggled, this, &TfrmCSSAlignment::UpdateLineHeightControls);
    for (QRadioButton* radio : {optVertKeyword, optVertPercent})
        connect(radio, &QRadioButton::toggled, this, &TfrmCSSAlignment::UpdateVerticalControls);
    connect(chkVertical, &QCheckBox::toggled, this, &TfrmCSSAlignment::chkVerticalClick);
    connect(chkWord, &QCheckBox::toggled, this, &TfrmCSSAlignment::chkWordClick);
    connect(chkLetter, &QCheckBox::toggled, this, &TfrmCSSAlignment::chkLetterClick);

    // Runs after the connections, so the list selection it sets passes through the live dialog.
    FormCreate();
}

void TfrmCSSAlignment::makeIndentGroups(QVBoxLayout* body) {
    QGroupBox* indent =
        makeGroup(this, QStringLiteral("grpALGIndent"), QStringLiteral("&Indentation"));
    optIndentDefault =
        MakeRadio(indent, QStringLiteral("optIndentDefault"), QStringLiteral("Default"));
    optIndentLength =
        MakeRadio(indent, QStringLiteral("optIndentLength"), QStringLiteral("Length"));
    optIndentPercent =
        MakeRadio(indent, QStringLiteral("optIndentPercent"), QStringLiteral("Percentage"));
    spinIndent = MakeSpin(indent, QStringLiteral("spinIndent"), QStringLiteral("Indentation"));
    lblIndent = MakeUnitLabel(indent, QStringLiteral("lblIndent"), kPx);

    QGroupBox* line =
        makeGroup(this, QStringLiteral("grpLineHeight"), QStringLiteral("Line &Height"));
    optDefault = MakeRadio(line, QStringLiteral("optDefault"), QStringLiteral("Default"));
    optLineHeightMulti =
        MakeRadio(line, QStringLiteral("optLineHeightMulti"), QStringLiteral("Multiplier"));
    optLineHeightLength =
        MakeRadio(line, QStringLiteral("optLineHeightLength"), QStringLiteral("Length"));
    optLineHeightPercent =
        MakeRadio(line, QStringLiteral("optLineHeightPercent"), QStringLiteral("Percentage"));
    spinLineHeight =
        MakeSpin(line, QStringLiteral("spinLineHeight"), QStringLiteral("Line Height"));
    lblLineHeight = MakeUnitLabel(line, QStringLiteral("lblLineHeight"), kPx);

    // Both groups share the columns Default, Multiplier, Length, Percentage, spin box and
    // unit, so Length and Percentage stand above each other.
    QGridLayout* indentGrid = makeGrid(indent);
    // Indentation has no Multiplier choice, so column 1 stays empty in this grid.
    indentGrid->addWidget(optIndentDefault, 0, 0);
    indentGrid->addWidget(optIndentLength, 0, 2);
    indentGrid->addWidget(optIndentPercent, 0, 3);
    indentGrid->addWidget(spinIndent, 0, 4);
    indentGrid->addWidget(lblIndent, 0, 5);
    QGridLayout* lineGrid = makeGrid(line);
    lineGrid->addWidget(optDefault, 0, 0);
    lineGrid->addWidget(optLineHeightMulti, 0, 1);
    lineGrid->addWidget(optLineHeightLength, 0, 2);
    lineGrid->addWidget(optLineHeightPercent, 0, 3);
    lineGrid->addWidget(spinLineHeight, 0, 4);
    lineGrid->addWidget(lblLineHeight, 0, 5);
    AlignGridColumns({indentGrid, lineGrid});

    body->addWidget(indent);
    body->addWidget(line);
}

QGridLayout* TfrmCSSAlignment::makeAlignmentGroup(QVBoxLayout* body) {
    QGroupBox* group =
        makeGroup(this, QStringLiteral("grpAlignment"), QStringLiteral("&Alignment"));
    chkVertical = MakeCheck(group, QStringLiteral("chkVertical"), QStringLiteral("&Vertical"));
    optVertKeyword = MakeRadio(group, QStringLiteral("optVertKeyword"), QStringLiteral("Keyword"));
    optVertPercent =
        MakeRadio(group, QStringLiteral("optVertPercent"), QStringLiteral("Percentage"));
    cboAlign = MakeDropDownList(
        group, QStringLiteral("cboAlign"),
        {"baseline", "bottom", "middle", "sub", "super", "text-bottom", "text-top", "top"}, -1);
    // The list has no label of its own, as the Vertical check box heads the row; this gives
    // assistive tools a name for it.
    NameUnlabelledList(cboAlign, QStringLiteral("Vertical alignment"));
    spinAlign = MakeSpin(group, QStringLiteral("spinAlign"), QStringLiteral("Vertical alignment"));
    lblAlign = MakeUnitLabel(group, QStringLiteral("lblAlign"), kPercent);
    cboHorizontal = MakeEditableCombo(group, QStringLiteral("cboHorizontal"),
                                      {"center", "justify", "left", "right"});
    QLabel* horizontal = MakeLabel(group, QStringLiteral("lblAlignHorizontal"),
                                   QStringLiteral("Hori&zontal"), cboHorizontal);
    // These three swap in and out of one cell, and each keeps its space while hidden.
    for (QWidget* w : {static_cast<QWidget*>(cboAlign), static_cast<QWidget*>(spinAlign),
                       static_cast<QWidget*>(lblAlign)})
        keepRoomWhenHidden(w);

    // The keyword list and the percentage spin box share one place.
    QGridLayout* grid = makeGrid(group);
    grid->addWidget(chkVertical, 0, 0);
    grid->addWidget(optVertKeyword, 0, 1);
    grid->addWidget(optVertPercent, 0, 2);
    grid->addWidget(cboAlign, 0, 3);
    // Same cell as cboAlign; UpdateVerticalControls shows one of the two at a time, chosen by
    // optVertPercent.
    grid->addWidget(spinAlign, 0, 3);
    grid->addWidget(lblAlign, 0, 4);
    grid->addWidget(horizontal, 1, 0);
    // Spans columns 1 and 2 so the box sits under both vertical radios; the constructor sets its
    // width to match.
    grid->addWidget(cboHorizontal, 1, 1, 1, 2);
    // Column 5 takes the spare width, so columns 0 to 4 keep their natural size when the dialog
    // grows.
    grid->setColumnStretch(5, 1);
    body->addWidget(group);
    return grid;
}

QGridLayout* TfrmCSSAlignment::makeSpacingRows(QVBoxLayout* body) {
    // These widgets are created on the dialog itself, not in a group box, because the grid below
    // is added to the body directly.
    chkWord = MakeCheck(this, QStringLiteral("chkWord"), QStringLiteral("&Word Spacing"));
    spinWord = MakeSpin(this, QStringLiteral("spinWord"), QStringLiteral("Word Spacing"));
    lblWord = MakeUnitLabel(this, QStringLiteral("lblWord"), kPx);
    chkLetter = MakeCheck(this, QStringLiteral("chkLetter"), QStringLiteral("&Letter Spacing"));
    spinLetter = MakeSpin(this, QStringLiteral("spinLetter"), QStringLiteral("Letter Spacing"));
    lblLetter = MakeUnitLabel(this, QStringLiteral("lblLetter"), kPx);
    cboFloat = MakeEditableCombo(this, QStringLiteral("cboFloat"), {"none", "left", "right"});
    QLabel* floatLabel =
        MakeLabel(this, QStringLiteral("lblAlignFloat"), QStringLiteral("&Float"), cboFloat);
    cboClear =
        MakeEditableCombo(this, QStringLiteral("cboClear"), {"none", "left", "right", "both"});
    QLabel* clearLabel =
        MakeLabel(this, QStringLiteral("lblAlignClear"), QStringLiteral("&Clear"), cboClear);

    // Spin box and unit stay together; the boxes span the two choice columns above, as
    // the Horizontal box does.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const std::pair<QCheckBox*, QPair<UnboundedSpinBox*, QLabel*>> spacings[] = {
        {chkWord, {spinWord, lblWord}}, {chkLetter, {spinLetter, lblLetter}}};
    int row = 0;
    // Rows 0 and 1 hold word and letter spacing; each spin box and its unit share one cell through
    // a nested layout.
    for (const auto& [check, number] : spacings) {
        auto* line = new QHBoxLayout;
        // Matching the grid's spacing makes the gap between spin box and unit equal to the gap
        // between columns; the trailing stretch keeps the pair at the left.
        line->setSpacing(grid->horizontalSpacing());
        line->addWidget(number.first);
        line->addWidget(number.second);
        line->addStretch();
        grid->addWidget(check, row, 0);
        grid->addLayout(line, row++, 1, 1, 2);
    }
    // Float and Clear follow at rows 2 and 3, after the two rows the loop placed.
    grid->addWidget(floatLabel, 2, 0);
    grid->addWidget(cboFloat, 2, 1, 1, 2);
    grid->addWidget(clearLabel, 3, 0);
    grid->addWidget(cboClear, 3, 1, 1, 2);
    grid->setColumnStretch(5, 1);
    body->addLayout(grid);
    return grid;
}

void TfrmCSSAlignment::setInitialState() {
    optIndentDefault->setChecked(true);
    optDefault->setChecked(true);
    optVertKeyword->setChecked(true);
    // The Default radios are checked and no slot has run yet, so each spin box, unit label and
    // vertical control starts disabled here to match.
    for (QWidget* w : std::initializer_list<QWidget*>{
             spinIndent, lblIndent, spinLineHeight, lblLineHeight, optVertKeyword, optVertPercent,
             cboAlign, spinAlign, lblAlign, spinWord, lblWord, spinLetter, lblLetter})
        w->setEnabled(false);
    // Keyword is the starting vertical choice, so the percentage pair starts hidden and the
    // keyword list fills the shared cell.
    spinAlign->hide();
    lblAlign->hide();
}

void TfrmCSSAlignment::FormCreate() {
    SetSeparator(QStringLiteral(" "));
    // Index 2 is "middle" in the list built in makeAlignmentGroup.
    cboAlign->setCurrentIndex(2);
}

void TfrmCSSAlignment::UpdateIndentControls() {
    const bool on = !optIndentDefault->isChecked();
    spinIndent->setEnabled(on);
    lblIndent->setEnabled(on);
    // With Default checked the label reads "%", because Length is not checked, but it stays
    // disabled.
    lblIndent->setText(optIndentLength->isChecked() ? kPx : kPercent);
}

void TfrmCSSAlignment::UpdateLineHeightControls() {
    // Multiplier has no unit, so its label is cleared; with Default checked no branch runs and the
    // last unit text stays, disabled.
    if (optLineHeightLength->isChecked())
        lblLineHeight->setText(kPx);
    else if (optLineHeightPercent->isChecked())
        lblLineHeight->setText(kPercent);
    else if (optLineHeightMulti->isChecked())
        lblLineHeight->clear();
    const bool on = !optDefault->isChecked();
    spinLineHeight->setEnabled(on);
    lblLineHeight->setEnabled(on);
}

void TfrmCSSAlignment::UpdateVerticalControls() {
    // Only visibility changes here; enabling follows chkVertical alone.
    const bool percent = optVertPercent->isChecked();
    spinAlign->setVisible(percent);
    lblAlign->setVisible(percent);
    cboAlign->setVisible(!percent);
}

void TfrmCSSAlignment::chkVerticalClick() {
    const bool on = chkVertical->isChecked();
    // The hidden one of cboAlign and spinAlign is switched too, so it is already in step when
    // UpdateVerticalControls shows it.
    for (QWidget* w : {static_cast<QWidget*>(optVertKeyword), static_cast<QWidget*>(optVertPercent),
                       static_cast<QWidget*>(cboAlign), static_cast<QWidget*>(spinAlign),
                       static_cast<QWidget*>(lblAlign)})
        w->setEnabled(on);
}

void TfrmCSSAlignment::chkWordClick() {
    spinWord->setEnabled(chkWord->isChecked());
    lblWord->setEnabled(chkWord->isChecked());
}

void TfrmCSSAlignment::chkLetterClick() {
    spinLetter->setEnabled(chkLetter->isChecked());
    lblLetter->setEnabled(chkLetter->isChecked());
}

void TfrmCSSAlignment::BuildDeclarations() {
    // Clearing first means each call reflects only the current state of the controls.
    clearDeclarations();
    // Example: spin text 2 gives "2px" with Length and "2%" with Percentage.
    if (!optIndentDefault->isChecked())
        AddDeclaration(QStringLiteral("text-indent"),
                       spinIndent->text() + (optIndentLength->isChecked() ? kPx : kPercent));
    if (!optDefault->isChecked()) {
        // Multiplier leaves the unit empty, so spin text 2 gives "2"; Length gives "2px" and
        // Percentage "2%".
        QString unit;
        if (optLineHeightLength->isChecked())
            unit = kPx;
        else if (optLineHeightPercent->isChecked())
            unit = kPercent;
        AddDeclaration(QStringLiteral("line-height"), spinLineHeight->text() + unit);
    }
    // Keyword mode writes the list's current entry, "middle" unless the user changed it.
    if (chkVertical->isChecked())
        AddDeclaration(QStringLiteral("vertical-align"), optVertPercent->isChecked()
                                                             ? spinAlign->text() + kPercent
                                                             : cboAlign->currentText());
    // Horizontal, float and clear have no check box; an empty value from ComboValue is what leaves
    // each one out.
    const QString horizontal = ComboValue(cboHorizontal);
    if (!horizontal.isEmpty())
        AddDeclaration(QStringLiteral("text-align"), horizontal);
    if (chkWord->isChecked())
        AddDeclaration(QStringLiteral("word-spacing"), spinWord->text() + kPx);
    if (chkLetter->isChecked())
        AddDeclaration(QStringLiteral("letter-spacing"), spinLetter->text() + kPx);
    const QString floatValue = ComboValue(cboFloat);
    if (!floatValue.isEmpty())
        AddDeclaration(QStringLiteral("float"), floatValue);
    const QString clear = ComboValue(cboClear);
    if (!clear.isEmpty())
        AddDeclaration(QStringLiteral("clear"), clear);
}
