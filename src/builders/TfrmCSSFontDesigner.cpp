/*
 * Builds a dialog that writes font declarations: family, size, weight and four keyword properties.
 * The constructor makes the family and size groups and the loose style rows, aligns the columns of
 * the three grids, wires the size radios to UpdateFontSizeControls and watches the first font list
 * for keys. FormCreate then puts a blank entry at index 0 of each font list, which familyValue and
 * the Delete key handling rely on. BuildDeclarations reads every control afresh and leaves out any
 * property whose value comes out empty.
 */
#include "TfrmCSSFontDesigner.h"

#include "BuilderWidgets.h"
#include "DeclarationText.h"
#include "FontNameList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Entries offered by both the length and the percentage lists; the unit is added only when the
// value is written.
const QStringList kTens = {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

// Without an owner, the grid is left for the caller to add as a nested layout; column 1, which
// holds the boxes, takes the spare width.
QGridLayout* makeGrid(QWidget* owner = nullptr) {
    auto* grid = owner ? new QGridLayout(owner) : new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

TfrmCSSFontDesigner::TfrmCSSFontDesigner(QWidget* parent)
    : BuilderDialog(parent, QStringLiteral("CSS Font Designer"), QStringLiteral("btnOK")) {
    auto* body = new QVBoxLayout;
    QGridLayout* family = makeFamilyGroup(body);
    QGridLayout* size = makeSizeGroup(body);
    QGridLayout* rows = makeStyleRows(body);
    // The labels, size choices and boxes of all three parts form one set of columns.
    AlignGridColumns({family, size, rows});
    IndentLikeGroup(rows, static_cast<QGroupBox*>(family->parentWidget()));
    setBody(body);

    for (QRadioButton* radio : {optAbsolute, optRelative, optLength, optPercentage})
        connect(radio, &QRadioButton::toggled, this, &TfrmCSSFontDesigner::UpdateFontSizeControls);
    // The event filter lets the Delete key reset the first font list.
    fcboFont1->installEventFilter(this);

    // Checking Absolute fires toggled and so the update; the direct call after it sets the state
    // even if no toggle was emitted.
    optAbsolute->setChecked(true);
    UpdateFontSizeControls();
    FormCreate();
}

QGridLayout* TfrmCSSFontDesigner::makeFamilyGroup(QVBoxLayout* body) {
    QGroupBox* group =
        makeGroup(this, QStringLiteral("grpFontFamily"), QStringLiteral("Font Family"));
    fcboFont1 = new FontNameList(group);
    fcboFont1->setObjectName(QStringLiteral("fcboFont1"));
    fcboFont2 = new FontNameList(group);
    fcboFont2->setObjectName(QStringLiteral("fcboFont2"));
    cboFontGeneric = MakeEditableCombo(group, QStringLiteral("cboFontGeneric"),
                                       {"Serif", "Sans-serif", "Monospace", "Cursive", "Fantasy"});
    QGridLayout* grid = makeGrid(group);
    grid->addWidget(
        MakeLabel(group, QStringLiteral("lblFirstChoice"), QStringLiteral("&First"), fcboFont1), 0,
        0);
    grid->addWidget(fcboFont1, 0, 1);
    grid->addWidget(
        MakeLabel(group, QStringLiteral("lblSecondChoice"), QStringLiteral("&Second"), fcboFont2),
        1, 0);
    grid->addWidget(fcboFont2, 1, 1);
    grid->addWidget(MakeLabel(group, QStringLiteral("lblGenericChoice"), QStringLiteral("&Generic"),
                              cboFontGeneric),
                    2, 0);
    grid->addWidget(cboFontGeneric, 2, 1);
    body->addWidget(group);
    return grid;
}

QGridLayout* TfrmCSSFontDesigner::makeSizeGroup(QVBoxLayout* body) {
    QGroupBox* group = makeGroup(this, QStringLiteral("grpFontSize"), QStringLiteral("Font Size"));
    optAbsolute = MakeRadio(group, QStringLiteral("optAbsolute"), QStringLiteral("&Absolute"));
    cboAbsFontSize = MakeEditableCombo(
        group, QStringLiteral("cboAbsFontSize"),
        {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"});
    optRelative = MakeRadio(group, QStringLiteral("optRelative"), QStringLiteral("&Relative"));
    cboRelFontSize =
        MakeEditableCombo(group, QStringLiteral("cboRelFontSize"), {"smaller", "medium", "larger"});
    optLength = MakeRadio(group, QStringLiteral("optLength"), QStringLiteral("&Length"));
    cboFontLength = MakeEditableCombo(group, QStringLiteral("cboFontLength"), kTens);
    lblPixels = MakeUnitLabel(group, QStringLiteral("lblPixels"), QStringLiteral("px"));
    optPercentage =
        MakeRadio(group, QStringLiteral("optPercentage"), QStringLiteral("&Percentage"));
    cboPercent = MakeEditableCombo(group, QStringLiteral("cboPercent"), kTens);
    lblPercent = MakeUnitLabel(group, QStringLiteral("lblPercent"), QStringLiteral("%"));

    const QList<QPair<QRadioButton*, QComboBox*>> rows = {{optAbsolute, cboAbsFontSize},
                                                          {optRelative, cboRelFontSize},
                                                          {optLength, cboFontLength},
                                                          {optPercentage, cboPercent}};
    QGridLayout* grid = makeGrid(group);
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
        // Each list is named after its radio, as "Font size, " followed by the caption passed
        // through PlainCaption.
        rows[i].second->setAccessibleName(QStringLiteral("Font size, ") +
                                          PlainCaption(rows[i].first->text()));
    }
    // The unit labels sit beside the Length and Percentage rows, rows 2 and 3.
    grid->addWidget(lblPixels, 2, 2);
    grid->addWidget(lblPercent, 3, 2);
    body->addWidget(group);
    return grid;
}

QGridLayout* TfrmCSSFontDesigner::makeStyleRows(QVBoxLayout* body) {
    struct Row {
        // A reference to the member pointer, so assigning row.combo in the loop sets the dialog's
        // member even though rows is const.
        QComboBox*& combo;
        const char* label;
        const char* caption;
        const char* name;
        QStringList entries;
    };
    const Row rows[] = {
        {cboFontWeight,
         "lblFontWeight",
         "&Weight",
         "cboFontWeight",
         {"100 - Extra Light", "200 - Light", "300 - Semi Light", "400 - Normal", "500 - Medium",
          "600 - Semi Bold", "700 - Bold", "800 - Extra Bold", "900 - Heavy"}},
        {cboFontStyle, "lblFontStyle", "St&yle", "cboFontStyle", {"normal", "italic", "oblique"}},
        {cboFontDecoration,
         "lblFontDecoration",
         "&Decoration",
         "cboFontDecoration",
         {"none", "underline", "overline", "line-through", "blink"}},
        {cboFontTransform,
         "lblFontTransform",
         "&Transform",
         "cboFontTransform",
         {"none", "capitalize", "uppercase", "lowercase"}},
        {cboFontVariant, "lblFontVariant", "&Variant", "cboFontVariant", {"normal", "small-caps"}},
    };
    // This grid has no owner widget; its lists and labels are children of the dialog, and the grid
    // is added straight to body.
    QGridLayout* grid = makeGrid();
    int at = 0;
    for (const Row& row : rows) {
        row.combo = MakeEditableCombo(this, QLatin1String(row.name), row.entries);
        grid->addWidget(
            MakeLabel(this, QLatin1String(row.label), QLatin1String(row.caption), row.combo), at,
            0);
        grid->addWidget(row.combo, at++, 1);
    }
    body->addLayout(grid);
    return grid;
}

void TfrmCSSFontDesigner::FormCreate() {
    // Index 0 is now an empty entry meaning no font, and familyValue takes only indexes above 0.
    fcboFont1->insertItem(0, QString());
    fcboFont1->setCurrentIndex(0);
    fcboFont2->insertItem(0, QString());
    fcboFont2->setCurrentIndex(0);
    okButton()->setText(QStringLiteral("Cool"));
    cancelButton()->setText(QStringLiteral("No Way!"));
    clearDeclarations();
    SetSeparator(QStringLiteral(" "));
}

void TfrmCSSFontDesigner::UpdateFontSizeControls() {
    cboAbsFontSize->setEnabled(optAbsolute->isChecked());
    cboRelFontSize->setEnabled(optRelative->isChecked());
    cboFontLength->setEnabled(optLength->isChecked());
    cboPercent->setEnabled(optPercentage->isChecked());
    lblPixels->setEnabled(optLength->isChecked());
    lblPercent->setEnabled(optPercentage->isChecked());
}

bool TfrmCSSFontDesigner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fcboFont1 && event->type() == QEvent::KeyPress)
        return fcboFont1KeyDown(static_cast<QKeyEvent*>(event)->key());
    return BuilderDialog::eventFilter(watched, event);
}

bool TfrmCSSFontDesigner::fcboFont1KeyDown(int key) {
    if (key != Qt::Key_Delete)
        return false;
    // Delete clears the first choice by going back to the blank entry.
    fcboFont1->setCurrentIndex(0);
    return true;
}

QString TfrmCSSFontDesigner::familyValue() const {
    QStringList parts;
    // For example, first "Arial", second left blank and generic "Serif" give "Arial, Serif".
    if (fcboFont1->currentIndex() > 0)
        parts << fcboFont1->currentText();
    if (fcboFont2->currentIndex() > 0)
        parts << fcboFont2->currentText();
    if (!IsBlank(cboFontGeneric->currentText()))
        parts << cboFontGeneric->currentText();
    return parts.join(QStringLiteral(", "));
}

QString TfrmCSSFontDesigner::sizeValue() const {
    // Absolute and Relative return the list text as it is; an empty text is skipped by
    // BuildDeclarations.
    if (optAbsolute->isChecked())
        return cboAbsFontSize->currentText();
    if (optRelative->isChecked())
        return cboRelFontSize->currentText();
    // When neither of those is checked, Length picks the length box and anything else falls to the
    // percentage box.
    const bool length = optLength->isChecked();
    QComboBox* box = length ? cboFontLength : cboPercent;
    // The value is dropped only when no entry is chosen and the typed text is blank; "30" with
    // Length gives "30px" and with Percentage gives "30%".
    if (!ComboEntryChosen(box) && IsBlank(box->currentText()))
        return QString();
    return box->currentText() + (length ? QStringLiteral("px") : QStringLiteral("%"));
}

void TfrmCSSFontDesigner::BuildDeclarations() {
    clearDeclarations();
    const QString family = familyValue();
    if (!family.isEmpty())
        AddDeclaration(QStringLiteral("font-family"), family);
    const QString size = sizeValue();
    if (!size.isEmpty())
        AddDeclaration(QStringLiteral("font-size"), size);
    // A chosen weight entry gives its number only; a typed weight is written whole.
    const QString weight = ComboEntryChosen(cboFontWeight) ? cboFontWeight->currentText().left(3)
                                                           : ComboValue(cboFontWeight);
    // For example, the entry "700 - Bold" gives "700", while a typed "bolder" is written as typed.
    if (!weight.isEmpty())
        AddDeclaration(QStringLiteral("font-weight"), weight);
    // Each pair maps a property to its list; they are written in this order, after the weight.
    const std::pair<const char*, QComboBox*> keywords[] = {{"font-style", cboFontStyle},
                                                           {"text-decoration", cboFontDecoration},
                                                           {"text-transform", cboFontTransform},
                                                           {"font-variant", cboFontVariant}};
    for (const auto& [property, combo] : keywords) {
        const QString value = ComboValue(combo);
        if (!value.isEmpty())
            AddDeclaration(QLatin1String(property), value);
    }
}
