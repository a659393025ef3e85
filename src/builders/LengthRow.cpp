#include "LengthRow.h"

#include "BuilderWidgets.h"
#include "UnboundedSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

LengthRow::LengthRow(QWidget* parent, const LengthRowNames& names) : property(names.property) {
    group = new QGroupBox(parent);
    group->setObjectName(names.group);
    check = MakeCheck(group, names.check, names.caption);
    if (!names.optAuto.isEmpty())
        optAuto = MakeRadio(group, names.optAuto, QStringLiteral("Auto"));
    optAbs = MakeRadio(group, names.optAbs, QStringLiteral("Absolute"));
    optPercent = MakeRadio(group, names.optPercent, QStringLiteral("Percentage"));
    optAbs->setChecked(true);
    spin = MakeSpin(group, names.spin, PlainCaption(names.caption));
    unit = MakeUnitLabel(group, names.unit, QStringLiteral("px"));

    // Columns: check box, Auto, Absolute, Percentage, spin box, unit. Rows without Auto
    // leave its column empty so every row of the dialog lines up.
    grid = new QGridLayout(group);
    grid->addWidget(check, 0, 0);
    if (optAuto)
        grid->addWidget(optAuto, 0, 1);
    grid->addWidget(optAbs, 0, 2);
    grid->addWidget(optPercent, 0, 3);
    grid->addWidget(spin, 0, 4);
    grid->addWidget(unit, 0, 5);
    grid->setHorizontalSpacing(12);
    UpdateRowControls();
}

bool LengthRow::checked() const {
    return check->isChecked();
}

void LengthRow::UpdateRowControls() {
    const bool on = check->isChecked();
    const bool automatic = optAuto && optAuto->isChecked();
    for (QRadioButton* radio : {optAuto, optAbs, optPercent})
        if (radio)
            radio->setEnabled(on);
    spin->setEnabled(on && !automatic);
    unit->setEnabled(on && !automatic);
    unit->setText(optPercent->isChecked() ? QStringLiteral("%") : QStringLiteral("px"));
}

QString LengthRow::value() const {
    if (optAuto && optAuto->isChecked())
        return QStringLiteral("auto");
    return spin->text() + (optPercent->isChecked() ? QStringLiteral("%") : QStringLiteral("px"));
}

void LengthRow::onChange(QObject* context, const std::function<void()>& handler) {
    QObject::connect(check, &QCheckBox::toggled, context, handler);
    for (QRadioButton* radio : {optAuto, optAbs, optPercent})
        if (radio)
            QObject::connect(radio, &QRadioButton::toggled, context, handler);
}

QVBoxLayout* LengthRowColumn::build(QWidget* parent, const QList<LengthRowNames>& rows) {
    auto* column = new QVBoxLayout;
    QList<QGridLayout*> grids;
    for (const LengthRowNames& names : rows) {
        m_rows.push_back(std::make_unique<LengthRow>(parent, names));
        LengthRow* row = m_rows.back().get();
        row->onChange(parent, [row] { row->UpdateRowControls(); });
        column->addWidget(row->group);
        grids << row->grid;
    }
    AlignGridColumns(grids);
    return column;
}

QList<QPair<QString, QString>> LengthRowColumn::declarations() const {
    QList<QPair<QString, QString>> result;
    for (const auto& row : m_rows)
        if (row->checked())
            result.append({row->property, row->value()});
    return result;
}
